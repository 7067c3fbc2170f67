// The print application run as the viewer runs it ("--Language=", "--CommandFile="), on command files,
// templates, images and overlay files of the tests. With a display (an X server of the case's own) it
// prints the template's pages filled with the images and their overlays through the toolkit's print
// dialog, answered with keys as a user prints into a file; the PDF is judged by pdfinfo, pdftoppm and
// pdftotext, and what the command allows is deleted, nothing else. What cannot be read is named on the
// standard error with a status of its own, nothing printed and nothing deleted, with or without a
// display (where it shows a message box too).
#include "ExternalTool.h"
#include "GuiTest.h"
#include "MultiFrameDicom.h"
#include "ScopedTempDir.h"
#include "ScopedVariable.h"
#include "SpawnChild.h"

#include <gtest/gtest.h>

#include <wx/image.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The frames of an image: each with a green text naming it (its image's name and its number from 1)
// above a green line across it, as the viewer's overlay side files hold their drawings frame by frame.
std::string OverlayOf(const std::string& name, int frames) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vantel><overlays version=\"1.0\">";
    for (int i = 1; i <= frames; ++i)
        text += "<overlay uid=\"" + name + std::to_string(i) +
                "\"><Layers><Layer id=\"1\" name=\"drawings\"><GraphicObjects>"
                "<GraphicObject type=\"text\" unit=\"pixel\" color=\"0,255,0\" value=\"" +
                name + std::to_string(i) +
                "\"><Point x=\"40\" y=\"60\"/></GraphicObject>"
                "<GraphicObject type=\"polyline\" unit=\"pixel\" color=\"0,255,0\" penwidth=\"3\"><Point x=\"0\" "
                "y=\"200\"/><Point x=\"599\" y=\"200\"/></GraphicObject>"
                "</GraphicObjects></Layer></Layers></overlay>";
    return text + "</overlays></vantel>\n";
}

// A page of a frame of several images, two by two, above a frame of one image, and the page's number.
const char* const TwoFrames =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<template xmlns=\"urn:vantel-schema-filmcomposer\">"
    "<HEADER><DATE>2026-12-31</DATE><xml_template version=\"1.1.0.0\" reportType=\"false\"/></HEADER>"
    "<page index=\"0\" Dx=\"210\" Dy=\"297\" xBackgroundColor=\"#FFFFFFFF\">"
    "<Frame index=\"1\" type=\"multi-image\" x=\"10\" y=\"20\" w=\"190\" h=\"120\" xBackgroundColor=\"#FF000000\">"
    "<ImageProp scale=\"bestFit\" nb_col=\"2\" nb_row=\"2\"/></Frame>"
    "<Frame index=\"2\" type=\"image\" x=\"10\" y=\"150\" w=\"190\" h=\"120\" xBackgroundColor=\"#FF000000\">"
    "<ImageProp scale=\"bestFit\"/></Frame>"
    "<Frame index=\"3\" type=\"text\" x=\"150\" y=\"280\" w=\"50\" h=\"8\"><TextProp TextType=\"PageNumber\" "
    "FontName=\"DejaVu Sans\" FontSize=\"9\" TextAlignment=\"right\" TextColour=\"#FF000000\"/></Frame>"
    "</page></template>\n";

struct Image {
    std::string image;
    std::string overlay;
};

