/*
 * Checks the text, routing and files of the processing log, a singleton whose state outlives each
 * test. Without a logger its records go to the trace log, where a recorder collects them for
 * comparison; with one they become entries of that logger and the trace log gets nothing. The
 * fixture therefore resets logger, dump folder and outputs around each test. The later tests let
 * the log write real files in a temporary folder and read them back.
 */
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"

#include "FileUtils/LoggerBase.h"
#include "TraceLog/Outputter.h"
#include "TraceLog/TraceLogManager.h"

#include "CommaLocale.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"

#include <vtkCellArray.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using Foundations::TraceLog::LogEntry;
using Processing3D::Log;

// Keeps the messages of the trace records it is given.
class MessageOutputter : public TraceLog::Outputter {
public:
    // The vector belongs to the fixture and is not owned here, so it must outlive this outputter.
    explicit MessageOutputter(std::vector<TraceLog::Formatter>* records) : m_Records(records) {}
    bool Output(const TraceLog::Formatter& record) override {
        m_Records->push_back(record);
        return true;
    }
    bool Open() override { return true; }
    bool Close() override { return true; }
    bool IsOpen() override { return true; }
    bool Write(const std::string&) override { return true; }

private:
    std::vector<TraceLog::Formatter>* m_Records;
};

// Keeps every entry with the verbosity it was written with.
class RecordingLogger : public Foundations::TraceLog::LoggerBase {
public:
    using LoggerBase::Write;
    // Overriding one Write hides the base class's other overloads; the using declaration above
    // keeps them callable.
    void Write(const LogEntry& entry, int32_t verbosity) override { entries.push_back({entry, verbosity}); }
    bool IsEnabled() override { return true; }
    void Enable() override {}
    void Disable() override {}
    void SetThreshold(int32_t, int32_t) override {}
    int32_t GetThreshold(int32_t) override { return 0; }

    struct Written {
        LogEntry entry;
        int32_t verbosity;
    };
    std::vector<Written> entries;
};

// The trace log's only output is a recorder, and the log has no logger, for the test's time.
class DebugLogTest : public testing::Test {
protected:
    // The logger has to be cleared as well as the output replaced: as long as one is set, records
    // bypass the trace log and the recorder would stay empty.
    void SetUp() override {
        Log::Instance()->SetLogger(nullptr);
        Log::Instance()->SetDumpFolder("");
        TraceLog::SetOutputter(new MessageOutputter(&m_Records));
    }
    // Runs after the test body but before the fixture's members are destroyed, so the recorder
    // goes while its vector still exists. A logger local to a test body is already gone here,
    // hence the reset of the singleton's pointer.
    void TearDown() override {
        TraceLog::RemoveOutputters();
        Log::Instance()->SetLogger(nullptr);
        Log::Instance()->SetDumpFolder("");
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> messages;
        for (const TraceLog::Formatter& record : m_Records)
            messages.push_back(record.GetMessage());
        return messages;
    }

    std::vector<TraceLog::Formatter> m_Records;
};

// One cell over three points, so a dump of it must report exactly one polygon.
vtkSmartPointer<vtkPolyData> Triangle() {
    auto points = vtkSmartPointer<vtkPoints>::New();
    points->InsertNextPoint(0, 0, 0);
    points->InsertNextPoint(1, 0, 0);
    points->InsertNextPoint(0, 1, 0);
    auto polys = vtkSmartPointer<vtkCellArray>::New();
    const vtkIdType ids[3] = {0, 1, 2};
    polys->InsertNextCell(3, ids);
    auto surface = vtkSmartPointer<vtkPolyData>::New();
    surface->SetPoints(points);
    surface->SetPolys(polys);
    return surface;
}

