#pragma once

#include <thread>
#include <vector>

class VisuSignalBase;

// Base of the library's stateful classes: they talk to each other through signals (VisuSignal). An
// object knows the signals it receives from, so that its destruction cuts every connection to it, and
// while one of its slots runs it can tell which object emitted which signal.
//
// Threads: like its signals, an object belongs to one thread while it is connected, the thread that
// made its first connection (in practice the GUI thread; work of another thread reaches it by
// PostToGuiThread). Builds with ORVANE_THREAD_CHECKS (Debug, and the sanitizer builds) check it:
// connecting, disconnecting, emitting or destroying a connected object or signal on another thread
// ends the program with a message naming what was touched. An object that has no connection left may
// pass to another thread.
class VisuObject {
public:
    VisuObject() = default;
    VisuObject(const VisuObject&) = delete;
    VisuObject& operator=(const VisuObject&) = delete;
    virtual ~VisuObject();

    // The emitter and the signal of the slot running on this object right now; none outside a slot.
    // A slot connected to several signals or senders tells them apart this way.
    VisuObject* GetSender() const { return m_Sender; }
    const VisuSignalBase* GetCurrentSignal() const { return m_CurrentSignal; }
    // True from the start of the destructor on.
    bool IsDestroyed() const { return m_Destroyed; }

    // Whether this build checks the threads of objects and signals.
    static bool AreThreadChecksOn();

private:
    friend class VisuSignalBase;
    void AddConnectedSignal(VisuSignalBase* signal);
    void RemoveConnectedSignal(VisuSignalBase* signal);

    VisuObject* m_Sender = nullptr;
    const VisuSignalBase* m_CurrentSignal = nullptr;
    // Each signal with a live connection to this object, once, in the order of the first connection.
    std::vector<VisuSignalBase*> m_ConnectedSignals;
    // The thread of the connections (checked builds only; none while unconnected).
    std::thread::id m_Thread;
    bool m_Destroyed = false;
};
