// The instance module (SOP common attributes, file meta information, private custom data) and the
// general image module: what Fill makes of a file and what the writers put in one.
#include "ModuleTestSupport.h"

#include "DataSet/DxImageDataRow.h"
#include "DataSet/InstanceCustomDataType.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DataTypes/DicomFileMetaInformationDataType.h"

namespace {

using namespace ModuleTest;

// A data set in implicit VR little endian, without preamble or file meta information.
class ImplicitBody {
public:
    // Pads before the length is taken, so the length written includes the pad: a value of 5
    // characters is stored as 6. Elements go out in the order of the calls, and the caller has to
    // keep the tags ascending.
    ImplicitBody& Add(std::uint32_t group, std::uint32_t element, std::string value, char pad = ' ') {
        if (value.size() & 1)
            value.push_back(pad);
        m_Bytes.Implicit(group, element, std::uint32_t(value.size())).Text(value);
        return *this;
    }
    // DICOM pads UIDs with a zero byte, where other text takes a space.
    ImplicitBody& Uid(std::uint32_t group, std::uint32_t element, const std::string& uid) {
        return Add(group, element, uid, '\0');
    }
    // The reference is good only while the builder lives. RawCtImage returns a string by value, so
    // its copy is made before the temporary builder goes away.
    const std::string& str() const { return m_Bytes.str(); }

private:
    Bytes m_Bytes;
};

// A single-frame CT image without pixel data, in implicit VR without file meta information.
std::string RawCtImage() {
    // A reader looks for the mark "DICM" after a preamble of 128 bytes, at bytes 128 to 131. The
    // long name makes the file reach past that place, so it is rejected as Part 10 for lack of the
    // mark and not for being too short.
    return ImplicitBody()
        .Add(0x0008, 0x0008, "ORIGINAL\\PRIMARY\\AXIAL")
        .Uid(0x0008, 0x0016, CtImage)
        .Uid(0x0008, 0x0018, InstanceUid)
        .Add(0x0008, 0x0060, "CT")
        .Add(0x0010, 0x0010, "A long enough name^for a file of more than 132 bytes")
        .str();
}

// Keeps the data set and the pointers to its instances together, because the tests go on using the
// rows after the adapter that filled them is gone.
struct Filled {
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    bool ok = false;
    // The first instance is the one under test, as the files hold a single instance. Check ok
    // before using the result.
    InstanceDataRow* Instance() { return instances.GetFirst(); }
};

// Flags and first frame go in by address, as they are optional arguments of the adapter's Fill.
// The adapter ends with this function, so a test that wants to load more later creates another on
// the same path.
void Fill(const std::string& path, std::int32_t flags, std::int32_t frame, Filled& filled) {
    VantelFileDataAdapter adapter(path);
    filled.ok = adapter.Fill(filled.dataSet, filled.instances, &flags, &frame, nullptr, nullptr, nullptr);
}

class InstanceFiles : public ::testing::Test {
protected:
    ScopedTempDir folder;
};

TEST_F(InstanceFiles, AFileWithoutFileMetaInformationTakesItFromTheInstance) {
    const std::string path = folder.File("raw.dcm");
    WriteFile(path, RawCtImage());
    Filled filled;
    Fill(path, 0, 0, filled);
    ASSERT_TRUE(filled.ok);
    // With no file meta information to read, the class and instance UIDs come from the data set
    // itself, and the transfer syntax from the encoding in which the body was recognised.
    const DicomFileMetaInformationDataType& meta = filled.Instance()->m_FileMetaInformation;
    EXPECT_EQ(meta.MediaStorageSOPClassUID.GetValue(), SOPClass::CTImageStorage);
    EXPECT_EQ(meta.MediaStorageSOPInstanceUID.GetValue(), InstanceUid);
    EXPECT_EQ(meta.TransferSyntaxUID.GetValue(), TransferSyntax::ImplicitVRLittleEndian);
    EXPECT_EQ(filled.Instance()->m_SourceFile.GetValue(), path);
}

TEST_F(InstanceFiles, TheFirstFrameMustLieInsideTheImage) {
    const std::string path = folder.File("single.dcm");
    WriteFile(path, RawCtImage());
    // The file states no number of frames and so counts as one frame. Index 0 is the only one
    // inside; 1 lies just past the end and -1 before the start, and both must make Fill fail.
    for (const auto& [frame, ok] : std::vector<std::pair<std::int32_t, bool>>{{0, true}, {1, false}, {-1, false}}) {
        Filled filled;
        Fill(path, 0, frame, filled);
        EXPECT_EQ(filled.ok, ok) << frame;
        if (ok) {
            auto* image = dynamic_cast<ImageDataRow*>(filled.Instance());
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->m_NumberOfFrames.GetValue(), 1);
        }
    }
}

