#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/print.h>
#include <wx/string.h>

class wxDC;
class wxPageSetupDialogData;
class wxPrintData;
class wxWindow;

namespace FcLib {

class CtrlPage;
class CtrlRoot;

// Draws one control page on a printer's device context at its resolution (dots per inch), the paper's
// origin in device pixels, in colour or not, turned by 90 degrees or not; false when it failed.
using PageOnDcPrinter = std::function<bool(CtrlPage& page, wxDC& dc, const wxRealPoint& ppi,
                                           const wxPoint& origin, bool colour, bool rotate)>;

// Whether a page of that shape is turned by 90 degrees on paper of that orientation (wxPrintData
// codes, 1 portrait, 2 landscape): a page less wide than high on landscape paper, or at least as wide as
// high on portrait paper.
bool TurnsPage(const wxRect& pageRect, int orientation);

// The printout of a control tree's printable pages (those whose print flag is set, in page order): each
// one drawn by the page printer, turned when its shape does not match the paper. GUI thread only.
class PrintingHelperEx : public wxPrintout {
public:
    // The page list is fixed here; `root` (not owned) may be null (no pages).
    PrintingHelperEx(CtrlRoot* root, const wxChar* title, PageOnDcPrinter pagePrinter);
    ~PrintingHelperEx() override;

    bool HasPage(int page) override;
    // std::out_of_range for a page outside 1 to the count.
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* selectionFrom, int* selectionTo) override;
    // The root's page at that index on the printout's device context.
    bool PrintPage(int index);

    void SetPageSelection(bool selection) { m_PageSelection = selection; }
    void SetColour(bool colour) { m_Colour = colour; }
    bool GetColour() const { return m_Colour; }
    void SetOrientation(int orientation) { m_Orientation = orientation; }
    int GetOrientation() const { return m_Orientation; }
    const std::vector<int>& GetPages() const { return m_Pages; }

private:
    std::unique_ptr<wxPageSetupDialogData> m_PageSetup;
    bool m_PageSelection = true;
    bool m_Colour = false;
    int m_Orientation = 1;
    CtrlRoot* m_Root;
    std::vector<int> m_Pages;
    PageOnDcPrinter m_PagePrinter;
};

// Prints a control tree: a print preview, printing after the system's print dialog or straight to the
// printer of the print data, and a check that a printer of a given name is installed. The print data
// (printer, paper, orientation, colour) are kept from one print to the next. GUI thread only.
class PrinterHelper {
public:
    // `root` (not owned) may be null; a printer name that is not empty names the printer to use. The
    // pages are drawn by the page printer.
    PrinterHelper(CtrlRoot* root, const wxString& printerName, PageOnDcPrinter pagePrinter);
    explicit PrinterHelper(const wxString& printerName);
    ~PrinterHelper();

    // Landscape when the first page is less high than wide, else (or without a root) portrait.
    void UpdateOrientation();
    bool ShowPreview(wxWindow* parent);
    // Whether a printer of exactly that name is among the installed ones.
    bool IsPrinterInstalled(const wxString& name);
    bool Print(wxWindow* parent, bool pageSelection);
    // Prints without dialog in portrait, on paper of the first page's size; the orientation of the print
    // data is put back afterwards.
    bool PrintDirect(wxWindow* parent, bool pageSelection);
    // Traces the printout's paper, page, resolution and margins.
    static void LogPageSetup(const wxPrintout& printout, const wxPrintData& data);

    wxPrintData* GetPrintData() const { return m_PrintData.get(); }

private:
    std::unique_ptr<wxPrintData> m_PrintData;
    CtrlRoot* m_Root = nullptr;
    PageOnDcPrinter m_PagePrinter;
};

} // namespace FcLib
