#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/log.h>

#include "Manager/CImplantManager.h"
#include "Manager/ImplantObserver.h"
#include "ScopedTempDir.h"

namespace ImplantManagerTest {

// The key of the tests' databases, a machine-wide setting; it holds quotes and SQL, and no test prints it.
extern const char* const Key;

// Every record the toolkit's log receives while it lives, whatever its level; records of other threads
// arrive when Flush runs on the main thread.
class LogRecords : public wxLog {
public:
    LogRecords();
    ~LogRecords() override;
    // The records so far, one a line.
    std::string Text();

protected:
    void DoLogRecord(wxLogLevel level, const wxString& text, const wxLogRecordInfo& info) override;

private:
    wxLog* m_Previous;
    std::mutex m_Lock;
    std::string m_Text;
};

// One notification as an observer saw it: its kind, percent, message and the thread it was handled on.
struct Notification {
    std::string kind;
    int percent = 0;
    std::string message;
    std::thread::id thread;
};

// An observer as the windows make them: OnNotify queues a copy of the event on the observer's own
// handler, whose handlers record it on the thread that processes the handler's queue.
class PostingObserver : public wxEvtHandler, public ImplantLibrary::ImplantObserver {
public:
    PostingObserver();
    void OnNotify(wxThreadEvent& event) override;
    // Handles the queued events on the calling thread; the notifications handled so far.
    std::vector<Notification> Handle();
    // The threads OnNotify ran on, one per queued event.
    std::vector<std::thread::id> notifiedOn;

private:
    void Record(wxThreadEvent& event);
    std::mutex m_Lock;
    std::vector<Notification> m_Handled;
};

// "kind percent message" of each notification, for comparing sequences.
std::vector<std::string> Describe(const std::vector<Notification>& notifications);

// A test with a machine-wide store and a folder of its own: the store holds the database key and,
// when a test sets it, the configuration root "AppDataPath".
class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void SetMachineValue(const std::string& key, const std::string& value);
    void SetAppDataPath(const std::string& path) { SetMachineValue("AppDataPath", path); }
    // The AppDataPath a folder of the test's, whose library folder already exists; its path.
    std::string PrepareLibraryFolder();
    // The sqlcipher program's rows on the library's database ("|" between columns).
    std::string Sql(const std::string& sql, const std::string& key = Key);
    // Skips the test without the sqlcipher program.
    bool HaveSqlcipher();

    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_Library;
};

} // namespace ImplantManagerTest
