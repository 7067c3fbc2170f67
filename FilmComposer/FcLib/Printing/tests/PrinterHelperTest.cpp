// The printer helper: the print data's orientation from the first page, the printable pages of a
// control tree, pages turned when their shape does not match the paper, and the installed printers
// as the print system lists them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/prntbase.h>

#include "ControlTesting.h"
#include "ExternalTool.h"
#include "GuiTest.h"
#include "LogRecords.h"
#include "TraceLog/TraceLogManager.h"
#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Printing/PrinterHelper.h"
#include "PrintScheduler/FakePrintScheduler.h"

using namespace FcLib;
using namespace FcControlTest;

namespace {

// What one call to the page printer was given, copied by value so that a test can compare it after
// the printing call has returned.
struct Drawn {
    int page;
    wxRealPoint ppi;
    wxPoint origin;
    bool colour, rotate;
};

class PrinterHelping : public ArtTest {
protected:
    // The returned callback stands in for the real page drawing: it ignores the DC, appends a
    // record to drawn and reports success. It captures the fixture's this pointer, so it must not
    // be called once the test object is gone.
    PageOnDcPrinter Recorder() {
        return [this](CtrlPage& page, wxDC&, const wxRealPoint& ppi, const wxPoint& origin, bool colour,
                      bool rotate) {
            drawn.push_back({page.GetPageNumber(), ppi, origin, colour, rotate});
            return true;
        };
    }
    // Grows with every recorded call, so a test that prints more than once clears it before
    // counting.
    std::vector<Drawn> drawn;
    RecordingObserver observer;
};

} // namespace

// The second page is 297 x 210 in each case. The 210 x 297 and 200 x 200 cases would fail if a
// later page had a say in the orientation.
TEST_F(PrinterHelping, ThePrintDataTakeTheFirstPagesOrientation) {
    struct Case {
        int width, height;
        wxPrintOrientation orientation;
    };
    // A square first page gives portrait, so only a width greater than the height asks for
    // landscape.
    for (const Case& c : {Case{297, 210, wxLANDSCAPE}, Case{210, 297, wxPORTRAIT}, Case{200, 200, wxPORTRAIT}}) {
        ParameterRoot document;
        AddPage(document, c.width, c.height);
        AddPage(document, 297, 210);
        CtrlRoot root(&document, &observer);
        PrinterHelper helper(&root, "", Recorder());
        EXPECT_EQ(helper.GetPrintData()->GetOrientation(), c.orientation) << c.width << " x " << c.height;
    }
    PrinterHelper alone("Office");
    EXPECT_EQ(alone.GetPrintData()->GetOrientation(), wxPORTRAIT) << "no root";
    EXPECT_EQ(alone.GetPrintData()->GetPrinterName(), "Office");
}

// A page is turned when one of page and paper is wide and the other tall. A square page goes with
// the wide ones here: 200 x 200 is turned on portrait and left alone on landscape, although the
// same shape as a first page yields portrait print data.
TEST_F(PrinterHelping, PagesAreTurnedWhenTheirShapeDoesNotMatchThePaper) {
    struct Case {
        int width, height, orientation;
        bool turned;
    };
    const Case cases[] = {
        {210, 297, wxLANDSCAPE, true},  {297, 210, wxPORTRAIT, true},  {200, 200, wxPORTRAIT, true},
        {297, 210, wxLANDSCAPE, false}, {210, 297, wxPORTRAIT, false}, {200, 200, wxLANDSCAPE, false},
    };
    // A memory DC needs a bitmap to work on. Its size has no bearing on the checks because the
    // recorder draws nothing.
    wxBitmap sheet(100, 100);
    wxMemoryDC dc(sheet);
    for (const Case& c : cases) {
        ParameterRoot document;
        AddPage(document, c.width, c.height);
        CtrlRoot root(&document, &observer);
        PrintingHelperEx printout(&root, wxT("job"), Recorder());
        printout.SetOrientation(c.orientation);
        printout.SetColour(true);
        printout.SetDC(&dc);
        // The origin is negative because the sheet starts outside the printable area: 30 pixels to
        // its left and 40 above it. The page printer must get that corner unchanged.
        printout.SetPaperRectPixels(wxRect(-30, -40, 2480, 3508));
        drawn.clear();
        ASSERT_TRUE(printout.OnPrintPage(1));
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].rotate, c.turned) << c.width << " x " << c.height << " on " << c.orientation;
        EXPECT_EQ(drawn[0].origin, wxPoint(-30, -40)) << "the paper's origin";
        // The resolution handed on is that of the DC, since no printer resolution was set on this
        // printout.
        EXPECT_EQ(drawn[0].ppi.x, dc.GetPPI().x);
        EXPECT_TRUE(drawn[0].colour);
        printout.SetDC(nullptr);
    }
}