// The custom data sequence with an item per (key, stated length, value), as a file of other makers
// could hold it: lengths need not match the values.
struct CustomItem {
    std::string key;
    // Written as its own element, independent of the size of the value, so that a case can state
    // 1000 for four bytes.
    std::uint32_t length;
    std::string value;
};

// Writes the sequence element by element and not through the custom data writer, which takes a
// table: a table can hold neither a key twice nor a length that contradicts its value. The two
// UIDs come first to make the file an instance that Fill accepts.
std::string CustomDataFile(const ScopedTempDir& folder, const std::string& name, const std::vector<CustomItem>& items) {
    const std::string path = folder.File(name);
    const bool written = WriteModules(path, [&](ModuleAdapter& file) {
        bool ok = file.WriteElementValue(Id::SOPClassUID, UIDDataType(CtImage), nullptr) &&
                  file.WriteElementValue(Id::SOPInstanceUID, UIDDataType(InstanceUid), nullptr);
        for (const CustomItem& entry : items) {
            std::unique_ptr<DicomDataElement> item = file.AddElement(Id::VantelCustomData, nullptr, false, 0);
            StringDataType key(entry.key);
            // The mark is set by hand so that an empty key also goes out as an element; the case
            // of an item without key depends on it.
            key.SetModified(true);
            // The chain stops at the first failure, and a null item is caught before its pointer
            // is used. Once ok is false, later entries write no values either.
            ok = ok && item && file.WriteElementValue(Id::VantelCustomDataKey, key, item.get()) &&
                 file.WriteElementValue(Id::VantelCustomDataLength, NumberDataType<unsigned int>(entry.length),
                                        item.get()) &&
                 file.WriteElementValue(Id::VantelCustomDataValue, PointerDataType(entry.value), item.get());
        }
        return ok;
    });
    EXPECT_TRUE(written);
    return path;
}

// Contains goes first, so the table is not asked for a key it lacks. A key that is missing and a
// key listed without a value both give "<null>", while an empty value gives an empty string.
std::string Value(const InstanceCustomDataType& table, const std::string& key) {
    return table.Contains(key) && !table.GetValue(key).IsNull() ? table.GetValue(key).GetBytes() : "<null>";
}

TEST_F(InstanceFiles, CustomDataIsReadAsKeysOnlyUnlessItsValuesAreAskedFor) {
    const std::string path =
        CustomDataFile(folder, "custom.dcm", {{"alpha", 2, "A1"}, {"beta", 4, "B222"}, {"gamma", 2, "G3"}});

    Filled keys;
    Fill(path, 0, 0, keys);
    ASSERT_TRUE(keys.ok);
    InstanceCustomDataType& table = keys.Instance()->m_CustomData;
    // Three keys are listed, yet the table counts as null because none has its value loaded; the
    // modified mark still tells that the file had custom data.
    EXPECT_EQ(table.Count(), 3u);
    EXPECT_TRUE(table.IsNull());
    EXPECT_TRUE(table.IsModified());

    VantelFileDataAdapter adapter(path);
    // A key that the file does not hold makes the load fail, and the table stays usable for the
    // next one.
    EXPECT_FALSE(adapter.LoadCustomData(keys.Instance(), "delta"));
    ASSERT_TRUE(adapter.LoadCustomData(keys.Instance(), "beta"));
    EXPECT_EQ(Value(table, "beta"), "B222");
    EXPECT_EQ(table.GetValue("beta").GetSize(), 4);
    // Loading one key leaves the others as they were.
    EXPECT_EQ(Value(table, "alpha"), "<null>");
    // An empty key asks for all values, which fills in alpha and gamma here.
    ASSERT_TRUE(adapter.LoadCustomData(keys.Instance(), ""));
    EXPECT_EQ(Value(table, "alpha"), "A1");
    EXPECT_EQ(Value(table, "gamma"), "G3");

    Filled values;
    // With this flag Fill brings the values along, with no load afterwards.
    Fill(path, DicomFileDataAdapter::ReadCustomDataValues, 0, values);
    ASSERT_TRUE(values.ok);
    EXPECT_EQ(Value(values.Instance()->m_CustomData, "alpha"), "A1");
    EXPECT_EQ(Value(values.Instance()->m_CustomData, "gamma"), "G3");
}

