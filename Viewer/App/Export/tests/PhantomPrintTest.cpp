// Printing and snapshots in the viewer as it runs: the real canvas over the visualization library on the
// head phantom (an X server of the test's own), the patient's file-system source, the print program's
// stand-in. A layout's images go to the print program in the print folder, which it may delete; a
// view's snapshot and the cross sections along the automatic arch are stored by the source, and the
// print program gets the stored files, which it must keep. Without the print program a layout prints in
// process through the film composer, here into a PDF file, and the Curved Slicing layout's true-size
// print measures on paper as its pages say. The files are judged by xmllint, dcmdump, dciodvfy, pdfinfo,
// pdftoppm and pdftotext; the screenshots stay beside the test.
#include "PhantomPrintFixture.h"

#include "App/Export/FcWrapper.h"
#include "App/Export/PrintManager.h"
#include "App/Export/SnapshotManager.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Views/VeloCanvas3D.h"

#include "Core/Images/TemporaryFolders.h"

#include "DataSources/DataCrossSectionXray3D.h"
#include "DataSources/IOWrapperManager.h"
#include "DataSources/ObjectDescription.h"
#include "DicomDump.h"
#include "FcLib/Data/ConverterTools.h"
#include "FcLib/Data/DisplayConventions.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/FilmComposerPrinter.h"
#include "FcLib/Printing/PrintEntry.h"
#include "FcLib/Printing/Printouts.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "Image/NxImage.h"
#include "PdfPrinting.h"
#include "PhantomInLibrary.h"
#include "RenderingTestSupport.h"
#include "Visualization/Realist/ArchAlgorithms.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Layouts/VisuImageContainer.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/sizer.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <thread>

namespace fs = std::filesystem;
using P = PipelineType;

namespace {

using namespace PrintTest;

TEST_F(PhantomPrint, TheFourViewsArePrintedFromThePrintFolderWhichThePrintProgramMayEmpty) {
    Show(4097, {P::PL_Z, P::PL_Y, P::PL_X});
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), "phantom-print-four-views");
    VeloCore::PrintImageMap images;
    VeloCore::PrintManager printer;
    ASSERT_TRUE(printer.HasPrintApplication());
    ASSERT_TRUE(printer.PrintLayoutImages("Phantom", "Four views", canvas, templatePath, images));
    // One image a view, the 3D view's rendered at its window's size.
    std::set<int> viewTypes;
    for (const auto& [path, entry] : images)
        viewTypes.insert(entry.viewType);
    EXPECT_EQ(images.size(), 4u);
    EXPECT_EQ(viewTypes, (std::set<int>{0x100001, 0x200001, 0x200002, 0x200004}));

    const Handed handed = Read(CommandFile());
    EXPECT_EQ(handed.deleteImages, "true");
    EXPECT_EQ(handed.images, Keys(images)) << "the images written, in path order";
    const fs::path printFolder = VeloCore::TemporaryFolders::PrintFolder();
    for (std::size_t i = 0; i < handed.images.size(); ++i) {
        EXPECT_EQ(fs::path(handed.images[i]).parent_path(), printFolder) << handed.images[i];
        EXPECT_EQ(fs::path(handed.overlays[i]).parent_path(), printFolder) << handed.overlays[i];
    }
    // A print stores nothing: the gallery hears of nothing, the private folder keeps nothing.
    EXPECT_EQ(gallery.lines, std::vector<std::string>());
    EXPECT_EQ(LeftInScreenshots(), std::vector<std::string>());
}

