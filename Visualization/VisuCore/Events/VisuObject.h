#pragma once

#include <vector>

class VisuSignalBase;

// Base of the library's stateful classes: they talk to each other through signals (VisuSignal). An
// object knows the signals it receives from, so that its destruction cuts every connection to it, and
// while one of its slots runs it can tell which object emitted which signal. Like the signals, it
// belongs to one thread.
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

private:
    friend class VisuSignalBase;
    void AddConnectedSignal(VisuSignalBase* signal);
    void RemoveConnectedSignal(VisuSignalBase* signal);

    VisuObject* m_Sender = nullptr;
    const VisuSignalBase* m_CurrentSignal = nullptr;
    // Each signal with a live connection to this object, once, in the order of the first connection.
    std::vector<VisuSignalBase*> m_ConnectedSignals;
    bool m_Destroyed = false;
};
