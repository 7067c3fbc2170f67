// The same CT slice written by DCMTK and by pydicom (in each byte order and VR form) reads into the
// same rows and the same values through the own file adapter.
#include "FileAdapterTestSupport.h"

#include "ExternalTool.h"

#include "DataSet/DataElementVisitor.h"
#include "DataSet/DataRowType.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"

#include <gtest/gtest.h>

namespace {

using namespace AdapterTest;
using namespace OrvaneTest;

// The interpreter that has pydicom: Debian's, which a tool chain manager may hide behind its own.
std::string PydicomPython() {
    // The interpreter found on the search path goes first, then the system's by its full path; the
    // first that can import pydicom wins.
    for (const char* python : {"python3", "/usr/bin/python3"}) {
        if (RunTool({python, "-c", "import pydicom"}, ToolErrors::Capture).Succeeded())
            return python;
    }
    // Empty when neither has pydicom, which the test takes as a reason to skip.
    return std::string();
}

// What the element readers give for the slice, one line per attribute.
std::vector<std::string> ReadValues(DicomFileDataAdapter& adapter) {
    // The order of the lines is fixed: the test compares them with a literal list by position, so
    // a new attribute goes into both at the same place. Results of the read calls are not looked
    // at here; a read that fails shows as a line that differs. A null parent reads from the top of
    // the data set.
    std::vector<std::string> lines;
    PersonNameDataType name;
    adapter.ReadElementValue(Id::PatientsName, name, nullptr);
    // Text is asked for in UTF-8 whatever the character set of the file, so the expected strings
    // need one form.
    lines.push_back(name.ToString("^", "=", Encoding::UTF8));
    WStringDataType patientId;
    adapter.ReadElementValue(Id::PatientID, patientId, nullptr);
    lines.push_back(patientId.GetValue(Encoding::UTF8));
    CodedStringDataType<Sex::Enum> sex;
    adapter.ReadElementValue(Id::PatientsSex, sex, nullptr);
    lines.push_back(std::to_string(sex.GetValue()));
    UIDDataType study;
    adapter.ReadElementValue(Id::StudyInstanceUID, study, nullptr);
    lines.push_back(study.GetValue());
    DateTimeDataType studyDateTime;
    // Date and time are two elements in the file and one value in the rows; 20240131 and 101500
    // come back as 20240131101500.
    adapter.ReadDateTimePair(Id::StudyDate, Id::StudyTime, studyDateTime, nullptr);
    lines.push_back(studyDateTime.ToString(DateTimeKind::DateTime));
    CodedStringDataType<Modality::Enum> modality;
    adapter.ReadElementValue(Id::Modality, modality, nullptr);
    lines.push_back(std::to_string(modality.GetValue()));
    CodecValue::ImageTypeList imageType;
    adapter.ReadElementValue(Id::ImageType, imageType, nullptr);
    lines.push_back(imageType.ToString("\\"));
    NumberDataType<int> rows;
    NumberDataType<int> columns;
    adapter.ReadElementValue(Id::Rows, rows, nullptr);
    adapter.ReadElementValue(Id::Columns, columns, nullptr);
    lines.push_back(std::to_string(rows.GetValue()) + "x" + std::to_string(columns.GetValue()));
    CodecValue::DoublePixelPair spacing;
    adapter.ReadElementValue(Id::PixelSpacing, spacing, nullptr);
    lines.push_back(spacing.ToString("\\"));
    CodecValue::PositionCoordinatesList position;
    adapter.ReadElementValue(Id::ImagePositionPatient, position, nullptr);
    lines.push_back(position.ToString("\\"));
    CodedNumberDataType<PixelRepresentation::Enum> representation;
    adapter.ReadElementValue(Id::PixelRepresentation, representation, nullptr);
    lines.push_back(std::to_string(representation.GetValue()));
    NumberDataType<double> intercept;
    adapter.ReadElementValue(Id::RescaleIntercept, intercept, nullptr);
    lines.push_back(std::to_string(intercept.GetValue()));
    // The sequence may be absent, which gives null; the line then starts with -1 instead of a
    // count, and the test fails on the comparison, not on a null pointer.
    std::unique_ptr<DicomDataElement> references = adapter.FindRootElement(Id::ReferencedImageSequence);
    UIDDataType second;
    // Index 1 is the second item, as items count from 0. The item that GetItem returns is a
    // temporary that lasts until the end of this statement, long enough for the raw pointer passed
    // on.
    adapter.ReadElementValue(Id::ReferencedSOPInstanceUID, second,
                             references ? adapter.GetItem(references.get(), 1).get() : nullptr);
    lines.push_back(std::to_string(references ? references->ItemCount : -1) + " " + second.GetValue());
    PointerDataType frame;
    // Three rows of four pixels at two bytes each make the 24 bytes asked for.
    adapter.ReadFrameBytes(Id::PixelData, 0, 24, frame, nullptr);
    lines.push_back(frame.GetBytes());
    return lines;
}

// Every element outside the file meta information, as "(gggg,eeee) text", with the marks.
class Describer : public DataElementVisitor {
public:
    // Returning true for a skipped element lets the walk go on. File meta information differs by
    // writer and transfer syntax, so it is left out, and pixel data is compared as bytes by
    // ReadValues instead.
    bool Visit(DicomDataElement& element) override {
        // Implicit VR cannot tell the sign of Smallest Image Pixel Value (US or SS): the pixel
        // representation decides, which the pixel module mapping looks at.
        if (element.Group == 0x0002 || element.Tag() == 0x00280106u || element.Tag() == 0x7FE00010u)
            return true;
        lines.push_back(Format("%d (%04X,%04X) ", int(element.ElementKind), element.Group, element.Element) +
                        element.GetDisplayText(Encoding::UTF8));
        return true;
    }
    // Lines pile up over the walk and are not reset, so each walk needs its own Describer.
    std::vector<std::string> lines;
};

// Two views of one file: values come from the typed readers, the walk from a visit to the
// elements. An error in one path can show even where the other agrees.
struct Reading {
    std::vector<std::string> values;
    std::vector<std::string> walk;
};

// Reads one file in three passes over the same adapter: Fill for the rows, an open and close
// around the typed readers, then the walk. The second argument names the writer in failure
// messages.
Reading ReadSlice(const std::string& path, const std::string& what) {
    Reading reading;
    VantelFileDataAdapter adapter(path);
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    EXPECT_TRUE(adapter.Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr)) << what;
    InstanceDataRow* instance = instances.GetFirst();
    SeriesDataRow* series = nullptr;
    // Without a row the checks below would use a null pointer, so the failure is recorded and an
    // empty reading returned. The null test comes first, since the series lookup needs the
    // instance.
    if (instance == nullptr || !dataSet.GetSeries(instance, series)) {
        ADD_FAILURE() << what << ": no instance row in its series";
        return reading;
    }
    EXPECT_EQ(instance->GetSOPClass(), SOPClass::CTImageStorage) << what;
    EXPECT_TRUE(instance->IsOfCategory(DataRowCategory::Image)) << what;
    EXPECT_EQ(series->GetRowType(), DataRowType::CtSeries) << what;
    // ISO_IR_100 is Latin 1; the umlauts in the patient name depend on this set being recognised.
    EXPECT_EQ(adapter.GetCharacterSet().ValueAt(0), CharSet::ISO_IR_100) << what;