TEST_F(PhantomPrint, CrossSectionsAlongTheAutomaticArchAreStoredAndPrintedFromTheStoredFiles) {
    // The slicing tool's layout of the cross sections along the arch.
    canvas->SetSliceMakerSliceType(5);
    Show(4100, {P::PL_Z}, true);
    // The template bent onto the jaw: the traced arch needs more voxels than this small phantom has.
    ASSERT_TRUE(canvas->AutoCreatePanoramicLine(true, true)) << "no arch on the phantom";
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return LitShare(P::PL_PANO, 12) > 0.2; }, 20000))
        << "the panoramic view shows the jaw unrolled along the arch";
    OrvaneTest::SaveScreenshot(OrvaneTest::GrabScreen(frame->GetScreenRect()), "phantom-print-arch");
    // Three cross sections 1 mm apart.
    canvas->SetSlicedImagesSpacing(5, 1.0, 0, 3);
    VeloCore::PrintImageMap images;
    VeloCore::PrintManager printer;
    ASSERT_TRUE(printer.PrintSlicedImages("Phantom", "Cross sections", canvas, 5, templatePath, images, true));

    // One cross section stored by the source: the slices as the frames of one image, the axial and the
    // panoramic localizer each an image of its own.
    ASSERT_EQ(images.size(), 3u);
    const wxString uid = images.begin()->second.text;
    ASSERT_FALSE(uid.empty());
    IOWrapper::ClientDataPtr stored;
    ASSERT_TRUE(IOWrapperManager::Instance().GetWrapper()->GetCrossSection(uid, stored));
    const auto* xray = stored.As<IOWrapper::DataCrossSectionXray3D>();
    ASSERT_NE(xray, nullptr);
    std::vector<std::string> files;
    for (const wxFileName& file :
         {xray->GetImageFileName(), xray->GetLocalizer1FileName(), xray->GetLocalizer2FileName()}) {
        files.push_back(file.GetFullPath().utf8_string());
        EXPECT_EQ(fs::path(files.back()).parent_path().filename(), "Captures") << files.back();
    }
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, Keys(images)) << "the map holds the stored files";
    for (const auto& [path, entry] : images)
        EXPECT_EQ(entry.text, uid) << path;
    if (OrvaneTest::HaveTool("dcmdump")) {
        const std::string frames =
            OrvaneTest::RunTool({"dcmdump", "+P", "0028,0008", xray->GetImageFileName().GetFullPath().utf8_string()})
                .output;
        EXPECT_NE(frames.find("[3]"), std::string::npos) << "three slices: " << frames;
    }
    EXPECT_EQ(LeftInScreenshots(), std::vector<std::string>()) << "every file written was handed on";
    const auto told = [this](const char* what) {
        return std::count_if(gallery.lines.begin(), gallery.lines.end(),
                             [what](const std::string& line) { return line.rfind(what, 0) == 0; });
    };
    EXPECT_EQ(told("added "), 3);
    EXPECT_EQ(told("linked "), 2);

    const Handed handed = Read(CommandFile());
    EXPECT_EQ(handed.deleteImages, "false") << "the stored files are the patient's";
    EXPECT_EQ(handed.images, Keys(images));
}

// The Curved Slicing layout printed in process: its cross-section goes to the film composer with the
// cheek on the side its view shows it (the buccal-lingual setting's, the left by default) and with that
// side as its quadrant, which the print letters B on the cheek's side and L on the tongue's, as the view
// does; the picture is not turned by the letters. It had gone as the library renders it, the cheek on
// the other side, lettered from its directions.
TEST_F(PhantomPrint, ACrossSectionPrintedInProcessKeepsTheCheekWhereItsViewShowsItLetteredBAndL) {
    Show(4100, {P::PL_Z});
    ASSERT_TRUE(canvas->AutoCreatePanoramicLine(true, true)) << "no arch on the phantom";
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return LitShare(P::PL_PANO, 12) > 0.2; }, 20000));
    std::vector<VeloCore::PrintImage> images;
    VeloCore::FcWrapper::TypeToImageMap types;
    VisuImageCollection collection;
    std::vector<VeloCore::PrintImageRecord> records;
    VeloCore::FcWrapper::CollectPrintImages(images, "Phantom", "Curved", *canvas, types, collection, records);
    const auto crossSection = types.find("Oblique");
    ASSERT_NE(crossSection, types.end()) << "no cross-section among the printed images";
    const auto image = std::find_if(images.begin(), images.end(),
                                    [&](const VeloCore::PrintImage& i) { return i.uid == crossSection->second; });
    ASSERT_NE(image, images.end());
    Orvane::DataModule::PatientDataSet* dataSet = nullptr;
    ASSERT_TRUE(const_cast<VeloCore::Dicom::VolumeDataSet*>(image->dataSet)->GetPatientDataSet(dataSet));
    FcLib::ImageDataInfo info;
    FcLib::FrameCosinesList cosines;
    int columns = 0, rows = 0;
    ASSERT_TRUE(FcLib::ReadImageInfoFromDataSet(dataSet, image->uid, info, cosines, columns, rows));
    bool legacy = false;
    const int quadrant = info.m_Orientation.GetQuadrant(legacy);
    EXPECT_TRUE(quadrant == 1 || quadrant == 2) << "the cheek is not on the left of the printed picture: " << quadrant;
    FcLib::OrientationLabels letters = FcLib::ComputeConventionLabels(info.m_Orientation, true, false, true);
    const int treatment = FcLib::ComputeTreatment(info, true, false, true);
    FcLib::ApplyTreatmentToLabels(letters, treatment, info.m_Orientation);
    EXPECT_EQ(letters[0], "B") << "the printed left side";
    EXPECT_EQ(letters[1], "L") << "the printed right side";
    EXPECT_EQ(treatment & FcLib::Treatments::Mirror, 0) << "the print turns the picture the view shows";
    VeloCore::FcWrapper::ReleasePrintImages(records);
}