TEST_F(PrinterHelping, OnlyPagesWithTheirPrintFlagArePrintedInPageOrder) {
    ParameterRoot document;
    for (int i = 0; i < 3; ++i)
        AddPage(document);
    CtrlRoot root(&document, &observer);
    ASSERT_EQ(root.GetChildren().size(), 3u);
    // Leaves pages 0 and 2 printable. The printout numbers them from 1 without gaps, so its page 1
    // is document page 0 and its page 2 is document page 2.
    root.GetChildren()[1]->SetPrintFlag(false);
    wxBitmap sheet(100, 100);
    wxMemoryDC dc(sheet);
    PrintingHelperEx printout(&root, nullptr, Recorder());
    printout.SetDC(&dc);
    // Starting at -1, a value GetPageInfo leaves unset shows up in the comparison.
    int minPage = -1, maxPage = -1, from = -1, to = -1;
    printout.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(std::vector<int>({minPage, maxPage, from, to}), std::vector<int>({1, 2, 1, 2}));
    EXPECT_TRUE(printout.HasPage(2));
    EXPECT_FALSE(printout.HasPage(3));
    ASSERT_TRUE(printout.OnPrintPage(2));
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].page, 2) << "the second printable page is the third page";
    EXPECT_FALSE(drawn[0].colour) << "monochrome unless the print data say otherwise";
    // Asking for a page beyond the printable ones throws instead of returning false, so callers
    // must ask HasPage first.
    EXPECT_THROW(printout.OnPrintPage(3), std::out_of_range);
    printout.SetDC(nullptr);

    for (CtrlPage* page : root.GetChildren())
        page->SetPrintFlag(false);
    // With every page switched off the range is 1 to 0, an empty one, and even page 1 does not
    // exist.
    PrintingHelperEx none(&root, wxT("job"), Recorder());
    none.GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(std::vector<int>({minPage, maxPage, from, to}), std::vector<int>({1, 0, 1, 0}));
    EXPECT_FALSE(none.HasPage(1));
}

TEST_F(PrinterHelping, InstalledPrintersAreTheDestinationsLpstatLists) {
    if (!OrvaneTest::HaveTool("lpstat"))
        GTEST_SKIP() << "lpstat is not installed: the installed printers are not compared";
    // The print system's client reads CUPS_SERVER once per thread: this is the process's first use.
    Platform::PrintScheduler::FakePrintScheduler scheduler({"Office", "Ward-2"});
    ASSERT_TRUE(scheduler.IsRunning());
    // Set after the scheduler has its address and before the helper and lpstat are used, so that
    // both ask the same server.
    setenv("CUPS_SERVER", scheduler.Address().c_str(), 1);
    PrinterHelper helper("");
    std::istringstream lines(OrvaneTest::ToolOutput({"lpstat", "-e"}));
    std::vector<std::string> listed;
    for (std::string line; std::getline(lines, line);) {
        if (line.empty())
            continue;
        listed.push_back(line);
        EXPECT_TRUE(helper.IsPrinterInstalled(wxString::FromUTF8(line.c_str()))) << line;
        // A longer name such as Office-x must not be found, which rules out matching by prefix.
        EXPECT_FALSE(helper.IsPrinterInstalled(wxString::FromUTF8((line + "-x").c_str()))) << line;
    }
    EXPECT_EQ(listed, std::vector<std::string>({"Office", "Ward-2"}));
    EXPECT_FALSE(helper.IsPrinterInstalled("office")) << "names are compared exactly";
    EXPECT_FALSE(helper.IsPrinterInstalled("No printer of this name"));
    EXPECT_FALSE(helper.IsPrinterInstalled(""));
    unsetenv("CUPS_SERVER");
}

