#include "App/Notifier/VeloMessageDispatcher.h"

#include "VolumeLoading/VolumeMessageChannel.h"

#include <mutex>
#include <utility>
#include <vector>

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/intl.h>
#include <wx/timer.h>

namespace {

std::unique_ptr<VeloMessageDispatcher>& Instance() {
    static std::unique_ptr<VeloMessageDispatcher> instance;
    return instance;
}

// Made once, whichever thread posts first: the language makes the creation of a function-local static
// safe against two threads.
VeloMessageDispatcherEvtHandler& QueueHandler() {
    static VeloMessageDispatcherEvtHandler handler;
    return handler;
}

// A queued message is being delivered (GUI thread).
bool g_DeliveringQueued = false;

// The delivery time as "%c.%l" formats it. The locale's date and time part is made once a second and the
// milliseconds each time: a volume's read has its status delivered scores of times a second, on the
// GUI thread that draws the read's progress, and the date's formatting was the most of each delivery.
std::string DeliveryStamp() {
    thread_local wxLongLong second = -1;
    thread_local wxString dateAndTime;
    const wxDateTime now = wxDateTime::UNow();
    const wxLongLong milliseconds = now.GetValue();
    wxLongLong within = milliseconds % 1000;
    if (within < 0)
        within += 1000;
    const wxLongLong start = milliseconds - within;
    if (start != second) {
        second = start;
        dateAndTime = wxDateTime(start).Format("%c");
    }
    return (dateAndTime + wxString::Format(".%03d", static_cast<int>(within.GetLo()))).utf8_string();
}

VeloMessage Translated(const VeloMessage& message) {
    const wxString text = wxGetTranslation(wxString::FromUTF8(message.GetText()));
    return VeloMessage(message.GetCategory(), text.utf8_string(), message.GetProgress());
}

// The loader's status messages on their way to the GUI thread. A status queued waits there until the
// GUI thread takes it, and a newer one posted meanwhile takes its place. Once the GUI thread took one, it
// rests from them for LoaderStatusRest: a status posted then is only kept (the latest one), and queued
// when the rest is over. Made once, whichever thread posts first.
struct LoaderStatuses {
    std::mutex mutex;
    // The status queued and not yet taken, while nothing else of the loader's was queued after it.
    std::shared_ptr<VeloMessage> queued;
    // The GUI thread rests; `kept` is the latest status posted since the rest began.
    bool resting = false;
    std::shared_ptr<VeloMessage> kept;
};

LoaderStatuses& LoaderStatus() {
    static LoaderStatuses statuses;
    return statuses;
}

// The queued event of a loader status, which carries not the message but its place: a newer status
// posted before the GUI thread took it replaces what it delivers.
class LoaderStatusEvent : public VeloMessageDispatcherEvent {
public:
    explicit LoaderStatusEvent(std::shared_ptr<VeloMessage> message)
        : VeloMessageDispatcherEvent(VeloMessage(), true), m_Message(std::move(message)) {}
    wxEvent* Clone() const override { return new LoaderStatusEvent(*this); }

