#pragma once

class PolyDataProxy;

// Sets a poly-data cache's enabled flag for the guard's lifetime and restores the previous value at
// its end (the sliced images are produced with the caches off).
class ProxyDisable {
public:
    explicit ProxyDisable(PolyDataProxy& proxy, bool enabled = false);
    ProxyDisable(const ProxyDisable&) = delete;
    ProxyDisable& operator=(const ProxyDisable&) = delete;
    ~ProxyDisable();

private:
    PolyDataProxy& m_Proxy;
    bool m_Previous;
};
