// The DICOMDIR adapter over the DICOM access library (type 3): it reads what the own adapter reads,
// writes the DICOMDIR of a folder under the application profiles, lists what dcmmkdir lists, and
// names no file outside the DICOMDIR's folder.
#include "DicomDirTestSupport.h"
#include "VendorTestSupport.h"

#include "DataSet/DataAdapterFactory.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/TransferDataSet.h"
#include "DicomFile/EtiamDirDataAdapter.h"
#include "DicomFile/VantelDirDataAdapter.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "LargestAllocation.h"

#include <cstddef>
#include <filesystem>
#include <optional>

#include <gtest/gtest.h>

namespace {

using namespace DicomDirTest;
using namespace OrvaneTest;

constexpr std::int32_t NoProfile = 4;
const std::string DigitalXRay = "1.2.840.10008.5.1.4.1.1.1.1";

std::vector<std::string> ReadThrough(DicomDirDataAdapter&& adapter, bool expectFilled = true) {
    PatientDataSet dataSet;
    EXPECT_EQ(adapter.Fill(dataSet), expectFilled) << adapter.GetPath();
    return RowLines(dataSet, true, false);
}

class VendorDicomDir : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(EnsureDcmAcc32Loaded()) << "the access library is not beside the tests";
    }

    // The shared folder of instances, a third patient whose name needs a character set, a file that is
    // not DICOM and one no file ID can name: neither of these two is listed.
    void MakeFolder() {
        ASSERT_TRUE(MakeInstanceFolder(m_Folder.Path()));
        std::filesystem::create_directories(m_Folder.File("DATA/P3"));
        InstanceFile latin;
        latin.characterSet = "ISO_IR 100";
        latin.patientId = "P3";
        latin.patientName = "M\xFCller^J\xF6rg";
        latin.studyUid = UidRoot + "3";
        latin.seriesUid = UidRoot + "3.1";
        latin.instanceUid = UidRoot + "3.1.1";
        ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DATA/P3/IM1"), latin));
        WriteFile(m_Folder.File("DATA/README"), "notes");
    }

    std::string DicomDir() const { return m_Folder.File("DICOMDIR"); }

    ScopedTempDir m_Folder;
};

TEST_F(VendorDicomDir, AnEmptyDirectoryFillsNothingAndSucceeds) {
    DataCollection<InstanceDataRow*> none;
    ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).WriteDicomDirFromRows(none));
    EtiamDirDataAdapter adapter(DicomDir());
    EXPECT_TRUE(adapter.IsDicomDir());
    EXPECT_TRUE(ReadThrough(EtiamDirDataAdapter(DicomDir())).empty());
    // A data set of another kind is refused before the file is opened.
    TransferDataSet transfers;
    EXPECT_FALSE(adapter.Fill(transfers));
}

