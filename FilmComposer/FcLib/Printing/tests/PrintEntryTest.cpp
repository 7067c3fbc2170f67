// The print entry and its printouts run as the printing framework runs them, into PDF files checked
// with pdfinfo and pdftoppm: jobs without pages, monochrome print data, the art of the job, failed and
// cancelled jobs, the print set read from data sets, and a three-page job looked at pixel by pixel; and
// a page printed as the viewer prints it, through the toolkit's own print dialog into a file, the
// dialog answered by keys on the process's own X server.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <wx/artprov.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/gtk/print.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/print.h>

#include <gtk/gtk.h>

#include "Annotation/Overlays/OverlayLayers.h"
#include "DataSet/PatientDataSet.h"
#include "DicomFile/DicomFileDataAdapter.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "ExternalTool.h"
#include "FcLib/Controls/CtrlImage.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Data/ImageContainer.h"
#include "FcLib/Document/ParamImage.h"
#include "FcLib/Document/ParamPage.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Document/ParamText.h"
#include "FcLib/Printing/ChosenPrintFile.h"
#include "FcLib/Printing/PrintEntry.h"
#include "FcLib/Printing/Printouts.h"
#include "FcTesting.h"
#include "DataSetReading.h"
#include "MultiFrameDicom.h"
#include "PdfPrinting.h"
#include "PrintTesting.h"
#include "ScopedTempDir.h"
#include "SmallFileSystem.h"
#include "Win32/Win32Services.h"

using namespace FcLib;

