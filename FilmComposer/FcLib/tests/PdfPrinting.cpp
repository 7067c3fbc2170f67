/*
 * Plays a printout into a PDF through cairo and renders PDF pages back into images for checking.
 * Run sizes a surface in points, scales it to printer pixels and calls the printout's hooks on a
 * drawing context over it; the page count and prepared flag start afresh with each job. RenderPage
 * goes through pdftoppm and a PNG file on disk.
 */
#include "PdfPrinting.h"

#include "ExternalTool.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/print.h>

namespace FcTest {

PdfPrintRunner::PdfPrintRunner(std::string path, wxSize paperMm, int dpi, bool colour)
    : m_Path(std::move(path)), m_PaperMm(paperMm), m_Dpi(dpi), m_Colour(colour) {}

FcLib::PrintOutcome PdfPrintRunner::Run(wxPrinter& printer, wxPrintout& printout) {
    m_Pages = 0;
    m_Prepared = false;
    printer.GetPrintDialogData().GetPrintData().SetColour(m_Colour);
    // A PDF surface is measured in points, 72 to the inch: 210 mm becomes about 595.3.
    const double points = 72.0 / 25.4;
    cairo_surface_t* surface =
        cairo_pdf_surface_create(m_Path.c_str(), m_PaperMm.x * points, m_PaperMm.y * points);
    // cairo hands back an error surface rather than null, so the status has to be asked, and even
    // a failed surface must be destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return FcLib::PrintOutcome::Failed;
    }
    cairo_t* cairo = cairo_create(surface);
    // One drawing unit per printer pixel, as a printer context draws.
    cairo_scale(cairo, 72.0 / m_Dpi, 72.0 / m_Dpi);
    FcLib::PrintOutcome outcome = FcLib::PrintOutcome::Printed;
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cairo));
        // Fractions are dropped: 210 mm at 600 dpi gives 4960 pixels.
        const int width = static_cast<int>(m_PaperMm.x * m_Dpi / 25.4);
        const int height = static_cast<int>(m_PaperMm.y * m_Dpi / 25.4);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(m_Dpi, m_Dpi);
        printout.SetPageSizePixels(width, height);
        printout.SetPageSizeMM(m_PaperMm.x, m_PaperMm.y);
        printout.SetPaperRectPixels(wxRect(0, 0, width, height));
        printout.OnPreparePrinting();
        m_Prepared = true;
        printout.OnBeginPrinting();
        int minPage = 0, maxPage = 0, from = 0, to = 0;
        printout.GetPageInfo(&minPage, &maxPage, &from, &to);
        if (from >= 1 && printout.OnBeginDocument(from, to)) {
            for (int page = from; page <= to && printout.HasPage(page); ++page) {
                if (!printout.OnPrintPage(page)) {
                    outcome = FcLib::PrintOutcome::Cancelled;
                    break;
                }
                ++m_Pages;
                // Drawing the graphics context still buffers must reach cairo before the page is
                // closed, or it could land on the next one.
                dc.GetGraphicsContext()->Flush();
                cairo_show_page(cairo);
            }
            printout.OnEndDocument();
        }
        printout.OnEndPrinting();
        if (m_DuringJob)
            m_DuringJob(printout);
        // The dc ends with this block while the printout lives on.
        printout.SetDC(nullptr);
    }
    cairo_destroy(cairo);
    cairo_surface_finish(surface);
    // Finishing the surface writes out the rest of the file, so a write error may show only now;
    // it overrides even Cancelled.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
        outcome = FcLib::PrintOutcome::Failed;
    cairo_surface_destroy(surface);
    return outcome;
}

wxImage RenderFirstPage(const std::string& pdf, const std::string& prefix, int dpi) {
    return RenderPage(pdf, prefix, dpi, 1);
}

wxImage RenderPage(const std::string& pdf, const std::string& prefix, int dpi, int number) {
    const std::string which = std::to_string(number);
    // With -singlefile no page number is added to the name, so the output is exactly the prefix
    // plus .png, as loaded below.
    if (!OrvaneTest::RunTool({"pdftoppm", "-r", std::to_string(dpi), "-f", which, "-l", which, "-singlefile",
                              "-png", pdf, prefix})
             .Succeeded())
        return wxImage();
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxImage page;
    page.LoadFile(wxString::FromUTF8(prefix + ".png"), wxBITMAP_TYPE_PNG);
    return page;
}

} // namespace FcTest
