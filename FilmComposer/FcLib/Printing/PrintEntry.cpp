#include "FcLib/Printing/PrintEntry.h"

#include <memory>
#include <string>
#include <vector>

#include <glib.h>
#include <tinyxml.h>
#include <wx/artprov.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/print.h>

#include "Art/ArtProvider.h"
#include "Core/Application/AppManager.h"
#include "FcLib/Controls/CtrlRoot.h"
#include "FcLib/Document/FCArtProvider.h"
#include "FcLib/Document/ImageInformation.h"
#include "FcLib/Document/ParamRoot.h"
#include "FcLib/Printing/ChosenPrintFile.h"
#include "FcLib/Printing/Printouts.h"
#include "FcLib/Printing/TemplateFile.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "TraceLog/TraceLogFormatter.h"
#include "Win32/FileReplace.h"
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

// Why the toolkit's printer says a job failed, which it tells its log alone ("Error while printing: No
// space left on device"); every record passed on to the log target before it. Nothing is shown by its
// going: a chain of the toolkit's would flush the target before it, whose box of the errors would come
// over the job's own.
class ToolkitErrors : public wxLog {
public:
    // Heard even where the program has the toolkit's logging off (then passed on to nobody).
    ToolkitErrors() : m_Logging(wxLog::EnableLogging(true)), m_Before(wxLog::SetActiveTarget(this)) {}
    ~ToolkitErrors() override {
        wxLog::SetActiveTarget(m_Before);
        wxLog::EnableLogging(m_Logging);
    }
    ToolkitErrors(const ToolkitErrors&) = delete;
    ToolkitErrors& operator=(const ToolkitErrors&) = delete;
    // Each without the printer's heading.
    const std::vector<wxString>& Words() const { return m_Words; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override {
        // Another thread's errors, handed on meanwhile, are none of the job's.
        wxString words;
        if (level <= wxLOG_Error && message.StartsWith(wxGetTranslation("Error while printing: "), &words))
            m_Words.push_back(words);
        if (m_Logging && m_Before != nullptr)
            m_Before->LogRecord(level, message, info);
    }

private:
    bool m_Logging;
    wxLog* m_Before;
    std::vector<wxString> m_Words;
};

bool HasNoRoom(const std::string& folder) {
    uint64_t available = 1;
    return !folder.empty() && FileUtilsUTF8::AvailableSpace(folder, available) && available == 0;
}

// Why the toolkit's job failed: its words, after the folder the job writes through that has no room
// left (its temporary folder, where it spools the pages, then the chosen file's), and what became of
// the chosen file.
std::string DescribeFailure(const std::vector<wxString>& words, const ChosenPrintFile& chosen) {
    wxString why;
    for (const wxString& said : words)
        why += (why.empty() ? "" : "; ") + said;
    // A job refused before the toolkit wrote: the system's words of why its file could not go aside.
    if (why.empty())
        why = wxString::FromUTF8(chosen.RefusalReason());
    const std::string spool = g_get_tmp_dir();
    const std::string folder = chosen.Path().empty() ? std::string() : Platform::Win32::FolderOf(chosen.Path());
    for (const std::string& full : {spool, folder})
        if (HasNoRoom(full)) {
            why = wxString::FromUTF8(full) + (why.empty() ? "" : ": " + why);
            break;
        }
    if (!chosen.Refusal().empty())
        why += "\n" + wxString::FromUTF8(chosen.Refusal());
    if (chosen.Existed())
        why += (why.empty() ? "" : "\n") +
               wxString::Format(wxGetTranslation("%s is left as it was."), wxString::FromUTF8(chosen.Path()));
    return std::string(why.utf8_str());
}

// The toolkit's printer after its print dialog: the file it prints into kept as it was unless the job
// printed, and why a failed job failed.
PrintOutcome RunWithToolkit(wxPrinter& printer, wxPrintout& printout, std::string& why) {
    ChosenPrintFile chosen;
    auto* ours = dynamic_cast<BasePrintout*>(&printout);
    if (ours != nullptr)
        ours->SetChosenFile(&chosen);
    PrintOutcome outcome = PrintOutcome::Printed;
    {
        const ToolkitErrors errors;
        if (!printer.Print(nullptr, &printout, true))
            outcome = wxPrinter::GetLastError() == wxPRINTER_CANCELLED ? PrintOutcome::Cancelled : PrintOutcome::Failed;
        // A job ended as it began, its file not to be written over, failed: it is no cancel of the user's.
        if (!chosen.Refusal().empty())
            outcome = PrintOutcome::Failed;
        if (ours != nullptr)
            ours->SetChosenFile(nullptr);
        chosen.Finish(outcome == PrintOutcome::Printed);
        if (outcome == PrintOutcome::Failed)
            why = DescribeFailure(errors.Words(), chosen);
    }
    // What jobs killed before kept aside of the user's files in that folder: put back, or where it is.
    std::string kept;
    for (const std::string& notice : chosen.TakeNotices())
        kept += (kept.empty() ? "" : "\n") + notice;
    if (!kept.empty())
        Platform::Win32::ShowMessageBox(kept, "Print");
    return outcome;
}

PrintOutcome RunJob(wxPrinter& printer, wxPrintout& printout, std::string& why) {
    if (auto runner = Services::PrintJobRunners().Acquire())
        return runner->Run(printer, printout);
    return RunWithToolkit(printer, printout, why);
}

void TellFailure(PrintOutcome outcome, const std::string& why) {
    if (outcome != PrintOutcome::Failed)
        return;
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("The print job failed%s%s",
                                                                                       why.empty() ? "" : ": ",
                                                                                       why.c_str());
    // The viewer's log too, where its in-process print's failures are looked for.
    VeloCore::AppManager::GetInstance().Log(1, "The print job failed%s%s", why.empty() ? "" : ": ", why.c_str());
    Platform::Win32::ShowMessageBox("The pages could not be printed." + (why.empty() ? std::string() : "\n" + why),
                                    "Print");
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
    std::string why;
    {
        AdvPrintout printout(&layouts, &pool, &printer);
        outcome = RunJob(printer, printout, why);
    }
    TellFailure(outcome, why);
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
    std::string why;
    {
        PPP printout(tree.get(), &printer);
        outcome = RunJob(printer, printout, why);
    }
    tree.reset();
    root.reset();
    TellFailure(outcome, why);
    return outcome;
}

} // namespace FcLib
