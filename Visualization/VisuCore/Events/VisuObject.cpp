/*
 * Keeps the receiver's half of each connection in step with the signals' own lists: a signal adds
 * and removes itself here, and destruction asks each one still listed to drop its entries.
 */
#include "VisuCore/Events/VisuObject.h"

#include "VisuCore/Events/ThreadCheck.h"
#include "VisuCore/Events/VisuSignal.h"

#include <algorithm>

bool VisuObject::AreThreadChecksOn() {
    return VisuThreadCheck::On;
}

VisuObject::~VisuObject() {
    if (!m_ConnectedSignals.empty())
        VisuThreadCheck::Check(m_Thread, "connected object being destroyed");
    m_Destroyed = true;
    // A signal emitting right now only marks the entries dead: its running emission skips them without
    // touching this object again.
    for (VisuSignalBase* signal : m_ConnectedSignals)
        signal->RemoveReceiver(this);
}

void VisuObject::AddConnectedSignal(VisuSignalBase* signal) {
    if (m_ConnectedSignals.empty())
        VisuThreadCheck::Bind(m_Thread);
    else
        VisuThreadCheck::Check(m_Thread, "object being connected");
    // A signal calls this for each connection it adds; two slots on one signal still make one
    // entry.
    if (std::find(m_ConnectedSignals.begin(), m_ConnectedSignals.end(), signal) == m_ConnectedSignals.end())
        m_ConnectedSignals.push_back(signal);
}

void VisuObject::RemoveConnectedSignal(VisuSignalBase* signal) {
    VisuThreadCheck::Check(m_Thread, "object being disconnected");
    const auto found = std::find(m_ConnectedSignals.begin(), m_ConnectedSignals.end(), signal);
    // Finding nothing is normal: a signal also calls this when no connection matched its removal.
    if (found != m_ConnectedSignals.end())
        m_ConnectedSignals.erase(found);
}
