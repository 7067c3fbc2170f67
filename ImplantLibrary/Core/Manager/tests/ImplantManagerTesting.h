#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include <wx/event.h>

#include "ImplantDatabaseTesting.h"
#include "Manager/CImplantManager.h"
#include "Manager/ImplantObserver.h"
#include "SQLite/Database.h"
#include "SQLite/Query.h"
#include "ScopedTempDir.h"

namespace ImplantManagerTest {

using ImplantTest::Key;
using ImplantTest::LogRecords;
using ImplantTest::Model;
using ImplantTest::SystemModel;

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
// The last message of the notifications that carried one.
std::string LastMessage(const std::vector<Notification>& notifications);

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
    std::string Sql(const std::string& sql);
    // Skips the test without the sqlcipher program.
    bool HaveSqlcipher();

    OrvaneTest::ScopedTempDir m_Folder;
    std::string m_Library;
};

// What the manager shows while a catalogue waits for another program's write.
inline const char* const Waiting = "Waiting for another program's changes to the implant library...";

// Another program writing to the library: its write lock taken until Release.
class OtherWriter {
public:
    explicit OtherWriter(const std::string& path);
    ~OtherWriter() { Release(); }
    OtherWriter(const OtherWriter&) = delete;
    OtherWriter& operator=(const OtherWriter&) = delete;
    bool Holding() const { return m_Holding; }
    void Release();

private:
    Orvane::DataModule::SQLiteModule::Database m_Database;
    Orvane::DataModule::SQLiteModule::Query m_Query;
    bool m_Holding = false;
};

} // namespace ImplantManagerTest