TEST_F(PhantomPrint, AViewsSnapshotIsStoredByTheSourceAndShownInTheGallery) {
    Show(4097, {P::PL_Z, P::PL_Y, P::PL_X});
    VeloCore::PrintImageMap images;
    ASSERT_TRUE(VeloCore::PrintManager().SnapshotViewImage("Phantom", "Axial", canvas, 0x200001, images));
    // One stored image without localizers, which the gallery heard of; nothing for the print program.
    ASSERT_EQ(images.size(), 1u);
    const std::string stored = images.begin()->first;
    EXPECT_TRUE(fs::is_regular_file(stored)) << stored;
    EXPECT_EQ(fs::path(stored).parent_path().filename(), "Captures") << stored;
    EXPECT_EQ(gallery.lines, std::vector<std::string>{"added " + stored});
    EXPECT_EQ(LeftInScreenshots(), std::vector<std::string>());
    EXPECT_FALSE(fs::exists(program + ".runs"));
    if (OrvaneTest::HaveTool("dciodvfy")) {
        EXPECT_EQ(OrvaneTest::DciodvfyErrors(stored), "") << stored;
    }
}

// The orientation letters of the printed page as pdftotext places them: each letter with the middle of
// its box, in points from the page's top left corner.
struct Placed {
    std::string letter;
    double x, y;
};
std::vector<Placed> PrintedLetters(const std::string& pdf) {
    std::vector<Placed> letters;
    const std::string words = OrvaneTest::ToolOutput({"pdftotext", "-bbox", pdf, "-"});
    pugi::xml_document document;
    if (!document.load_string(words.c_str()))
        return letters;
    for (const pugi::xpath_node& node : document.select_nodes("//word")) {
        const pugi::xml_node word = node.node();
        const std::string text = word.child_value();
        if (text.size() == 1 && std::string("HFAPRL").find(text) != std::string::npos)
            letters.push_back({text, (word.attribute("xMin").as_double() + word.attribute("xMax").as_double()) / 2,
                               (word.attribute("yMin").as_double() + word.attribute("yMax").as_double()) / 2});
    }
    return letters;
}

// Every cell's top and bottom letters (the same column, one above the other) name the side the printed
// picture shows there: the head above the feet, the front above the back (the axial slice is printed as
// held, its first row the front of the head; the others turned head up). They had been exchanged.
void ExpectLettersOnTheirSides(const std::string& pdf) {
    if (!OrvaneTest::HaveTool("pdftotext")) {
        std::cout << "pdftotext (poppler-utils) is not installed: the letters are not judged\n";
        return;
    }
    const std::vector<Placed> letters = PrintedLetters(pdf);
    int pairs = 0;
    for (const auto& [upper, lower] : {std::pair<std::string, std::string>{"H", "F"}, {"A", "P"}})
        for (const Placed& above : letters)
            for (const Placed& below : letters)
                if (above.letter == upper && below.letter == lower && std::abs(above.x - below.x) < 2.0) {
                    ++pairs;
                    EXPECT_LT(above.y, below.y) << upper << " belongs above " << lower << " at x " << above.x;
                }
    EXPECT_EQ(pairs, 3) << "the axial, coronal and sagittal cells each print a letter above another";
}

