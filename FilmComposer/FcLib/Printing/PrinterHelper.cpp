/*
 * Prints a control tree through wxWidgets and holds the print settings that persist between jobs.
 * PrinterHelper owns the wxPrintData; each print job or preview gets fresh PrintingHelperEx
 * printouts, which list the flagged pages when constructed. The framework then asks a printout for
 * pages numbered from 1, each number is mapped to a child index of the tree, and the page printer
 * callback does the drawing. Colour and orientation reach the callback through the printout, so
 * they must be set before printing starts.
 */
#include "FcLib/Printing/PrinterHelper.h"

#include <cstdio>
#include <stdexcept>

#include <wx/cmndata.h>
#include <wx/dc.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/printdlg.h>
#include <wx/window.h>

#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "TraceLog/TraceLogFormatter.h"
#include "Win32/CodePage.h"
#include "Win32/Printers.h"

namespace FcLib {

namespace {

constexpr int Portrait = wxPORTRAIT;
constexpr int Landscape = wxLANDSCAPE;

TraceLog::Formatter Trace(int line) {
    return TraceLog::Formatter(__FILE__, line, TraceLog::ModuleNone, TraceLog::LevelInformation);
}

// The returned pointer refers to the text held in `storage`, so the caller must keep that string
// alive and unchanged while using it.
const wxChar* Translated(const char* text, wxString& storage) {
    storage = wxGetTranslation(text);
    return storage.wc_str();
}

// A null name and a failed conversion both give an empty string.
wxString NameOf(const char16_t* wide) {
    std::string utf8;
    if (wide == nullptr || !Platform::Win32::WideToMultiByte(Platform::Win32::CodePageUtf8, wide, utf8))
        return wxString();
    return wxString::FromUTF8(utf8.c_str());
}

// Takes the first child whether or not its print flag is set; its shape decides the orientation
// and the direct print's paper size.
CtrlPage* FirstPage(CtrlRoot* root) {
    if (root == nullptr || root->GetChildren().empty())
        return nullptr;
    return root->GetChildren().front();
}

// The last error is static in wxPrinter, so this must run before another job overwrites it. Every
// result other than wxPRINTER_ERROR is traced as a cancellation.
void TraceFailure(const wxPrinter& printer) {
    if (wxPrinter::GetLastError() == wxPRINTER_ERROR)
        Trace(__LINE__)("wxPrinter error");
    else
        Trace(__LINE__)("Print cancelled");
    (void)printer;
}

} // namespace

// A 210 x 297 page is turned on landscape paper and left as it is on portrait; a 297 x 210 page is
// the reverse.
bool TurnsPage(const wxRect& pageRect, int orientation) {
    if (pageRect.width < pageRect.height)
        return orientation == Landscape;
    return orientation == Portrait;
}

PrintingHelperEx::PrintingHelperEx(CtrlRoot* root, const wxChar* title, PageOnDcPrinter pagePrinter)
    : wxPrintout(title != nullptr ? title : wxT("")), m_PageSetup(std::make_unique<wxPageSetupDialogData>()),
      m_Root(root), m_PagePrinter(std::move(pagePrinter)) {
    m_PageSetup->SetMarginTopLeft(wxPoint(0, 0));
    m_PageSetup->SetMarginBottomRight(wxPoint(0, 0));
    if (root == nullptr)
        return;
    const auto& pages = root->GetChildren();
    // Stores child indices, not page numbers: with flags on, off, on the list is {0, 2}. Flags
    // changed later do not alter this printout.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i] != nullptr && pages[i]->GetPrintFlag())
            m_Pages.push_back(static_cast<int>(i));
}

PrintingHelperEx::~PrintingHelperEx() = default;

bool PrintingHelperEx::HasPage(int page) {
    return static_cast<int>(m_Pages.size()) >= page;
}

// Converts the framework's page number to a list position: with the list {0, 2}, page 2 draws the
// child at index 2.
bool PrintingHelperEx::OnPrintPage(int page) {
    return PrintPage(m_Pages.at(static_cast<size_t>(page - 1)));
}

// Without printable pages the maximum is 0, below the minimum of 1, which makes the range empty.
void PrintingHelperEx::GetPageInfo(int* minPage, int* maxPage, int* selectionFrom, int* selectionTo) {
    const int count = static_cast<int>(m_Pages.size());
    *minPage = 1;
    *maxPage = count;
    *selectionFrom = 1;
    *selectionTo = count;
}

// Takes an index into the root's children, unlike OnPrintPage. The index is checked against the
// tree as it is now, so a tree that has shrunk since construction makes at() throw.
bool PrintingHelperEx::PrintPage(int index) {
    CtrlPage* page = m_Root != nullptr ? m_Root->GetChildren().at(static_cast<size_t>(index)) : nullptr;
    wxDC* dc = GetDC();
    if (page == nullptr || dc == nullptr)
        return false;
    const wxSize ppi = dc->GetPPI();
    // The paper's origin is relative to the printable area, so it is zero or negative where the
    // printer has unprintable edges.
    const wxRect paper = GetPaperRectPixels();
    const bool rotate = TurnsPage(page->GetRect(), m_Orientation);
    // Calling an empty std::function would throw. Returning false from OnPrintPage instead tells
    // the framework to end the job.
    if (!m_PagePrinter) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "No page printer: page %d is left blank", index);
        return false;
    }
    return m_PagePrinter(*page, *dc, wxRealPoint(ppi.x, ppi.y), wxPoint(paper.x, paper.y), m_Colour, rotate);
}