// What Fill with values, and the load of one key, make of the sequence's items.
struct CustomReadCase {
    const char* what;
    std::vector<CustomItem> items;
    std::vector<std::pair<std::string, std::string>> filled; // key, value ("<null>" for none)
    // The first key is the one loaded, so the order of the items matters for this field; the value
    // after it is compared only if the load succeeds.
    bool loaded;                                             // whether loading the first key succeeds
    std::string loadedValue;
};

class CustomDataRead : public ::testing::TestWithParam<CustomReadCase> {};

TEST_P(CustomDataRead, FillsAndLoadsWhatTheItemsHold) {
    const CustomReadCase& c = GetParam();
    ScopedTempDir folder;
    const std::string path = CustomDataFile(folder, "custom.dcm", c.items);
    Filled filled;
    Fill(path, DicomFileDataAdapter::ReadCustomDataValues, 0, filled);
    ASSERT_TRUE(filled.ok);
    InstanceCustomDataType& table = filled.Instance()->m_CustomData;
    std::vector<std::pair<std::string, std::string>> read;
    for (const auto& entry : table.GetValues())
        read.emplace_back(entry.first, Value(table, entry.first));
    EXPECT_EQ(read, c.filled);
    // The size must agree with the bytes. A null entry comes out of Value as the six characters
    // "<null>", so the product with the null test brings its expected size to 0.
    for (const auto& entry : table.GetValues())
        EXPECT_EQ(entry.second.GetSize(), std::int32_t(Value(table, entry.first).size() * !entry.second.IsNull()));

    // Loading by key needs the key listed in the row.
    table[c.items.front().key];
    // A new adapter that has not run Fill itself: the path and the key listed in the row are
    // enough for the load.
    VantelFileDataAdapter adapter(path);
    // For the case of the item without key, even the well-formed key "a" fails to load, because
    // one bad item spoils the whole sequence.
    EXPECT_EQ(adapter.LoadCustomData(filled.Instance(), c.items.front().key), c.loaded);
    if (c.loaded) {
        EXPECT_EQ(Value(table, c.items.front().key), c.loadedValue);
    }
}

// The stated length can shorten a value but not extend it: 1000 against 4 bytes gives 4, and 2
// against 4 gives 2. It also removes padding: "new" has 3 bytes and is stored as 4, and the stated
// 3 brings back the original.
INSTANTIATE_TEST_SUITE_P(
    Items, CustomDataRead,
    ::testing::Values(
        CustomReadCase{"the later of two items of one key wins",
                       {{"k", 3, "old"}, {"other", 1, "o"}, {"k", 3, "new"}},
                       {{"k", "new"}, {"other", "o"}},
                       true,
                       "new"},
        CustomReadCase{"an item without key reads as no custom data", {{"a", 1, "x"}, {"", 1, "y"}}, {}, false, ""},
        CustomReadCase{"a length past the value is cut to the value", {{"long", 1000, "abcd"}}, {{"long", "abcd"}},
                       true, "abcd"},
        CustomReadCase{"a length short of the value cuts it", {{"short", 2, "abcd"}}, {{"short", "ab"}}, true, "ab"}),
    CaseName<CustomReadCase>);

