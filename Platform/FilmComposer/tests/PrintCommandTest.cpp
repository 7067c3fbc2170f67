// The reader of the print command files the viewer writes for the print application, and what such a
// command allows to be deleted once printed.
#include "FilmComposer/PrintCommand.h"

#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Platform::FilmComposer::CommandImage;
using Platform::FilmComposer::DeletableFiles;
using Platform::FilmComposer::PrintCommand;
using Platform::FilmComposer::ReadPrintCommand;
using Platform::FilmComposer::ReadPrintCommandFile;

namespace {

// A command as the viewer writes it, the screenshots and the gallery's part given.
std::string Command(const std::string& screenshots, const std::string& flags = "deleteImages=\"true\" deleteOverlayFiles=\"true\"",
                    const std::string& gallery = std::string()) {
    // The flags go straight into the "screenshots" tag, so an empty string leaves both attributes
    // out. The defaults allow both deletions; a test about the flags passes its own.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FilmComposerCommand version=\"1.0\">\n"
           " <template path=\"/opt/viewer/Templates/A4 black - 1to1 - Curved.rpt\"/>\n"
           " <screenshots " + flags + ">" + screenshots + "</screenshots>\n"
           " <imagegallery>" + gallery + "<Links version=\"1.0\"/></imagegallery>\n"
           "</FilmComposerCommand>\n";
}

// The first path holds "&amp;", which the reader must give back as "&". The second overlay
// attribute is present but empty.
const std::string TwoShots = "<screenshot dcmfile=\"/tmp/print/a &amp; b.dcm\" overlayfile=\"/tmp/print/a.xml\"/>"
                             "<screenshot dcmfile=\"/tmp/print/c.dcm\" overlayfile=\"\"/>";

} // namespace

// The two flags differ here, so a reader that swapped them would fail. The deletable list must
// hold a.xml alone, without the images and without the second shot's empty overlay.
TEST(PrintCommand, ReadsTheTemplateTheImagesWithTheirOverlaysAndWhatMayBeDeleted) {
    PrintCommand command;
    std::string error;
    ASSERT_TRUE(ReadPrintCommand(Command(TwoShots, "deleteImages=\"false\" deleteOverlayFiles=\"true\""), command,
                                 error))
        << error;
    EXPECT_EQ(command.templatePath, "/opt/viewer/Templates/A4 black - 1to1 - Curved.rpt");
    // ASSERT and not EXPECT, because the lines below index both images and would run past the end
    // of a shorter vector.
    ASSERT_EQ(command.images.size(), 2u);
    EXPECT_EQ(command.images[0].image, "/tmp/print/a & b.dcm");
    EXPECT_EQ(command.images[0].overlay, "/tmp/print/a.xml");
    EXPECT_EQ(command.images[1].image, "/tmp/print/c.dcm");
    EXPECT_EQ(command.images[1].overlay, "") << "an image without drawings";
    EXPECT_FALSE(command.deleteImages);
    EXPECT_TRUE(command.deleteOverlayFiles);
    EXPECT_EQ(DeletableFiles(command), std::vector<std::string>{"/tmp/print/a.xml"})
        << "the stored images are the patient's: only the overlay files written for the print go";

    // Flags left out allow nothing.
    ASSERT_TRUE(ReadPrintCommand(Command(TwoShots, ""), command, error)) << error;
    EXPECT_FALSE(command.deleteImages);
    // This flag was true after the read before, into the same object, so false also shows that
    // nothing of the earlier command is left.
    EXPECT_FALSE(command.deleteOverlayFiles);
    EXPECT_TRUE(DeletableFiles(command).empty());
}