namespace {

class CapturedBoxes : public Platform::Win32::MessageBoxHandler {
public:
    void Show(const std::string& text, const std::string&) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

// A runner that answers an outcome without printing.
class Answering : public PrintJobRunner {
public:
    explicit Answering(PrintOutcome outcome) : m_Outcome(outcome) {}
    PrintOutcome Run(wxPrinter&, wxPrintout&) override { return m_Outcome; }

private:
    PrintOutcome m_Outcome;
};

// The runner installed for the test's jobs.
struct Installed {
    explicit Installed(PrintJobRunner& runner) : token(Services::PrintJobRunners().Install(&runner)) {}
    Orvane::ServiceToken token;
};

std::string Pdfinfo(const std::string& path) {
    return OrvaneTest::ToolOutput({"pdfinfo", path});
}

wxRect MmToPixels(const wxRect& mm, double dpi, double inset) {
    const double f = dpi / 25.4;
    const int dx = static_cast<int>(mm.width * f * inset), dy = static_cast<int>(mm.height * f * inset);
    return wxRect(static_cast<int>(mm.x * f) + dx, static_cast<int>(mm.y * f) + dy,
                  static_cast<int>(mm.width * f) - 2 * dx, static_cast<int>(mm.height * f) - 2 * dy);
}

const std::map<int, std::string> Letters{{0, "R"}, {1, "L"}, {2, "F"}, {3, "H"}};

// Four frames of a page with their rulers and orientation letters, greys rising with the page.
std::shared_ptr<ImageContainer> PageImages(const std::string& uid, int page) {
    std::vector<std::shared_ptr<ImageData>> frames;
    for (int i = 0; i < 4; ++i) {
        auto frame = FcTest::WindowedFrame(128, static_cast<std::uint16_t>(600 + 800 * i + 150 * page), 0.5, uid, true);
        frames.push_back(std::make_shared<ImageData>(frame->GetImage(),
                                                     std::make_shared<Annotation::OverlayLayers>(nullptr, Letters, true),
                                                     frame->GetInfo()));
    }
    return FcTest::Container(frames);
}

// Page 1 of the job's PDF: the builder's white margin, a header band darker than it and each image cell
// of the control page of that index as its frame's display window gives it.
void ExpectFirstPageShowsMarginHeaderAndWindowedImages(const std::string& pdf, AdvPrintout& printout,
                                                       const ImageContainer& container,
                                                       const std::string& prefix,
                                                       const std::string& screenshot, size_t pageIndex = 0) {
    constexpr int Dpi = 100;
    const wxImage page = FcTest::RenderFirstPage(pdf, prefix, Dpi);
    ASSERT_TRUE(page.IsOk());
    EXPECT_EQ(page.GetWidth(), static_cast<int>(210 * Dpi / 25.4 + 0.5));
    if (const char* keep = std::getenv("ORVANE_SCREENSHOT_DIR"))
        page.SaveFile(wxString::FromUTF8(std::string(keep) + "/" + screenshot + ".png"), wxBITMAP_TYPE_PNG);

    // The builder's margin of 5 mm on every side stays white.
    const double f = Dpi / 25.4;
    const int margin = static_cast<int>(4 * f);
    EXPECT_GT(FcTest::MeanGrey(page, wxRect(0, 0, margin, page.GetHeight())), 254.0);
    EXPECT_GT(FcTest::MeanGrey(page, wxRect(page.GetWidth() - margin, 0, margin, page.GetHeight())), 254.0);
    EXPECT_GT(FcTest::MeanGrey(page, wxRect(0, 0, page.GetWidth(), margin)), 254.0);

    // The header's text band is darker than the margin.
    CtrlPage& first = *printout.GetCtrlRoot()->GetChild(pageIndex);
    const auto texts = [&] {
        std::vector<ParameterFrameText*> found;
        for (ParameterFrame* child : first.GetDocumentPage()->GetChildren())
            if (auto* text = dynamic_cast<ParameterFrameText*>(child))
                found.push_back(text);
        return found;
    }();
    ASSERT_FALSE(texts.empty());
    const wxRect header = MmToPixels(texts.front()->GetRect(), Dpi, 0.0);
    EXPECT_LT(FcTest::MeanGrey(page, header), 250.0);

    // Each image cell shows its frame as its display window gives it.
    CtrlImage* control = FcTest::FindControl<CtrlImage>(first);
    ASSERT_NE(control, nullptr);
    const std::vector<wxRect> images = FcTest::ImageRectsMm(*control);
    ASSERT_EQ(images.size(), 4u);
    for (size_t i = 0; i < images.size(); ++i) {
        const wxImage windowed = FcTest::WindowedPicture(*container.GetFrame(static_cast<int>(i)));
        const double expected = FcTest::MeanGrey(windowed, wxRect(0, 0, windowed.GetWidth(), windowed.GetHeight()));
        EXPECT_NEAR(FcTest::MeanGrey(page, MmToPixels(images[i], Dpi, 0.15)), expected, 0.03 * 255) << "cell " << i;
    }
}

} // namespace

TEST(PrintEntry, AnEmptyLayoutListGivesAJobWithoutPages) {
    OrvaneTest::ScopedTempDir dir;
    FcTest::PdfPrintRunner runner(dir.File("empty.pdf"));
    bool firstPage = true;
    runner.SetDuringJob([&](wxPrintout& printout) { firstPage = printout.HasPage(1); });
    const Installed installed(runner);
    PrintLayouts({}, {});
    EXPECT_TRUE(runner.Prepared());
    EXPECT_EQ(runner.PagesPrinted(), 0);
    EXPECT_FALSE(firstPage);
}

TEST(PrintEntry, MonochromePrintDataDrawEveryPageWithoutColour) {
    for (const bool colour : {false, true}) {
        OrvaneTest::ScopedTempDir dir;
        FcTest::PdfPrintRunner runner(dir.File("pages.pdf"), wxSize(210, 297), 150, colour);
        bool drawnInColour = !colour;
        runner.SetDuringJob(
            [&](wxPrintout& printout) { drawnInColour = dynamic_cast<BasePrintout&>(printout).LastPageInColour(); });
        const Installed installed(runner);
        PrintLayouts({}, {FcTest::OneSlotLayout("", 1, 1, "Header"), FcTest::OneSlotLayout("", 1, 1)});
        EXPECT_EQ(runner.PagesPrinted(), 2);
        EXPECT_EQ(drawnInColour, colour);
    }
}

TEST(PrintEntry, TheJobsArtGoesWithItAndTheProvidersBeforeAreTheOnlyOnesAfter) {
    // The art is stored as PNG pictures, which the program's start-up makes readable.
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    const auto known = [] { return wxArtProvider::GetBitmap("wxART_ZOOM_CURSOR", wxART_OTHER).IsOk(); };
    ASSERT_FALSE(known());
    OrvaneTest::ScopedTempDir dir;
    FcTest::PdfPrintRunner runner(dir.File("art.pdf"), wxSize(210, 297), 72);
    bool during = false;
    runner.SetDuringJob([&](wxPrintout&) { during = known(); });
    const Installed installed(runner);
    PrintLayouts({}, {FcTest::OneSlotLayout("", 1, 1)});
    EXPECT_TRUE(during);
    EXPECT_FALSE(known());
}

TEST(PrintEntry, AFailedJobIsToldInABoxACancelledOneIsNot) {
    CapturedBoxes boxes;
    const Orvane::ServiceToken shown = Platform::Win32::Services::MessageBoxes().Install(&boxes);
    for (const PrintOutcome outcome : {PrintOutcome::Cancelled, PrintOutcome::Printed, PrintOutcome::Failed}) {
        Answering runner(outcome);
        const Installed installed(runner);
        PrintLayouts({}, {FcTest::OneSlotLayout("", 1, 1)});
    }
    EXPECT_EQ(boxes.texts, (std::vector<std::string>{"The pages could not be printed."}));
}

TEST(PrintEntry, ThePrintSetIsReadFromItsDataSets) {
    OrvaneTest::ScopedTempDir dir;
    const std::string path = dir.File("frames.dcm");
    ASSERT_TRUE(FcTest::WriteMultiFrameDicom(path, 3, 16, 12));
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    Orvane::DataModule::PatientDataSet dataSet;
    ASSERT_TRUE(FcTest::ReadDataSetFile(path, dataSet));
    const std::string series = "1.2.826.0.1.3680043.9.7433.36.3";
    FcTest::PdfPrintRunner runner(dir.File("set.pdf"), wxSize(210, 297), 150);
    int frames = -1;
    runner.SetDuringJob([&](wxPrintout& printout) {
        CtrlRoot* root = dynamic_cast<AdvPrintout&>(printout).GetCtrlRoot();
        if (CtrlImage* image = root != nullptr ? FcTest::FindControl<CtrlImage>(*root->GetChild(0)) : nullptr)
            frames = image->GetImageFrame()->GetImageContainer()->GetFrameCount();
    });
    const Installed installed(runner);
    PrintLayouts({ImageEntry{series, &dataSet, std::string()}}, {FcTest::OneSlotLayout(series, 1, 3)});
    EXPECT_EQ(runner.PagesPrinted(), 1);
    EXPECT_EQ(frames, 3);
}

TEST(PrintEntry, AThreePageJobPrintsThreeA4PagesWhoseFirstShowsMarginHeaderAndWindowedImages) {
    if (!OrvaneTest::HaveTool("pdfinfo") || !OrvaneTest::HaveTool("pdftoppm"))
        GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are not installed";
    OrvaneTest::ScopedTempDir dir;
    const std::string pdf = dir.File("job.pdf");
    DataObjectPool pool;
    std::vector<PageLayout> layouts;
    std::vector<std::shared_ptr<ImageContainer>> containers;
    for (int page = 0; page < 3; ++page) {
        const std::string uid = "1.2.826.0.1.3680043.2.1143.141." + std::to_string(page);
        containers.push_back(PageImages(uid, page));
        pool.Add(containers.back());
        layouts.push_back(FcTest::OneSlotLayout(uid, 2, 2, "Patient Jane Doe"));
    }
    wxPrinter printer;
    AdvPrintout printout(&layouts, &pool, &printer);
    FcTest::PdfPrintRunner runner(pdf);
    ASSERT_EQ(runner.Run(printer, printout), PrintOutcome::Printed);
    EXPECT_EQ(runner.PagesPrinted(), 3);

    const std::string info = Pdfinfo(pdf);
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;

    ExpectFirstPageShowsMarginHeaderAndWindowedImages(pdf, printout, *containers[0], dir.File("page1"), "print-job-page1");
}

TEST(PrintEntry, AStoredTemplatePrintsItsPagesAndAMissingOneIsNeitherPrintedNorMade) {
    OrvaneTest::ScopedTempDir dir;
    FcTest::PdfPrintRunner runner(dir.File("template.pdf"), wxSize(210, 297), 72);
    const Installed installed(runner);
    DataObjectPool pool;
    const std::string missing = dir.File("missing.xml");
    EXPECT_EQ(PrintTemplateFile(wxFileName(wxString::FromUTF8(missing)), &pool), PrintOutcome::Failed);
    EXPECT_FALSE(runner.Prepared()) << "no job for a template that is not there";
    EXPECT_FALSE(wxFileExists(wxString::FromUTF8(missing)));

    const std::string stored = dir.File("two pages.xml");
    {
        std::ofstream out(stored);
        out << "<Layout><page w=\"210\" h=\"297\"><Frame type=\"text\" x=\"20\" y=\"10\" w=\"170\" h=\"10\">"
               "<TextProp text=\"Stored\"/></Frame></page><page w=\"210\" h=\"297\"/></Layout>";
    }
    EXPECT_EQ(PrintTemplateFile(wxFileName(wxString::FromUTF8(stored)), &pool), PrintOutcome::Printed);
    EXPECT_EQ(runner.PagesPrinted(), 2);
}

// A stored template's image frame with a footer band that shows the zoom of its images: printed, the
// band tells the zoom the frame gave them (a picture file larger than the frame, fitted into it less
// the band), not that of the pool's first image as the pages were read, before the frames had their
// images.
TEST(PrintEntry, AStoredTemplatesFooterPrintsTheZoomItsFrameGaveItsImages) {
    OrvaneTest::ScopedTempDir dir;
    const std::string stored = dir.File("zoom.xml");
    OrvaneTest::WriteFile(stored,
                          "<template><page Dx=\"210\" Dy=\"297\"><Frame type=\"image\" x=\"10\" y=\"10\" w=\"80\" "
                          "h=\"80\"><ImageProp scale=\"bestFit\"/><Frame h=\"8\" alignment=\"bottom\"><Frame "
                          "type=\"text\" x=\"0\" y=\"0\" w=\"80\" h=\"8\"><TextProp TextType=\"ImageZoom\"/></Frame>"
                          "</Frame></Frame></page></template>");
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    const std::string picture = dir.File("picture.dcm");
    ASSERT_TRUE(FcTest::WriteMultiFrameDicom(picture, 1, 1000, 1000));
    FromDataset::Dummy progress;
    DataObjectPool pool({wxString::FromUTF8(picture)}, {wxString()}, progress, false);
    FcTest::PdfPrintRunner runner(dir.File("zoom.pdf"), wxSize(210, 297), 72);
    std::string printed;
    double zoom = 0.0;
    runner.SetDuringJob([&](wxPrintout& printout) {
        auto* job = dynamic_cast<BasePrintout*>(&printout);
        if (job == nullptr || job->GetCtrlRoot() == nullptr || job->GetCtrlRoot()->GetChildren().empty())
            return;
        const ParameterPage* page = job->GetCtrlRoot()->GetChildren().front()->GetDocumentPage();
        for (const ParameterFrame* child : page->GetChildren())
            if (const auto* frame = dynamic_cast<const ParameterFrameImage*>(child)) {
                zoom = frame->GetZoom();
                if (const ParameterFrameText* text = frame->FindFooterItem(TextImageZoom))
                    printed = text->GetText().utf8_string();
            }
    });
    const Installed installed(runner);
    EXPECT_EQ(PrintTemplateFile(wxFileName(wxString::FromUTF8(stored)), &pool), PrintOutcome::Printed);
    ASSERT_GT(zoom, 0.05);
    ASSERT_LT(zoom, 0.9) << "fitted into the frame less its band";
    EXPECT_EQ(printed, std::to_string(static_cast<int>(zoom * 100.0)) + "%");
}

namespace {

// The print made by `print` answered as a user answers the toolkit's own print dialog to print into
// "output.pdf" of the folder: the dialog's file printer writes there, the only printer there is
// without a print system, chosen by the first Down in its list; a range of pages, when given, is typed
// into the dialog's page field (Alt+E chooses it), then Return prints. The print's answer, false when
// the working folder could not be changed.
bool AnsweringTheToolkitsDialog(const std::string& folder, const std::string& pages,
                                const std::function<bool()>& print) {
    char* kept = getcwd(nullptr, 0);
    if (chdir(folder.c_str()) != 0) {
        std::free(kept);
        return false;
    }
    std::thread answer([&pages] {
        const auto shown = [] {
            const std::string found = OrvaneTest::ToolOutput({"xdotool", "search", "--onlyvisible", "--name", "^Print$"});
            return found.substr(0, found.find('\n'));
        };
        std::string id;
        for (int i = 0; i < 150 && id.empty(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            id = shown();
        }
        // Keys sent before the dialog takes them are lost: tried again, then the dialog is cancelled
        // so that the job ends and the test fails instead of waiting for ever.
        for (const char* last : {"Return", "Return", "Escape"}) {
            if (id.empty())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            OrvaneTest::ToolOutput({"xdotool", "windowfocus", "--sync", id});
            if (std::string(last) != "Escape") {
                OrvaneTest::ToolOutput({"xdotool", "key", "Down"});
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                if (!pages.empty()) {
                    OrvaneTest::ToolOutput({"xdotool", "key", "alt+e"});
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                    OrvaneTest::ToolOutput({"xdotool", "key", "ctrl+a"});
                    OrvaneTest::ToolOutput({"xdotool", "type", pages});
                    std::this_thread::sleep_for(std::chrono::milliseconds(300));
                }
            }
            OrvaneTest::ToolOutput({"xdotool", "key", last});
            for (int i = 0; i < 50 && !id.empty(); ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
                id = shown();
            }
        }
    });
    const bool printed = print();
    answer.join();
    const bool back = chdir(kept) == 0;
    std::free(kept);
    return printed && back;
}

// The printout printed as the viewer prints it, through the toolkit's own print dialog into
// "output.pdf" of the folder. Whether the dialog was answered and the job printed.
bool PrintThroughTheToolkitsDialog(wxPrinter& printer, wxPrintout& printout, const std::string& folder,
                                   const std::string& pages = std::string()) {
    return AnsweringTheToolkitsDialog(folder, pages, [&] { return printer.Print(nullptr, &printout, true); });
}

bool CanPrintThroughTheToolkitsDialog() {
    return OrvaneTest::HaveTool("pdfinfo") && OrvaneTest::HaveTool("pdftoppm") &&
           OrvaneTest::HaveTool("xdotool") && std::getenv("DISPLAY") != nullptr;
}

// A job of the layouts over the pool, printed through the toolkit's dialog into a folder of its own.
struct DialogJob {
    DialogJob(const std::vector<PageLayout>& pages, DataObjectPool& pool)
        : layouts(pages), printout(&layouts, &pool, &printer) {}
    bool Print(const std::string& range = std::string()) {
        return PrintThroughTheToolkitsDialog(printer, printout, dir.Path(), range);
    }
    std::string Pdf() const { return dir.File("output.pdf"); }

    OrvaneTest::ScopedTempDir dir;
    std::vector<PageLayout> layouts;
    wxPrinter printer;
    AdvPrintout printout;
};

} // namespace

#define SKIP_WITHOUT_THE_TOOLKITS_DIALOG()                                                                   \
    if (!CanPrintThroughTheToolkitsDialog())                                                                 \
    GTEST_SKIP() << "pdfinfo, pdftoppm (poppler-utils), xdotool or an X server of the test's own is missing"

TEST(PrintEntry, EveryCellAndTextOfAPagePrintedToAFileThroughTheToolkitsDialogReachesTheFile) {
    SKIP_WITHOUT_THE_TOOLKITS_DIALOG();
    // The toolkit's printer context draws as it is told at once: a drawing state put back that had not
    // changed (the copy mode, the background) wiped or covered what the page held before.
    DataObjectPool pool;
    const std::string uid = "1.2.826.0.1.3680043.2.1143.141.7";
    const std::shared_ptr<ImageContainer> container = PageImages(uid, 0);
    pool.Add(container);
    DialogJob job({FcTest::OneSlotLayout(uid, 2, 2, "Patient Jane Doe")}, pool);
    ASSERT_TRUE(job.Print()) << "the print dialog was not answered";
    const std::string info = Pdfinfo(job.Pdf());
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    ExpectFirstPageShowsMarginHeaderAndWindowedImages(job.Pdf(), job.printout, *container,
                                                      job.dir.File("page"), "print-dialog-page1");
}

// Every sheet of a job printed through the toolkit's dialog starts its drawing surface afresh, black,
// while the toolkit's printer context sends a colour to the surface only when it differs from the one
// it sent last: the second page's white background, the colour the first page ended with, was filled
// black, the whole sheet black around its cells and texts.
TEST(PrintEntry, TheSecondPageOfAJobPrintedThroughTheToolkitsDialogKeepsItsWhiteBackground) {
    SKIP_WITHOUT_THE_TOOLKITS_DIALOG();
    DataObjectPool pool;
    const std::string uid = "1.2.826.0.1.3680043.2.1143.141.8";
    pool.Add(PageImages(uid, 0));
    DialogJob job({FcTest::OneSlotLayout(uid, 2, 2, "Patient Jane Doe"),
                   FcTest::OneSlotLayout(uid, 2, 2, "Patient Jane Doe")},
                  pool);
    ASSERT_TRUE(job.Print()) << "the print dialog was not answered";
    const std::string pdf = job.Pdf();
    const std::string info = Pdfinfo(pdf);
    ASSERT_NE(info.find("Pages:           2"), std::string::npos) << info;
    constexpr int Dpi = 50;
    for (int number = 1; number <= 2; ++number) {
        const wxImage page =
            FcTest::RenderPage(pdf, job.dir.File("page" + std::to_string(number)), Dpi, number);
        ASSERT_TRUE(page.IsOk()) << "page " << number;
        if (const char* keep = std::getenv("ORVANE_SCREENSHOT_DIR"))
            page.SaveFile(wxString::FromUTF8(std::string(keep) + "/print-dialog-two-pages-" +
                                             std::to_string(number) + ".png"),
                          wxBITMAP_TYPE_PNG);
        // The builder's margin of 5 mm on the left and right stays white on each sheet.
        const int margin = static_cast<int>(4 * Dpi / 25.4);
        EXPECT_GT(FcTest::MeanGrey(page, wxRect(0, 0, margin, page.GetHeight())), 254.0) << "page " << number;
        EXPECT_GT(FcTest::MeanGrey(page, wxRect(page.GetWidth() - margin, 0, margin, page.GetHeight())),
                  254.0)
            << "page " << number;
    }
}

// The toolkit's printer counts the pages of a chosen range as the whole job's pages, while the dialog
// numbers the range's pages within the job: a range that leaves out the first pages (page 2 of two)
// fell past that count and printed nothing at all, no file and no word.
TEST(PrintEntry, APageRangeChosenInTheToolkitsDialogPrintsThosePages) {
    SKIP_WITHOUT_THE_TOOLKITS_DIALOG();
    DataObjectPool pool;
    const std::string first = "1.2.826.0.1.3680043.2.1143.141.9",
                      second = "1.2.826.0.1.3680043.2.1143.141.10";
    pool.Add(PageImages(first, 0));
    const std::shared_ptr<ImageContainer> shown = PageImages(second, 3);
    pool.Add(shown);
    DialogJob job({FcTest::OneSlotLayout(first, 2, 2, "Patient Jane Doe"),
                   FcTest::OneSlotLayout(second, 2, 2, "Patient Jane Doe")},
                  pool);
    ASSERT_TRUE(job.Print("2")) << "the print dialog was not answered";
    const std::string pdf = job.Pdf();
    ASSERT_TRUE(wxFileExists(wxString::FromUTF8(pdf))) << "page 2 of 2 printed no file";
    const std::string info = Pdfinfo(pdf);
    EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
    ExpectFirstPageShowsMarginHeaderAndWindowedImages(pdf, job.printout, *shown, job.dir.File("page"),
                                                      "print-dialog-range-page2", 1);
}

// A page printed into a file through the toolkit's dialog where the file's disk has no room left: the
// toolkit's file printer wrote what it had over the chosen file whatever came, and a full disk had
// emptied the user's file (a temporary folder without room, where it spools the pages, the same). The
// job is told with the folder that has no room and the system's reason; a file that was there is left
// byte for byte as it was, and where there was none, none is left.
TEST(PrintEntry, APrintIntoAFileOnAFullDiskIsToldWithTheFolderAndLeavesTheFileAsItWas) {
    SKIP_WITHOUT_THE_TOOLKITS_DIALOG();
    // The toolkit's own log of the failure goes to the standard error, not into a box over the test's.
    struct ToStandardError {
        ToStandardError() : before(wxLog::SetActiveTarget(&log)) {}
        ~ToStandardError() { wxLog::SetActiveTarget(before); }
        wxLogStderr log;
        wxLog* before;
    } const toStandardError;
    for (const bool existing : {true, false}) {
        SCOPED_TRACE(existing ? "over an existing file" : "into a new file");
        OrvaneTest::ScopedTempDir dir;
        const std::string folder = dir.File("disk");
        ASSERT_TRUE(std::filesystem::create_directories(folder));
        const OrvaneTest::SmallFileSystem small(folder, "1m");
        if (!small.IsMounted())
            GTEST_SKIP() << small.Failure();
        const std::string pdf = folder + "/output.pdf";
        std::string before;
        if (existing) {
            before = "%PDF-1.4\n% the page printed yesterday\n" + std::string(5000, 'p') + "\n%%EOF\n";
            OrvaneTest::WriteFile(pdf, before);
        }
        ASSERT_TRUE(small.Fill(folder + "/filler"));
        CapturedBoxes boxes;
        const Orvane::ServiceToken shown = Platform::Win32::Services::MessageBoxes().Install(&boxes);
        AnsweringTheToolkitsDialog(folder, std::string(), [] {
            PrintLayouts({}, {FcTest::OneSlotLayout("", 1, 1, "Patient Jane Doe")});
            return true;
        });
        ASSERT_EQ(boxes.texts.size(), 1u) << "the failed print was not told";
        const std::string& told = boxes.texts.front();
        EXPECT_EQ(told.rfind("The pages could not be printed.\n", 0), 0u) << told;
        EXPECT_NE(told.find(folder + ": "), std::string::npos) << told;
        EXPECT_NE(told.find(small.FullWords()), std::string::npos) << told;
        if (existing) {
            EXPECT_NE(told.find(pdf + " is left as it was."), std::string::npos) << told;
            EXPECT_TRUE(OrvaneTest::ReadFile(pdf) == before)
                << "the chosen file holds " << OrvaneTest::ReadFile(pdf).size() << " bytes";
        }
        // Nothing else is left, hidden or not: no half-written file, nothing kept aside.
        std::set<std::string> left;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            left.insert(entry.path().filename().string());
        const std::set<std::string> expected =
            existing ? std::set<std::string>{"filler", "output.pdf"} : std::set<std::string>{"filler"};
        EXPECT_EQ(left, expected);
    }
}

namespace {

// The names in the folder, hidden ones too.
std::set<std::string> NamesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

// A name of the folder that a job's own kept file has for the file named.
std::string KeptName(const std::string& folder, const std::string& name, const std::string& suffix) {
    for (const std::string& file : NamesIn(folder))
        if (file.size() == name.size() + 8 + suffix.size() && file.rfind("." + name + ".", 0) == 0 &&
            file.compare(file.size() - suffix.size(), suffix.size(), suffix) == 0)
            return folder + "/" + file;
    return std::string();
}

// The job begun on the path in a child process that is then killed, as a viewer killed during the job
// ends: its file moved aside, nothing put back.
void KilledDuringTheJob(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        ChosenPrintFile chosen;
        ::_exit(chosen.Keep(path) ? 9 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 9) << "the job could not begin";
}

} // namespace

// A viewer killed during a print into a chosen file leaves the user's file kept aside, hidden: the next
// print into that folder puts it back under its name where that is free, and says so; where the killed
// job's own pages took the name, the kept file stays where it is and the notice names it; a file of the
// user's named as a kept one, which no record names, stays as it is. A killed job that took a free name
// leaves that name's file, and its second name goes. Nothing had put the kept file back or told of it.
TEST(PrintEntry, AFileAKilledJobKeptAsideComesBackAtTheNextPrintIntoItsFolderOrIsNamed) {
    OrvaneTest::ScopedTempDir dir;
    const std::string folder = dir.Path();
    const std::string pdf = dir.File("output.pdf");
    const std::string yesterday = "%PDF-1.4\n% the pages printed yesterday\n%%EOF\n";
    const std::string usersKept = dir.File(".notes.pdf.Abc123.kept");
    OrvaneTest::WriteFile(usersKept, "the user's own");
    for (const bool nameTaken : {false, true}) {
        SCOPED_TRACE(nameTaken ? "the killed job's pages under the name" : "the name free");
        OrvaneTest::WriteFile(pdf, yesterday);
        KilledDuringTheJob(pdf);
        const std::string kept = KeptName(folder, "output.pdf", ".kept");
        ASSERT_FALSE(kept.empty()) << "the killed job kept nothing aside";
        ASSERT_FALSE(OrvaneTest::FileExists(pdf));
        if (nameTaken)
            OrvaneTest::WriteFile(pdf, "%PDF-1.4\n% half of the killed job's pages");
        ChosenPrintFile next;
        ASSERT_TRUE(next.Keep(pdf));
        next.Finish(false);
        const std::vector<std::string> notices = next.TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        if (nameTaken) {
            EXPECT_EQ(OrvaneTest::ReadFile(kept), yesterday) << "the kept file went or changed";
            EXPECT_EQ(notices.front(),
                      pdf + " as it was before a print into it was ended is kept as " + kept + ".");
            std::filesystem::remove(kept);
        } else {
            EXPECT_EQ(OrvaneTest::ReadFile(pdf), yesterday) << "the kept file did not come back";
            EXPECT_EQ(notices.front(), pdf + " is back as it was before a print into it was ended.");
        }
        EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"output.pdf", ".notes.pdf.Abc123.kept"}));
        EXPECT_EQ(OrvaneTest::ReadFile(usersKept), "the user's own");
        EXPECT_TRUE(next.TakeNotices().empty()) << "told twice";
    }
    std::filesystem::remove(pdf);
    KilledDuringTheJob(pdf);
    ASSERT_FALSE(KeptName(folder, "output.pdf", ".taken").empty());
    EXPECT_TRUE(ChosenPrintFile::PutBackKept(folder).empty());
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"output.pdf", ".notes.pdf.Abc123.kept"}))
        << "the killed job's second name stays";
}

