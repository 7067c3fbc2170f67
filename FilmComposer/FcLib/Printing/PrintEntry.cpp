#include "FcLib/Printing/PrintEntry.h"

#include <memory>

#include <tinyxml.h>
#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/print.h>

#include "Art/ArtProvider.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Document/FCArtProvider.h"
#include "FcLib/Document/ImageInformation.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Printing/Printouts.h"
#include "FcLib/Printing/TemplateFile.h"
#include "TraceLog/TraceLogFormatter.h"
#include "Win32/MessageBox.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace FcLib {

namespace Services {
Orvane::ServiceSlot<PrintJobRunner>& PrintJobRunners() {
    static Orvane::ServiceSlot<PrintJobRunner> slot;
    return slot;
}
} // namespace Services

namespace {

// The toolkit's printer after its print dialog.
PrintOutcome RunWithToolkit(wxPrinter& printer, wxPrintout& printout) {
    if (printer.Print(nullptr, &printout, true))
        return PrintOutcome::Printed;
    return wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? PrintOutcome::Cancelled : PrintOutcome::Failed;
}

PrintOutcome RunJob(wxPrinter& printer, wxPrintout& printout) {
    if (auto runner = Services::PrintJobRunners().Acquire())
        return runner->Run(printer, printout);
    return RunWithToolkit(printer, printout);
}

void TellFailure(PrintOutcome outcome) {
    if (outcome != PrintOutcome::Failed)
        return;
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("The print job failed");
    Platform::Win32::ShowMessageBox("The pages could not be printed.", "Print");
}

// The film composer's art looked up first, then the suite's, then whatever was there before, for as
// long as it lives.
class JobArt {
public:
    JobArt() : m_Suite(new VantelGUIFramework::Managers::ArtProvider), m_Film(new FCArtProvider) {
        wxArtProvider::Push(m_Suite);
        wxArtProvider::Push(m_Film);
    }
    ~JobArt() {
        wxArtProvider::Delete(m_Film);
        wxArtProvider::Delete(m_Suite);
    }
    JobArt(const JobArt&) = delete;
    JobArt& operator=(const JobArt&) = delete;

private:
    wxArtProvider* m_Suite;
    wxArtProvider* m_Film;
};

} // namespace

void PrintLayouts(const std::vector<ImageEntry>& images, const std::vector<PageLayout>& layouts) {
    DataObjectPool::InitDisplayConventionsFromRegistry();
    const JobArt art;
    DataObjectPool pool(images);
    wxPrinter printer;
    PrintOutcome outcome = PrintOutcome::Failed;
    {
        AdvPrintout printout(&layouts, &pool, &printer);
        outcome = RunJob(printer, printout);
    }
    TellFailure(outcome);
}

PrintOutcome PrintTemplateFile(const wxFileName& file, DataObjectPool* pool) {
    // A template that is not there is not made: reading prints nothing and leaves the folder as it was.
    Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument document;
    if (!ReadTemplateFile(std::string(file.GetFullPath().utf8_str()), document))
        return PrintOutcome::Failed;
    return PrintTemplate(document, pool);
}

PrintOutcome PrintTemplate(const TiXmlDocument& document, DataObjectPool* pool) {
    DataObjectPool::InitDisplayConventionsFromRegistry();
    auto root = std::make_unique<ParameterRoot>(&document, pool);
    // The text frames were filled from the pool's first image while the pages were read, before the
    // image frames had their images and zoom: a frame's footer would print the zoom of another image.
    FillTextFramesFromImages(*root);
    Dummy observer;
    auto tree = std::make_unique<CtrlRoot>(root.get(), &observer, nullptr);
    wxPrinter printer;
    PrintOutcome outcome = PrintOutcome::Failed;
    {
        PPP printout(tree.get(), &printer);
        outcome = RunJob(printer, printout);
    }
    tree.reset();
    root.reset();
    TellFailure(outcome);
    return outcome;
}

} // namespace FcLib