// The gallery's overlay files were written for the print program alone, which its "ScreenShots" allows
// to delete; its pictures are the patient's, and an overlay that could not be written stands there as
// its text, which names no file. A file the printed images name follows their flags.
TEST(PrintCommand, DeletesTheGallerysOverlayFilesButNeitherItsPicturesNorAFileThePrintedImagesName) {
    // Of the four overlays one path must remain. x and w share x.xml, which is listed once; the
    // overlay of y is escaped text that starts with "<" and not "/", so it is not collected; that
    // of z is c.dcm, an image of TwoShots, so the gallery cannot have it deleted.
    const std::string gallery =
        "<ScreenShots version=\"1.1\" deleteImages=\"false\" deleteOverlayFiles=\"true\">"
        "<ScreenShot dcmfile=\"/data/Captures/x.dcm\" overlayfile=\"/tmp/print/x.xml\"/>"
        "<ScreenShot dcmfile=\"/data/Captures/y.dcm\" overlayfile=\"&lt;vantel&gt;&lt;/vantel&gt;\"/>"
        "<ScreenShot dcmfile=\"/data/Captures/z.dcm\" overlayfile=\"/tmp/print/c.dcm\"/>"
        "<ScreenShot dcmfile=\"/data/Captures/w.dcm\" overlayfile=\"/tmp/print/x.xml\"/>"
        "</ScreenShots>";
    PrintCommand command;
    std::string error;
    // Both flags are off, so nothing can be listed for the printed images and what the list holds
    // comes from the gallery.
    ASSERT_TRUE(ReadPrintCommand(Command(TwoShots, "deleteImages=\"false\" deleteOverlayFiles=\"false\"", gallery),
                                 command, error))
        << error;
    EXPECT_EQ(DeletableFiles(command), std::vector<std::string>{"/tmp/print/x.xml"});

    // The same x.xml with the gallery's own flag off: the path is absolute and no printed image
    // names it, so the flag alone keeps it out of the list.
    const std::string kept = "<ScreenShots version=\"1.1\" deleteImages=\"false\" deleteOverlayFiles=\"false\">"
                             "<ScreenShot dcmfile=\"/data/Captures/x.dcm\" overlayfile=\"/tmp/print/x.xml\"/>"
                             "</ScreenShots>";
    ASSERT_TRUE(ReadPrintCommand(Command(TwoShots, "", kept), command, error)) << error;
    EXPECT_TRUE(DeletableFiles(command).empty());
}

// The command is built by hand, as DeletableFiles needs only the struct. The second image repeats
// a.dcm and names the template as its overlay, and the third has no overlay: the repeat, the
// template and the empty path must all drop out.
TEST(PrintCommand, AllowedDeletionsNameEachFileOnceAndNeverTheTemplate) {
    PrintCommand command;
    command.templatePath = "/t/template.rpt";
    command.images = {{"/t/a.dcm", "/t/a.xml"}, {"/t/a.dcm", "/t/template.rpt"}, {"/t/b.dcm", ""}};
    command.deleteImages = true;
    command.deleteOverlayFiles = true;
    EXPECT_EQ(DeletableFiles(command), (std::vector<std::string>{"/t/a.dcm", "/t/a.xml", "/t/b.dcm"}));
    command.deleteImages = false;
    // Overlays alone may go now: a.xml is listed, while the template stays out although it stands
    // as an overlay.
    EXPECT_EQ(DeletableFiles(command), std::vector<std::string>{"/t/a.xml"});
    // An image kept stays kept where another image names it as its overlay file.
    command.images = {{"/t/a.dcm", "/t/a.xml"}, {"/t/b.dcm", "/t/a.dcm"}};
    EXPECT_EQ(DeletableFiles(command), std::vector<std::string>{"/t/a.xml"});
    command.deleteImages = true;
    command.deleteOverlayFiles = false;
    // The other way round: a.dcm may go as an image but is also the second image's overlay, and
    // overlays are kept now, so b.dcm is left.
    EXPECT_EQ(DeletableFiles(command), std::vector<std::string>{"/t/b.dcm"});
}