TEST_F(PrinterHelping, ThePreviewShowsInAFrameOverItsParentAndDrawsTheFirstPage) {
    if (!OrvaneTest::HasPrivateDisplay())
        GTEST_SKIP() << "a shown window needs an X server of the test's own";
    ParameterRoot document;
    AddPage(document, 210, 297);
    AddPage(document, 297, 210);
    CtrlRoot root(&document, &observer);
    // Created with new because a wxWidgets top-level window is disposed of through Destroy, not by
    // leaving a scope.
    auto* parent = new wxFrame(nullptr, wxID_ANY, "composer", wxPoint(40, 40), wxSize(700, 500));
    parent->Show();
    PrinterHelper helper(&root, "", Recorder());
    ASSERT_TRUE(helper.ShowPreview(parent));
    wxPreviewFrame* preview = nullptr;
    // ShowPreview returns only success, so the preview frame is looked up among the application's
    // top-level windows.
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* frame = dynamic_cast<wxPreviewFrame*>(window))
            preview = frame;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetTitle(), "Print Preview");
    EXPECT_EQ(preview->GetName(), "frame");
    EXPECT_EQ(preview->GetParent(), parent);
    // The page is drawn while window events are handled, so the loop has to run until the first
    // record arrives.
    EXPECT_TRUE(OrvaneTest::PumpEventsUntil([&] { return !drawn.empty(); }));
    ASSERT_FALSE(drawn.empty()) << "the preview draws its page through the page printer";
    EXPECT_EQ(drawn.front().page, 0);
    // Closed as the user closes it: the frame gives its parent back before it goes.
    preview->Close(true);
    // wxWidgets puts off deleting a closed frame until events are processed, so the events are
    // pumped before the parent is examined.
    OrvaneTest::PumpEvents(100);
    EXPECT_TRUE(parent->IsEnabled());
    parent->Destroy();
    OrvaneTest::PumpEvents(100);
}

TEST_F(PrinterHelping, ThePageSetupTraceGivesPaperPageResolutionAndMargins) {
    // An A4 sheet at 600 dpi whose printable page leaves 120 pixels left and right, 96 at the top and
    // 100 at the bottom.
    PrintingHelperEx printout(nullptr, wxT("job"), Recorder());
    printout.SetPPIPrinter(600, 600);
    // The far margins are what remains of the sheet: 4960 - 120 - 4720 = 120 pixels on the right
    // and 7016 - 96 - 6820 = 100 at the bottom.
    printout.SetPaperRectPixels(wxRect(-120, -96, 4960, 7016));
    printout.SetPageSizePixels(4720, 6820);
    printout.SetPageSizeMM(210, 297);
    wxPrintData data;
    // Only the orientation line reflects this; the paper and page sizes in the trace stay upright
    // as set above.
    data.SetOrientation(wxLANDSCAPE);
    std::vector<std::string> records;
    ASSERT_TRUE(TraceLog::AddOutputter(new FcTest::LevelRecords(&records, TraceLog::LevelInformation)));
    PrinterHelper::LogPageSetup(printout, data);
    // The outputter holds a pointer to the local records vector, so it is removed before that
    // vector goes out of scope.
    TraceLog::RemoveOutputters();
    const std::string rule(61, '-');
    // Pixels become millimetres by 25.4 / 600, so 120 pixels give 5.08. The right and bottom
    // margins follow from the full page size in millimetres instead: 210 - 5.08 - 199.81 gives
    // 5.11, and 297 - 4.06 - 288.71 gives 4.22. That is why left and right differ here although
    // both are 120 pixels.
    const std::vector<std::string> expected = {
        rule,
        "Page Orientation is     = \n                 Landscape",
        "Paper Size in PIXEL     = \n                 w=    4960, h=    7016 (x,y) = (    -120,     -96)",
        "Page without margin PIXEL=\n                 w=    4720, h=    6820",
        "Printer PPI = (     600,     600)",
        "Full Page Size in MM    = \n                 w= 210.00, h= 297.00",
        "Paper Size in MM        =\n                  w= 209.97, h= 297.01 (x,y) = ( 5.08, 4.06)",
        "Margins in PIXEL        =\n                  TOP=      96, BOTTOM=     100 LEFT=     120 RIGHT=     120",
        "Margins in MM           =\n                  TOP= 4.06, BOTTOM= 4.22 LEFT= 5.08 RIGHT= 5.11",
        rule,
    };
    EXPECT_EQ(records, expected);
}