    // The latest status, on the GUI thread; a rest begins, unless one runs.
    VeloMessage Take() const;

private:
    std::shared_ptr<VeloMessage> m_Message;
};

// The rest is over: the status kept during it is queued, and its delivery begins the next rest.
void EndRest() {
    LoaderStatuses& statuses = LoaderStatus();
    std::lock_guard<std::mutex> lock(statuses.mutex);
    statuses.resting = false;
    if (statuses.kept == nullptr)
        return;
    statuses.queued = std::move(statuses.kept);
    statuses.kept.reset();
    QueueHandler().QueueEvent(new LoaderStatusEvent(statuses.queued));
}

// The timer of the GUI thread's rests, made at the first one (GUI thread).
class StatusRest {
public:
    // False when no timer can run: no toolkit application.
    bool Start() {
        if (m_Timer == nullptr) {
            if (wxTheApp == nullptr)
                return false;
            m_Timer = std::make_unique<wxTimer>();
            m_Timer->Bind(wxEVT_TIMER, [](wxTimerEvent&) { EndRest(); });
        }
        return m_Timer->StartOnce(static_cast<int>(VeloMessageDispatcher::LoaderStatusRest.count()));
    }

private:
    std::unique_ptr<wxTimer> m_Timer;
};

// The rests of the dispatcher that exists, if any (GUI thread).
StatusRest* g_Rest = nullptr;

VeloMessage LoaderStatusEvent::Take() const {
    LoaderStatuses& statuses = LoaderStatus();
    VeloMessage message;
    bool rest = false;
    {
        std::lock_guard<std::mutex> lock(statuses.mutex);
        if (statuses.queued == m_Message)
            statuses.queued.reset();
        message = *m_Message;
        rest = !statuses.resting;
    }
    // The timer runs on this thread: it cannot end the rest before the rest has begun.
    if (rest && g_Rest != nullptr && g_Rest->Start()) {
        std::lock_guard<std::mutex> lock(statuses.mutex);
        statuses.resting = true;
    }
    return message;
}

// A status sent on the GUI thread is newer than the loader's status kept for the rest's end, which then
// never comes.
void DropKeptLoaderStatus() {
    LoaderStatuses& statuses = LoaderStatus();
    std::lock_guard<std::mutex> lock(statuses.mutex);
    statuses.kept.reset();
}

} // namespace

// The volume loader's messages, whose texts are the untranslated originals.
class VeloMessageDispatcher::LoaderChannel : public VolumeMessageChannel {
public:
    explicit LoaderChannel(VeloMessageDispatcher& dispatcher) : m_Dispatcher(dispatcher) { g_Rest = &m_Rest; }
    ~LoaderChannel() override {
        g_Rest = nullptr;
        LoaderStatuses& statuses = LoaderStatus();
        std::lock_guard<std::mutex> lock(statuses.mutex);
        statuses.resting = false;
        statuses.kept.reset();
    }

    // The reader reports each file and each frame, far faster than the GUI thread delivers them, or than
    // anyone reads them: a status that comes while the loader's last one still waits takes its place, so
    // that the queue holds one of them at most and what is posted after the read (its end) is not held up
    // behind hundreds of stale ones; and one that comes while the GUI thread rests from them is kept
    // without waking it (a wake-up at each status held up the GUI thread and the posting thread alike,
    // while the read needs every core). Other messages are queued as they come, in their order, after a
    // status kept before them.
    void Post(const VeloMessage& message) override {
        if (wxTheApp == nullptr)
            return;
        LoaderStatuses& statuses = LoaderStatus();
        // Held while queueing, so that two posting threads queue in the order they took it.
        std::lock_guard<std::mutex> lock(statuses.mutex);
        if (message.GetCategory() != VeloMessage::StatusCategory) {
            statuses.queued.reset();
            if (statuses.kept != nullptr)
                QueueHandler().QueueEvent(new LoaderStatusEvent(std::move(statuses.kept)));
            statuses.kept.reset();
            VeloMessageDispatcher::PostForTranslation(message);
        } else if (statuses.queued != nullptr) {
            *statuses.queued = message;
        } else if (statuses.resting) {
            if (statuses.kept != nullptr)
                *statuses.kept = message;
            else
                statuses.kept = std::make_shared<VeloMessage>(message);
        } else {
            statuses.queued = std::make_shared<VeloMessage>(message);
            QueueHandler().QueueEvent(new LoaderStatusEvent(statuses.queued));
        }
    }
    void Dispatch(VeloMessage& message) override {
        VeloMessage translated = Translated(message);
        m_Dispatcher.Dispatch(translated);
        message.SetTimestamp(translated.GetTimestamp());
    }

private:
    VeloMessageDispatcher& m_Dispatcher;
    StatusRest m_Rest;
};