TEST_F(InstanceFiles, WrittenCustomDataNamesItsCreatorAtTheTopAndInEveryItemInKeyOrder) {
    const std::string path = folder.File("written-custom.dcm");
    InstanceDataRow row;
    row.m_SOPClassUID.SetValue(SOPClass::CTImageStorage);
    row.m_SOPInstanceUID = UIDDataType(InstanceUid);
    // The keys go in as zeta, alpha, mid, so an order by key in the file cannot be an echo of the
    // order of insertion.
    row.m_CustomData["zeta"] = PointerDataType(std::string("Z9"));
    row.m_CustomData["alpha"] = PointerDataType(std::string("A1"));
    row.m_CustomData["mid"] = PointerDataType(std::string("M500"));
    ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) { return file.WriteInstanceRow(row); }));
    EXPECT_EQ(Items(path, Id::VantelCustomData), 3);

    // This check with the own reader stands before the skip, so it also runs on machines without
    // dcmdump.
    Filled filled;
    Fill(path, DicomFileDataAdapter::ReadCustomDataValues, 0, filled);
    ASSERT_TRUE(filled.ok);
    EXPECT_EQ(Value(filled.Instance()->m_CustomData, "mid"), "M500");

    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    std::vector<std::string> lines;
    for (const std::string& line : DumpLines(path)) {
        // dcmdump indents the elements of an item, so leading spaces are removed before the tag is
        // taken; "(gggg,eeee)" is 11 characters long.
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos)
            continue;
        const std::string tag = line.substr(start, 11);
        if (tag.rfind("(0009,", 0) == 0)
            lines.push_back(tag + " " + DumpValue(line));
    }
    // A private creator reserves its block only within its own data set, and each sequence item is
    // a data set of its own, hence the creator once at the top and once per item. Values appear as
    // hex bytes: "M500" is 4d 35 30 30 with the length 4.
    const std::vector<std::string> expected = {
        "(0009,0011) VANTEL", "(0009,11a0) ",
        "(0009,0011) VANTEL", "(0009,11a1) alpha", "(0009,11a2) 2", "(0009,11a3) 41\\31",
        "(0009,0011) VANTEL", "(0009,11a1) mid", "(0009,11a2) 4", "(0009,11a3) 4d\\35\\30\\30",
        "(0009,0011) VANTEL", "(0009,11a1) zeta", "(0009,11a2) 2", "(0009,11a3) 5a\\39"};
    // The loop below indexes both lists by the same number, so a difference in size has to end the
    // test first.
    ASSERT_EQ(lines.size(), expected.size()) << ::testing::PrintToString(lines);
    // Only the beginning of each line is compared, as long as the expected text, so anything the
    // dump puts after the value does not matter.
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].substr(0, expected[i].size()), expected[i]) << i;
}

TEST_F(InstanceFiles, CustomDataOfKeysOnlyOrWithAnEmptyKeyIsNotWritten) {
    const std::string keysOnly = folder.File("keys-only.dcm");
    InstanceDataRow row;
    row.m_SOPInstanceUID = UIDDataType(InstanceUid);
    // Access by key creates the entry without a value, just as a read of keys only leaves it.
    row.m_CustomData["listed"];
    // With the mark set, the missing sequence must be due to the missing values and not to a table
    // that looks untouched.
    row.m_CustomData.SetModified(true);
    ASSERT_TRUE(WriteModules(keysOnly, [&](ModuleAdapter& file) { return file.WriteInstanceRow(row); }));
    EXPECT_FALSE(Has(keysOnly, Id::VantelCustomData));
    // With no private element to cover, the creator must be absent too.
    EXPECT_FALSE(Has(keysOnly, Id::PrivateCreatorIdentifier));

    // One empty key makes the whole write fail, although the other entry is in order.
    InstanceCustomDataType unnamed;
    unnamed["named"] = PointerDataType(std::string("x"));
    unnamed[""] = PointerDataType(std::string("y"));
    EXPECT_FALSE(WriteModules(folder.File("unnamed.dcm"), [&](ModuleAdapter& file) {
        return file.WriteCustomData(Id::VantelCustomData, unnamed, nullptr);
    }));
}

