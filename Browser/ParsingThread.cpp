/*
 * Runs the folder scan on a worker thread and hands its outcome to the frame as one queued event.
 * Entry parses, settles the status and then posts the event. While it runs, the worker alone
 * touches the records and the status; the GUI thread reaches it through the atomic cancel flag.
 */
#include "Browser/ParsingThread.h"

#include "Browser/FolderParser.h"
#include "Browser/ParsingEvent.h"

#include <system_error>

#include <wx/log.h>
#include <wx/string.h>

namespace Glimmer {

ParsingThread::ParsingThread(wxEvtHandler* frame, const wxString& dataFolder, const wxString& documentsFolder)
    : m_Frame(frame), m_DataFolder(dataFolder.utf8_str()), m_DocumentsFolder(documentsFolder.utf8_str()) {}

ParsingThread::~ParsingThread() {
    // Cancelling first keeps the wait short, and the join is required: destroying a std::thread
    // that is still joinable terminates the program.
    Cancel();
    Join();
}

bool ParsingThread::Run() {
    if (m_Thread.joinable())
        return false;
    try {
        m_Thread = std::thread([this] { Entry(); });
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void ParsingThread::Cancel() {
    m_Cancel = true;
}

void ParsingThread::Join() {
    if (m_Thread.joinable())
        m_Thread.join();
}

void ParsingThread::SendStatus(const char* text, double progress) {
    FolderParser::SendStatus(text, progress);
}

void ParsingThread::Entry() {
    // The toolkit's messages of this thread (a folder that cannot be read) are not shown either.
    const wxLogNull quiet;
    const bool parsed = Parse();
    // A cancel wins over the parse result: a scan that finished just as the flag was set reports
    // 0, not 1.
    m_Status = m_Cancel.load() ? ParsingEvent::Cancelled : parsed ? ParsingEvent::Succeeded : ParsingEvent::Failed;
    OnExit();
}

bool ParsingThread::Parse() {
    SendStatus("Parsing Data and Documents repositories", 0.01);
    FolderParser parser(m_DataFolder, m_DocumentsFolder, &m_Cancel);
    const bool parsed = parser.Parse();
    if (parsed) {
        m_Volumes = parser.GetVolumes();
        m_Reports = parser.GetReports();
    }
    return parsed;
}

void ParsingThread::OnExit() {
    SendStatus("Parsing End", 1.0);
    ParsingEvent event(0, EVT_PARSING_FINISHED);
    event.SetCode(m_Status);
    event.SetReports(m_Reports);
    event.SetVolumes(m_Volumes);
    m_Reports.clear();
    m_Volumes.clear();
    // The queue takes ownership of the heap copy; the local event dies with this function.
    if (m_Frame != nullptr)
        m_Frame->QueueEvent(event.Clone());
}

} // namespace Glimmer