class PrintProgram : public ::testing::Test {
protected:
    // An image of that many frames of 600 x 400 grey samples (of that Image Type when given), with the
    // overlay file of its drawings.
    Image WriteImage(const std::string& name, int frames, const std::string& imageType = std::string(),
                     const std::string& pixelSpacing = std::string()) {
        Image written{dir.File(name + ".dcm"), dir.File(name + ".xml")};
        EXPECT_TRUE(FcTest::WriteMultiFrameDicom(written.image, static_cast<unsigned>(frames), 600, 400, imageType,
                                                 pixelSpacing));
        OrvaneTest::WriteFile(written.overlay, OverlayOf(name, frames));
        return written;
    }
    std::string WriteTemplate(const std::string& text = TwoFrames) {
        const std::string path = dir.File("two frames.rpt");
        OrvaneTest::WriteFile(path, text);
        return path;
    }
    // The command file as the viewer writes it.
    std::string WriteCommand(const std::string& templatePath, const std::vector<Image>& images, bool deleteImages,
                             const std::string& name = "command.xml") {
        std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<FilmComposerCommand version=\"1.0\">\n"
                           " <template path=\"" + templatePath + "\"/>\n <screenshots deleteImages=\"" +
                           (deleteImages ? "true" : "false") + "\" deleteOverlayFiles=\"true\">\n";
        for (const Image& image : images)
            text += "  <screenshot dcmfile=\"" + image.image + "\" overlayfile=\"" + image.overlay + "\"/>\n";
        text += " </screenshots>\n <imagegallery><ScreenShots version=\"1.1\" deleteImages=\"false\" "
                "deleteOverlayFiles=\"true\"/><Links version=\"1.0\"/></imagegallery>\n</FilmComposerCommand>\n";
        const std::string path = dir.File(name);
        OrvaneTest::WriteFile(path, text);
        return path;
    }
    // The program on the command file, without a display; its status and what it wrote.
    static OrvaneTest::ToolResult RunWithoutDisplay(const std::vector<std::string>& arguments) {
        const OrvaneTest::ScopedVariable noDisplay("DISPLAY", nullptr);
        const OrvaneTest::ScopedVariable noWayland("WAYLAND_DISPLAY", nullptr);
        std::vector<std::string> command{ORVANE_FILM_COMPOSER};
        command.insert(command.end(), arguments.begin(), arguments.end());
        return OrvaneTest::RunTool(command, OrvaneTest::ToolErrors::Capture);
    }
    static std::vector<std::string> Started(const std::string& command) {
        return {"--Language=en_GB", "--CommandFile=" + command};
    }
    // The program started in the test's folder, where the print dialog's file printer writes.
    pid_t Start(const std::string& command) {
        const fs::path kept = fs::current_path();
        fs::current_path(dir.Path());
        std::vector<std::string> arguments{ORVANE_FILM_COMPOSER};
        for (const std::string& argument : Started(command))
            arguments.push_back(argument);
        const pid_t child = OrvaneTest::SpawnChild(arguments, -1, -1);
        fs::current_path(kept);
        return child;
    }
    // The program's end within a minute: its exit status, -1 when it ran on (it is killed then).
    static int WaitForEnd(pid_t child) {
        for (int i = 0; i < 600; ++i) {
            int status = 0;
            if (::waitpid(child, &status, WNOHANG) == child)
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    // The shown window of that title, once there (a minute at most); empty when none came.
    static std::string WaitForWindow(const std::string& title) {
        for (int i = 0; i < 300; ++i) {
            const std::string found = OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", title});
            if (!found.empty())
                return found.substr(0, found.find('\n'));
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        return std::string();
    }
    // The program's print dialog answered as a user prints into a file: its file printer, the only
    // printer without a print system, chosen by the first Down in its list, then Return; the printer
    // writes "output.pdf" into the program's working folder. The PDF once the program has ended.
    std::string PrintThroughTheDialog(pid_t child, int& status) {
        const std::string pdf = dir.File("output.pdf");
        const std::string dialog = WaitForWindow("^Print$");
        EXPECT_FALSE(dialog.empty()) << "the program showed no print dialog";
        for (int attempt = 0; attempt < 3 && !dialog.empty() && !fs::exists(pdf); ++attempt) {
            OrvaneTest::RunTool({"xdotool", "windowfocus", "--sync", dialog});
            OrvaneTest::RunTool({"xdotool", "key", "Down"});
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            OrvaneTest::RunTool({"xdotool", "key", "Return"});
            for (int i = 0; i < 150 && !fs::exists(pdf); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        status = WaitForEnd(child);
        return pdf;
    }

    OrvaneTest::ScopedTempDir dir;
};

std::set<std::string> PageWords(const std::string& pdf, int page) {
    const std::string text = OrvaneTest::ToolOutput(
        {"pdftotext", "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"});
    std::set<std::string> words;
    std::string word;
    for (const char c : text + " ") {
        if (std::isspace(static_cast<unsigned char>(c))) {
            if (!word.empty())
                words.insert(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return words;
}

// The share of the rectangle's pixels that are grey, neither black nor white; and of those plainly green.
struct Seen {
    double grey = 0.0, green = 0.0;
};
Seen Look(const wxImage& page, const wxRect& area) {
    int grey = 0, green = 0, all = 0;
    for (int y = area.y; y < area.GetBottom(); ++y)
        for (int x = area.x; x < area.GetRight(); ++x) {
            const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
            ++all;
            grey += r > 15 && r < 240 && std::abs(r - g) < 8 && std::abs(r - b) < 8;
            green += g > 150 && r < 100 && b < 100;
        }
    return all == 0 ? Seen() : Seen{double(grey) / all, double(green) / all};
}

// A page of the PDF rendered by pdftoppm at that resolution (the file kept under the prefix); an invalid
// picture when it cannot be.
wxImage Rendered(const std::string& pdf, const std::string& prefix, int page, int dpi = 50) {
    if (!OrvaneTest::RunTool({"pdftoppm", "-r", std::to_string(dpi), "-f", std::to_string(page), "-l",
                              std::to_string(page), "-singlefile", "-png", pdf, prefix})
             .Succeeded())
        return wxImage();
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image;
    image.LoadFile(wxString::FromUTF8(prefix + ".png"), wxBITMAP_TYPE_PNG);
    return image;
}

} // namespace

// Six frames in the frame of two by two, with the one image below: two sheets, the second with the last
// two frames; the one image and the page number on each; every frame with its drawings, which the
// PDF holds as text; the images' grey on the sheets. The command lets the overlay files go and keeps the
// images, as for a series the viewer stored; then a command that lets the images go too.
TEST_F(PrintProgram, PrintsTheTemplatesPagesFilledWithTheImagesAndTheirOverlaysAndDeletesWhatTheCommandAllows) {
    if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
        GTEST_SKIP() << missing;
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo, pdftoppm and pdftotext (poppler-utils) are not installed";
    const Image series = WriteImage("S", 6);
    const Image single = WriteImage("L", 1);
    const std::string templatePath = WriteTemplate();
    const std::string command = WriteCommand(templatePath, {series, single}, false);
    int status = -1;
    const std::string pdf = PrintThroughTheDialog(Start(command), status);
    EXPECT_EQ(status, 0) << "printed";
    ASSERT_TRUE(fs::exists(pdf)) << "nothing was printed";
    const std::string info = OrvaneTest::ToolOutput({"pdfinfo", pdf});
    EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;

    const std::set<std::string> first = PageWords(pdf, 1), second = PageWords(pdf, 2);
    for (const char* word : {"S1", "S2", "S3", "S4", "L1"})
        EXPECT_EQ(first.count(word), 1u) << word << " on the first sheet";
    for (const char* word : {"S5", "S6", "L1"})
        EXPECT_EQ(second.count(word), 1u) << word << " on the second sheet";
    EXPECT_EQ(first.count("S5"), 0u);
    EXPECT_EQ(second.count("S1"), 0u);

    // At 50 dpi: the frame of several images from 20 to 140 mm, the frame of one from 150 to 270 mm.
    const auto px = [](int mm) { return static_cast<int>(mm * 50 / 25.4); };
    for (const int page : {1, 2}) {
        const wxImage sheet = Rendered(pdf, dir.File("page" + std::to_string(page)), page);
        ASSERT_TRUE(sheet.IsOk()) << page;
        OrvaneTest::SaveScreenshot(sheet, "print-program-page-" + std::to_string(page));
        const Seen several = Look(sheet, wxRect(px(10), px(20), px(190), page == 1 ? px(120) : px(60)));
        const Seen one = Look(sheet, wxRect(px(10), px(150), px(190), px(120)));
        EXPECT_GT(several.grey, 0.2) << "the series' frames on sheet " << page;
        EXPECT_GT(one.grey, 0.2) << "the one image on sheet " << page;
        EXPECT_GT(several.green, 0.001) << "the series' drawings on sheet " << page;
        EXPECT_GT(one.green, 0.001) << "the one image's drawings on sheet " << page;
    }

    for (const Image& image : {series, single}) {
        EXPECT_TRUE(fs::exists(image.image)) << "the command keeps the images: " << image.image;
        EXPECT_FALSE(fs::exists(image.overlay)) << "the command lets the overlay files go: " << image.overlay;
    }
    EXPECT_TRUE(fs::exists(templatePath));
    EXPECT_TRUE(fs::exists(command)) << "the command file is the viewer's: nothing lets it go";

    // The images of a layout's print, written for the print alone, go as the command allows.
    fs::remove(pdf);
    const Image again = WriteImage("A", 1);
    const std::string deleting = WriteCommand(templatePath, {again}, true, "deleting.xml");
    const std::string printed = PrintThroughTheDialog(Start(deleting), status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(fs::exists(printed));
    EXPECT_FALSE(fs::exists(again.image));
    EXPECT_FALSE(fs::exists(again.overlay));
    EXPECT_TRUE(fs::exists(templatePath));
}

// A page shows each image of the print once. One picture printed through the shipped template of the
// Review and of the series across the arch (its localizers' two frames of one image above the slices'
// frame of several) fills the slices' frame, and the localizers' frames are left out, the sheet white
// there, where both had shown copies of the picture; a series with its two localizers fills all three.
// The page's title says what both prints show, where it had called the picture cross-sections.
TEST_F(PrintProgram, APageShowsEachImageOnceAndLeavesOutTheFramesBeyondThePrintsImages) {
    if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
        GTEST_SKIP() << missing;
    if (!OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string templatePath = std::string(ORVANE_BUILD_TEMPLATES) + "/A4 black - 1to1 - Curved.rpt";
    const Image picture = WriteImage("P", 1);
    const Image slices = WriteImage("S", 4), axial = WriteImage("A", 1), panoramic = WriteImage("N", 1);
    struct Case {
        const char* name;
        std::vector<Image> images;
        bool localizersShown;
    };
    const Case cases[] = {{"picture", {picture}, false}, {"series", {slices, axial, panoramic}, true}};
    const auto px = [](int mm) { return static_cast<int>(mm * 50 / 25.4); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir.File("output.pdf"));
        const std::string command = WriteCommand(templatePath, c.images, false, std::string(c.name) + ".xml");
        int status = -1;
        const std::string pdf = PrintThroughTheDialog(Start(command), status);
        EXPECT_EQ(status, 0) << "printed";
        ASSERT_TRUE(fs::exists(pdf)) << "nothing was printed";
        const wxImage sheet = Rendered(pdf, dir.File(std::string("sheet-") + c.name), 1);
        ASSERT_TRUE(sheet.IsOk());
        OrvaneTest::SaveScreenshot(sheet, std::string("print-program-frames-") + c.name);
        // The title, right-aligned in its frame from 110 to 200 mm, 15 to 21 mm down, drawn as a picture:
        // "Images at true size (1:1)" is about 40 mm long, "Cross-sections at true size (1:1)" 53 mm.
        int left = sheet.GetWidth();
        for (int y = px(15); y < px(21); ++y)
            for (int x = px(110); x < px(200); ++x)
                left = sheet.GetRed(x, y) < 128 ? std::min(left, x) : left;
        EXPECT_GT(left, px(200 - 47)) << "a title longer than \"Images at true size (1:1)\"";
        EXPECT_LT(left, px(200 - 33)) << "a title shorter than \"Images at true size (1:1)\"";
        EXPECT_GT(Look(sheet, wxRect(px(10), px(84), px(190), px(198))).grey, 0.2) << "the slices' frame";
        for (const wxRect& localizer : {wxRect(px(10), px(22), px(94), px(58)), wxRect(px(106), px(22), px(94), px(58))}) {
            const double grey = Look(sheet, localizer).grey;
            if (c.localizersShown) {
                EXPECT_GT(grey, 0.2) << "a localizer's frame";
            } else {
                EXPECT_LT(grey, 0.01) << "a copy of the picture in a localizer's frame";
                const wxRect inner(localizer.x + 4, localizer.y + 4, localizer.width - 8, localizer.height - 8);
                int dark = 0;
                for (int y = inner.y; y < inner.GetBottom(); ++y)
                    for (int x = inner.x; x < inner.GetRight(); ++x)
                        dark += sheet.GetRed(x, y) < 200 ? 1 : 0;
                EXPECT_EQ(dark, 0) << "the frame left out is printed";
            }
        }
    }
}

// A series whose localizer has frames of its own, as a series of both TMJ sides comes with the two
// segment views' localizer, printed through the shipped template of the series (one frame of several
// images under two frames of one): every frame of the series prints in the slices' frame, on as many
// sheets as it needs, and the localizers in the frames of one image, the one of several frames at its
// first, on every sheet. Handed out in turn by their types, the localizer of several frames had taken
// the slices' frame and the series had been left out of the print.
TEST_F(PrintProgram, ASeriesWithALocalizerOfSeveralFramesPrintsEverySliceUnderItsLocalizers) {
    if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
        GTEST_SKIP() << missing;
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdfinfo and pdftotext (poppler-utils) are not installed";
    const std::string templatePath = std::string(ORVANE_BUILD_TEMPLATES) + "/A4 black - 1to1 - Curved.rpt";
    constexpr int Slices = 6;
    const Image series = WriteImage("S", Slices, "DERIVED\\PRIMARY\\PARALLEL\\RESAMPLED\\LATERAL");
    const Image sides = WriteImage("L", 2, "DERIVED\\PRIMARY\\LOCALIZER\\RESAMPLED\\LATERAL");
    const Image axial = WriteImage("A", 1, "DERIVED\\PRIMARY\\LOCALIZER\\RESAMPLED\\AXIAL");
    // The localizers first: the command lists the images by their file names.
    int status = -1;
    const std::string pdf = PrintThroughTheDialog(Start(WriteCommand(templatePath, {sides, axial, series}, false)), status);
    EXPECT_EQ(status, 0) << "printed";
    ASSERT_TRUE(fs::exists(pdf)) << "nothing was printed";
    const std::string info = OrvaneTest::ToolOutput({"pdfinfo", pdf});
    int pages = 0;
    ASSERT_EQ(std::sscanf(info.substr(info.find("Pages:")).c_str(), "Pages: %d", &pages), 1) << info;
    std::multiset<std::string> words;
    for (int page = 1; page <= pages; ++page) {
        const std::set<std::string> sheet = PageWords(pdf, page);
        words.insert(sheet.begin(), sheet.end());
        EXPECT_EQ(sheet.count("L1"), 1u) << "the localizer of several frames at its first on sheet " << page;
        EXPECT_EQ(sheet.count("A1"), 1u) << "the axial localizer on sheet " << page;
    }
    for (int slice = 1; slice <= Slices; ++slice)
        EXPECT_EQ(words.count("S" + std::to_string(slice)), 1u) << "slice " << slice << " printed once";
    EXPECT_EQ(words.count("L2"), 0u) << "the localizer's second frame printed as a slice";
}

// Whatever cannot be read is named with the reason and its own status, before any dialog; nothing is
// printed, and nothing is deleted although the command allows it.
TEST_F(PrintProgram, NamesWhatItCannotReadEndsWithItsStatusAndDeletesNothing) {
    const Image image = WriteImage("I", 2);
    const std::string templatePath = WriteTemplate();
    const std::string notXml = dir.File("not xml.rpt");
    OrvaneTest::WriteFile(notXml, "<template><page>");
    const std::string noPage = dir.File("no page.rpt");
    OrvaneTest::WriteFile(noPage, "<template xmlns=\"urn:vantel-schema-filmcomposer\"><HEADER/></template>");
    const std::string garbage = dir.File("garbage.dcm");
    OrvaneTest::WriteFile(garbage, std::string(600, 'x'));
    const std::string badOverlay = dir.File("bad overlay.xml");
    OrvaneTest::WriteFile(badOverlay, "<vantel><overlays><overlay uid=\"1\"/>");
    const std::string malformed = dir.File("malformed.xml");
    OrvaneTest::WriteFile(malformed, "<FilmComposerCommand><template path=\"" + templatePath + "\"/>");
    const std::string otherKind = dir.File("other kind.xml");
    OrvaneTest::WriteFile(otherKind, "<vantel type=\"FileCopier\"/>");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        int status;
        std::string named;
        std::string reason;
    } cases[] = {
        {"no command file given", {"--Language=en_GB"}, 2, "(--CommandFile=<file>)", "no command file"},
        {"a missing command file", Started(dir.File("none.xml")), 2, dir.File("none.xml"), "No such file"},
        {"a malformed command file", Started(malformed), 2, malformed, "not well formed"},
        {"another kind of document", Started(otherKind), 2, otherKind, "no print command"},
        {"a missing template", Started(WriteCommand(dir.File("gone.rpt"), {image}, true, "c1.xml")), 3,
         dir.File("gone.rpt"), "No such file"},
        {"a template that is not XML", Started(WriteCommand(notXml, {image}, true, "c2.xml")), 3, notXml,
         "not well-formed XML"},
        {"a template without a page", Started(WriteCommand(noPage, {image}, true, "c3.xml")), 3, noPage, "no page"},
        {"a missing image",
         Started(WriteCommand(templatePath, {image, {dir.File("gone.dcm"), ""}}, true, "c4.xml")), 4,
         dir.File("gone.dcm"), "No such file"},
        {"an image that is no image", Started(WriteCommand(templatePath, {image, {garbage, ""}}, true, "c5.xml")), 4,
         garbage, "neither a DICOM image nor a picture"},
        {"an overlay file that cannot be read",
         Started(WriteCommand(templatePath, {{image.image, badOverlay}}, true, "c6.xml")), 4, badOverlay,
         "no overlay document"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const OrvaneTest::ToolResult result = RunWithoutDisplay(c.arguments);
        EXPECT_EQ(result.status, c.status) << result.output;
        // A file by its path between double quotes.
        const std::string named = c.named.front() == '/' ? "\"" + c.named + "\"" : c.named;
        EXPECT_NE(result.output.find(named), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.reason), std::string::npos) << result.output;
        for (const std::string& kept : {image.image, image.overlay, garbage, badOverlay, templatePath})
            EXPECT_TRUE(fs::exists(kept)) << kept;
    }
    EXPECT_FALSE(fs::exists(dir.File("gone.rpt"))) << "a missing template is not made";

    // A command that can be printed, but no display for the print dialog.
    const OrvaneTest::ToolResult result = RunWithoutDisplay(Started(WriteCommand(templatePath, {image}, true)));
    EXPECT_EQ(result.status, 5) << result.output;
    EXPECT_NE(result.output.find("needs a display"), std::string::npos) << result.output;
    EXPECT_TRUE(fs::exists(image.image));
    EXPECT_TRUE(fs::exists(image.overlay));
}

// A damaged image is refused as one that cannot be read, named with the frame that does not decode,
// rather than printed: the pool had put the codecs' reading of the file's first frame in the place of
// each frame the file ends before (a series cut short printed its first frame again in its last cells),
// and the decoder's picture of a frame cut short or holding corrupt data (a localizer cut in half printed
// with its lower half white), with status 0. The images are compressed as the viewer stores its series
// and localizers (JPEG lossless, by DCMTK's dcmcjpeg); a native series cut short is refused alike.
TEST_F(PrintProgram, RefusesAnImageWhoseFramesAreCutShortOrHoldCorruptDataNamingTheFrame) {
    if (!OrvaneTest::HaveTool("dcmcjpeg"))
        GTEST_SKIP() << "dcmcjpeg (DCMTK) is not installed";
    const std::string templatePath = WriteTemplate();
    const auto compressed = [this](const std::string& name, int frames) {
        const Image native = WriteImage(name + "-native", frames);
        const std::string path = dir.File(name + ".dcm");
        EXPECT_TRUE(OrvaneTest::RunTool({"dcmcjpeg", "+e1", native.image, path}).Succeeded()) << name;
        return OrvaneTest::ReadFile(path);
    };
    const std::string series = compressed("series", 25), localizer = compressed("localizer", 1);
    const std::string nativeSeries = OrvaneTest::ReadFile(WriteImage("native", 25).image);
    ASSERT_GT(series.size(), 200000u);
    ASSERT_GT(localizer.size(), 10000u);
    // The localizer's entropy data ended halfway by an end-of-image marker, its fragment's length kept.
    std::string damaged = localizer;
    const std::size_t scan = damaged.find("\xFF\xDA");
    ASSERT_NE(scan, std::string::npos);
    damaged.replace(scan + (damaged.size() - scan) / 2, 2, "\xFF\xD9");
    const struct {
        const char* name;
        std::string bytes;
        std::string reason;
    } cases[] = {
        {"a compressed series cut to three fifths", series.substr(0, series.size() * 3 / 5), "of 25 cannot be decoded"},
        {"a compressed series cut to its first frames", series.substr(0, 100000), "of 25 cannot be decoded"},
        {"a native series cut within a frame", nativeSeries.substr(0, nativeSeries.size() * 3 / 5), "of 25 cannot be decoded"},
        {"a compressed localizer cut in half", localizer.substr(0, localizer.size() / 2), "its frame 1 of 1 cannot be decoded"},
        {"a compressed localizer whose data end early", damaged, "its frame 1 of 1 does not decode whole"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("damaged.dcm");
        OrvaneTest::WriteFile(path, c.bytes);
        const OrvaneTest::ToolResult result =
            RunWithoutDisplay(Started(WriteCommand(templatePath, {{path, ""}}, true, "damaged.xml")));
        EXPECT_EQ(result.status, 4) << result.output;
        EXPECT_NE(result.output.find("the image \"" + path + "\" cannot be read: "), std::string::npos) << result.output;
        EXPECT_NE(result.output.find(c.reason), std::string::npos) << result.output;
        EXPECT_EQ(result.output.find("needs a display"), std::string::npos) << "taken for an image it can print";
        EXPECT_TRUE(fs::exists(path)) << "the command lets the images go, but nothing was printed";
    }
    // The same images whole pass the check: without a display the program stops only at the print dialog.
    for (const std::string* whole : {&series, &localizer}) {
        const std::string path = dir.File("whole.dcm");
        OrvaneTest::WriteFile(path, *whole);
        const OrvaneTest::ToolResult result =
            RunWithoutDisplay(Started(WriteCommand(templatePath, {{path, ""}}, false, "whole.xml")));
        EXPECT_EQ(result.status, 5) << result.output;
        EXPECT_NE(result.output.find("needs a display"), std::string::npos) << result.output;
    }
}

// Started by the viewer, the program's words on the standard error reach nobody: with a display it
// tells them in a message box ("Print"), and ends with its status once the box is answered.
TEST_F(PrintProgram, WithADisplayWhatItCannotReadIsToldInAMessageBox) {
    if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
        GTEST_SKIP() << missing;
    const Image image = WriteImage("I", 1);
    const pid_t child = Start(WriteCommand(dir.File("gone.rpt"), {image}, true));
    ASSERT_FALSE(WaitForWindow("^Print$").empty()) << "no message box";
    wxRect shown;
    ASSERT_TRUE(OrvaneTest::FindShownWindow("^Print$", shown));
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(shown), "print-program-message");
    // Its OK button, centred at its bottom; a click that comes before the button knows the pointer is
    // over it is lost, so once more while the box stays.
    const wxPoint ok(shown.x + shown.width / 2, shown.GetBottom() - 12);
    int status = -1;
    for (int attempt = 0; attempt < 5 && status < 0; ++attempt) {
        OrvaneTest::RunTool({"xdotool", "mousemove", std::to_string(ok.x), std::to_string(ok.y)});
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        OrvaneTest::RunTool({"xdotool", "click", "1"});
        for (int i = 0; i < 20; ++i) {
            int raw = 0;
            if (::waitpid(child, &raw, WNOHANG) == child) {
                status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    if (status < 0)
        status = WaitForEnd(child);
    EXPECT_EQ(status, 3);
    EXPECT_TRUE(fs::exists(image.image));
}

namespace {

// The relative luminance of a pixel and the contrast of two luminances, as the accessibility guidelines
// measure text against its ground: 1 for equal colours, 21 for black on white.
double Luminance(int r, int g, int b) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
}

double Contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

} // namespace

namespace {

// On a page of the white template printed at that resolution, the band under the slices (their frame
// 84 to 282 mm down, the band its last 5.5 mm): "Zoom of the slices, not at true size:" right-aligned up
// to 160 mm across, the zoom from there on, a space apart at least. The blank columns between the zoom's
// first dark pixel and the last one before it, the colon's.
void ExpectTheZoomApartFromItsWords(const wxImage& page, int dpi) {
    const auto px = [dpi](double mm) { return static_cast<int>(mm * dpi / 25.4); };
    int last = -1, first = -1;
    for (int x = px(150); x < px(175) && first < 0; ++x) {
        bool dark = false;
        for (int y = px(276.5); y < px(282) && !dark; ++y)
            dark = page.GetRed(x, y) < 128 && page.GetGreen(x, y) < 128 && page.GetBlue(x, y) < 128;
        if (dark && x < px(160))
            last = x;
        else if (dark)
            first = x;
    }
    ASSERT_GT(last, 0) << "no text before the zoom, right-aligned up to 160 mm";
    ASSERT_GT(first, 0) << "no zoom after 160 mm";
    // An 8-point space is about 0.9 mm.
    EXPECT_GE(first - last - 1, px(0.9)) << "the zoom " << (first - last - 1) * 25.4 / dpi
                                          << " mm after the words before it";
}

} // namespace

// A series with a note on its first slice printed through the shipped template of the Custom Slicing tab
// (white paper, the slices fitted to the sheet, their zoom told under them): the note's legend under the
// slices reads on the white paper, its text against its ground as plain as text wants (4.5), where its
// yellow had been printed on the white itself (1.07); and the zoom stands apart from the words before it,
// by a space at least, where the page had read "not at true size:58%". So it does on the page of a series
// without a note, where the band, the frame's only child then, had been cut into two cells of one width
// as the frame was laid out: the words ended where the zoom began ("not at true size:60%").
TEST_F(PrintProgram, TheWhiteTemplatesNoteLegendReadsOnItsPaperAndItsZoomStandsApart) {
    if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
        GTEST_SKIP() << missing;
    if (!OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    const std::string templatePath = std::string(ORVANE_BUILD_TEMPLATES) + "/A4 white - Custom - Full.rpt";
    const Image series = WriteImage("S", 3, "DERIVED\\PRIMARY\\PARALLEL\\RESAMPLED\\LATERAL");
    // The viewer's note, yellow, numbered in its frame.
    std::string overlay = OrvaneTest::ReadFile(series.overlay);
    overlay.replace(overlay.find("</Layers>"), 0,
                    "<Layer id=\"5\" name=\"notes\" treatmentfree=\"0\"><GraphicObjects>"
                    "<GraphicObject type=\"note\" unit=\"pixel\" color=\"255,255,0\" labelsize=\"8\" "
                    "penwidth=\"2\" showarrow=\"true\" label=\"1\" labeldecoration=\"rectangle\" "
                    "labelcolor=\"255,255,0\"><Point x=\"200\" y=\"200\"/><Point x=\"80\" y=\"80\"/>"
                    "<Annotation>Condyle</Annotation></GraphicObject></GraphicObjects></Layer>");
    OrvaneTest::WriteFile(series.overlay, overlay);
    int status = -1;
    const std::string pdf = PrintThroughTheDialog(Start(WriteCommand(templatePath, {series}, false)), status);
    EXPECT_EQ(status, 0) << "printed";
    ASSERT_TRUE(fs::exists(pdf)) << "nothing was printed";
    constexpr int Dpi = 200;
    const wxImage page = Rendered(pdf, dir.File("white"), 1, Dpi);
    ASSERT_TRUE(page.IsOk());
    OrvaneTest::SaveScreenshot(page, "print-program-white-legend");
    const auto px = [](double mm) { return static_cast<int>(mm * Dpi / 25.4); };

    // The legend's line lies over the band of the zoom, at the bottom of the slices' frame (84 to 282 mm
    // down, the band its last 6 mm): the text in the note's hue there, against the commonest colour
    // around it.
    const auto noteHue = [&page](int x, int y) {
        const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
        return std::abs(r - g) < 60 && r > b + 60;
    };
    wxRect text;
    for (int y = px(262); y < px(276); ++y)
        for (int x = px(10); x < px(200); ++x)
            if (noteHue(x, y))
                text = text.IsEmpty() ? wxRect(x, y, 1, 1) : text.Union(wxRect(x, y, 1, 1));
    ASSERT_GT(text.width, px(8)) << "no legend of the note over the slices' zoom";
    text.Inflate(px(1));
    std::map<unsigned, int> colours;
    std::vector<double> glyphs;
    for (int y = text.y; y < text.GetBottom(); ++y)
        for (int x = text.x; x < text.GetRight(); ++x) {
            ++colours[(unsigned(page.GetRed(x, y)) << 16) | (unsigned(page.GetGreen(x, y)) << 8) | page.GetBlue(x, y)];
            if (noteHue(x, y))
                glyphs.push_back(Luminance(page.GetRed(x, y), page.GetGreen(x, y), page.GetBlue(x, y)));
        }
    const unsigned ground =
        std::max_element(colours.begin(), colours.end(), [](const auto& a, const auto& b) { return a.second < b.second; })
            ->first;
    const double groundLuminance = Luminance(int(ground >> 16), int((ground >> 8) & 0xFF), int(ground & 0xFF));
    // The glyphs' cores: the three quarters of their pixels that stand out least, smoothed edges left out.
    std::vector<double> contrasts;
    for (const double glyph : glyphs)
        contrasts.push_back(Contrast(glyph, groundLuminance));
    std::sort(contrasts.begin(), contrasts.end());
    ASSERT_GT(contrasts.size(), 50u);
    EXPECT_GE(contrasts[contrasts.size() / 4], 4.5) << "the legend's text against its ground";

    ExpectTheZoomApartFromItsWords(page, Dpi);

    // The same series without a note: the band is the frame's one child, laid out again at its size.
    const Image plain = WriteImage("P", 3, "DERIVED\\PRIMARY\\PARALLEL\\RESAMPLED\\LATERAL");
    fs::remove(pdf);
    const std::string again = PrintThroughTheDialog(Start(WriteCommand(templatePath, {plain}, false, "plain.xml")), status);
    EXPECT_EQ(status, 0) << "printed";
    ASSERT_TRUE(fs::exists(again)) << "nothing was printed";
    const wxImage plainPage = Rendered(again, dir.File("plain"), 1, Dpi);
    ASSERT_TRUE(plainPage.IsOk());
    OrvaneTest::SaveScreenshot(plainPage, "print-program-white-zoom");
    ExpectTheZoomApartFromItsWords(plainPage, Dpi);
}

namespace {

// A word of a page as pdftotext places it, in points from the page's top left corner.
struct Word {
    std::string text;
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    bool Overlaps(const Word& other) const {
        return xMin < other.xMax && other.xMin < xMax && yMin < other.yMax && other.yMin < yMax;
    }
};

std::vector<Word> WordsOf(const std::string& pdf, int page) {
    std::vector<Word> words;
    const std::string text = OrvaneTest::ToolOutput(
        {"pdftotext", "-bbox", "-f", std::to_string(page), "-l", std::to_string(page), pdf, "-"});
    for (std::size_t at = text.find("<word "); at != std::string::npos; at = text.find("<word ", at + 1)) {
        const std::size_t close = text.find('>', at), end = text.find("</word>", at);
        if (close == std::string::npos || end == std::string::npos)
            break;
        const std::string tag = text.substr(at, close - at);
        const auto number = [&tag](const char* name) {
            const std::size_t from = tag.find(std::string(name) + "=\"");
            return from == std::string::npos ? 0.0 : std::atof(tag.c_str() + from + std::strlen(name) + 2);
        };
        words.push_back({text.substr(close + 1, end - close - 1), number("xMin"), number("yMin"), number("xMax"),
                         number("yMax")});
    }
    return words;
}

} // namespace

// A series of calibrated slices (0.1 mm pixels, printed at true size through the shipped template of the
// series across the arch) with a note whose number sits at the first slice's lower left corner, where
// the labelled ruler of the sheet's lower left cell writes its "10 mm": on the page (the PDF read by
// pdftotext), the number stands apart from the ruler's words, and its frame holds no white of them. The
// number had stood over the "10 mm", the "1" of "10" showing through its frame.
TEST_F(PrintProgram, ANoteByTheLabelledRulerPrintsItsNumberApartFromTheRulersWords) {
    if (const std::string missing = OrvaneTest::MissingForRealInput(); !missing.empty())
        GTEST_SKIP() << missing;
    if (!OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
    const std::string templatePath = std::string(ORVANE_BUILD_TEMPLATES) + "/A4 black - 1to1 - Curved.rpt";
    const Image series = WriteImage("S", 3, "DERIVED\\PRIMARY\\PARALLEL\\RESAMPLED\\LATERAL", "0.1\\0.1");
    // The note alone on the first slice, its number framed from the pixel (80, 4) of the slice's lower
    // left corner, over the ruler's "10"; nothing on the others.
    std::string overlay = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<vantel><overlays version=\"1.0\">";
    for (int frame = 1; frame <= 3; ++frame)
        overlay += "<overlay uid=\"S" + std::to_string(frame) + "\"><Layers>" +
                   (frame > 1 ? std::string()
                              : "<Layer id=\"5\" name=\"notes\" treatmentfree=\"0\"><GraphicObjects>"
                                "<GraphicObject type=\"note\" unit=\"pixel\" color=\"255,255,0\" labelsize=\"8\" "
                                "penwidth=\"2\" showarrow=\"true\" label=\"2\" labeldecoration=\"rectangle\" "
                                "labelcolor=\"255,255,0\"><Point x=\"200\" y=\"200\"/><Point x=\"80\" y=\"4\"/>"
                                "<Annotation>Condyle</Annotation></GraphicObject></GraphicObjects></Layer>") +
                   "</Layers></overlay>";
    OrvaneTest::WriteFile(series.overlay, overlay + "</overlays></vantel>\n");
    int status = -1;
    const std::string pdf = PrintThroughTheDialog(Start(WriteCommand(templatePath, {series}, false)), status);
    EXPECT_EQ(status, 0) << "printed";
    ASSERT_TRUE(fs::exists(pdf)) << "nothing was printed";

    // The ruler's words and the note's number over the first slice: the "10" and the "mm" after it
    // nearest the sheet's left edge, the "2" nearest them (the legend's lines are drawn as pictures).
    const std::vector<Word> words = WordsOf(pdf, 1);
    const Word* ten = nullptr;
    const Word* unit = nullptr;
    for (const Word& word : words)
        if (word.text == "10" && (ten == nullptr || word.xMin < ten->xMin))
            ten = &word;
    ASSERT_NE(ten, nullptr) << "no labelled ruler on the sheet";
    for (const Word& word : words)
        if (word.text == "mm" && std::abs(word.yMin - ten->yMin) < 3.0 && word.xMin > ten->xMin &&
            (unit == nullptr || word.xMin < unit->xMin))
            unit = &word;
    ASSERT_NE(unit, nullptr) << "the ruler's \"10\" without its unit";
    const Word label{"10 mm", ten->xMin, std::min(ten->yMin, unit->yMin), unit->xMax, std::max(ten->yMax, unit->yMax)};
    const Word* nearest = nullptr;
    const auto distance = [&label](const Word& word) {
        return std::hypot(word.xMin - label.xMin, word.yMin - label.yMin);
    };
    for (const Word& word : words)
        if (word.text == "2" && (nearest == nullptr || distance(word) < distance(*nearest)))
            nearest = &word;
    ASSERT_NE(nearest, nullptr) << "no number of the note on the sheet";
    const Word& number = *nearest;
    EXPECT_LT(std::abs(number.yMin - label.yMin), 20.0) << "the number is not by the ruler's words";
    EXPECT_FALSE(number.Overlaps(label)) << "the number at " << number.xMin << ", " << number.yMin
                                         << " pt over the ruler's \"10 mm\" at " << label.xMin << ", "
                                         << label.yMin << " pt";

    // On the sheet rendered at 300 dpi: the number's frame, the note's yellow about its digit, holds no
    // white of the ruler's words (thick on every side, where the ruler's ticks are lines a pixel or two
    // wide).
    constexpr int Dpi = 300;
    const wxImage page = Rendered(pdf, dir.File("ruler"), 1, Dpi);
    ASSERT_TRUE(page.IsOk());
    OrvaneTest::SaveScreenshot(page, "print-program-note-by-the-ruler");
    const double perPoint = Dpi / 72.0;
    const wxPoint digit(static_cast<int>((number.xMin + number.xMax) / 2 * perPoint),
                        static_cast<int>((number.yMin + number.yMax) / 2 * perPoint));
    const auto yellow = [&page](int x, int y) {
        const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
        return r > 120 && g > 120 && r - b > 60 && g - b > 60;
    };
    // The frame's sides: the first yellow left, right, above and below the digit, past the digit's own.
    const int reach = static_cast<int>(8 * perPoint);
    wxRect frame(digit, wxSize(1, 1));
    for (int x = digit.x - static_cast<int>(3 * perPoint); x > digit.x - reach; --x)
        if (yellow(x, digit.y)) {
            frame.SetLeft(x);
            break;
        }
    for (int x = digit.x + static_cast<int>(3 * perPoint); x < digit.x + reach; ++x)
        if (yellow(x, digit.y)) {
            frame.SetRight(x);
            break;
        }
    for (int y = digit.y - static_cast<int>(5 * perPoint); y > digit.y - reach; --y)
        if (yellow(digit.x, y)) {
            frame.SetTop(y);
            break;
        }
    for (int y = digit.y + static_cast<int>(5 * perPoint); y < digit.y + reach; ++y)
        if (yellow(digit.x, y)) {
            frame.SetBottom(y);
            break;
        }
    ASSERT_GT(frame.width, static_cast<int>(6 * perPoint)) << "no frame about the note's number";
    ASSERT_GT(frame.height, static_cast<int>(10 * perPoint)) << "no frame about the note's number";
    const wxRect labelled(static_cast<int>(label.xMin * perPoint), static_cast<int>(label.yMin * perPoint),
                       static_cast<int>((label.xMax - label.xMin) * perPoint) + 1,
                       static_cast<int>((label.yMax - label.yMin) * perPoint) + 1);
    EXPECT_FALSE(frame.Intersects(labelled))
        << "the number's frame (" << frame.x << ", " << frame.y << ", " << frame.width << " x " << frame.height
        << " pixels at " << Dpi << " dpi) over the ruler's words (" << labelled.x << ", " << labelled.y << ", "
        << labelled.width << " x " << labelled.height << ")";
    const auto white = [&page](int x, int y) {
        return page.GetRed(x, y) > 200 && page.GetGreen(x, y) > 200 && page.GetBlue(x, y) > 200;
    };
    int glyphs = 0;
    for (int y = frame.y + 2; y < frame.GetBottom() - 1; ++y)
        for (int x = frame.x + 2; x < frame.GetRight() - 1; ++x) {
            bool thick = true;
            for (int dy = -1; dy <= 1 && thick; ++dy)
                for (int dx = -1; dx <= 1 && thick; ++dx)
                    thick = white(x + dx, y + dy);
            glyphs += thick ? 1 : 0;
        }
    EXPECT_EQ(glyphs, 0) << "the ruler's words show in the number's frame";
}