TEST_F(InstanceFiles, FreshFileMetaInformationWritesItsVersionBytesAndNothingUnset) {
    const std::string plain = folder.File("meta.dcm");
    const std::string privateInfo = folder.File("meta-private.dcm");
    const DicomFileMetaInformationDataType fresh(CodedStringDataType<SOPClass::Enum>(SOPClass::CTImageStorage),
                                                 UIDDataType(InstanceUid), TransferSyntax::ExplicitVRLittleEndian);
    // The inner function keeps a reference to the meta information, not a copy, so the object
    // passed in must outlive the WriteModules call. Both objects used below do.
    const auto write = [](const DicomFileMetaInformationDataType& meta) {
        return [&meta](ModuleAdapter& file) {
            return file.WriteMetaInformationElements(meta) &&
                   file.WriteElementValue(Id::SOPInstanceUID, UIDDataType(InstanceUid), nullptr);
        };
    };
    ASSERT_TRUE(WriteModules(plain, write(fresh)));
    // The copy starts from the same values, so the two files differ just in the optional elements
    // set here.
    DicomFileMetaInformationDataType withPrivate(fresh);
    withPrivate.SourceApplicationEntityTitle = StringDataType("STATION");
    withPrivate.PrivateInformationCreatorUID = UIDDataType("1.2.826.0.1.3680043.10.543.99");
    withPrivate.PrivateInformation[0].SetValue(0xAB);
    withPrivate.PrivateInformation[1].SetValue(0xCD);
    ASSERT_TRUE(WriteModules(privateInfo, write(withPrivate)));

    DicomFileMetaInformationDataType read;
    ASSERT_TRUE(ReadModules(plain, [&](ModuleAdapter& file) { return file.ReadMetaInformationElements(read); }));
    ASSERT_EQ(read.FileMetaInformationVersion.Count(), 2u);
    EXPECT_EQ(read.FileMetaInformationVersion.GetValue(0).GetValue(), 0);
    EXPECT_EQ(read.FileMetaInformationVersion.GetValue(1).GetValue(), 1);
    EXPECT_EQ(read.MediaStorageSOPClassUID.GetValue(), SOPClass::CTImageStorage);
    // Values that were not set must come back unmarked, which tells an element absent from the
    // file from one that is there and empty.
    EXPECT_FALSE(read.SourceApplicationEntityTitle.IsModified());
    EXPECT_FALSE(read.PrivateInformationCreatorUID.IsModified());
    EXPECT_FALSE(read.PrivateInformation.IsModified());
    // Not set by this test, yet File Meta Information requires it, so it has to be filled in on
    // the way.
    EXPECT_FALSE(read.ImplementationClassUID.IsNull());

    if (!HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmdump (dcmtk) is not installed";
    std::vector<std::string> tags;
    for (const std::string& line : DumpLines(privateInfo))
        if (line.rfind("(0002,", 0) == 0)
            tags.push_back(line.substr(0, 11));
    // Ascending tags as DICOM demands: group length and version, then the class, instance and
    // transfer syntax, then the implementation's UID and version name, and last the three optional
    // elements set above.
    EXPECT_EQ(tags, (std::vector<std::string>{"(0002,0000)", "(0002,0001)", "(0002,0002)", "(0002,0003)",
                                              "(0002,0010)", "(0002,0012)", "(0002,0013)", "(0002,0016)",
                                              "(0002,0100)", "(0002,0102)"}));
    const std::vector<std::string> version = DumpLinesOf(DumpLines(plain), "(0002,0001)");
    ASSERT_EQ(version.size(), 1u);
    EXPECT_EQ(DumpValue(version[0]), "00\\01");
    EXPECT_TRUE(DumpLinesOf(DumpLines(plain), "(0002,0016)").empty());
    EXPECT_TRUE(DumpLinesOf(DumpLines(plain), "(0002,0100)").empty());
}

TEST_F(InstanceFiles, PreparingTheMetaNeedsAControllerAndARewriteDropsTheCharacterSet) {
    ModuleAdapter adapter(folder.File("unused.dcm"));
    InstanceDataRow row;
    row.m_SOPClassUID.SetValue(SOPClass::CTImageStorage);
    row.m_SOPInstanceUID = UIDDataType(InstanceUid);
    row.m_SpecificCharacterSet = MultiCharSetDataType(CharSet::ISO_IR_100);
    // No controller has been set yet, so the call must report failure.
    EXPECT_FALSE(adapter.PrepareFileMetaInformation(row, TransferSyntax::ExplicitVRLittleEndian, false));

    // The adapter takes ownership of the controller.
    adapter.UseController(std::make_unique<DicomFileDataController>());
    ASSERT_TRUE(adapter.PrepareFileMetaInformation(row, TransferSyntax::ExplicitVRBigEndian, false));
    EXPECT_EQ(row.m_FileMetaInformation.MediaStorageSOPInstanceUID.GetValue(), InstanceUid);
    EXPECT_EQ(row.m_FileMetaInformation.TransferSyntaxUID.GetValue(), TransferSyntax::ExplicitVRBigEndian);
    EXPECT_EQ(row.m_SpecificCharacterSet.ValueAt(0), CharSet::ISO_IR_100);
    // The last argument is the only thing that decides about the character set: false kept
    // ISO_IR_100 above, true clears it. The syntax also differs between the calls, but the row's
    // UIDs do not.
    ASSERT_TRUE(adapter.PrepareFileMetaInformation(row, TransferSyntax::ExplicitVRLittleEndian, true));
    EXPECT_TRUE(row.m_SpecificCharacterSet.IsNull());
}

TEST_F(InstanceFiles, OnlyACharacterSetBeyondTheDefaultRepertoireIsWritten) {
    struct Case {
        const char* what;
        MultiCharSetDataType set;
        bool written;
    };
    // A file without the element is read in the default repertoire, so writing that set would add
    // nothing. One path serves the three cases, each write replacing the file of the case before.
    for (const Case& c : {Case{"empty", MultiCharSetDataType(), false},
                          Case{"default repertoire", MultiCharSetDataType(CharSet::DefaultRepertoire), false},
                          Case{"latin 1", MultiCharSetDataType(CharSet::ISO_IR_100), true}}) {
        const std::string path = folder.File("charset.dcm");
        InstanceDataRow row;
        row.m_SOPInstanceUID = UIDDataType(InstanceUid);
        row.m_SpecificCharacterSet = c.set;
        ASSERT_TRUE(WriteModules(path, [&](ModuleAdapter& file) { return file.WriteInstanceRow(row); })) << c.what;
        EXPECT_EQ(Has(path, Id::SpecificCharacterSet), c.written) << c.what;
    }
}

TEST_F(InstanceFiles, PrivateImageValuesAreReadButNeverWrittenAndTheDrawingIsCutToItsBytes) {
    const std::string source = folder.File("private-image.dcm");
    const std::string target = folder.File("new-image.dcm");
    // The source is put together byte by byte, because the module writers do not produce these
    // private elements, as the second half of the test shows.
    Bytes body;
    Element(body, 0x0008, 0x0016, "UI", CtImage);
    Element(body, 0x0008, 0x0018, "UI", InstanceUid);
    // Element 0011 reserves the block 1100 to 11FF of the group for this creator; without it the
    // private elements below could not be attributed.
    Element(body, 0x0009, 0x0011, "LO", "VANTEL");
    Element(body, 0x0009, 0x1101, "CS", "YES");
    body.Long(0x0009, 0x1107, "OB", 4).Text("DRAW");
    // The stated length of 100000 stands against 4 bytes of drawing data. The row must end up with
    // 4, so that code relying on the length does not read past the buffer.
    body.Short(0x0009, 0x1109, "UL", 4).U32(100000);
    // 0xFFFFFFFF is DICOM's undefined length: the sequence and the item run until their end marks,
    // which is why both are closed explicitly on the next line.
    body.Long(0x0009, 0x11B0, "SQ", 0xFFFFFFFFu).Item(0xFFFFFFFFu);
    body.Short(0x0009, 0x11B2, "US", 2).U16(3).ItemEnd().SequenceEnd();
    WriteFile(source, Part10(body.str()));
    Filled filled;
    Fill(source, 0, 0, filled);
    ASSERT_TRUE(filled.ok);
    auto* image = dynamic_cast<ImageDataRow*>(filled.Instance());
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->m_MirrorEffect.GetValue());
    EXPECT_EQ(image->m_DrawDataBuffer.GetBytes(), "DRAW");
    EXPECT_EQ(image->m_DrawDataBufferLength.GetValue(), 4);
    ASSERT_EQ(image->m_PelagorFilters.Count(), 1u);
    EXPECT_EQ(image->m_PelagorFilters[0].m_Type.GetValue(), 3);

    // The row just read goes back to the writer as it is, so the private values are set when the
    // writer passes them over.
    ASSERT_TRUE(WriteModules(target, [&](ModuleAdapter& file) { return file.WriteInstanceRow(*image); }));
    // Shows that the file was really written; in an empty file the checks for absence below would
    // pass for no reason.
    EXPECT_TRUE(Has(target, Id::SOPInstanceUID));
    for (const std::int32_t id : {Id::PrivateCreatorIdentifier, Id::Pelagor6MirrorEffect,
                                  Id::Pelagor6ImageDataBufferLength, Id::Pelagor6ImageDrawDataBuffer, Id::PelagorFilters})
        EXPECT_FALSE(Has(target, id)) << id;
}