// The layout printed in process into the PDF file, the film composer installed as the program's main
// installs it and the test's job runner printing into the file: the pages printed, -1 for no print.
int PrintLayoutInProcess(VeloCanvas3D& canvas, const std::string& pdf) {
    FcLib::FilmComposerPrinter filmComposer;
    const Orvane::ServiceToken printerInstalled = VeloCore::Services::FilmComposerPrinter().Install(&filmComposer);
    FcTest::PdfPrintRunner runner(pdf, wxSize(210, 297), 150);
    const Orvane::ServiceToken runnerInstalled = FcLib::Services::PrintJobRunners().Install(&runner);
    return VeloCore::FcWrapper::PrintImages("Phantom", "Four views", canvas, false) ? runner.PagesPrinted() : -1;
}

} // namespace

TEST_F(PhantomPrint, WithoutAPrintApplicationTheFourViewsPrintInProcessIntoAPdf) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    Show(4097, {P::PL_Z, P::PL_Y, P::PL_X});
    const std::string pdf = File("in-process.pdf");
    EXPECT_EQ(PrintLayoutInProcess(*canvas, pdf), 1);
    const std::string info = OrvaneTest::ToolOutput({"pdfinfo", pdf});
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    const wxImage page = FcTest::RenderFirstPage(pdf, File("in-process"), 60);
    ASSERT_TRUE(page.IsOk()) << "pdftoppm could not read " << pdf;
    OrvaneTest::SaveScreenshot(page, "phantom-print-in-process-page");
    // The views' images cover a good part of the sheet on their black background, and the head's
    // slices show its grey skull: pictures that could not be read would print black.
    int dark = 0, grey = 0, samples = 0;
    for (int y = 0; y < page.GetHeight(); y += 2)
        for (int x = 0; x < page.GetWidth(); x += 2) {
            const int r = page.GetRed(x, y), g = page.GetGreen(x, y), b = page.GetBlue(x, y);
            ++samples;
            dark += r < 20 && g < 20 && b < 20;
            grey += r > 50 && r < 200 && std::abs(r - g) < 8 && std::abs(r - b) < 8;
        }
    EXPECT_GT(dark, samples / 5);
    EXPECT_GT(grey, samples / 50) << grey << " of " << samples;
    ExpectLettersOnTheirSides(pdf);
    // A print stores nothing.
    EXPECT_EQ(LeftInScreenshots(), std::vector<std::string>());
}

namespace {

// The lit grey pixels in the rectangle, short of the white sheet. In the left quarter of the phantom's 3D view only its
// orientation marker (a white letter "H" on a grey box, in the lower left corner) is lit: the head is
// rendered in the middle.
int MarkerPixels(const wxImage& picture, const wxRect& area) {
    int count = 0;
    for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, picture.GetHeight()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, picture.GetWidth()); ++x) {
            const int r = picture.GetRed(x, y), g = picture.GetGreen(x, y), b = picture.GetBlue(x, y);
            count += r > 30 && r < 235 && std::abs(r - g) < 12 && std::abs(r - b) < 12 ? 1 : 0;
        }
    return count;
}

// The rows and columns of the rectangle that are mostly black: a printed cell on the white sheet
// (the text printed beside it does not count).
wxRect BlackBox(const wxImage& page, const wxRect& area) {
    const auto black = [&page](int x, int y) {
        return page.GetRed(x, y) < 30 && page.GetGreen(x, y) < 30 && page.GetBlue(x, y) < 30;
    };
    int top = -1, bottom = -1, left = -1, right = -1;
    for (int y = area.y; y <= area.GetBottom(); ++y) {
        int count = 0;
        for (int x = area.x; x <= area.GetRight(); ++x)
            count += black(x, y) ? 1 : 0;
        if (count > area.width / 2)
            top = top < 0 ? y : top, bottom = y;
    }
    if (top < 0)
        return wxRect();
    for (int x = area.x; x <= area.GetRight(); ++x) {
        int count = 0;
        for (int y = top; y <= bottom; ++y)
            count += black(x, y) ? 1 : 0;
        if (count > (bottom - top + 1) / 2)
            left = left < 0 ? x : left, right = x;
    }
    return left < 0 ? wxRect() : wxRect(left, top, right - left + 1, bottom - top + 1);
}

} // namespace