TEST_F(DebugLogTest, RecordsAreWrittenInTheirTextFormsToTheTraceLog) {
    Log& log = *Log::Instance();
    // The fixed result -1 lets a caller log an error and return the failure in one statement.
    EXPECT_EQ(log.Error("msg", "loc"), -1);
    EXPECT_EQ(log.Error("msg"), -1);
    log.Warning("slow");
    log.Saving("file");
    log.Translation("text");
    log.WriteStartLine();
    log.WritePoint(1, 2.5, -3, "P");
    log.WritePointPair(1, 2, 3, 4, 5, 6);
    log.WriteValue(3, "n", "mm");
    log.WriteValue(3);
    // Numbers carry six significant digits: 0.1f, which is not exactly 0.1, still prints as 0.1,
    // and 1234567 becomes 1.23457e+06.
    log.WriteValue(0.1f, "f");
    log.WriteValue(1234567.0, "d", "px");
    log.WriteBool(true);
    log.WriteList({1, 2.5}, "L:");
    log.WriteEmptyLine();
    // A value is written as title, space, number, space, unit, and the spaces stay when title or
    // unit is left out: 3 alone gives " 3 ". A list differs, its title being joined to the first
    // number without a space, as in "L:1, 2.5".
    const std::vector<std::string> expected = {"ERROR in loc at msg",
                                               "ERROR msg",
                                               "WARNING slow",
                                               "SAVING file",
                                               "TRANSLATION text",
                                               "##################################\t Start log",
                                               "P 1, 2.5, -3",
                                               " 1, 2, 3 4, 5, 6",
                                               "n 3 mm",
                                               " 3 ",
                                               "f 0.1 ",
                                               "d 1.23457e+06 px",
                                               " true",
                                               "L:1, 2.5",
                                               "\n"};
    EXPECT_EQ(Messages(), expected);
    ASSERT_FALSE(m_Records.empty());
    // These records carry no source position: no file name, line -1, and module and level 0.
    EXPECT_EQ(m_Records[0].GetFile(), "");
    EXPECT_EQ(m_Records[0].GetLine(), -1);
    EXPECT_EQ(m_Records[0].GetModule(), 0);
    EXPECT_EQ(m_Records[0].GetLevel(), 0);
}

TEST_F(DebugLogTest, MatricesAndListsOfListsSpanSeveralLines) {
    Log& log = *Log::Instance();
    const double matrix[4][4] = {{1, 0, 0, 10}, {0, 1, 0, 20}, {0, 0, 1, 30}, {0, 0, 0, 1}};
    log.WriteMatrix(matrix, "M");
    // Each matrix row is indented by 24 spaces. The whole matrix is a single record with line
    // breaks inside it, and the last row ends without one.
    const std::string row(24, ' ');
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "M\n" + row + "1,\t0,\t0,\t10\n" + row + "0,\t1,\t0,\t20\n" + row +
                                 "0,\t0,\t1,\t30\n" + row + "0,\t0,\t0,\t1");
    // Drops the matrix record so that the next comparison sees the list records alone.
    m_Records.clear();
    // Every inner list is written, the last one too.
    log.WriteListOfLists({{1, 2}, {3}, {4.5}}, "lists");
    // Unlike the matrix, this gives one record for the title and one for each inner list, indented
    // by a tab.
    EXPECT_EQ(Messages(), (std::vector<std::string>{"lists", "\t1, 2", "\t3", "\t4.5"}));
}

TEST_F(DebugLogTest, NumbersAreWrittenWithAPointWhateverTheLocale) {
    const OrvaneTest::GlobalLocale german(OrvaneTest::CommaLocale(true));
    // 1234.5 would show a thousands separator as well as a decimal comma if the global locale
    // reached the number formatting.
    Log::Instance()->WritePoint(0.5, 1234.5, 2, "P");
    EXPECT_EQ(Messages(), std::vector<std::string>{"P 0.5, 1234.5, 2"});
}

TEST_F(DebugLogTest, EmptyListsAreRefusedAfterTheTitle) {
    Log& log = *Log::Instance();
    EXPECT_THROW(log.WriteList({}, "L:"), Visualization::VisuOutOfBoundException);
    // A single list is refused before anything is written, because title and numbers share one
    // record. A list of lists writes its title as a record of its own first, so that one remains
    // after the exception below.
    EXPECT_TRUE(m_Records.empty());
    EXPECT_THROW(log.WriteListOfLists({}, "title"), Visualization::VisuOutOfBoundException);
    EXPECT_EQ(Messages(), std::vector<std::string>{"title"});
}

TEST_F(DebugLogTest, TextIsNeverReadAsAFormatAndLongTextIsCut) {
    Log& log = *Log::Instance();
    // Used as a printf format, this text would fetch arguments that were not passed, and %n would
    // even write through one of them.
    log.WriteText("100% %s %n %d");
    log.WriteText(std::string(5000, 'a'));
    ASSERT_EQ(m_Records.size(), 2u);
    EXPECT_EQ(Messages()[0], "100% %s %n %d");
    // Of the 5000 characters the first 4095 must survive unchanged; a note containing "truncated"
    // tells the reader that the rest was cut.
    EXPECT_EQ(Messages()[1].compare(0, 4095, std::string(4095, 'a')), 0);
    EXPECT_NE(Messages()[1].find("truncated"), std::string::npos);
}

