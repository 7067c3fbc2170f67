// The print manager: the print program found from the settings and started on a command file of the
// print folder (the program's stand-in records how it was started and what it found), the command
// file's document, and the print templates.
#include "PrintTestFixture.h"
#include "RecordingLogger.h"

#include "App/Export/PrintManager.h"
#include "App/Export/SnapshotManager.h"
#include "App/Manager/AppManager.h"
#include "Core/Application/AppManager.h"
#include "Core/Images/TemporaryFolders.h"

#include "DicomDump.h"
#include "ExternalTool.h"
#include "ScopedTempDir.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Win32/ProcessLauncher.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <filesystem>
#include <thread>

using P = PipelineType;
using VeloCore::PrintManager;
namespace fs = std::filesystem;

namespace {

class Printing : public PrintFixture {
protected:
    // The stand-in copied into a folder of the test's own, named in the settings.
    std::string InstallProgram(const std::string& installDir = std::string()) {
        const std::string folder = File("fc");
        fs::create_directories(folder);
        program = folder + "/print-application";
        // The separator test installs several times within one test, and without
        // overwrite_existing the second copy would throw because the file is already there.
        fs::copy_file(ORVANE_PRINT_APPLICATION, program, fs::copy_options::overwrite_existing);
        // Only the setting follows installDir; the copy stays in "fc" whatever is passed, so a
        // test can spell the folder differently and still expect the same program.
        Put(false, "FilmComposer/InstallDir", installDir.empty() ? folder : installDir);
        Put(false, "FilmComposer/Target", "print-application");
        return program;
    }
    std::string Template(const std::string& name) {
        const std::string folder = File("templates");
        fs::create_directories(folder);
        // Each call points the setting at the same folder, so templates of earlier calls stay
        // there and are listed along with the new one.
        Put(false, "Shared/TemplateDir", folder);
        OrvaneTest::WriteFile(folder + "/" + name, "<template/>");
        return folder + "/" + name;
    }
    // The runs the stand-in recorded, each its arguments.
    std::vector<std::vector<std::string>> Runs() const {
        std::vector<std::vector<std::string>> runs;
        // No record file means that nothing has run so far, which is an ordinary answer here and
        // not an error.
        if (!fs::exists(program + ".runs"))
            return runs;
        const std::string bytes = OrvaneTest::ReadFile(program + ".runs");
        std::vector<std::string> current;
        // Each field ends in a zero byte, and a field holding the single byte 1 closes a run. The
        // fields a, b, 1 therefore give one run {a, b}. Bytes after the last zero, and a run that
        // lacks its closing mark, are left out of the result.
        for (std::size_t start = 0, end; (end = bytes.find('\0', start)) != std::string::npos; start = end + 1) {
            const std::string field = bytes.substr(start, end - start);
            if (field == "\x01") {
                runs.push_back(current);
                current.clear();
            } else {
                current.push_back(field);
            }
        }
        return runs;
    }
    // What the stand-in found of the command file's files, once it has looked.
    std::string Found() const {
        // The program runs on independently of the caller, so this polls for its record: at most
        // 300 waits of 50 ms, about 15 seconds. When the time is up the result is an empty string,
        // which fails the line count in the test.
        for (int i = 0; i < 300 && !fs::exists(program + ".files"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        return fs::exists(program + ".files") ? OrvaneTest::ReadFile(program + ".files") : std::string();
    }

    std::string program;
};

TEST_F(Printing, TheProgramGetsThreeArgumentsAndFindsEveryFileAfterTheViewerEnded) {
    InstallProgram();
    const std::string templatePath = Template("Layout.rpt");
    // A viewer of its own prints and ends before the program reads anything.
    const Platform::Win32::ProcessResult probe =
        Platform::Win32::RunProcess(ORVANE_PRINT_PROBE, {ProgramFolder(), templatePath});
    ASSERT_TRUE(probe.started);
    // The probe's other exit codes tell where it stopped: 1 when the launch failed, 2 for wrong
    // arguments, 3 when its image could not be written.
    ASSERT_EQ(probe.exitCode, 0);
    // Found comes before Runs because only Found waits. Read the other way round, the runs could
    // be fetched while the program is still starting.
    const std::string found = Found();
    const std::vector<std::vector<std::string>> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    // The count includes the program's own path as the first entry, so two real arguments follow
    // it.
    ASSERT_EQ(runs[0].size(), 3u);
    EXPECT_EQ(runs[0][0], program);
    // rfind with position 0 can match only at the very start, so this is a prefix test; the
    // language itself is left open.
    EXPECT_EQ(runs[0][1].rfind("--Language=", 0), 0u) << runs[0][1];
    ASSERT_EQ(runs[0][2].rfind("--CommandFile=", 0), 0u) << runs[0][2];
    // Template, image and overlay file, all still there.
    EXPECT_EQ(std::count(found.begin(), found.end(), '\n'), 3) << found;
    // A file that was found is listed as "1 <path>". The search for "0 " covers the whole text and
    // not just line starts, so the paths used here must not contain a zero followed by a space.
    EXPECT_EQ(found.find("0 "), std::string::npos) << found;
    EXPECT_EQ(found.rfind("1 " + templatePath + "\n", 0), 0u) << found;
}

// Without a program that can run, "No printing application available." says so, followed by which
// program the settings name and why it cannot run (a program named without its folder, as an export's
// medium names it, is looked for nowhere); settings that name none leave the words alone.
TEST_F(Printing, WithoutAnExecutableProgramNothingStartsAndTheReasonIsGiven) {
    const std::string templatePath = Template("Layout.rpt");
    const std::string folder = File("fc");
    fs::create_directories(folder);
    OrvaneTest::WriteFile(folder + "/plain-file", "text");
    // A null folder or target leaves that setting alone, while "" writes an empty value. Where the
    // folder is given, the problem is a format whose %s takes the program's full path.
    const struct {
        const char* folder;
        const char* target;
        const char* problem;
    } cases[] = {{nullptr, nullptr, ""},
                 {folder.c_str(), "plain-file", "The print application %s named in the settings is not executable."},
                 {folder.c_str(), "missing-program", "The print application %s named in the settings is missing."},
                 {nullptr, "film-composer", "The settings name the print application film-composer without its folder."},
                 {"", "film-composer", "The settings name the print application film-composer without its folder."}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.target == nullptr ? "unset" : std::string(test.target) + " in " + (test.folder ? test.folder : "none"));
        // InstallDir is removed in every round because the earlier cases set it and the fourth
        // needs it absent. Target is not removed, so the case without a target has to stay first
        // in the table.
        Paths().SetRootPath("FilmComposer");
        ASSERT_TRUE(Paths().DeleteEntry("InstallDir", false) && Paths().Sync(false));
        if (test.folder != nullptr)
            Put(false, "FilmComposer/InstallDir", test.folder);
        if (test.target != nullptr)
            Put(false, "FilmComposer/Target", test.target);
        // A new manager is made after the settings are written, so nothing kept from an earlier
        // round can answer for this one.
        PrintManager printer;
        EXPECT_FALSE(printer.HasPrintApplication());
        // Without a folder there is no full path to fill in, so the text is taken as it stands.
        // With one, "missing-program" is expected as "<folder>/missing-program".
        const std::string problem =
            test.folder == nullptr || *test.folder == '\0'
                ? std::string(test.problem)
                : wxString::Format(test.problem, wxString::FromUTF8(folder + "/" + test.target)).utf8_string();
        EXPECT_EQ(printer.GetPrintApplicationProblem().utf8_string(), problem);
        wxString message;
        EXPECT_FALSE(printer.CanPrint(templatePath, message));
        // The reason goes on a second line, and with no reason there is no trailing line break
        // either.
        EXPECT_EQ(message.utf8_string(),
                  problem.empty() ? "No printing application available." : "No printing application available.\n" + problem);
        VeloCore::PrintImageMap images;
        EXPECT_FALSE(printer.LaunchPrintApplication(images, templatePath, true));
    }
    // The folder holds just plain-file, so a count of 1 also shows that no record was written
    // beside it. InstallProgram copies into this same folder and therefore has to come after the
    // count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "nothing ran";

    InstallProgram();
    PrintManager printer;
    EXPECT_TRUE(printer.GetPrintApplicationProblem().empty());
    wxString message;
    // With a program that can run, the check gets as far as the template, and the missing file now
    // gives a different message.
    EXPECT_FALSE(printer.CanPrint(File("templates/none.rpt"), message));
    EXPECT_EQ(message, "No Print template defined");
}

TEST_F(Printing, TheInstallFolderIsFoundWithAndWithoutItsFinalSeparator) {
    // The last spelling ends in a file name that does not exist on disk; its folder part is what
    // counts. All three must lead to "fc/print-application", so a plain "fc" must not lose its
    // last part as if it were a file name.
    for (const std::string& installDir : {File("fc"), File("fc") + "/", File("fc") + "/Program.exe"}) {
        SCOPED_TRACE(installDir);
        InstallProgram(installDir);
        EXPECT_EQ(PrintManager().GetPrintApplication(), program);
    }
}

TEST_F(Printing, TheCommandFileNamesTheTemplateTheImagesInPathOrderAndTheGallery) {
    InstallProgram();
    const std::string templatePath = Template("Layout & Co.rpt");
    VeloCore::PrintImageMap images = WriteImages({{P::PL_Z, true}, {P::PL_Y, false}, {P::PL_X, false}}, false);
    ASSERT_EQ(images.size(), 3u);
    // The map is ordered by path, so rbegin is the image whose path sorts last. Its overlay is
    // emptied to cover an image that needs no overlay file.
    const std::string bare = images.rbegin()->first;
    images.rbegin()->second.overlay = Portability::XmlStream();
    for (const bool deleteImages : {true, false}) {
        SCOPED_TRACE(deleteImages);
        // Each round works on its own copy, so whatever the first round does to the map cannot
        // reach the second.
        VeloCore::PrintImageMap handed = images;
        PrintManager printer;
        // The overlay files are written first because the command file has to name them.
        printer.WriteOverlayFiles(handed);
        const std::string command = PrintManager::NewPrintFile("Command_", ".xml");
        ASSERT_TRUE(printer.WriteCommandFile(command, templatePath, handed, deleteImages));
        if (OrvaneTest::HaveTool("xmllint")) {
            EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", command}).Succeeded());
        }
        pugi::xml_document document;
        // pugixml drops the XML declaration unless parse_declaration is set. Without the flag
        // first_child would be the root element, whose version is also "1.0", and the next check
        // would pass without proving anything.
        ASSERT_TRUE(document.load_file(command.c_str(), pugi::parse_default | pugi::parse_declaration));
        EXPECT_STREQ(document.first_child().attribute("version").value(), "1.0") << "XML 1.0 declared first";
        const pugi::xml_node root = document.child("FilmComposerCommand");
        EXPECT_STREQ(root.attribute("version").value(), "1.0");
        EXPECT_EQ(root.child("template").attribute("path").value(), templatePath);
        const pugi::xml_node shots = root.child("screenshots");
        EXPECT_STREQ(shots.attribute("deleteImages").value(), deleteImages ? "true" : "false");
        EXPECT_STREQ(shots.attribute("deleteOverlayFiles").value(), "true");
        std::vector<std::string> order;
        for (const pugi::xml_node shot : shots.children("screenshot")) {
            const std::string dcm = shot.attribute("dcmfile").value();
            const std::string overlay = shot.attribute("overlayfile").value();
            order.push_back(dcm);
            // The image without an overlay is still listed, with an empty overlayfile.
            if (dcm == bare) {
                EXPECT_TRUE(overlay.empty());
            } else {
                EXPECT_EQ(fs::path(overlay).parent_path(), fs::path(VeloCore::TemporaryFolders::PrintFolder()));
                if (OrvaneTest::HaveTool("xmllint")) {
                    EXPECT_TRUE(OrvaneTest::RunTool({"xmllint", "--noout", overlay}).Succeeded());
                }
            }
            if (OrvaneTest::HaveTool("dcmdump")) {
                EXPECT_TRUE(OrvaneTest::RunTool({"dcmdump", "-q", "-E", dcm}).Succeeded()) << dcm;
            }
            if (OrvaneTest::HaveTool("dciodvfy")) {
                EXPECT_EQ(OrvaneTest::DciodvfyErrors(dcm), "") << dcm;
            }
        }
        std::vector<std::string> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(order, sorted);
        // An empty list would count as sorted too, so the number of images is checked separately.
        EXPECT_EQ(order.size(), 3u);
        std::vector<std::string> gallery;
        for (const pugi::xml_node child : root.child("imagegallery").children())
            gallery.push_back(child.name());
        EXPECT_EQ(gallery, (std::vector<std::string>{"ScreenShots", "Links"}));
    }
}

TEST_F(Printing, ATemplateIsTheReadableRptElseTheXmlElseAWarning) {
    ViewerTest::RecordingLogger log;
    // The manager is given the address of a local logger, so its instance is deleted before the
    // test returns. The checks in between are all EXPECT, since a failing ASSERT would return
    // early and skip that deletion.
    Velo::AppManager::GetInstance().SetLogger(&log);
    Template("A4 black - 1to1 - Curved.xml");
    // An "rpt" that cannot be read as a file.
    fs::create_directories(File("templates/A4 black - 1to1 - Curved.rpt"));
    PrintManager printer;
    EXPECT_EQ(printer.GetPrintTemplate("Review").GetFullPath().utf8_string(),
              File("templates/A4 black - 1to1 - Curved.xml"));
    Template("A4 black - 1to1 - Curved.rpt.xml");
    EXPECT_TRUE(printer.GetPrintTemplate("No Such Layout").GetFullPath().empty());
    bool warned = false;
    for (const auto& entry : log.entries)
        warned = warned || entry.GetMessage() == "Warning unable to find print template for No Such Layout";
    EXPECT_TRUE(warned);
    std::vector<wxFileName> templates;
    EXPECT_TRUE(printer.ListPrintTemplates(templates));
    // The folder has three entries by now: the ".xml" file, the ".rpt.xml" file and the ".rpt"
    // directory, which must not be counted.
    EXPECT_EQ(templates.size(), 2u) << "files only";
    Velo::AppManager::DeleteInstance();
    VeloCore::AppManager::DeleteInstance();
}

} // namespace
