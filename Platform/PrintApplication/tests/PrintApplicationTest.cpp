// The print application's recording stand-in, started as the viewer starts it and left running by a
// starter that ends once it has started, as the viewer may end before the program reads its command
// file: it reads the command file with the print application's own reader, so that a command the print
// application refuses is refused here too, named on the standard error, and nothing is listed.
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string errors;
};

class PrintApplication : public ::testing::Test {
protected:
    void SetUp() override {
        // The stand-in, left by its starter, is reaped here with its status.
        ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
        program = dir.File("print-application");
        fs::copy_file(ORVANE_PRINT_APPLICATION, program);
    }
    void TearDown() override { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }

    Outcome Start(const std::string& command) {
        const std::string commandFile = dir.File("command.xml");
        OrvaneTest::WriteFile(commandFile, command);
        const std::string errorsFile = dir.File("errors.txt");
        const int errors = ::open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const std::string option = "--CommandFile=" + commandFile;
        std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--Language=English"),
                                const_cast<char*>(option.c_str()), nullptr};
        // The starter starts the stand-in and ends once the stand-in has recorded its run (it knows its
        // parent then): the stand-in goes on without the program that started it.
        int gate[2];
        EXPECT_EQ(::pipe(gate), 0);
        const pid_t starter = ::fork();
        if (starter == 0) {
            ::close(gate[1]);
            if (::fork() == 0) {
                ::dup2(errors, 2);
                ::execv(argv[0], argv.data());
                ::_exit(127);
            }
            char byte = 0;
            const ssize_t got = ::read(gate[0], &byte, 1);
            ::_exit(got < 0 ? 1 : 0);
        }
        ::close(gate[0]);
        ::close(errors);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!Recorded() && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::close(gate[1]);
        Outcome run;
        int status = 0;
        EXPECT_EQ(::waitpid(starter, &status, 0), starter);
        const pid_t standIn = ::waitpid(-1, &status, 0);
        EXPECT_GT(standIn, 0);
        if (standIn > 0 && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
        run.errors = OrvaneTest::ReadFile(errorsFile);
        ++runs;
        return run;
    }
    // The stand-in's record of this run is whole.
    bool Recorded() const {
        if (!OrvaneTest::FileExists(program + ".runs"))
            return false;
        const std::string bytes = OrvaneTest::ReadFile(program + ".runs");
        std::size_t ends = 0;
        for (std::size_t at = bytes.find(std::string("\1\0", 2)); at != std::string::npos;
             at = bytes.find(std::string("\1\0", 2), at + 2))
            ++ends;
        return ends > runs;
    }
    std::string Listed() const {
        return OrvaneTest::FileExists(program + ".files") ? OrvaneTest::ReadFile(program + ".files") : "(none)";
    }
    std::string Command(const std::string& templatePath, const std::string& screenshots,
                        const std::string& root = "FilmComposerCommand") const {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " version=\"1.0\">\n <template path=\"" +
               templatePath + "\"/>\n <screenshots deleteImages=\"true\" deleteOverlayFiles=\"true\">" +
               screenshots + "</screenshots>\n</" + root + ">\n";
    }

    OrvaneTest::ScopedTempDir dir;
    std::string program;
    std::size_t runs = 0;
};

TEST_F(PrintApplication, ReadsItsCommandFileAsThePrintApplicationDoesAndListsOnlyWhatItAccepts) {
    const std::string templatePath = dir.File("Layout.rpt");
    const std::string image = dir.File("a.dcm");
    OrvaneTest::WriteFile(templatePath, "<template/>");
    OrvaneTest::WriteFile(image, "DICM");
    const std::string missingOverlay = dir.File("a.xml");
    const std::string shot = "<screenshot dcmfile=\"" + image + "\" overlayfile=\"" + missingOverlay + "\"/>";

    // Each file named, whether it exists, in the command's order.
    Outcome run = Start(Command(templatePath, shot));
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_EQ(Listed(), "1 " + templatePath + "\n1 " + image + "\n0 " + missingOverlay + "\n");

    const struct {
        const char* what;
        std::string command;
    } refused[] = {
        {"an image by a relative path", Command(templatePath, "<screenshot dcmfile=\"a.dcm\" overlayfile=\"\"/>")},
        {"no image", Command(templatePath, "")},
        {"another kind of document", Command(templatePath, shot, "PrintCommand")},
        {"a deletion flag neither true nor false",
         "<FilmComposerCommand><template path=\"" + templatePath + "\"/><screenshots deleteImages=\"yes\">" + shot +
             "</screenshots></FilmComposerCommand>"},
    };
    for (const auto& test : refused) {
        SCOPED_TRACE(test.what);
        fs::remove(program + ".files");
        run = Start(test.command);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find("the command file \"" + dir.File("command.xml") + "\" cannot be read: "),
                  std::string::npos)
            << run.errors;
        EXPECT_EQ(Listed(), "(none)");
    }
}

} // namespace