// An image row of `frames` native 4 x 4 frames.
template <typename RowT> void AddFrames(RowT& row, std::uint32_t frames) {
    // The description goes first and the frames must fit it: 4 * 4 pixels are the 16 samples of
    // each pattern. Frame numbers start at 0, and zero frames leave a description without data.
    PixelTest::Describe(row.m_ImagePixel, PixelTest::Grey(4, 4), Interlacing::Planar);
    for (std::uint32_t number = 0; number < frames; ++number)
        PixelTest::AddFrame(row.m_ImagePixel.m_Frames, number, PixelTest::Pattern(16, 1, 8, number));
}

// Writes the row and reads the element back, with 0 standing for an element that is not in the
// file. The output has the fixed name frames.dcm and replaces the one before; a non-empty source
// is the file to rewrite.
template <typename RowT> int WrittenFrameCount(const ScopedTempDir& folder, RowT& row, const std::string& source) {
    const std::string path = folder.File("frames.dcm");
    const bool written = WriteModules(
        path,
        [&](ModuleAdapter& file) {
            // The row carries pixels, so the encoder has to be in place before the row is written.
            file.UseEncoder(DataTransformerEncoder::Create(row.m_ImagePixel, TransferSyntax::ExplicitVRLittleEndian));
            return file.WriteInstanceRow(row);
        },
        source);
    EXPECT_TRUE(written);
    NumberDataType<int> frames;
    ReadModules(path, [&](ModuleAdapter& file) { return file.ReadElementValue(Id::NumberOfFrames, frames, nullptr); });
    return frames.IsModified() ? frames.GetValue() : 0;
}