PrinterHelper::PrinterHelper(CtrlRoot* root, const wxString& printerName, PageOnDcPrinter pagePrinter)
    : m_PrintData(std::make_unique<wxPrintData>()), m_Root(root), m_PagePrinter(std::move(pagePrinter)) {
    if (!printerName.empty())
        m_PrintData->SetPrinterName(printerName);
    // Reads the root and writes to the print data, so both must be initialised by now.
    UpdateOrientation();
}

PrinterHelper::PrinterHelper(const wxString& printerName) : PrinterHelper(nullptr, printerName, nullptr) {}

PrinterHelper::~PrinterHelper() = default;

// Replaces whatever orientation the print data hold, including one chosen in an earlier dialog. A
// square first page counts as portrait.
void PrinterHelper::UpdateOrientation() {
    if (m_PrintData == nullptr)
        return;
    int orientation = Portrait;
    if (const CtrlPage* page = FirstPage(m_Root)) {
        const wxRect rect = page->GetPageRect();
        if (rect.height < rect.width)
            orientation = Landscape;
    }
    m_PrintData->SetOrientation(static_cast<wxPrintOrientation>(orientation));
    Trace(__LINE__)("Orientation mode = %s", orientation == Landscape ? "LANDSCAPE" : "PORTRAIT");
}