// A job into a file where none was removes, if it does not print, the file that took the name for it
// (what the toolkit wrote into it among it), and only while the name still holds that file: one the user
// put under the name meanwhile stays; a job that printed leaves its file. No second name of the job's stays.
// A failed job had removed whatever regular file stood at the name by then.
TEST(PrintEntry, AFailedJobWithNoFileBeforeRemovesOnlyTheFileItMade) {
    OrvaneTest::ScopedTempDir dir;
    const std::string pdf = dir.File("output.pdf");
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        bool printed;
        const char* left;
    };
    const Case cases[] = {
        {"nothing written", [] {}, false, nullptr},
        {"the toolkit's half pages written into it", [&] { OrvaneTest::WriteFile(pdf, "%PDF-1.4\n% half"); },
         false, nullptr},
        {"the user's file put under the name",
         [&] {
             OrvaneTest::WriteFile(dir.File("mine.pdf"), "%PDF-1.4\n% the user's");
             std::filesystem::rename(dir.File("mine.pdf"), pdf);
         },
         false, "%PDF-1.4\n% the user's"},
        {"printed", [&] { OrvaneTest::WriteFile(pdf, "%PDF-1.4\n% the pages"); }, true,
         "%PDF-1.4\n% the pages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChosenPrintFile chosen;
        ASSERT_TRUE(chosen.Keep(pdf));
        EXPECT_FALSE(chosen.Existed());
        c.meanwhile();
        chosen.Finish(c.printed);
        if (c.left != nullptr) {
            EXPECT_EQ(OrvaneTest::ReadFile(pdf), c.left);
            EXPECT_EQ(NamesIn(dir.Path()), std::set<std::string>{"output.pdf"});
        } else {
            EXPECT_TRUE(NamesIn(dir.Path()).empty()) << "the failed job left a file";
        }
        std::filesystem::remove(pdf);
    }
}

