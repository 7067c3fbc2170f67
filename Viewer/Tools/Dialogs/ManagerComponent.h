#pragma once

namespace Velo {

// A page of a preset manager as its dialog registers it: it keeps the dialog (its host) it reports to.
// GUI thread.
template <typename Host> class ManagerComponent {
public:
    virtual ~ManagerComponent() = default;
    // A null host is ignored.
    virtual void SetHost(Host* host) {
        if (host != nullptr)
            m_Host = host;
    }
    virtual Host* GetHost() { return m_Host; }

private:
    Host* m_Host = nullptr;
};

} // namespace Velo
