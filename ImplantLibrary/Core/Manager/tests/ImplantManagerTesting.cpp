/*
 * Gives the manager tests their surroundings: a running wx base, a settings store and library
 * folder inside a temporary directory, an observer that records events, and a second connection
 * that holds the database's write lock. Notifications travel from OnNotify, on the sender's
 * thread, through the observer's event queue to Record, on whichever thread calls Handle. The
 * settings have to be written before a manager is constructed, as it reads them then.
 */
#include "ImplantManagerTesting.h"

#include <cstdlib>
#include <filesystem>

#include "ExternalTool.h"
#include "Manager/ImplantLibraryEvents.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "Settings/Settings.h"

#include <wx/init.h>

namespace ImplantManagerTest {

namespace {

// The toolkit's base, for the log's threads and the event queues, for the whole test program.
class ToolkitBase : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(wxInitialize()); }
    void TearDown() override { wxUninitialize(); }
};

// Registered by a static initialiser, before the tests run. GoogleTest takes ownership of the
// environment and deletes it.
[[maybe_unused]] ::testing::Environment* const g_Toolkit = ::testing::AddGlobalTestEnvironment(new ToolkitBase);

} // namespace

PostingObserver::PostingObserver() {
    for (const wxEventType type : {wxEVT_IMPLANT_PROGRESS, wxEVT_IMPLANT_WORK_STARTED, wxEVT_IMPLANT_WORK_FINISHED,
                                   wxEVT_IMPLANT_UPDATES_AVAILABLE}) {
        // The event types are values known at run time, so the tag supplies the event class that
        // Bind needs to check the handler.
        Bind(wxEventTypeTag<wxThreadEvent>(type), &PostingObserver::Record, this);
    }
}

void PostingObserver::OnNotify(wxThreadEvent& event) {
    {
        // Counted before the event is queued: Handle compares the two counts, and an event queued
        // first could be handled while still uncounted.
        const std::lock_guard<std::mutex> guard(m_Lock);
        notifiedOn.push_back(std::this_thread::get_id());
    }
    // The queue takes ownership of the clone; the sender's event may be gone by the time it is
    // handled.
    wxQueueEvent(this, event.Clone());
}

void PostingObserver::Record(wxThreadEvent& event) {
    const wxEventType type = event.GetEventType();
    Notification notification;
    notification.kind = type == wxEVT_IMPLANT_PROGRESS         ? "progress"
                        : type == wxEVT_IMPLANT_WORK_STARTED   ? "started"
                        : type == wxEVT_IMPLANT_WORK_FINISHED  ? "finished"
                        : type == wxEVT_IMPLANT_UPDATES_AVAILABLE ? "updates"
                                                                  : "other";
    notification.percent = event.GetInt();
    notification.message = event.GetString().utf8_string();
    notification.thread = std::this_thread::get_id();
    const std::lock_guard<std::mutex> guard(m_Lock);
    m_Handled.push_back(notification);
}

// Returns everything recorded since the observer was made, not just what is new. It loops while a
// notification is counted but not yet handled, including the moment before its event reaches the
// queue.
std::vector<Notification> PostingObserver::Handle() {
    // One event a call; a call without a queued event is the toolkit's error.
    for (;;) {
        {
            const std::lock_guard<std::mutex> guard(m_Lock);
            if (m_Handled.size() == notifiedOn.size()) {
                return m_Handled;
            }
        }
        // Outside the lock, because Record takes the same non-recursive mutex on this thread.
        ProcessPendingEvents();
    }
}

// An empty message leaves the space after the percent, as in "finished 0 ".
std::vector<std::string> Describe(const std::vector<Notification>& notifications) {
    std::vector<std::string> described;
    for (const Notification& notification : notifications) {
        described.push_back(notification.kind + " " + std::to_string(notification.percent) + " " +
                            notification.message);
    }
    return described;
}

std::string LastMessage(const std::vector<Notification>& notifications) {
    std::string last;
    for (const Notification& notification : notifications)
        if (!notification.message.empty())
            last = notification.message;
    return last;
}

void ManagerTest::SetUp() {
    // Must come before the first SetMachineValue, which writes to the store.
    setenv("ORVANE_REGISTRY_MACHINE_DIR", m_Folder.File("registry-machine").c_str(), 1);
    SetMachineValue(Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey, Key);
}

void ManagerTest::TearDown() {
    unsetenv("ORVANE_REGISTRY_MACHINE_DIR");
}

void ManagerTest::SetMachineValue(const std::string& key, const std::string& value) {
    Vantel::Settings store("Classes/VANTEL", "com.bellmoor", true, Vantel::Settings::RegistryFormat);
    store.SetValue(key, value);
    // Ends only this helper when it fails; the calling test is marked failed but goes on.
    ASSERT_TRUE(store.Sync());
}

std::string ManagerTest::PrepareLibraryFolder() {
    const std::string root = m_Folder.File("root");
    m_Library = root + "/Implant Library";
    std::filesystem::create_directories(m_Library);
    SetAppDataPath(root);
    return m_Library;
}

bool ManagerTest::HaveSqlcipher() {
    return OrvaneTest::HaveTool("sqlcipher");
}

std::string ManagerTest::Sql(const std::string& sql) {
    // Opens the file with the fixed Key, whatever key the test has put in the settings.
    return ImplantTest::Sqlcipher(m_Library + "/implantLibrary.db", Key, sql);
}

OtherWriter::OtherWriter(const std::string& path) : m_Database(path, Key, nullptr), m_Query(m_Database) {
    // IMMEDIATE takes the write lock now instead of at the first write. If it cannot be had,
    // Holding answers false.
    m_Holding = m_Query.execute("BEGIN IMMEDIATE;");
}

void OtherWriter::Release() {
    // A second call does nothing, so the destructor may follow an explicit Release.
    if (m_Holding)
        m_Query.execute("COMMIT;");
    m_Holding = false;
}

} // namespace ImplantManagerTest