// Absence already means one frame for a single-frame class, hence 0 for one frame and 3 for three.
// The volume is of a multi-frame class, where the element is mandatory even for a single frame.
TEST_F(InstanceFiles, NumberOfFramesIsWrittenForSeveralFramesOrForAnyVolume) {
    DxImageDataRow single;
    AddFrames(single, 1);
    EXPECT_EQ(WrittenFrameCount(folder, single, ""), 0);
    DxImageDataRow three;
    AddFrames(three, 3);
    EXPECT_EQ(WrittenFrameCount(folder, three, ""), 3);
    XRay3DCraniofacialImageDataRow volume;
    AddFrames(volume, 1);
    EXPECT_EQ(WrittenFrameCount(folder, volume, ""), 1);
}

TEST_F(InstanceFiles, AnImageWithoutIconDropsTheIconOfTheFileItRewrites) {
    const std::string source = folder.File("with-icon.dcm");
    const std::string target = folder.File("without-icon.dcm");
    DxImageDataRow withIcon;
    AddFrames(withIcon, 1);
    withIcon.m_IconImage.m_Icon = true;
    PixelTest::Describe(withIcon.m_IconImage, PixelTest::Grey(2, 2), Interlacing::Planar);
    PixelTest::AddFrame(withIcon.m_IconImage.m_Frames, 0, "abcd");
    // Called for the file it leaves behind; the count does not matter here.
    WrittenFrameCount(folder, withIcon, "");
    // Rewriting without changes copies frames.dcm to a name of its own. The check that follows
    // makes sure the icon really is in the source, since otherwise the test would prove nothing.
    ASSERT_TRUE(WriteModules(source, [](ModuleAdapter&) { return true; }, folder.File("frames.dcm")));
    ASSERT_EQ(Items(source, Id::IconImageSequence), 1);

    DxImageDataRow plain;
    AddFrames(plain, 1);
    // A rewrite starts from the elements of the source, so an icon that the row lacks has to be
    // removed actively; left in place, it would show the picture of the former image.
    ASSERT_TRUE(WriteModules(
        target,
        [&](ModuleAdapter& file) {
            file.UseEncoder(DataTransformerEncoder::Create(plain.m_ImagePixel, TransferSyntax::ExplicitVRLittleEndian));
            return file.WriteInstanceRow(plain);
        },
        source));
    EXPECT_FALSE(Has(target, Id::IconImageSequence));
    // The removal must stop at the icon: the new image's own pixels are still expected.
    EXPECT_TRUE(Has(target, Id::PixelData));
}

} // namespace