// A file whose kept name would pass the file system's limit on names (a name within 13 bytes of it) is no
// file a job may write over: the job printed through the toolkit's dialog into it ends as it begins,
// failed, its file byte for byte as it was and nothing else left in its folder, and the refusal says
// why. The job had written over the file it could not set aside.
TEST(PrintEntry, AFileThatCannotBeKeptAsideIsNotPrintedOver) {
    SKIP_WITHOUT_THE_TOOLKITS_DIALOG();
    DataObjectPool pool;
    DialogJob job({FcTest::OneSlotLayout("", 1, 1, "Patient Jane Doe")}, pool);
    const std::string name = std::string(245, 'n') + ".pdf";
    const std::string pdf = job.dir.File(name);
    const std::string before = "%PDF-1.4\n% the pages printed yesterday\n%%EOF\n";
    OrvaneTest::WriteFile(pdf, before);
    auto* native =
        dynamic_cast<wxGtkPrintNativeData*>(job.printer.GetPrintDialogData().GetPrintData().GetNativeData());
    ASSERT_NE(native, nullptr);
    gchar* uri = g_filename_to_uri(pdf.c_str(), nullptr, nullptr);
    gtk_print_settings_set(native->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
    g_free(uri);
    ChosenPrintFile chosen;
    job.printout.SetChosenFile(&chosen);
    const bool printed = job.Print();
    job.printout.SetChosenFile(nullptr);
    EXPECT_FALSE(printed) << "a job printed over a file it could not keep aside";
    EXPECT_TRUE(OrvaneTest::ReadFile(pdf) == before)
        << "the file holds " << OrvaneTest::ReadFile(pdf).size() << " bytes";
    EXPECT_EQ(NamesIn(job.dir.Path()), std::set<std::string>{name});
    EXPECT_EQ(chosen.Refusal(),
              pdf + " could not be kept aside while the pages are printed: " + std::strerror(ENAMETOOLONG));
}