// The layout printed in process, its 3D view as the screen shows it: the view's orientation marker in
// its lower left corner on screen lies in the lower half of the printed cell too. The library hands its
// images over with their first row at the view's bottom, and the printed picture's first row is its
// top: the 3D view had printed upside down.
TEST_F(PhantomPrint, TheThreeDViewPrintsTheWayUpTheScreenShowsIt) {
    if (!OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    Show(4097, {P::PL_Z, P::PL_Y, P::PL_X});
    const wxRect client(frame->GetScreenRect().GetPosition() + frame->GetClientAreaOrigin(), frame->GetClientSize());
    const wxImage screen = OrvaneTest::GrabScreen(client);
    OrvaneTest::SaveScreenshot(screen, "phantom-print-3d-on-screen");
    // The 3D view is the layout's upper right quarter.
    const int w = screen.GetWidth(), h = screen.GetHeight();
    const int shownAbove = MarkerPixels(screen, wxRect(w / 2, 0, w / 8, h / 4));
    const int shownBelow = MarkerPixels(screen, wxRect(w / 2, h / 4, w / 8, h / 2 - h / 4));
    ASSERT_GT(shownBelow, 200) << "the 3D view shows its orientation marker in its lower half";
    ASSERT_LT(shownAbove, shownBelow / 4);

    const std::string pdf = File("3d.pdf");
    ASSERT_EQ(PrintLayoutInProcess(*canvas, pdf), 1);
    const wxImage page = FcTest::RenderFirstPage(pdf, File("3d"), 100);
    ASSERT_TRUE(page.IsOk()) << "pdftoppm could not read " << pdf;
    OrvaneTest::SaveScreenshot(page, "phantom-print-3d-page");
    // The 3D view's cell: the black one in the upper right quarter of the sheet.
    const wxRect cell = BlackBox(page, wxRect(page.GetWidth() / 2, 0, page.GetWidth() / 2, page.GetHeight() / 2));
    ASSERT_GT(cell.height, 50) << "no 3D cell on the printed page";
    const int printedAbove = MarkerPixels(page, wxRect(cell.x, cell.y, cell.width / 4, cell.height / 2));
    const int printedBelow =
        MarkerPixels(page, wxRect(cell.x, cell.y + cell.height / 2, cell.width / 4, cell.height - cell.height / 2));
    EXPECT_GT(printedBelow, 100) << "the printed 3D view lost its orientation marker";
    EXPECT_LT(printedAbove, printedBelow / 4) << "the 3D view printed upside down: marker above " << printedAbove
                                               << ", below " << printedBelow;
}

namespace {

// The plainly green pixels of the rectangle.
int GreenPixels(const wxImage& picture, const wxRect& area) {
    int count = 0;
    for (int y = std::max(area.y, 0); y < std::min(area.GetBottom() + 1, picture.GetHeight()); ++y)
        for (int x = std::max(area.x, 0); x < std::min(area.GetRight() + 1, picture.GetWidth()); ++x)
            count += picture.GetGreen(x, y) > 120 && picture.GetRed(x, y) < 100 && picture.GetBlue(x, y) < 100;
    return count;
}

} // namespace

// A measure's line on the coronal slice, a quarter of the view's height below its top (the head's
// side): the library counts an image's rows from the view's bottom, as its overlays do, so the line
// lies on the library's image a quarter of the rows before its last. Printed in process, the line
// lies in the upper half of the coronal cell, on the anatomy it marks; it had printed in the lower
// half, the overlay mirrored against the picture.
TEST_F(PhantomPrint, AMeasureOnASlicePrintsOnTheAnatomyItMarksInTheView) {
    if (!OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    Show(4097, {P::PL_Z, P::PL_Y, P::PL_X});
    std::vector<VeloCore::PrintImage> images;
    VeloCore::FcWrapper::TypeToImageMap types;
    VisuImageCollection collection;
    std::vector<VeloCore::PrintImageRecord> records;
    VeloCore::FcWrapper::CollectPrintImages(images, "Phantom", "Four views", *canvas, types, collection, records);
    int height = 0, width = 0;
    for (const VisuImageContainer& image : collection)
        if (image.GetViewType() == P::PL_Y)
            height = image.GetImage()->height, width = image.GetImage()->width;
    ASSERT_GT(height, 8) << "no coronal image";
    const int row = height - 1 - height / 4;
    const std::string line = "<GraphicObjects><GraphicObject type=\"line\" unit=\"pixel\" color=\"0,255,0\" "
                             "penwidth=\"3\"><Point x=\"" + std::to_string(width / 4) + "\" y=\"" +
                             std::to_string(row) + "\"/><Point x=\"" + std::to_string(width * 3 / 4) + "\" y=\"" +
                             std::to_string(row) + "\"/></GraphicObject></GraphicObjects>";
    bool measured = false;
    for (std::size_t i = 0; i < images.size(); ++i)
        for (const VeloCore::PrintImageRecord& record : records)
            if (record.uid == images[i].uid && record.entry.viewType == 0x200002) {
                const std::size_t at = images[i].overlay.find("<GraphicObjects />");
                ASSERT_NE(at, std::string::npos) << images[i].overlay;
                images[i].overlay.replace(at, std::string("<GraphicObjects />").size(), line);
                measured = true;
            }
    ASSERT_TRUE(measured);
    std::vector<VeloCore::PrintPage> pages = VeloCore::BuildPrintPages(VeloCore::ReadPrintLayout(*canvas), false);
    VeloCore::FcWrapper::BindDicomDataAndPagesTemplates(pages, types);
    const std::string pdf = File("measure.pdf");
    {
        FcTest::PdfPrintRunner runner(pdf, wxSize(210, 297), 150);
        const Orvane::ServiceToken runnerInstalled = FcLib::Services::PrintJobRunners().Install(&runner);
        FcLib::FilmComposerPrinter().PrintImages(images, pages);
        EXPECT_EQ(runner.PagesPrinted(), 1);
    }
    VeloCore::FcWrapper::ReleasePrintImages(records);
    const wxImage page = FcTest::RenderFirstPage(pdf, File("measure"), 100);
    ASSERT_TRUE(page.IsOk()) << "pdftoppm could not read " << pdf;
    OrvaneTest::SaveScreenshot(page, "phantom-print-measure-page");
    // The coronal view's cell: the black one in the lower left quarter of the sheet.
    const wxRect cell = BlackBox(page, wxRect(0, page.GetHeight() / 2, page.GetWidth() / 2, page.GetHeight() / 2));
    ASSERT_GT(cell.height, 50) << "no coronal cell on the printed page";
    const int above = GreenPixels(page, wxRect(cell.x, cell.y, cell.width, cell.height / 2));
    const int below = GreenPixels(page, wxRect(cell.x, cell.y + cell.height / 2, cell.width, cell.height - cell.height / 2));
    EXPECT_GT(above, cell.width / 3) << "the measure's line is not printed in the upper half of its cell";
    EXPECT_EQ(below, 0) << "the measure's line printed mirrored, in the lower half of its cell";
}


namespace {

// One image frame of a printed page as the film composer laid it out: its place on the sheet in
// millimetres, the zoom of its images and the text its footer band printed (empty without a band).
struct PrintedFrame {
    wxRect rect;
    double zoom = 0.0;
    std::string footer;
};

std::vector<std::vector<PrintedFrame>> PrintedFrames(const FcLib::ParameterRoot& document) {
    std::vector<std::vector<PrintedFrame>> pages;
    for (const FcLib::ParameterPage* page : document.GetChildren()) {
        pages.emplace_back();
        for (const FcLib::ParameterFrame* child : page->GetChildren()) {
            const auto* frame = dynamic_cast<const FcLib::ParameterFrameImage*>(child);
            if (frame == nullptr)
                continue;
            PrintedFrame printed{frame->GetRect(), frame->GetZoom(), std::string()};
            if (const FcLib::ParameterFrame* band = frame->GetFooterBand())
                for (const FcLib::ParameterFrame* item : band->GetChildren())
                    if (const auto* text = dynamic_cast<const FcLib::ParameterFrameText*>(item))
                        printed.footer += text->GetText().utf8_string();
            pages.back().push_back(printed);
        }
    }
    return pages;
}

// The millimetre ticks a ruler draws along the bottom of an image in the rectangle of the rendered
// page: thin white lines hanging from the image's edge, every one of them crossing the row just above
// that edge, the row of the rectangle crossed by most of them. Their spacing in pixels:
// the span from the first to the last over the millimetres between them (a tick lost under a drawing
// counts by the gap it leaves); 0 with fewer than five ticks.
double MillimetreTickSpacing(const wxImage& page, const wxRect& area, int& ticks) {
    const auto white = [&page](int x, int y) {
        return page.GetRed(x, y) > 235 && page.GetGreen(x, y) > 235 && page.GetBlue(x, y) > 235;
    };
    const wxRect inside = area.Intersect(wxRect(0, 0, page.GetWidth(), page.GetHeight()));
    std::vector<double> best;
    for (int y = inside.GetBottom(); y >= inside.y; --y) {
        std::vector<double> centres;
        for (int x = inside.x; x <= inside.GetRight();) {
            if (!white(x, y)) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= inside.GetRight() && white(x, y))
                ++x;
            // A line, not the white of a label or of the sheet beside the image.
            if (x - start <= 4)
                centres.push_back((start + x - 1) / 2.0);
        }
        if (centres.size() > best.size())
            best = centres;
    }
    ticks = static_cast<int>(best.size());
    if (best.size() < 5)
        return 0.0;
    std::vector<double> gaps;
    for (std::size_t i = 1; i < best.size(); ++i)
        gaps.push_back(best[i] - best[i - 1]);
    std::vector<double> sorted = gaps;
    std::sort(sorted.begin(), sorted.end());
    const double typical = sorted[sorted.size() / 2];
    double steps = 0.0;
    for (const double gap : gaps)
        steps += std::max(1.0, std::round(gap / typical));
    return (best.back() - best.front()) / steps;
}

// A word pdftotext found on a page, with its box in points.
struct Word {
    std::string text;
    double xMin, yMin, xMax, yMax;
};

std::vector<Word> PageWords(const std::string& pdf, int page) {
    std::vector<Word> words;
    const std::string text = OrvaneTest::ToolOutput(
        {"pdftotext", "-f", std::to_string(page), "-l", std::to_string(page), "-bbox", pdf, "-"});
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        return words;
    for (const pugi::xpath_node& node : document.select_nodes("//word")) {
        const pugi::xml_node word = node.node();
        words.push_back({word.child_value(), word.attribute("xMin").as_double(), word.attribute("yMin").as_double(),
                         word.attribute("xMax").as_double(), word.attribute("yMax").as_double()});
    }
    return words;
}

bool Overlap(const Word& a, const Word& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

class PhantomTrueSizePrint : public PhantomPrint {
protected:
    // A head of 25.6 mm: rulers of twenty millimetres and more at true size.
    int PhantomSide() const override { return 128; }
};

} // namespace

// The Curved Slicing tab printed at true size: the first page at 1:1, whose millimetre ticks lie one
// millimetre of paper apart, the label of the first centimetre clear of the orientation letter of the
// image's bottom edge (it had run into it on the narrow cross-section); the second page fitted to its
// frames, each of which states the scale of its images under them ("Scale 2.05 : 1 (not true size)"),
// the scale its rulers show on paper. Nothing had told that the second page was not at true size. The
// ticks are measured on the PDF rendered by pdftoppm at 300 dpi; the scale is the one the page printed.
TEST_F(PhantomTrueSizePrint, TheFirstPageMeasuresOneToOneAndTheSecondStatesTheScaleItsRulersShow) {
    if (!OrvaneTest::HaveTool("pdftoppm") || !OrvaneTest::HaveTool("pdftotext"))
        GTEST_SKIP() << "pdftoppm and pdftotext (poppler-utils) are not installed";
    Show(4100, {P::PL_Z});
    ASSERT_TRUE(canvas->AutoCreatePanoramicLine(true, true)) << "no arch on the phantom";
    ASSERT_TRUE(OrvaneTest::PumpEventsUntil([&] { return LitShare(P::PL_PANO, 12) > 0.2; }, 20000))
        << "the panoramic view shows the jaw unrolled along the arch";
    constexpr int Dpi = 300;
    const std::string pdf = File("true-size.pdf");
    FcLib::FilmComposerPrinter filmComposer;
    const Orvane::ServiceToken printerInstalled = VeloCore::Services::FilmComposerPrinter().Install(&filmComposer);
    FcTest::PdfPrintRunner runner(pdf, wxSize(210, 297), Dpi);
    std::vector<std::vector<PrintedFrame>> frames;
    runner.SetDuringJob([&frames](wxPrintout& printout) {
        if (const auto* composed = dynamic_cast<FcLib::AdvPrintout*>(&printout); composed && composed->GetDocument())
            frames = PrintedFrames(*composed->GetDocument());
    });
    const Orvane::ServiceToken runnerInstalled = FcLib::Services::PrintJobRunners().Install(&runner);
    ASSERT_TRUE(VeloCore::FcWrapper::PrintImages("Phantom", "True size", *canvas, true));
    ASSERT_EQ(runner.PagesPrinted(), 2);
    ASSERT_EQ(frames.size(), 2u);
    const double pixelsPerMillimetre = Dpi / 25.4;
    const auto inPixels = [pixelsPerMillimetre](const wxRect& mm) {
        return wxRect(static_cast<int>(mm.x * pixelsPerMillimetre), static_cast<int>(mm.y * pixelsPerMillimetre),
                      static_cast<int>(mm.width * pixelsPerMillimetre),
                      static_cast<int>(mm.height * pixelsPerMillimetre));
    };

    const wxImage first = FcTest::RenderPage(pdf, File("true-size-1"), Dpi, 1);
    ASSERT_TRUE(first.IsOk());
    OrvaneTest::SaveScreenshot(first, "phantom-print-true-size-page-1");
    ASSERT_EQ(frames[0].size(), 2u) << "the panoramic view and the cross-section";
    for (const PrintedFrame& frame : frames[0]) {
        EXPECT_DOUBLE_EQ(frame.zoom, 1.0);
        EXPECT_EQ(frame.footer, "") << "the true-size page states no other scale";
        int ticks = 0;
        const double spacing = MillimetreTickSpacing(first, inPixels(frame.rect), ticks);
        EXPECT_GE(ticks, 20) << "a ruler of twenty millimetres at least in the frame at " << frame.rect.y << " mm";
        EXPECT_NEAR(spacing / pixelsPerMillimetre, 1.0, 0.01)
            << ticks << " ticks " << spacing << " pixels apart at " << Dpi << " dpi, in the frame at " << frame.rect.y
            << " mm";
    }
    // Each "10 mm" label clear of every orientation letter.
    const std::vector<Word> words = PageWords(pdf, 1);
    int labels = 0;
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].text != "10" || words[i + 1].text != "mm")
            continue;
        ++labels;
        const Word label{"10 mm", words[i].xMin, std::min(words[i].yMin, words[i + 1].yMin), words[i + 1].xMax,
                         std::max(words[i].yMax, words[i + 1].yMax)};
        for (const Word& word : words) {
            if (word.text.size() == 1 && std::string("HFAPRLBM").find(word.text) != std::string::npos) {
                EXPECT_FALSE(Overlap(label, word))
                    << "the label at " << label.xMin << ", " << label.yMin << " pt runs into the letter " << word.text;
            }
        }
    }
    EXPECT_EQ(labels, 2) << "one labelled ruler in each frame of the first page";

    const wxImage second = FcTest::RenderPage(pdf, File("true-size-2"), Dpi, 2);
    ASSERT_TRUE(second.IsOk());
    OrvaneTest::SaveScreenshot(second, "phantom-print-true-size-page-2");
    ASSERT_EQ(frames[1].size(), 2u) << "the panoramic view and the axial view";
    for (const PrintedFrame& frame : frames[1]) {
        double stated = 0.0;
        ASSERT_EQ(std::sscanf(frame.footer.c_str(), "Scale %lf : 1 (not true size)", &stated), 1)
            << "the frame at " << frame.rect.y << " mm states no scale: \"" << frame.footer << "\"";
        EXPECT_NEAR(stated, frame.zoom, 0.005) << "the scale stated is the images' zoom, to two decimals";
        EXPECT_GT(std::abs(stated - 1.0), 0.05) << "the page fits its frames: not at true size";
        int ticks = 0;
        const double spacing = MillimetreTickSpacing(second, inPixels(frame.rect), ticks);
        EXPECT_GE(ticks, 10) << "the frame at " << frame.rect.y << " mm";
        EXPECT_NEAR(spacing / pixelsPerMillimetre / stated, 1.0, 0.01)
            << ticks << " ticks " << spacing << " pixels apart at " << Dpi << " dpi, stated scale " << stated;
    }
}
