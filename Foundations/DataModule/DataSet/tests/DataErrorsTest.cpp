#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "DataSet/DataError.h"
#include "DataSet/DataErrors.h"
#include "ScopedTempDir.h"
#include "TraceLog/NxDebuggerString.h"

using namespace Orvane::DataModule;
using OrvaneTest::FileExists;
using OrvaneTest::ReadFile;
using OrvaneTest::ScopedTempDir;
using OrvaneTest::WriteFile;

namespace {

// An error that appends a field of its own, as the DICOM controllers' errors do.
class AttributeError : public DataError {
public:
    AttributeError(int32_t severity, int32_t kind, std::string attribute)
        : DataError(severity, kind), m_Attribute(std::move(attribute)) {}
    std::string ToString(const std::string& separator) const override {
        return DataError::ToString(separator) + separator + m_Attribute;
    }

private:
    std::string m_Attribute;
};

// The debug channel, recorded piece by piece.
class RecordedChannel : public NxDebuggerString {
public:
    RecordedChannel() : NxDebuggerString(nullptr, -1, nullptr) {}
    std::vector<std::string> pieces;

protected:
    void Output(const std::string& text) override { pieces.push_back(text); }
};

// Switches the report files on or off for one test.
class ReportSwitch {
public:
    explicit ReportSwitch(bool on) {
        if (on) {
            setenv("DataModuleLogError", "", 1);
        } else {
            unsetenv("DataModuleLogError");
        }
    }
    ~ReportSwitch() { unsetenv("DataModuleLogError"); }
};

TEST(DataError, PadsSeverityAndKindToTheirColumns) {
    EXPECT_EQ(DataError(2, 3).ToString("|"), "Warning   |AttributeMissingDefaultUsed   ");
    EXPECT_EQ(DataError().ToString("\t"), "Unknown   \tUnknown                       ");
    EXPECT_EQ(DataError(4, 8).ToString(";"), "Info      ;CommandExecution              ");
}

TEST(DataError, TextTablesFallBackToUnknown) {
    EXPECT_EQ(DataErrorStatics::SeverityToString(1), "Error");
    EXPECT_EQ(DataErrorStatics::SeverityToString(3), "Unknown");
    EXPECT_EQ(DataErrorStatics::KindToString(1), "AttributeMissing");
    EXPECT_EQ(DataErrorStatics::KindToString(9), "Unknown");
}

TEST(DataErrors, HasErrorsForAnySeverityOnlyWhenTheListIsNotEmpty) {
    DataErrors errors;
    EXPECT_FALSE(errors.HasErrors(7));
    EXPECT_FALSE(errors.Add(nullptr));
    EXPECT_TRUE(errors.Add(new DataError(4, 1)));
    EXPECT_TRUE(errors.HasErrors(7));
    EXPECT_TRUE(errors.HasErrors(1));
    EXPECT_FALSE(errors.HasErrors(8));
    EXPECT_TRUE(errors.Add(std::make_unique<DataError>(8, 1)));
    EXPECT_TRUE(errors.HasErrors(8));
}

TEST(DataErrors, FormatsOneLinePerErrorInTheOrderAdded) {
    DataErrors errors;
    errors.Add(new AttributeError(1, 1, "(0010,0010)"));
    errors.Add(new DataError(2, 4));
    EXPECT_EQ(errors.Format("\n", "\t"), "Error     \tAttributeMissing              \t(0010,0010)\n"
                                         "Warning   \tWrongValue                    \n");
}

TEST(DataErrors, TracesTheListLineByLine) {
    DataErrors errors;
    errors.Add(new DataError(1, 2));
    RecordedChannel channel;
    EXPECT_TRUE(errors.LogErrors("/data/a.dcm", "\t", channel));
    const std::string rule = std::string(164, '-') + "\n";
    EXPECT_EQ(channel.pieces,
              (std::vector<std::string>{"\n", rule, "Data errors for '/data/a.dcm'\n",
                                        "\tError     \tAttributeMissingEmptyUsed     \n", rule, "\n"}));

    DataErrors empty;
    RecordedChannel silent;
    EXPECT_TRUE(empty.LogErrors("/data/a.dcm", "\t", silent));
    EXPECT_TRUE(silent.pieces.empty());
}

TEST(DataErrors, WritesTheReportOnlyWhileReportsAreEnabled) {
    ScopedTempDir folder;
    const std::string report = folder.File("a.dcm.log");
    DataErrors errors;
    errors.Add(new DataError(2, 3));
    {
        ReportSwitch off(false);
        EXPECT_FALSE(errors.UpdateReportFile(report, "\n", "\t"));
        EXPECT_FALSE(FileExists(report));
    }
    {
        ReportSwitch on(true);
        EXPECT_TRUE(errors.UpdateReportFile(report, "\n", "\t"));
        EXPECT_EQ(ReadFile(report), errors.Format("\n", "\t"));
        // A later report replaces the earlier one.
        errors.Add(new DataError(1, 7));
        EXPECT_TRUE(errors.WriteLog(report, "\n", "\t"));
        EXPECT_EQ(ReadFile(report), errors.Format("\n", "\t"));
        EXPECT_EQ(OrvaneTest::FileNames(folder.Path()), std::vector<std::string>{"a.dcm.log"});
    }
}

TEST(DataErrors, AFileThatReadsWithoutErrorsLosesItsStaleReport) {
    for (bool enabled : {false, true}) {
        ReportSwitch reports(enabled);
        ScopedTempDir folder;
        const std::string report = folder.File("a.dcm.log");
        DataErrors old;
        old.Add(new AttributeError(2, 3, "(0010,0010)\tPatient's Name"));
        WriteFile(report, old.Format("\n", "\t"));

        const DataErrors none;
        EXPECT_TRUE(none.UpdateReportFile(report, "\n", "\t")) << enabled;
        EXPECT_FALSE(FileExists(report)) << enabled;
        EXPECT_TRUE(none.UpdateReportFile(report, "\n", "\t")) << enabled;
    }
}

TEST(DataErrors, NeverDeletesOrOverwritesAFileThatIsNotAReport) {
    const std::string notes = "Notes on the scan of 12 May\nError     \tsomething I wrote\n";
    for (bool enabled : {false, true}) {
        ReportSwitch reports(enabled);
        ScopedTempDir folder;
        const std::string userFile = folder.File("scan.dcm.log");
        WriteFile(userFile, notes);

        const DataErrors none;
        none.UpdateReportFile(userFile, "\n", "\t");
        EXPECT_EQ(ReadFile(userFile), notes) << enabled;

        DataErrors some;
        some.Add(new DataError(1, 1));
        EXPECT_FALSE(some.UpdateReportFile(userFile, "\n", "\t")) << enabled;
        EXPECT_EQ(ReadFile(userFile), notes) << enabled;

        // A folder of that name stays too.
        const std::string folderPath = folder.File("sub.dcm.log");
        ASSERT_EQ(mkdir(folderPath.c_str(), 0700), 0);
        EXPECT_TRUE(none.UpdateReportFile(folderPath, "\n", "\t"));
        EXPECT_FALSE(some.UpdateReportFile(folderPath, "\n", "\t"));
        struct stat info;
        EXPECT_EQ(stat(folderPath.c_str(), &info), 0);
    }
}

TEST(DataErrors, RecognisesItsOwnReportsOnly) {
    DataErrors errors;
    errors.Add(new DataError(4, 6));
    errors.Add(new AttributeError(0, 0, "value"));
    EXPECT_TRUE(DataErrors::IsReportText(errors.Format("\n", "\t"), "\n", "\t"));
    EXPECT_TRUE(DataErrors::IsReportText(errors.Format("\r\n", ";"), "\r\n", ";"));
    EXPECT_FALSE(DataErrors::IsReportText(errors.Format("\n", "\t"), "\n", ";"));
    EXPECT_FALSE(DataErrors::IsReportText("", "\n", "\t"));
    EXPECT_FALSE(DataErrors::IsReportText("Error     \tWrongValue                    ", "\n", "\t"));
    EXPECT_FALSE(DataErrors::IsReportText("Error\tWrongValue\n", "\n", "\t"));
    EXPECT_FALSE(DataErrors::IsReportText("Error     \tWrongValueAndMore             \n", "\n", "\t"));
}

} // namespace
