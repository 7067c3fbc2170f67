#pragma once

#include "Browser/BrowserRecords.h"

#include <atomic>
#include <string>
#include <thread>

class wxEvtHandler;
class wxString;

namespace Glimmer {

// The repository scan on a thread of its own, so that the window stays responsive and shows the
// progress: the thread runs the scan (FolderParser), posts its status messages through the message
// dispatcher's queued path and ends by queueing one ParsingEvent on the frame, with the result code and
// copies of the records (none when the scan failed). The object owns its thread: Cancel asks the scan
// to stop before the next volume folder (the code is then 0), and Join, or the destructor, waits for the
// thread's end, after which nothing more reaches the frame.
//
// The GUI thread makes, runs, cancels and joins it; the frame it reports to must outlive the join.
class ParsingThread {
public:
    // For the frame (null: the scan runs and posts its messages, but no result is queued) and the two
    // folders.
    ParsingThread(wxEvtHandler* frame, const wxString& dataFolder, const wxString& documentsFolder);
    // Cancels and joins.
    ~ParsingThread();
    ParsingThread(const ParsingThread&) = delete;
    ParsingThread& operator=(const ParsingThread&) = delete;

    // Starts the thread once; false when the system cannot make one (nothing is then posted).
    bool Run();
    void Cancel();
    bool IsCancelled() const { return m_Cancel.load(); }
    // Waits for the thread's end; nothing when it was never started or has been joined.
    void Join();

    // A category-1 message, as the scanner posts it. Any thread.
    static void SendStatus(const char* text, double progress);

private:
    void Entry();
    bool Parse();
    void OnExit();

    wxEvtHandler* m_Frame;
    std::string m_DataFolder;
    std::string m_DocumentsFolder;
    ReportRecords m_Reports;
    VolumeRecords m_Volumes;
    int m_Status = -1;
    std::atomic<bool> m_Cancel{false};
    std::thread m_Thread;
};

} // namespace Glimmer