bool PrinterHelper::ShowPreview(wxWindow* parent) {
    wxString title;
    Translated("Print in process", title);
    // The first printout draws the preview and the second serves printing from the preview window.
    // wxPrintPreview takes ownership of both, so they must be separate heap objects.
    auto* preview = new wxPrintPreview(new PrintingHelperEx(m_Root, title.wc_str(), m_PagePrinter),
                                       new PrintingHelperEx(m_Root, title.wc_str(), m_PagePrinter));
    const wxPoint position = parent != nullptr ? parent->GetPosition() : wxDefaultPosition;
    const wxSize size = parent != nullptr ? parent->GetSize() : wxDefaultSize;
    // The frame owns the preview and destroys itself when closed, so nothing is deleted here.
    auto* frame = new wxPreviewFrame(preview, parent, "Print Preview", position, size,
                                     wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    frame->Centre(wxBOTH);
    // Creates the preview canvas and control bar, and therefore has to precede Show.
    frame->Initialize();
    frame->Show(true);
    return true;
}

bool PrinterHelper::IsPrinterInstalled(const wxString& name) {
    using namespace Platform::Win32;
    uint32_t needed = 0, returned = 0;
    // With no buffer this call only reports the number of bytes needed; the second call fills a
    // buffer of that size.
    EnumPrintersW(PRINTER_ENUM_NAME, nullptr, 2, nullptr, 0, &needed, &returned);
    std::vector<unsigned char> buffer(needed);
    if (!EnumPrintersW(PRINTER_ENUM_NAME, nullptr, 2, buffer.data(), needed, &needed, &returned)) {
        std::printf(" Error %d", static_cast<int>(GetLastError()));
        std::fflush(stdout);
        wxMessageBox("Program failed to get all printers!", "Message", wxOK | wxCENTRE);
    }
    // The name pointers in these records point into `buffer`, which must outlive the loop.
    const auto* printers = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    for (uint32_t i = 0; i < returned; ++i)
        if (NameOf(printers[i].pPrinterName) == name)
            return true;
    return false;
}

bool PrinterHelper::Print(wxWindow* parent, bool pageSelection) {
    if (m_PrintData == nullptr)
        return false;
    // The dialog works on a copy, so the user's choices reach m_PrintData only when copied back
    // below.
    wxPrintDialogData dialogData(*m_PrintData);
    dialogData.SetAllPages(pageSelection);
    dialogData.EnablePageNumbers(pageSelection);
    dialogData.SetCollate(false);
    wxPrinter printer(&dialogData);
    // Null when the dialog is cancelled or fails; otherwise the caller owns the context, hence the
    // delete at the end.
    wxDC* dc = printer.PrintDialog(parent);
    bool printed = false;
    if (dc != nullptr) {
        *m_PrintData = printer.GetPrintDialogData().GetPrintData();
        wxString title;
        PrintingHelperEx printout(m_Root, Translated("Print in process", title), m_PagePrinter);
        printout.SetPageSelection(pageSelection);
        if (m_PrintData->GetColour()) {
            Trace(__LINE__)("--> Printer can print in colour, use used defined mode");
            printout.SetColour(m_PrintData->GetColour());
        } else {
            Trace(__LINE__)("--> Printer is monochrome, force monochorme mode");
            printout.SetColour(false);
        }
        // PrintPage compares each page's shape with this value to decide on turning, so it must be
        // the orientation chosen in the dialog.
        printout.SetOrientation(m_PrintData->GetOrientation());
        // The last argument suppresses a second dialog.
        printed = printer.Print(parent, &printout, false);
        // Logged after printing because the framework gives the printout its sizes and resolution
        // during the job.
        LogPageSetup(printout, *m_PrintData);
    }
    if (!printed)
        TraceFailure(printer);
    delete dc;
    return printed;
}

bool PrinterHelper::PrintDirect(wxWindow* parent, bool pageSelection) {
    if (m_PrintData == nullptr)
        return false;
    // Portrait is written into the kept print data for this job, so the earlier value is saved to
    // be restored at the end.
    const wxPrintOrientation remembered = m_PrintData->GetOrientation();
    m_PrintData->SetOrientation(wxPORTRAIT);
    if (const CtrlPage* page = FirstPage(m_Root)) {
        const wxRect rect = page->GetPageRect();
        // The size is in millimetres. Paper size and quality stay in the print data after this
        // job; only the orientation is restored.
        m_PrintData->SetPaperSize(wxSize(rect.width, rect.height));
        Trace(__LINE__)("paper size w(%i) x h(%i)", rect.width, rect.height);
        m_PrintData->SetQuality(wxPRINT_QUALITY_HIGH);
    }
    // Copies the print data, so the orientation, paper and quality must be set before this point.
    wxPrintDialogData dialogData(*m_PrintData);
    dialogData.SetAllPages(true);
    dialogData.EnablePageNumbers(pageSelection);
    dialogData.SetCollate(false);
    wxPrinter printer(&dialogData);
    wxString title;
    // The printout keeps its default orientation of 1, portrait, which matches the print data; a
    // 600 x 400 page is therefore turned.
    PrintingHelperEx printout(m_Root, Translated("Printing in progress", title), m_PagePrinter);
    printout.SetPageSelection(pageSelection);
    printout.SetColour(true);
    *m_PrintData = printer.GetPrintDialogData().GetPrintData();
    const bool printed = printer.Print(parent, &printout, false);
    LogPageSetup(printout, *m_PrintData);
    if (!printed)
        TraceFailure(printer);
    // Must follow the copy back from the printer, which carries portrait, and runs whether or not
    // printing succeeded.
    m_PrintData->SetOrientation(remembered);
    return printed;
}

void PrinterHelper::LogPageSetup(const wxPrintout& printout, const wxPrintData& data) {
    const wxRect paper = printout.GetPaperRectPixels();
    int pageWidth = 0, pageHeight = 0, ppiX = 0, ppiY = 0, mmWidth = 0, mmHeight = 0;
    printout.GetPageSizePixels(&pageWidth, &pageHeight);
    printout.GetPPIPrinter(&ppiX, &ppiY);
    printout.GetPageSizeMM(&mmWidth, &mmHeight);
    // A printout that never reached a printer has no resolution: the millimetres are then 0.
    const double perX = ppiX > 0 ? 25.4 / ppiX : 0.0;
    const double perY = ppiY > 0 ? 25.4 / ppiY : 0.0;
    const char* const line = "-------------------------------------------------------------";
    Trace(__LINE__)("%s", line);
    Trace(__LINE__)("Page Orientation is     = \n                 %s",
                    data.GetOrientation() == wxLANDSCAPE ? "Landscape" : "Portrait");
    Trace(__LINE__)("Paper Size in PIXEL     = \n                 w=%8i, h=%8i (x,y) = (%8i,%8i)", paper.width,
                    paper.height, paper.x, paper.y);
    Trace(__LINE__)("Page without margin PIXEL=\n                 w=%8i, h=%8i", pageWidth, pageHeight);
    Trace(__LINE__)("Printer PPI = (%8i,%8i)", ppiX, ppiY);
    Trace(__LINE__)("Full Page Size in MM    = \n                 w=% 5.2f, h=% 5.2f", static_cast<double>(mmWidth),
                    static_cast<double>(mmHeight));
    // The paper's origin is negated to give positive margins: y = -50 at 300 PPI is a top margin
    // of about 4.23 mm.
    const double top = paper.y * -perY, left = paper.x * -perX;
    Trace(__LINE__)("Paper Size in MM        =\n                  w=% 5.2f, h=% 5.2f (x,y) = (% 5.2f,% 5.2f)",
                    paper.width * perX, paper.height * perY, left, top);
    // The far margins are what remains after the origin offset and the page: height 3508, y = -50
    // and page height 3400 give TOP 50 and BOTTOM 58.
    Trace(__LINE__)("Margins in PIXEL        =\n                  TOP=%8i, BOTTOM=%8i LEFT=%8i RIGHT=%8i", -paper.y,
                    paper.height + paper.y - pageHeight, -paper.x, paper.x + paper.width - pageWidth);
    // Right and bottom start from the whole-millimetre page size, so they can differ slightly from
    // the pixel margins converted to millimetres.
    Trace(__LINE__)("Margins in MM           =\n                  TOP=% 5.2f, BOTTOM=% 5.2f LEFT=% 5.2f RIGHT=% 5.2f",
                    top, mmHeight - top - pageHeight * perY, left, mmWidth - left - pageWidth * perX);
    Trace(__LINE__)("%s", line);
}

} // namespace FcLib
