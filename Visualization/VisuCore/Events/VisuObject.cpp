#include "VisuCore/Events/VisuObject.h"

#include "VisuCore/Events/VisuSignal.h"

#include <algorithm>

VisuObject::~VisuObject() {
    m_Destroyed = true;
    // A signal emitting right now only marks the entries dead: its running emission skips them without
    // touching this object again.
    for (VisuSignalBase* signal : m_ConnectedSignals)
        signal->RemoveReceiver(this);
}

void VisuObject::AddConnectedSignal(VisuSignalBase* signal) {
    if (std::find(m_ConnectedSignals.begin(), m_ConnectedSignals.end(), signal) == m_ConnectedSignals.end())
        m_ConnectedSignals.push_back(signal);
}

void VisuObject::RemoveConnectedSignal(VisuSignalBase* signal) {
    const auto found = std::find(m_ConnectedSignals.begin(), m_ConnectedSignals.end(), signal);
    if (found != m_ConnectedSignals.end())
        m_ConnectedSignals.erase(found);
}