// The road of the gallery: the factory's adapter of type 3, driven through the adapter interface
// alone, writes the DICOMDIR of a folder without a profile, and reads it and an empty one.
TEST_F(VendorDicomDir, TheFactorysAdapterOfTypeThreeWritesAndReads) {
    ASSERT_TRUE(RegisterEtiamDirDataAdapter());
    std::unique_ptr<DataAdapter> empty = CreateDataAdapter(DataAdapterType::EtiamDir, DicomDir());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->GetAdapterType(), DataAdapterType::EtiamDir);
    DataCollection<InstanceDataRow*> none;
    ASSERT_TRUE(VantelDirDataAdapter(DicomDir()).WriteDicomDirFromRows(none));
    PatientDataSet nothing;
    EXPECT_TRUE(empty->Fill(nothing));
    std::filesystem::remove(DicomDir());

    MakeFolder();
    const std::int32_t profile = NoProfile;
    std::unique_ptr<DataAdapter> writer = CreateDataAdapter(DataAdapterType::EtiamDir, m_Folder.Path());
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->WriteDirectory(&profile));
    std::unique_ptr<DataAdapter> reader = CreateDataAdapter(DataAdapterType::EtiamDir, DicomDir());
    ASSERT_NE(reader, nullptr);
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> instances;
    ASSERT_TRUE(reader->Fill(dataSet, instances, nullptr, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(instances.GetCount(), 6u);
    EXPECT_EQ(RowLines(dataSet, true, false), ReadThrough(VantelDirDataAdapter(DicomDir())));
}

TEST_F(VendorDicomDir, ReadsWhatTheOwnAdapterReads) {
    MakeFolder();
    const std::int32_t profile = NoProfile;
    ASSERT_TRUE(VantelDirDataAdapter(m_Folder.Path()).WriteDirectory(&profile));
    const std::vector<std::string> own = ReadThrough(VantelDirDataAdapter(DicomDir()));
    ASSERT_EQ(own.size(), 6u);
    EXPECT_EQ(ReadThrough(EtiamDirDataAdapter(DicomDir())), own);
    EXPECT_EQ(ReadThrough(EtiamDirDataAdapter(m_Folder.Path())), own);
}

// A DICOM file whose name is no File ID (lower case, an extension) could only be left out of the set:
// neither writer makes a DICOMDIR of its folder, nor leaves one.
TEST_F(VendorDicomDir, NeitherWriterListsAFolderWithAFileNamedOtherThanByAFileId) {
    MakeFolder();
    InstanceFile copy;
    copy.instanceUid = UidRoot + "9.9";
    ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DATA/p3-copy.dcm"), copy));
    const std::int32_t profile = NoProfile;
    EXPECT_FALSE(EtiamDirDataAdapter(m_Folder.Path()).WriteDirectory(&profile));
    EXPECT_FALSE(FileExists(DicomDir()));
    VantelDirDataAdapter own(m_Folder.Path());
    EXPECT_FALSE(own.WriteDirectory(&profile));
    EXPECT_FALSE(FileExists(DicomDir()));
    EXPECT_NE(own.GetError().GetMessage().find("DATA/p3-copy.dcm"), std::string::npos)
        << own.GetError().GetMessage();
}

TEST_F(VendorDicomDir, WritesUnderTheApplicationProfiles) {
    MakeFolder();
    for (const std::int32_t profile : {1, 2, NoProfile}) {
        std::filesystem::remove(DicomDir());
        EtiamDirDataAdapter adapter(m_Folder.Path());
        ASSERT_TRUE(adapter.WriteDirectory(&profile)) << profile;
        const std::vector<std::string> read = ReadThrough(EtiamDirDataAdapter(DicomDir()));
        EXPECT_EQ(read.size(), 6u) << profile;
        // What the library wrote the own adapter reads alike.
        EXPECT_EQ(ReadThrough(VantelDirDataAdapter(DicomDir())), read) << profile;
        // Nothing is left beside it, hidden or not.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_Folder.Path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"DATA", "DICOMDIR"})) << profile;
    }
    // An unknown profile writes nothing.
    std::filesystem::remove(DicomDir());
    const std::int32_t unknown = 7;
    EXPECT_FALSE(EtiamDirDataAdapter(m_Folder.Path()).WriteDirectory(&unknown));
    EXPECT_FALSE(FileExists(DicomDir()));
    // Nor can the library write records for rows.
    DataCollection<InstanceDataRow*> none;
    EXPECT_FALSE(EtiamDirDataAdapter(DicomDir()).WriteDicomDirFromRows(none));
    EXPECT_FALSE(FileExists(DicomDir()));
}

TEST_F(VendorDicomDir, WritesTheDentalProfileForDentalImages) {
    if (!HaveTool("dump2dcm"))
        GTEST_SKIP() << "dump2dcm (dcmtk) is not installed";
    const std::string made = VendorTest::MakeFixture("dicom-vendor/dx.dump", m_Folder.Path());
    ASSERT_FALSE(made.empty());
    std::filesystem::create_directories(m_Folder.File("DX"));
    std::filesystem::rename(made, m_Folder.File("DX/IM1"));
    const std::int32_t dental = 3;
    ASSERT_TRUE(EtiamDirDataAdapter(m_Folder.Path()).WriteDirectory(&dental));
    const std::vector<std::string> read = ReadThrough(EtiamDirDataAdapter(DicomDir()));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].rfind("DX-7|Roe Jane|", 0), 0u) << read[0];
    EXPECT_NE(read[0].find("|DX/IM1|" + m_Folder.File("DX/IM1")), std::string::npos) << read[0];
    // A CT image has no place on a dental medium: the whole directory is refused.
    InstanceFile ct;
    ASSERT_TRUE(WriteInstanceFile(m_Folder.File("DX/IM2"), ct));
    std::filesystem::remove(DicomDir());
    EXPECT_FALSE(EtiamDirDataAdapter(m_Folder.Path()).WriteDirectory(&dental));
    EXPECT_FALSE(FileExists(DicomDir()));
}