TEST_F(DebugLogTest, WithALoggerRecordsBecomeEntriesOfTheProcessingSource) {
    RecordingLogger logger;
    Visualization::SetProcessing3DLogger(&logger);
    // Setting the logger already writes one entry, under a source of its own, so the entries of
    // the calls below start at index 1.
    ASSERT_EQ(logger.entries.size(), 1u);
    EXPECT_EQ(logger.entries[0].entry.GetSource(), "VISU");
    EXPECT_EQ(logger.entries[0].entry.GetMessage(), "Processing3D Log::Instance set.");
    EXPECT_EQ(logger.entries[0].entry.GetSeverity(), Foundations::TraceLog::SeverityInformation);
    EXPECT_EQ(Log::Instance()->GetLogger(), &logger);

    Log& log = *Log::Instance();
    EXPECT_EQ(log.Error("msg", "loc"), -1);
    log.Warning("slow");
    log.WriteValue(3, "n", "mm");
    // A logger entry has separate fields for what the text form joins: "ERROR in loc at msg"
    // becomes context "loc", message "msg" and an error severity. A value keeps its full text, "n
    // 3 mm", as the message.
    const struct {
        const char* context;
        const char* message;
        int32_t severity;
    } expected[] = {{"loc", "msg", Foundations::TraceLog::SeverityError},
                    {"", "slow", Foundations::TraceLog::SeverityWarning},
                    {"", "n 3 mm", Foundations::TraceLog::SeverityInformation}};
    ASSERT_EQ(logger.entries.size(), 4u);
    for (size_t i = 0; i < 3; ++i) {
        const LogEntry& entry = logger.entries[i + 1].entry;
        EXPECT_EQ(entry.GetSource(), "Processing");
        EXPECT_EQ(entry.GetContext(), expected[i].context);
        EXPECT_EQ(entry.GetMessage(), expected[i].message);
        EXPECT_EQ(entry.GetSeverity(), expected[i].severity);
        EXPECT_EQ(logger.entries[i + 1].verbosity, 5);
    }
    // The logger replaces the trace log as destination; a record must not arrive in both.
    EXPECT_TRUE(m_Records.empty());
}

TEST_F(DebugLogTest, TheLogFileReplacesEveryEarlierOutputAndStartsWithTheStartLine) {
    OrvaneTest::ScopedTempDir folder;
    const std::string path = folder.File("visu.log");
    Log::Instance()->OpenLogFile(path);
    Log::Instance()->WriteText("after");
    EXPECT_TRUE(m_Records.empty());
    // Opening the file removed the recorder, so the file is the one output left and the fixture's
    // vector stays empty.
    EXPECT_EQ(TraceLog::GetOutputterCount(), 1u);
    // The file output is taken away before reading, so the check does not depend on text still
    // held in a buffer.
    TraceLog::RemoveOutputters();
    const std::string text = OrvaneTest::ReadFile(path);
    // The start line carries the same line -1, level 0 and id 0 as the records checked above.
    EXPECT_NE(text.find(";-1;Level(0,None);Id(0,None);##################################\t Start log"),
              std::string::npos)
        << text;
    // Both texts must also stand in the order of the calls, the start line first.
    EXPECT_LT(text.find("Start log"), text.find("after"));
}

TEST_F(DebugLogTest, WithoutAPathTheLogFileIsApplicationLogInTheParentFolder) {
    OrvaneTest::ScopedTempDir folder;
    // Working in a subfolder makes the temporary folder the parent, so the default log file lands
    // there and not beside the directory the tests were started from.
    ASSERT_EQ(mkdir(folder.File("work").c_str(), 0700), 0);
    char previous[PATH_MAX];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(folder.File("work").c_str()), 0);
    Log::Instance()->OpenLogFile("");
    TraceLog::RemoveOutputters();
    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow.
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_NE(OrvaneTest::ReadFile(folder.File("Application.log")).find("Start log"), std::string::npos);
}

TEST_F(DebugLogTest, DumpFoldersEndWithASeparatorUnlessEmpty) {
    Log& log = *Log::Instance();
    // Backslashes become slashes, and a separator is added only where none ends the path:
    // "C:\dumps\x" is stored as "C:/dumps/x/", while "dumps/" stays as it is.
    const struct {
        const char* folder;
        const char* stored;
    } cases[] = {{"", ""}, {"dumps", "dumps/"}, {"dumps/", "dumps/"}, {"C:\\dumps\\x", "C:/dumps/x/"}};
    for (const auto& c : cases) {
        log.SetDumpFolder(c.folder);
        EXPECT_EQ(log.GetDumpFolder(), c.stored) << c.folder;
        std::string name = "file";
        // The name is changed in place, so "file" becomes "dumps/file" for the second case.
        log.PrefixDumpFolder(name);
        EXPECT_EQ(name, std::string(c.stored) + "file");
    }
}

