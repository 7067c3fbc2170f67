#pragma once

#include "App/Notifier/VeloMessageHandler.h"
#include "Services/ServiceSlot.h"

#include <chrono>
#include <map>
#include <memory>

#include <wx/event.h>

// The delivery of status messages to the windows that show them. A handler registers for one or more
// category bits (1, 2, 4, 8, 16) and receives the messages whose category is exactly one of them.
// Dispatch stamps a message with the local time of its delivery and delivers it at once; PostMessage,
// callable from any thread, queues a copy that the GUI thread delivers later through Dispatch.
//
// While the dispatcher exists it also stands behind the volume loader's message channel: the loader's
// texts, which are untranslated, are translated on the GUI thread before they are delivered, and a
// loader status that comes while the loader's last one still waits for the GUI thread takes its place
// (a status shows only its latest state; the reader reports every file and every frame). After one was
// delivered, the next comes LoaderStatusRest later at the soonest: the latest one posted by then, unless
// a status was sent on the GUI thread meanwhile.
//
// One process-wide instance, made on first use and deleted by the application's exit. Everything but
// PostMessage and PostForTranslation runs on the GUI thread.
class VeloMessageDispatcher {
public:
    // How long after a loader status the next one is delivered at the soonest.
    static constexpr std::chrono::milliseconds LoaderStatusRest{40};

    static VeloMessageDispatcher& GetInstance();
    static void DestroyInstance();
    static bool HasInstance();

    VeloMessageDispatcher(const VeloMessageDispatcher&) = delete;
    VeloMessageDispatcher& operator=(const VeloMessageDispatcher&) = delete;
    virtual ~VeloMessageDispatcher();

    // One entry for each of the bits 2, 8, 1, 4 and 16 that is set (higher bits are ignored); false,
    // with nothing registered, for a null handler. Registering twice delivers twice.
    bool RegisterHandler(VeloMessageHandler* handler, const int& categories);
    // Removes every entry of the handler; always true.
    bool UnregisterHandler(VeloMessageHandler* handler);
    // Stamps the message (in place) and hands it to every handler registered for its category, in the
    // registry's order. A message of category 0 is neither stamped nor delivered. The registry may change
    // during a delivery: a handler that leaves receives nothing more, one that joins waits for the next
    // message.
    void Dispatch(VeloMessage& message);

    // Queues a copy for delivery on the GUI thread; any thread. Dropped when no toolkit application
    // exists.
    static void PostMessage(const VeloMessage& message);
    // The same for a message whose text is still to be translated: it is translated on the GUI thread,
    // just before its delivery.
    static void PostForTranslation(const VeloMessage& message);
    // Whether the delivery under way is that of a queued message: the GUI thread's event loop runs, and
    // paints what the message changed at its next pass. GUI thread.
    static bool IsDeliveringQueued();

private:
    VeloMessageDispatcher();
    static void Queue(const VeloMessage& message, bool translate);
    bool IsRegistered(VeloMessageHandler* handler, int category) const;

    class LoaderChannel;

    std::multimap<VeloMessageHandler*, int> m_Registry;
    std::unique_ptr<LoaderChannel> m_LoaderChannel;
    Orvane::ServiceToken m_LoaderInstallation;
};

// A message on its way to the GUI thread: no event type of its own, recognised by its class. A clone
// holds a copy of the message (with no delivery time).
class VeloMessageDispatcherEvent : public wxEvent {
public:
    explicit VeloMessageDispatcherEvent(const VeloMessage& message, bool translate = false);
    wxEvent* Clone() const override;

    const VeloMessage& GetMessage() const { return m_Message; }
    bool IsToBeTranslated() const { return m_Translate; }

private:
    VeloMessage m_Message;
    bool m_Translate;
};

// The receiver of the queued messages, attached to no window: it hands each queued message to the
// dispatcher and ignores every other event. One instance, made by the first post and destroyed at
// program exit.
class VeloMessageDispatcherEvtHandler : public wxEvtHandler {
public:
    // True when the event was a queued message.
    bool ProcessEvent(wxEvent& event) override;
};
