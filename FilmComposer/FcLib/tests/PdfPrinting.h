#pragma once

#include <functional>
#include <string>

#include <wx/gdicmn.h>
#include <wx/image.h>

#include "FcLib/Printing/PrintEntry.h"

class wxDC;

namespace FcTest {

// Runs printouts into a PDF file as the toolkit's printing framework runs them, without a dialog: a
// sheet of the paper size at the resolution given (the framework's page size in pixels and printer
// resolution), then OnPreparePrinting, OnBeginPrinting, GetPageInfo, OnBeginDocument, HasPage and
// OnPrintPage for each page, one PDF page each, OnEndDocument and OnEndPrinting. The drawing goes into
// a graphics context on a cairo PDF surface scaled to the resolution. The print data's colour setting
// is set on the printer first. While installed it runs the jobs of the print entry.
class PdfPrintRunner : public FcLib::PrintJobRunner {
public:
    PdfPrintRunner(std::string path, wxSize paperMm = wxSize(210, 297), int dpi = 600, bool colour = true);
    FcLib::PrintOutcome Run(wxPrinter& printer, wxPrintout& printout) override;

    int PagesPrinted() const { return m_Pages; }
    bool Prepared() const { return m_Prepared; }
    // Called inside each job, after the pages (the art providers are in place then).
    void SetDuringJob(std::function<void(wxPrintout&)> check) { m_DuringJob = std::move(check); }

private:
    std::string m_Path;
    wxSize m_PaperMm;
    int m_Dpi;
    bool m_Colour;
    int m_Pages = 0;
    bool m_Prepared = false;
    std::function<void(wxPrintout&)> m_DuringJob;
};

// Page 1 of the PDF rendered by pdftoppm at that resolution into "<prefix>.png", read back; an empty
// image when pdftoppm failed.
wxImage RenderFirstPage(const std::string& pdf, const std::string& prefix, int dpi);
// The same for the page of that number (from 1).
wxImage RenderPage(const std::string& pdf, const std::string& prefix, int dpi, int number);

} // namespace FcTest