TEST_F(DebugLogTest, GeometryDumpsGetTheirExtensionAndAreReadableByIndependentTools) {
    OrvaneTest::ScopedTempDir folder;
    Log& log = *Log::Instance();
    log.SetDumpFolder(folder.Path());
    EXPECT_EQ(log.SaveSTL(Triangle(), "surface"), 0);
    // The check for an existing extension is case-sensitive: "upper.STL" does not count as having
    // one and becomes "upper.STL.stl", while "ascii.vtk" below keeps its name.
    EXPECT_EQ(log.SaveSTL(Triangle(), "upper.STL"), 0);
    EXPECT_EQ(log.SaveVTK(Triangle(), "ascii.vtk", false), 0);
    EXPECT_EQ(log.SaveVTK(Triangle(), "binary", true), 0);
    EXPECT_EQ(log.SaveVTP(Triangle(), "surface"), 0);
    EXPECT_EQ(
        OrvaneTest::FileNames(folder.Path()),
        (std::vector<std::string>{"ascii.vtk", "binary.vtk", "surface.stl", "surface.vtp", "upper.STL.stl"}));
    // A text STL file starts with the word "solid"; the legacy VTK format names its encoding on a
    // header line of its own.
    EXPECT_EQ(OrvaneTest::ReadFile(folder.File("surface.stl")).rfind("solid", 0), 0u);
    EXPECT_NE(OrvaneTest::ReadFile(folder.File("ascii.vtk")).find("\nASCII\n"), std::string::npos);
    EXPECT_NE(OrvaneTest::ReadFile(folder.File("binary.vtk")).find("\nBINARY\n"), std::string::npos);

    // Skipping leaves the test at this point, so it comes after the checks that need no external
    // tool.
    if (!OrvaneTest::HaveTool("xmllint"))
        GTEST_SKIP() << "xmllint is not installed: the VTP dump is not judged";
    const OrvaneTest::ToolResult lint = OrvaneTest::RunTool(
        {"xmllint", "--xpath", "string(/VTKFile/PolyData/Piece/@NumberOfPolys)", folder.File("surface.vtp")});
    EXPECT_TRUE(lint.Succeeded());
    // Cuts the line break that the tool prints after the value.
    EXPECT_EQ(lint.output.substr(0, lint.output.find_last_not_of("\n") + 1), "1");
}

TEST_F(DebugLogTest, ADumpWithoutInputLeavesNoFile) {
    OrvaneTest::ScopedTempDir folder;
    Log& log = *Log::Instance();
    log.SetDumpFolder(folder.Path());
    // Writers without input report a toolkit error; the display is off meanwhile to keep the
    // expected messages out of the test output, then on again for later tests.
    vtkObject::GlobalWarningDisplayOff();
    log.SaveVTP(nullptr, "none");
    log.SaveSTL(nullptr, "none");
    vtkObject::GlobalWarningDisplayOn();
    EXPECT_TRUE(OrvaneTest::FileNames(folder.Path()).empty());
}

TEST_F(DebugLogTest, PointListsAreWrittenLineByLineOrNotAtAll) {
    OrvaneTest::ScopedTempDir folder;
    Log& log = *Log::Instance();
    log.SetDumpFolder(folder.Path());
    // Only the first three coordinates are written, so the 99 disappears. 1e-7 comes out as 1e-07
    // because an exponent has at least two digits.
    log.SavePointsText({{1, 2, 3, 99}, {0.5, -1, 1e-7}}, "points.txt");
    EXPECT_EQ(OrvaneTest::ReadFile(folder.File("points.txt")), "1\t2\t3\n0.5\t-1\t1e-07\n");
    // The second point has two coordinates. The file must keep its earlier content, so the points
    // have to be checked before the file is opened for writing.
    EXPECT_THROW(log.SavePointsText({{1, 2, 3}, {4, 5}}, "points.txt"),
                 Visualization::VisuOutOfBoundException);
    EXPECT_EQ(OrvaneTest::ReadFile(folder.File("points.txt")), "1\t2\t3\n0.5\t-1\t1e-07\n");
    log.SavePointsText({}, "points.txt");
    // An empty list is valid and replaces the old content with nothing; this check tells an
    // emptied file from a deleted one.
    EXPECT_TRUE(OrvaneTest::FileExists(folder.File("points.txt")));
    EXPECT_EQ(OrvaneTest::ReadFile(folder.File("points.txt")), "");
}

} // namespace
