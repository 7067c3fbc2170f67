// DICOMDIRs judged by DCMTK and dicom3tools: ours pass dciodvfy (Basic Directory IOD) and dcmdump;
// those dcmmkdir makes read into the same rows as ours for the same folder; and dcmmkdir rebuilt over
// a folder lists the records ours lists.
#include "DicomDirTestSupport.h"

#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include "DataSet/PatientDataSet.h"
#include "DicomFile/VantelDirDataAdapter.h"

#include <gtest/gtest.h>

namespace {

using namespace DicomDirTest;
using namespace OrvaneTest;

bool WriteOurs(const std::string& folder) {
    VantelDirDataAdapter adapter(folder);
    const std::int32_t noProfile = 4;
    return adapter.WriteDirectory(&noProfile);
}

std::vector<std::string> ReadRows(const std::string& dicomDir) {
    PatientDataSet dataSet;
    VantelDirDataAdapter adapter(dicomDir);
    EXPECT_TRUE(adapter.Fill(dataSet)) << dicomDir;
    return RowLines(dataSet);
}

// A folder of files with our DICOMDIR; and DCMTK's made for the same files beside it.
class DicomDirIndependentChecks : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(MakeInstanceFolder(m_Folder.Path()));
        ASSERT_TRUE(WriteOurs(m_Folder.Path()));
    }
    std::string Ours() const { return m_Folder.File("DICOMDIR"); }
    // dcmmkdir's DICOMDIR of the folder's files, which it names from the same folder; "" when it fails.
    std::string Theirs() const {
        const std::string theirs = m_Folder.File("DCMTKDIR");
        const ToolResult made =
            RunTool({"dcmmkdir", "+r", "+id", m_Folder.Path(), "+D", theirs, "DATA"}, ToolErrors::Capture);
        EXPECT_TRUE(made.Succeeded()) << made.output;
        return made.Succeeded() ? theirs : std::string();
    }

    ScopedTempDir m_Folder;
};

TEST_F(DicomDirIndependentChecks, OursPassesTheBasicDirectoryCheckAndDcmdump) {
    if (!HaveTool("dciodvfy") || !HaveTool("dcmdump"))
        GTEST_SKIP() << "dciodvfy or dcmdump is not installed";
    const ToolResult dump = RunTool({"dcmdump", "-dc", "+E", Ours()}, ToolErrors::Capture);
    EXPECT_TRUE(dump.Succeeded()) << dump.output;
    EXPECT_EQ(dump.output.find("E:"), std::string::npos) << dump.output;
    const ToolResult check = RunTool({"dciodvfy", Ours()}, ToolErrors::Capture);
    EXPECT_NE(check.output.find("BasicDirectory"), std::string::npos) << check.output;
    EXPECT_EQ(check.output.find("Error"), std::string::npos) << check.output;
}

TEST_F(DicomDirIndependentChecks, DcmmkdirsDirectoryReadsIntoTheRowsOfOurs) {
    if (!HaveTool("dcmmkdir"))
        GTEST_SKIP() << "dcmmkdir is not installed";
    const std::vector<std::string> ours = ReadRows(Ours());
    ASSERT_EQ(ours.size(), 5u);
    const std::string theirs = Theirs();
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(ReadRows(theirs), ours);
}

TEST_F(DicomDirIndependentChecks, DcmmkdirRebuiltOverTheFolderListsTheSameRecords) {
    if (!HaveTool("dcmmkdir") || !HaveTool("dcmdump"))
        GTEST_SKIP() << "dcmmkdir or dcmdump is not installed";
    const std::vector<std::string> ours = DumpedRecords(Ours());
    // Thirteen records, five of them with a Referenced File ID.
    ASSERT_EQ(ours.size(), 18u);
    const std::string theirs = Theirs();
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(DumpedRecords(theirs), ours);
}

} // namespace