TEST_F(VendorDicomDir, ListsTheRecordsDcmmkdirLists) {
    if (!HaveTool("dcmmkdir") || !HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmmkdir or dcmdump is not installed";
    MakeFolder();
    std::filesystem::remove(m_Folder.File("DATA/README"));
    const std::int32_t profile = 1;
    ASSERT_TRUE(EtiamDirDataAdapter(m_Folder.Path()).WriteDirectory(&profile));
    const std::string theirs = m_Folder.File("DCMTKDIR");
    const ToolResult made =
        RunTool({"dcmmkdir", "+r", "+I", "+id", m_Folder.Path(), "+D", theirs, "DATA"}, ToolErrors::Capture);
    ASSERT_TRUE(made.Succeeded()) << made.output;
    const std::vector<std::string> ours = DumpedRecords(DicomDir());
    // Seventeen records, six of them with a Referenced File ID.
    EXPECT_EQ(ours.size(), 23u);
    EXPECT_EQ(ours, DumpedRecords(theirs));
}

TEST_F(VendorDicomDir, AFileIdLeavingTheFolderNamesNoFile) {
    MakeFolder();
    const std::int32_t profile = 1;
    ASSERT_TRUE(EtiamDirDataAdapter(m_Folder.Path()).WriteDirectory(&profile));
    std::string bytes = ReadFile(DicomDir());
    const std::size_t at = bytes.find("DATA\\P2\\IM1 ");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 12, "..\\..\\P2\\IM1");
    WriteFile(DicomDir(), bytes);
    const std::vector<std::string> read = ReadThrough(EtiamDirDataAdapter(DicomDir()));
    ASSERT_EQ(read.size(), 6u);
    const auto outside = std::find_if(read.begin(), read.end(), [](const std::string& line) {
        return line.find("../../P2/IM1") != std::string::npos;
    });
    ASSERT_NE(outside, read.end());
    EXPECT_EQ(outside->substr(outside->size() - 14), "|../../P2/IM1|") << *outside;
}

// A deflated DICOMDIR one of whose values claims 0x41414141 bytes, inflating to a few dozen: refused by
// either adapter before anything of that size is allocated (the toolkit's directory class reads a
// deflated file through its inflater, which allocates each value as long as it claims to be). A folder
// holding such a file among its instances gets no DICOMDIR written, for the same reason.
TEST_F(VendorDicomDir, ADeflatedDirectoryClaimingMoreThanItInflatesToIsRefusedUnallocated) {
    WriteFile(DicomDir(),
              ReadFile(TestDataDir() + "/dicomdir-corpus/bad-deflated-value-longer-than-data-set.dcm"));
    for (const bool vendorBackEnd : {true, false}) {
        PatientDataSet dataSet;
        bool filled = true;
        const std::optional<std::size_t> largest = LargestAllocation([&] {
            filled = vendorBackEnd ? EtiamDirDataAdapter(DicomDir()).Fill(dataSet)
                                   : VantelDirDataAdapter(DicomDir()).Fill(dataSet);
        });
        EXPECT_FALSE(filled) << vendorBackEnd;
        if (largest) {
            EXPECT_LT(*largest, std::size_t(4) << 20) << vendorBackEnd;
        }
    }

    std::filesystem::remove(DicomDir());
    MakeFolder();
    WriteFile(
        m_Folder.File("DATA/CLAIMS"),
        ReadFile(TestDataDir() + "/dicom-file-adapter-corpus/bad-deflated-value-longer-than-data-set.dcm"));
    bool written = true;
    const std::optional<std::size_t> largest =
        LargestAllocation([&] { written = EtiamDirDataAdapter(m_Folder.Path()).WriteDirectory(&NoProfile); });
    EXPECT_FALSE(written);
    if (largest) {
        EXPECT_LT(*largest, std::size_t(4) << 20);
    }
}

// The crafted DICOMDIRs of the own adapter's corpus: read or refused, never changed.
TEST_F(VendorDicomDir, CraftedDirectoriesAreReadOrRefusedAndNeverWritten) {
    const std::string corpus = TestDataDir() + "/dicomdir-corpus";
    for (const std::string& name : FileNames(corpus)) {
        const std::string bytes = ReadFile(corpus + "/" + name);
        WriteFile(DicomDir(), bytes);
        PatientDataSet dataSet;
        EtiamDirDataAdapter(DicomDir()).Fill(dataSet);
        EXPECT_EQ(ReadFile(DicomDir()), bytes) << name;
    }
}

} // namespace
