#include "FcLib/Printing/Printouts.h"

#include <exception>
#include <string>

#include <gtk/gtk.h>
#include <wx/gtk/print.h>

#include "FcLib/Controls/CtrlPage.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Printing/ChosenPrintFile.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

BasePrintout::BasePrintout(wxPrinter* printer) : wxPrintout("Printout"), m_Printer(printer) {}

BasePrintout::~BasePrintout() = default;

bool BasePrintout::HasPage(int page) {
    CtrlRoot* root = GetCtrlRoot();
    return root != nullptr && page >= 1 && root->GetChildCount() >= static_cast<size_t>(page);
}

void BasePrintout::GetPageInfo(int* minPage, int* maxPage, int* selectedFrom, int* selectedTo) {
    CtrlRoot* root = GetCtrlRoot();
    const int count = root != nullptr ? static_cast<int>(root->GetChildCount()) : 0;
    *minPage = 1;
    *maxPage = count;
    *selectedFrom = 1;
    *selectedTo = count;
}

namespace {

// The local file the job's settings print into (the toolkit's file printer); empty for a printer.
std::string OutputFile(GtkPrintOperation* job) {
    GtkPrintSettings* settings = gtk_print_operation_get_print_settings(job);
    const char* uri = settings != nullptr ? gtk_print_settings_get(settings, GTK_PRINT_SETTINGS_OUTPUT_URI) : nullptr;
    if (uri == nullptr)
        return std::string();
    gchar* path = g_filename_from_uri(uri, nullptr, nullptr);
    const std::string file = path != nullptr ? path : "";
    g_free(path);
    return file;
}

// Asked once the job has begun: the whole tree's page count, of which the dialog's range chooses.
gboolean KeepEveryPage(GtkPrintOperation* operation, GtkPrintContext*, gpointer pages) {
    gtk_print_operation_set_n_pages(operation, GPOINTER_TO_INT(pages));
    return TRUE;
}

} // namespace

void BasePrintout::OnBeginPrinting() {
    wxPrintout::OnBeginPrinting();
    GtkPrintOperation* job = nullptr;
    if (m_Printer != nullptr) {
        auto* native =
            dynamic_cast<wxGtkPrintNativeData*>(m_Printer->GetPrintDialogData().GetPrintData().GetNativeData());
        job = native != nullptr ? native->GetPrintJob() : nullptr;
    }
    // The dialog has been answered and nothing is written yet: the file goes aside before the toolkit
    // writes over it at the job's end; one that cannot go aside is not written over, the job ends here.
    if (job != nullptr && m_ChosenFile != nullptr && !IsPreview() && !m_ChosenFile->Keep(OutputFile(job))) {
        gtk_print_operation_cancel(job);
        return;
    }
    // The toolkit's printer tells its print job the number of pages in the range the dialog chose as
    // the job's page count, while the job numbers the range's pages within the whole document: page 2
    // of two, the count then 1, lay past the end and nothing was printed. The job learns the whole
    // count again once the toolkit has told it its own.
    CtrlRoot* root = GetCtrlRoot();
    if (root == nullptr || root->GetChildCount() == 0 || job == nullptr || IsPreview())
        return;
    g_signal_connect(job, "paginate", G_CALLBACK(KeepEveryPage),
                     GINT_TO_POINTER(static_cast<int>(root->GetChildCount())));
}

bool BasePrintout::OnPrintPage(int page) {
    CtrlRoot* root = GetCtrlRoot();
    wxDC* dc = GetDC();
    if (!HasPage(page) || dc == nullptr)
        return true;
    CtrlPage* control = root->GetChild(static_cast<size_t>(page - 1));
    // The printer's resolution as the framework gave it (the printer context's own).
    int ppiX = 0, ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    if (ppiX <= 0 || ppiY <= 0) {
        const wxSize ppi = dc->GetPPI();
        ppiX = ppi.x;
        ppiY = ppi.y;
    }
    const double keptX = control->GetScaleX(), keptY = control->GetScaleY();
    control->SetScale(ppiX / 25.4, ppiY / 25.4);
    m_LastColour = m_Printer == nullptr || m_Printer->GetPrintDialogData().GetPrintData().GetColour();
    // Nothing thrown while drawing may reach the framework's page loop, which would end the program.
    try {
        PrintProcessor processor(dc, ppiX, wxPoint(0, 0), &m_ImageCache, m_LastColour);
        control->Dispatch(processor);
    } catch (const std::exception& failure) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "Print page %d could not be drawn whole: %s", page, failure.what());
    } catch (const std::string& failure) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "Print page %d could not be drawn whole: %s", page, failure.c_str());
    } catch (...) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "Print page %d could not be drawn whole", page);
    }
    control->SetScale(keptX, keptY);
    return true;
}

AdvPrintout::AdvPrintout(const std::vector<PageLayout>* layouts, DataObjectPool* pool, wxPrinter* printer)
    : BasePrintout(printer), m_Layouts(layouts), m_Pool(pool) {}

AdvPrintout::~AdvPrintout() {
    delete m_CtrlRoot;
    m_CtrlRoot = nullptr;
    m_ParameterRoot.reset();
}

void AdvPrintout::OnPreparePrinting() {
    int widthPixels = 0, heightPixels = 0, ppiX = 0, ppiY = 0;
    GetPageSizePixels(&widthPixels, &heightPixels);
    GetPPIPrinter(&ppiX, &ppiY);
    if (ppiX <= 0 || ppiY <= 0)
        return;
    const wxSize size(static_cast<int>(widthPixels * 25.4 / ppiX), static_cast<int>(heightPixels * 25.4 / ppiY));
    delete m_CtrlRoot;
    m_CtrlRoot = nullptr;
    m_ParameterRoot = m_Layouts != nullptr ? BuildParameterRoot(size, *m_Layouts, m_Pool) : nullptr;
    if (m_ParameterRoot != nullptr)
        m_CtrlRoot = new CtrlRoot(m_ParameterRoot.get(), &m_Observer, nullptr);
}

} // namespace FcLib
