// The toolkit's log of a program of the suite, in a program of its own that starts the toolkit as the
// programs do: where the toolkit's start leaves no log target, the records of the main thread and of a
// worker are written on the standard error and wait in no box; under the log's silence none of them is
// written, from either thread, and the target comes back once the silence is gone.
#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

TEST(ProgramLog, RecordsOfEveryThreadGoToTheStandardErrorOrNowhereUnderTheSilenceNeverIntoABox) {
    if (std::getenv("DISPLAY") == nullptr)
        GTEST_SKIP() << "the toolkit needs an X display (xvfb-run)";
    const struct Case {
        const char* mode;
        std::vector<std::string> written;
        std::vector<std::string> unwritten;
    } cases[] = {
        {"", {"a warning of the main thread", "a warning of a worker thread"}, {}},
        {"silenced",
         {"a warning once the silence is gone"},
         {"a warning of the main thread", "a warning of a worker thread"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const OrvaneTest::ToolResult run =
            OrvaneTest::RunTool({ORVANE_TOOLKIT_LOG_PROBE, c.mode}, OrvaneTest::ToolErrors::Capture);
        // Killed by its alarm: a record waited in a box.
        ASSERT_TRUE(run.Succeeded()) << "status " << run.status << ":\n" << run.output;
        EXPECT_NE(run.output.find("ended"), std::string::npos) << run.output;
        for (const std::string& text : c.written)
            EXPECT_NE(run.output.find(text), std::string::npos) << text << " not written:\n" << run.output;
        for (const std::string& text : c.unwritten)
            EXPECT_EQ(run.output.find(text), std::string::npos) << text << " written:\n" << run.output;
    }
}

} // namespace
