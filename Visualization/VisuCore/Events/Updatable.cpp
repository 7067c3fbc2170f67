#include "VisuCore/Events/Updatable.h"

#include <cstdint>

namespace VisuUtils {
namespace {

enum Flag : std::uint8_t {
    AutoRender = 1,
    UpdatePending = 2,
    RenderPending = 4,
    Dirty = 8,
    RenderDirty = 16,
};

} // namespace

// The updatable's half that faces its dependants: it hears their news and carries the order down.
class Updatable::Pimpl : public VisuObject {
public:
    explicit Pimpl(Updatable& owner) : m_Owner(owner) {}

    bool Has(std::uint8_t flag) const { return (m_Flags & flag) != 0; }
    void Set(std::uint8_t flag) { m_Flags = std::uint8_t(m_Flags | flag); }
    void Clear(std::uint8_t flag) { m_Flags = std::uint8_t(m_Flags & ~flag); }

    // A dependant needs work: this object becomes pending (not dirty) and tells its own parents once.
    void OnUpdateNeeded() {
        if (Has(UpdatePending))
            return;
        Set(UpdatePending);
        m_Owner.UpdateNeeded.Emit(&m_Owner);
    }
    void OnRenderNeeded() {
        if (Has(RenderPending))
            return;
        Set(RenderPending);
        m_Owner.RenderNeeded.Emit(&m_Owner);
    }

    // Carry the order to the dependants, after this object's own work.
    VisuSignal<> Updated;
    VisuSignal<> Rendered;

private:
    Updatable& m_Owner;
    std::uint8_t m_Flags = AutoRender;
};

Updatable::Updatable() : m_Pimpl(std::make_unique<Pimpl>(*this)) {}

Updatable::~Updatable() = default;

void Updatable::DoUpdate() {}

void Updatable::DoRender() {}

void Updatable::Modified() {
    m_Pimpl->Set(Dirty);
    if (!m_Pimpl->Has(UpdatePending)) {
        m_Pimpl->Set(UpdatePending);
        UpdateNeeded.Emit(this);
    }
    if (m_Pimpl->Has(AutoRender))
        RenderModified();
}

void Updatable::RenderModified() {
    m_Pimpl->Set(RenderDirty);
    if (!m_Pimpl->Has(RenderPending)) {
        m_Pimpl->Set(RenderPending);
        RenderNeeded.Emit(this);
    }
}

void Updatable::Update() {
    if (!m_Pimpl->Has(UpdatePending))
        return;
    const bool dirty = m_Pimpl->Has(Dirty);
    if (dirty)
        DoUpdate();
    // Cleared after DoUpdate: changes it makes to its own object schedule nothing more.
    m_Pimpl->Clear(Dirty);
    m_Pimpl->Clear(UpdatePending);
    // A change made while a render was on its way, after the node's ancestors had drawn, finds the node
    // still pending from that render: it announces nothing, that render then clears the node, and the
    // data it asked for comes in the next update with no render left to show it (a measure just
    // finished, drawn only once the pointer moved). The work done asks for its render once more.
    if (dirty && m_Pimpl->Has(AutoRender) && !m_Pimpl->Has(RenderPending))
        RenderModified();
    // Last: a dependant's work may destroy this object.
    m_Pimpl->Updated.Emit(m_Pimpl.get());
}

void Updatable::Render() {
    if (!m_Pimpl->Has(RenderPending))
        return;
    if (m_Pimpl->Has(RenderDirty))
        DoRender();
    m_Pimpl->Clear(RenderDirty);
    m_Pimpl->Clear(RenderPending);
    m_Pimpl->Rendered.Emit(m_Pimpl.get());
}

void Updatable::SetAutoRender(bool autoRender) {
    if (autoRender)
        m_Pimpl->Set(AutoRender);
    else
        m_Pimpl->Clear(AutoRender);
}

bool Updatable::IsAutoRender() const {
    return m_Pimpl->Has(AutoRender);
}

bool Updatable::IsUpdatePending() const {
    return m_Pimpl->Has(UpdatePending);
}

bool Updatable::IsRenderPending() const {
    return m_Pimpl->Has(RenderPending);
}

void Updatable::AddDependency(Updatable* other) {
    if (other == nullptr)
        return;
    other->UpdateNeeded.Connect(m_Pimpl.get(), &Pimpl::OnUpdateNeeded);
    other->RenderNeeded.Connect(m_Pimpl.get(), &Pimpl::OnRenderNeeded);
    m_Pimpl->Updated.Connect(other, &Updatable::Update);
    m_Pimpl->Rendered.Connect(other, &Updatable::Render);
    if (other->IsUpdatePending())
        Modified();
    if (other->IsRenderPending())
        RenderModified();
}

void Updatable::RemoveDependency(Updatable* other) {
    if (other == nullptr)
        return;
    other->UpdateNeeded.Disconnect(m_Pimpl.get(), &Pimpl::OnUpdateNeeded);
    other->RenderNeeded.Disconnect(m_Pimpl.get(), &Pimpl::OnRenderNeeded);
    m_Pimpl->Updated.Disconnect(other, &Updatable::Update);
    m_Pimpl->Rendered.Disconnect(other, &Updatable::Render);
}

} // namespace VisuUtils
