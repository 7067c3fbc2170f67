/*
 * Reads the flag before overwriting it, so nested guards put it back step by step.
 */
#include "VisuCore/PolyData/ProxyDisable.h"

#include "VisuCore/PolyData/PolyDataProxy.h"

ProxyDisable::ProxyDisable(PolyDataProxy& proxy, bool enabled)
    : m_Proxy(proxy), m_Previous(proxy.IsEnabled()) {
    m_Proxy.SetEnabled(enabled);
}

ProxyDisable::~ProxyDisable() {
    m_Proxy.SetEnabled(m_Previous);
}