VeloMessageDispatcher& VeloMessageDispatcher::GetInstance() {
    std::unique_ptr<VeloMessageDispatcher>& instance = Instance();
    if (!instance)
        instance.reset(new VeloMessageDispatcher());
    return *instance;
}

void VeloMessageDispatcher::DestroyInstance() {
    Instance().reset();
}

bool VeloMessageDispatcher::HasInstance() {
    return Instance() != nullptr;
}

VeloMessageDispatcher::VeloMessageDispatcher() : m_LoaderChannel(std::make_unique<LoaderChannel>(*this)) {
    m_LoaderInstallation = VolumeMessageChannel::Install(m_LoaderChannel.get());
}

VeloMessageDispatcher::~VeloMessageDispatcher() {
    m_LoaderInstallation.Release();
}

bool VeloMessageDispatcher::RegisterHandler(VeloMessageHandler* handler, const int& categories) {
    if (handler == nullptr)
        return false;
    for (const int bit : {2, 8, 1, 4, 16})
        if ((categories & 0xff & bit) != 0)
            m_Registry.emplace(handler, bit);
    return true;
}

bool VeloMessageDispatcher::UnregisterHandler(VeloMessageHandler* handler) {
    if (handler != nullptr)
        m_Registry.erase(handler);
    return true;
}

bool VeloMessageDispatcher::IsRegistered(VeloMessageHandler* handler, int category) const {
    const auto range = m_Registry.equal_range(handler);
    for (auto entry = range.first; entry != range.second; ++entry)
        if (entry->second == category)
            return true;
    return false;
}

void VeloMessageDispatcher::Dispatch(VeloMessage& message) {
    const int category = message.GetCategory();
    if (category == 0)
        return;
    message.SetTimestamp(DeliveryStamp());
    if (category == VeloMessage::StatusCategory && !g_DeliveringQueued)
        DropKeptLoaderStatus();
    // Delivered over a copy of the entries, each checked against the registry as it is now: a handler
    // may unregister (and go) or register from inside its OnMessage.
    std::vector<VeloMessageHandler*> receivers;
    for (const auto& entry : m_Registry)
        if (entry.second == category)
            receivers.push_back(entry.first);
    for (VeloMessageHandler* handler : receivers)
        if (IsRegistered(handler, category))
            handler->OnMessage(message);
}

void VeloMessageDispatcher::PostMessage(const VeloMessage& message) {
    Queue(message, false);
}

void VeloMessageDispatcher::PostForTranslation(const VeloMessage& message) {
    Queue(message, true);
}

bool VeloMessageDispatcher::IsDeliveringQueued() {
    return g_DeliveringQueued;
}

void VeloMessageDispatcher::Queue(const VeloMessage& message, bool translate) {
    if (wxTheApp == nullptr)
        return;
    // The toolkit's queue takes the event under its own lock and wakes the GUI thread.
    QueueHandler().QueueEvent(new VeloMessageDispatcherEvent(message, translate));
}

VeloMessageDispatcherEvent::VeloMessageDispatcherEvent(const VeloMessage& message, bool translate)
    : wxEvent(0, wxEVT_NULL), m_Message(message), m_Translate(translate) {}

wxEvent* VeloMessageDispatcherEvent::Clone() const {
    return new VeloMessageDispatcherEvent(*this);
}

bool VeloMessageDispatcherEvtHandler::ProcessEvent(wxEvent& event) {
    auto* queued = dynamic_cast<VeloMessageDispatcherEvent*>(&event);
    if (queued == nullptr)
        return false;
    const auto* status = dynamic_cast<const LoaderStatusEvent*>(queued);
    const VeloMessage original = status != nullptr ? status->Take() : queued->GetMessage();
    VeloMessage message = queued->IsToBeTranslated() ? Translated(original) : original;
    // Restored as it was: a handler may run the event loop, which delivers other queued messages.
    const bool outer = g_DeliveringQueued;
    g_DeliveringQueued = true;
    VeloMessageDispatcher::GetInstance().Dispatch(message);
    g_DeliveringQueued = outer;
    return true;
}