// The order of the checks in Read decides which reason a text gets. The "another document" case,
// for one, also lacks "screenshots", but the root's name is checked earlier and gives the message.
TEST(PrintCommand, RefusesWhatIsNoWholePrintCommandAndSaysWhy) {
    const std::string shot = "<screenshot dcmfile=\"/tmp/a.dcm\" overlayfile=\"/tmp/a.xml\"/>";
    const struct {
        const char* name;
        // The text cut to 120 bytes ends inside the template's path, in the middle of an
        // attribute. In the last case \xE9 opens a three-byte UTF-8 sequence that the "." after it
        // does not continue.
        std::string text;
        // A part of the expected message, searched for below, so a refusal by the wrong check does
        // not pass.
        const char* reason;
    } cases[] = {
        {"empty", "", "not well formed"},
        {"not XML", "FilmComposerCommand", "not well formed"},
        {"cut short", Command(shot).substr(0, 120), "not well formed"},
        {"two roots", Command(shot) + "<FilmComposerCommand/>", "more than one root element"},
        {"another document", "<vantel type=\"FileCopier\"><template path=\"/t.rpt\"/></vantel>", "no print command"},
        {"no template", "<FilmComposerCommand><screenshots>" + shot + "</screenshots></FilmComposerCommand>",
         "names no template"},
        {"a template without its path",
         "<FilmComposerCommand><template/><screenshots>" + shot + "</screenshots></FilmComposerCommand>",
         "names no template"},
        {"a relative template",
         "<FilmComposerCommand><template path=\"Templates/a.rpt\"/><screenshots>" + shot +
             "</screenshots></FilmComposerCommand>",
         "the template \"Templates/a.rpt\" is not an absolute path"},
        {"no screenshots", "<FilmComposerCommand><template path=\"/t.rpt\"/></FilmComposerCommand>",
         "no \"screenshots\""},
        {"no image", Command(""), "names no image to print"},
        {"an image without its file", Command("<screenshot overlayfile=\"/tmp/a.xml\"/>"), "names no image"},
        {"a relative image", Command("<screenshot dcmfile=\"a.dcm\"/>"), "the image \"a.dcm\" is not an absolute path"},
        {"a relative overlay", Command("<screenshot dcmfile=\"/a.dcm\" overlayfile=\"../a.xml\"/>"),
         "the overlay file \"../a.xml\" is not an absolute path"},
        {"a flag neither true nor false", Command(shot, "deleteImages=\"yes\""), "\"deleteImages\" is \"yes\""},
        {"not UTF-8", Command("<screenshot dcmfile=\"/tmp/\xE9.dcm\"/>"), "not UTF-8"},
    };
    for (const auto& c : cases) {
        // The checks below are the same lines for all cases; the trace puts the case's name into a
        // failure message.
        SCOPED_TRACE(c.name);
        PrintCommand command;
        // Stands for an earlier use of the object: a refusal must clear this image too, not just
        // add none.
        command.images = {{"/left/over.dcm", ""}};
        std::string error;
        EXPECT_FALSE(ReadPrintCommand(c.text, command, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_TRUE(command.images.empty()) << "a refused command keeps nothing";
        EXPECT_TRUE(command.templatePath.empty());
    }
}

TEST(PrintCommand, AFileThatCannotBeReadIsRefusedWithTheReason) {
    OrvaneTest::ScopedTempDir dir;
    PrintCommand command;
    std::string error;
    EXPECT_FALSE(ReadPrintCommandFile(dir.File("missing.xml"), command, error));
    // The bracket is the system's text for ENOENT, so this also checks that the errno of the
    // failed read reaches the message.
    EXPECT_NE(error.find("cannot be read (No such file or directory)"), std::string::npos) << error;
    // For a folder only the start of the message is checked, as the bracket may hold a system
    // error or the text about regular files.
    EXPECT_FALSE(ReadPrintCommandFile(dir.Path(), command, error)) << "a folder";
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;

    const std::string file = dir.File("command.xml");
    OrvaneTest::WriteFile(file, Command(TwoShots));
    // The same two objects, after two refusals, take a good file; `error` still holds the old
    // reason then, so the return value is what counts.
    ASSERT_TRUE(ReadPrintCommandFile(file, command, error)) << error;
    EXPECT_EQ(command.images.size(), 2u);
}
