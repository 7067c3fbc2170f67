// Fill, the element walk and the character set of the file adapter, through the own back end.
#include "FileAdapterTestSupport.h"

#include "DataSet/DataElementVisitor.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DataSetComparer.h"
#include "DataSet/DataTable.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"

#include <gtest/gtest.h>

namespace {

using namespace AdapterTest;
using namespace OrvaneTest;

// A data set with (0008,0005) ISO_IR 100, the UIDs given (empty: absent), Modality and a name in
// ISO 8859-1.
std::string Slice(const std::string& sopClass, const std::string& modality, bool characterSet = true,
                  bool pixels = false) {
    // Elements are appended in ascending tag order, which a DICOM data set requires, so a new one
    // has to go in at its place by number. Element pads odd values to even length: the 25
    // characters of CtImage get a NUL, the 11 bytes of the name a space.
    Bytes body;
    if (characterSet)
        Element(body, 0x0008, 0x0005, "CS", "ISO_IR 100");
    // An empty argument leaves the element out altogether rather than writing it with zero length,
    // so the tests see an absent UID or modality.
    if (!sopClass.empty())
        Element(body, 0x0008, 0x0016, "UI", sopClass);
    Element(body, 0x0008, 0x0018, "UI", InstanceUid);
    if (!modality.empty())
        Element(body, 0x0008, 0x0060, "CS", modality);
    // The bytes FC and F6 are the umlauts of ISO 8859-1. With characterSet false they stand in the
    // file undeclared, which the character set test below relies on.
    Element(body, 0x0010, 0x0010, "PN", "M\xFCller^J\xF6rg");
    if (pixels) {
        // One row of two 8-bit grey pixels.
        body.Short(0x0028, 0x0002, "US", 2).U16(1);
        Element(body, 0x0028, 0x0004, "CS", "MONOCHROME2");
        body.Short(0x0028, 0x0010, "US", 2).U16(1);
        body.Short(0x0028, 0x0011, "US", 2).U16(2);
        body.Short(0x0028, 0x0100, "US", 2).U16(8);
        body.Short(0x0028, 0x0101, "US", 2).U16(8);
        // In explicit VR, OB takes the long header with a 32-bit length. One row of two columns at
        // 8 bits makes two bytes, already even, so no padding is needed.
        body.Long(0x7FE0, 0x0010, "OB", 2).Text("\x07\x09");
    }
    return Part10(body.str());
}

// Both row pointers stay null when Fill refuses or does not leave exactly one row, so callers
// check them before use.
struct FillResult {
    bool filled = false;
    InstanceDataRow* instance = nullptr;
    SeriesDataRow* series = nullptr;
};

// An sopClass of Unknown leaves the choice of the class to Fill; another value is the caller's
// claim and goes before what the file says.
FillResult FillFile(DicomFileDataAdapter& adapter, PatientDataSet& dataSet, std::int32_t flags,
                    SOPClass::Enum sopClass = SOPClass::Unknown) {
    FillResult result;
    // A row of an earlier call, which Fill must not hand back again.
    PatientDataSet earlier;
    DataCollection<InstanceDataRow*> instances;
    instances.Add(earlier.NewInstanceRow(SOPClass::CTImageStorage));
    const std::int32_t frame = 0;
    const std::int32_t option1 = 1;
    const std::int32_t option2 = 0;
    result.filled = adapter.Fill(dataSet, instances, &flags, &frame, &option1, &option2, &sopClass);
    // Success has to leave just the new row, so the row of the earlier data set must be gone. A
    // refusal has to empty the collection too: with filled false, even a single leftover row lands
    // in the second branch and is reported.
    if (result.filled && instances.GetCount() == 1) {
        result.instance = instances.GetFirst();
        dataSet.GetSeries(result.instance, result.series);
    } else if (instances.GetCount() != 0) {
        ADD_FAILURE() << "the collection holds " << instances.GetCount() << " rows";
    }
    return result;
}

// The cases step down through the sources of the class. Where precedence matters the lower source
// contradicts the upper one: the MR UID beside modality CT must give MR, and the caller's
// secondary capture must win over a file that says CT twice.
TEST(FileAdapterFill, TheSOPClassIsTheCallersElseTheFilesElseTheModalitysElseTheOldUnknownImage) {
    const std::string mr = "1.2.840.10008.5.1.4.1.1.4";
    struct Case {
        const char* what;
        std::string sopClass;
        std::string modality;
        SOPClass::Enum given;
        SOPClass::Enum expected;
        std::int32_t seriesType;
    };
    const Case cases[] = {
        {"the SOP Class UID", CtImage, "OT", SOPClass::Unknown, SOPClass::CTImageStorage,
         DataRowType::CtSeries},
        {"the caller's class over the file's", CtImage, "CT", SOPClass::SecondaryCaptureImageStorage,
         SOPClass::SecondaryCaptureImageStorage, DataRowType::ScSeries},
        {"the UID over the modality", mr, "CT", SOPClass::Unknown, SOPClass::MRImageStorage,
         DataRowType::Series},
        {"CT without SOP Class UID", "", "CT", SOPClass::Unknown, SOPClass::CTImageStorage,
         DataRowType::CtSeries},
        {"OT without SOP Class UID", "", "OT", SOPClass::Unknown, SOPClass::SecondaryCaptureImageStorage,
         DataRowType::ScSeries},
        {"a modality without class", "", "IO", SOPClass::Unknown, SOPClass::UnknownImageStorage,
         DataRowType::Series},
        {"neither", "", "", SOPClass::Unknown, SOPClass::UnknownImageStorage, DataRowType::Series},
    };
    ScopedTempDir folder;
    for (const Case& c : cases) {
        // Each case overwrites the same file and takes a new adapter and data set, so nothing
        // carries over from the case before.
        const std::string path = folder.File("slice.dcm");
        WriteFile(path, Slice(c.sopClass, c.modality));
        VantelFileDataAdapter adapter(path);
        PatientDataSet dataSet;
        const FillResult result = FillFile(adapter, dataSet, 0, c.given);
        ASSERT_TRUE(result.filled) << c.what;
        ASSERT_NE(result.instance, nullptr) << c.what;
        EXPECT_EQ(result.instance->GetSOPClass(), c.expected) << c.what;
        EXPECT_TRUE(result.instance->IsOfCategory(DataRowCategory::Image)) << c.what;
        ASSERT_NE(result.series, nullptr) << c.what;
        // The series row follows the class finally chosen: CT and secondary capture have row types
        // of their own, while MR and the unknown image get the general Series.
        EXPECT_EQ(result.series->GetRowType(), c.seriesType) << c.what;
        EXPECT_EQ(dataSet.GetPatientCount(), 1u) << c.what;
        EXPECT_EQ(dataSet.GetStudyCount(), 1u) << c.what;
        EXPECT_EQ(dataSet.GetInstanceCount(), 1u) << c.what;
        EquipmentDataRow* equipment = nullptr;
        EXPECT_TRUE(dataSet.GetEquipment(result.series, equipment) && equipment != nullptr) << c.what;
        // Nothing stays open between calls.
        EXPECT_EQ(adapter.FindRootElement(Id::Modality), nullptr) << c.what;
    }
}

TEST(FileAdapterFill, FillsOnlyPatientDataSetsFromFilesItCanRead) {
    ScopedTempDir folder;
    const std::string path = folder.File("slice.dcm");
    WriteFile(path, Slice(CtImage, "CT"));
    VantelFileDataAdapter adapter(path);

    // A data set of another type is refused by both overloads, although the file itself can be
    // read.
    DataSet other(DataSetType::Transfer);
    DataCollection<InstanceDataRow*> instances;
    EXPECT_FALSE(adapter.Fill(other, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_FALSE(adapter.Fill(other));

    PatientDataSet dataSet;
    EXPECT_TRUE(adapter.Fill(dataSet));
    EXPECT_EQ(dataSet.GetInstanceCount(), 1u);
    // All options may be null. No comparer is set on this data set, and the second read of the
    // same file is accepted, unlike in the test with SameEntities below.
    EXPECT_TRUE(adapter.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(instances.GetCount(), 1u);

    VantelFileDataAdapter missing(folder.File("missing.dcm"));
    // A file that cannot be opened must leave no half-built rows behind, not even a patient.
    PatientDataSet untouched;
    EXPECT_FALSE(FillFile(missing, untouched, 0).filled);
    EXPECT_EQ(untouched.GetPatientCount(), 0u);
    EXPECT_EQ(untouched.GetInstanceCount(), 0u);
}

// Every row of a family is the same entity: a second read of a file meets the rows of the first.
class SameEntities : public DataSetComparer {
public:
    SameEntities() : DataSetComparer(false) {}
    // Only the category is compared, so two different patients would count as one. That suits a
    // data set meant to hold a single row of each kind. A null on either side makes the rows
    // unequal.
    bool Equals(const DataRow* a, const DataRow* b) const override {
        return a && b && a->GetCategory() == b->GetCategory();
    }
};

TEST(FileAdapterFill, AnInstanceReadAgainOnlyCompletesWhatTheOneHeldLacks) {
    ScopedTempDir folder;
    const std::string path = folder.File("slice.dcm");
    // The file has pixels, but the first read runs with flags 0 and leaves them out, so a later
    // call still has something to complete.
    WriteFile(path, Slice(CtImage, "CT", true, true));
    VantelFileDataAdapter adapter(path);
    PatientDataSet dataSet;
    ASSERT_TRUE(dataSet.SetComparer(std::make_unique<SameEntities>()));
    const FillResult first = FillFile(adapter, dataSet, 0);
    ASSERT_TRUE(first.filled);

    // Nothing to complete: refused.
    EXPECT_FALSE(FillFile(adapter, dataSet, 0).filled);
    // The icon as a raw block, and the raw pixel block: both still empty in the row held.
    for (const std::int32_t flags :
         {DicomFileDataAdapter::ReadIconBlock, DicomFileDataAdapter::ReadPixelBlock}) {
        // The file holds no icon, yet the icon pass succeeds: what counts is that the row held has
        // none. The row handed back must be the very object of the first read, completed in place.
        const FillResult again = FillFile(adapter, dataSet, flags);
        EXPECT_TRUE(again.filled) << flags;
        EXPECT_EQ(again.instance, first.instance) << flags;
    }
    EXPECT_EQ(dynamic_cast<ImageDataRow&>(*first.instance).m_ImagePixel.m_PixelData.GetBytes(), "\x07\x09");
    // An icon that the row already holds is not replaced.
    auto* image = dynamic_cast<ImageDataRow*>(first.instance);
    ASSERT_NE(image, nullptr);
    // The icon is set by hand, so the same flag that succeeded in the loop now finds nothing empty
    // and must be refused with the bytes left alone.
    image->m_IconImage.m_PixelData = PointerDataType(std::string("icon"));
    EXPECT_FALSE(FillFile(adapter, dataSet, DicomFileDataAdapter::ReadIconBlock).filled);
    EXPECT_EQ(image->m_IconImage.m_PixelData.GetBytes(), "icon");
    // After five Fill calls, three of them successful, there is still one row at each level
    // checked.
    EXPECT_EQ(dataSet.GetPatientCount(), 1u);
    EXPECT_EQ(dataSet.GetSeriesCount(), 1u);
    EXPECT_EQ(dataSet.GetInstanceCount(), 1u);
}

TEST(FileAdapterCharacterSet, AFileWithoutSpecificCharacterSetKeepsTheOneInForce) {
    ScopedTempDir folder;
    const std::string withSet = folder.File("latin1.dcm");
    const std::string withoutSet = folder.File("plain.dcm");
    WriteFile(withSet, Slice(CtImage, "CT"));
    WriteFile(withoutSet, Slice(CtImage, "CT", false));

    // Before anything is read, the adapter reports one value, the default repertoire, not an empty
    // list.
    VantelFileDataAdapter fresh(withoutSet);
    EXPECT_EQ(fresh.GetCharacterSet().Count(), 1u);
    EXPECT_EQ(fresh.GetCharacterSet().ValueAt(0), CharSet::DefaultRepertoire);
    PatientDataSet dataSet;
    ASSERT_TRUE(fresh.Fill(dataSet));
    EXPECT_FALSE(fresh.GetCharacterSet().IsSpecific(true));

    // Here the file declares its set, and Fill leaves that set in the adapter.
    VantelFileDataAdapter reader(withSet);
    ASSERT_TRUE(reader.Fill(dataSet));
    EXPECT_EQ(reader.GetCharacterSet().ValueAt(0), CharSet::ISO_IR_100);

    VantelFileDataAdapter kept(withoutSet);
    // The caller's set must survive opening a file that declares none. It then decodes the
    // undeclared bytes: FC becomes C3 BC and F6 becomes C3 B6 in UTF-8.
    kept.SetCharacterSet(MultiCharSetDataType(CharSet::ISO_IR_100));
    ASSERT_TRUE(kept.OpenWithCharacterSet());
    EXPECT_EQ(kept.GetCharacterSet().ValueAt(0), CharSet::ISO_IR_100);
    PersonNameDataType name;
    kept.ReadElementValue(Id::PatientsName, name, nullptr);
    EXPECT_EQ(name.ToString("^", "=", Encoding::UTF8), "M\xC3\xBCller^J\xC3\xB6rg");
    EXPECT_TRUE(kept.Close(nullptr));
    // Once closed, the adapter finds no element, even one it has just read.
    EXPECT_EQ(kept.FindRootElement(Id::PatientsName), nullptr);
}

// What a walk hands over, as "(gggg,eeee) text" for elements and the kind for the marks.
class Collector : public DataElementVisitor {
public:
    // The default limit is beyond any real walk, so the visitor then lets the walk run to its end.
    explicit Collector(std::size_t stopAfter = SIZE_MAX) : m_StopAfter(stopAfter) {}
    bool Visit(DicomDataElement& element) override {
        if (element.ElementKind == DataElementKind::Element)
            lines.push_back(Format("(%04X,%04X) ", element.Group, element.Element) +
                            element.GetDisplayText(Encoding::UTF8));
        else
            lines.push_back("kind " + std::to_string(element.ElementKind));
        // The line is stored before the count is tested. With a limit of 2 the first visit returns
        // true (1 < 2) and the second false, which leaves exactly two lines.
        return lines.size() < m_StopAfter;
    }
    std::vector<std::string> lines;

private:
    std::size_t m_StopAfter;
};

TEST(FileAdapterWalk, HandsEveryElementOverWithTheCharacterSetMetOnTheWay) {
    ScopedTempDir folder;
    const std::string path = folder.File("walk.dcm");
    Bytes item;
    Element(item, 0x0008, 0x0005, "CS", "ISO_IR 100");
    Element(item, 0x0010, 0x0010, "PN", "S\xF8rensen");
    Bytes body;
    Element(body, 0x0010, 0x0010, "PN", "Muller");
    // The item holds 18 + 16 = 34 bytes, two 8-byte headers with values of 10 and 8. The sequence
    // length adds the item's own 8-byte header and is 42.
    body.Long(0x0040, 0xA730, "SQ", std::uint32_t(item.size() + 8))
        .Item(std::uint32_t(item.size()))
        .Text(item.str());
    // This element follows the sequence at the top level. The expected text shows that the set
    // declared inside the item is still in force here, as E6 comes out as C3 A6, and that the
    // padding space is dropped.
    Element(body, 0x0040, 0xA731, "LO", "\xE6");
    WriteFile(path, Part10(body.str()));

    VantelFileDataAdapter adapter(path);
    // The adapter's own character set does not reach the walk.
    adapter.SetCharacterSet(MultiCharSetDataType(CharSet::ISO_IR_100));
    Collector all;
    ASSERT_TRUE(adapter.ForEachElement(all));
    // The walk begins with the file meta group. The marks enclose the nested elements: 1 and 2
    // open the sequence and its item, 4 and 3 close them in reverse.
    const std::vector<std::string> expected = {
        "(0002,0010) '1.2.840.10008.1.2.1' (Explicit VR Little Endian)",
        "(0010,0010) Muller",
        "kind 1",
        "kind 2",
        "(0008,0005) Latin alphabet No. 1 - ISO 646 (G0), ISO 8859 Supplementary Set (G1)",
        "(0010,0010) S\xC3\xB8rensen",
        "kind 4",
        "kind 3",
        "(0040,A731) \xC3\xA6",
    };
    EXPECT_EQ(all.lines, expected);

    // A walk cut short by its visitor returns false, just as one on a missing file does, and must
    // still close the file.
    Collector two(2);
    EXPECT_FALSE(adapter.ForEachElement(two));
    EXPECT_EQ(two.lines.size(), 2u);
    EXPECT_EQ(adapter.FindRootElement(Id::PatientsName), nullptr);

    VantelFileDataAdapter missing(folder.File("missing.dcm"));
    Collector none;
    EXPECT_FALSE(missing.ForEachElement(none));
    EXPECT_TRUE(none.lines.empty());
}

} // namespace