    EXPECT_TRUE(adapter.OpenWithCharacterSet()) << what;
    reading.values = ReadValues(adapter);
    EXPECT_TRUE(adapter.Close(nullptr)) << what;
    Describer describer;
    // The walk starts after Close, so it does not lean on the file opened for the typed readers.
    EXPECT_TRUE(adapter.ForEachElement(describer)) << what;
    reading.walk = describer.lines;
    return reading;
}

// The DCMTK file is read first and checked against literal values; its reading then serves as the
// measure for the pydicom files. An error common to all readings is thus still caught by the
// literals.
TEST(IndependentWriters, ACtSliceFromDcmtkAndFromPydicomReadsTheSame) {
    const std::string python = PydicomPython();
    if (!HaveTool("dump2dcm") || python.empty())
        GTEST_SKIP() << "dump2dcm (dcmtk) or python3-pydicom is not installed";
    ScopedTempDir folder;
    const std::string fixtures = TestDataDir() + "/dicom-file-adapter/";
    const std::string dcmtk = folder.File("dcmtk.dcm");
    // The option +te makes dump2dcm write explicit VR little endian.
    const ToolResult dumped =
        RunTool({"dump2dcm", "+te", fixtures + "ct-slice.dump", dcmtk}, ToolErrors::Capture);
    ASSERT_TRUE(dumped.Succeeded()) << dumped.output;
    const Reading expected = ReadSlice(dcmtk, "dcmtk");

    std::string pixels;
    // -1000 turns into 64536 as an unsigned 16 bit number, which is the same bit pattern in two's
    // complement, so the signed pixel passes through unchanged.
    for (const int value : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, -1000})
        pixels += U16Bytes(std::uint16_t(value));
    // The name is given in UTF-8, where the u umlaut takes the two bytes C3 BC; in the Latin 1
    // file it is the single byte FC. A match shows that the text was converted and not just
    // copied.
    const std::vector<std::string> values = {"M\xC3\xBCller^J\xC3\xB6rg",
                                             "ID-42",
                                             std::to_string(Sex::Other),
                                             "1.2.826.0.1.3680043.10.543.7.2",
                                             "20240131101500",
                                             std::to_string(Modality::CT),
                                             "ORIGINAL\\PRIMARY\\AXIAL",
                                             "3x4",
                                             "2.50000000E-001\\5.00000000E-001",
                                             "-1.00000000E+001\\-2.05000000E+001\\3.00000000E+001",
                                             std::to_string(PixelRepresentation::TwosComplement),
                                             std::to_string(-1024.0),
                                             "2 1.2.826.0.1.3680043.10.543.7.5",
                                             pixels};
    EXPECT_EQ(expected.values, values);
    // Two empty walks would also be equal, so the comparison in the loop means something only if
    // the first walk found a fair number of elements.
    EXPECT_GT(expected.walk.size(), 30u);

    // The three words select the encoding in the script. Big endian must yield the same pixel
    // bytes as little endian, so a missing byte swap shows in the values; implicit VR carries no
    // types, so there they must come from the dictionary.
    for (const char* syntax : {"explicit", "implicit", "big"}) {
        const std::string path = folder.File(std::string("pydicom-") + syntax + ".dcm");
        const ToolResult made =
            RunTool({python, fixtures + "make_ct_slice.py", path, syntax}, ToolErrors::Capture);
        ASSERT_TRUE(made.Succeeded()) << made.output;
        const Reading reading = ReadSlice(path, syntax);
        EXPECT_EQ(reading.values, expected.values) << syntax;
        EXPECT_EQ(reading.walk, expected.walk) << syntax;
    }
}

} // namespace
