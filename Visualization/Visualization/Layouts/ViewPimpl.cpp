#include "Visualization/Layouts/ViewPimpl.h"

#include "VisuCore/Events/WindowSystem.h"

#include <cstdint>
#include <map>
#include <set>

namespace {

class ViewPimplUpdatableRoot : public VisuUtils::Updatable {
public:
    // Ordered by the handle's value as an unsigned number.
    std::map<std::uintptr_t, ViewPimpl*> views;
    // Every live private part, also those whose window another view was registered under first.
    std::set<const ViewPimpl*> live;
    VisuUtils::WindowHandle posted = nullptr;
};

ViewPimplUpdatableRoot& Root() {
    static ViewPimplUpdatableRoot root;
    return root;
}

std::uintptr_t Key(VisuUtils::WindowHandle window) {
    return reinterpret_cast<std::uintptr_t>(window);
}

// Posts the deferred update to the window; the posted window stays set only when the message is on its
// way, so that a refused post does not stop every later update.
void PostDeferredUpdate(VisuUtils::WindowHandle window) {
    ViewPimplUpdatableRoot& root = Root();
    root.posted = window;
    if (window != nullptr && !VisuUtils::PostWindowMessage(window, VisuUtils::MessageDeferredUpdate, 0, 0))
        root.posted = nullptr;
}

// The pending data updates of every view, then their renders, while any is pending.
void RunPendingPasses(ViewPimplUpdatableRoot& root) {
    while (root.IsUpdatePending())
        root.Update();
    while (root.IsRenderPending())
        root.Render();
}

} // namespace

ViewPimpl::ViewPimpl(const VisuViewInfo& info, VisuLayout* layout)
    : m_Info(info), m_Layout(layout), m_Window(info.GetWindowHandle()) {
    ViewPimplUpdatableRoot& root = Root();
    root.views.emplace(Key(m_Window), this);
    root.live.insert(this);
    // Below the root first, so that the root is pending when the first request posts the message.
    root.AddDependency(this);
    UpdateNeeded.Connect(this, &ViewPimpl::OnUpdateRequested);
    RenderNeeded.Connect(this, &ViewPimpl::OnUpdateRequested);
    if (m_Window != nullptr)
        VisuUtils::RegisterWindowHandler(m_Window, this);
}

ViewPimpl::~ViewPimpl() {
    ViewPimplUpdatableRoot& root = Root();
    const auto entry = root.views.find(Key(m_Window));
    if (entry != root.views.end() && entry->second == this)
        root.views.erase(entry);
    root.live.erase(this);
    root.RemoveDependency(this);
    if (root.posted == m_Window) {
        if (!root.views.empty())
            PostDeferredUpdate(reinterpret_cast<VisuUtils::WindowHandle>(root.views.begin()->first));
        else
            root.posted = nullptr;
    }
    if (m_Window != nullptr && VisuUtils::GetWindowHandler(m_Window) == this)
        VisuUtils::UnregisterWindowHandler(m_Window);
}

View* ViewPimpl::GetOwner() const {
    return m_Owner;
}

void ViewPimpl::SetOwner(View* owner) {
    m_Owner = owner;
}

VisuViewInfo ViewPimpl::GetViewInfo() const {
    return m_Info;
}

VisuLayout* ViewPimpl::GetLayout() const {
    return m_Layout;
}

VisuUtils::WindowHandle ViewPimpl::GetWindow() const {
    return m_Window;
}

void ViewPimpl::OnVolumeReady() {}

void ViewPimpl::OnUpdateRequested() {
    // One message serves every view.
    if (Root().posted != nullptr)
        return;
    PostDeferredUpdate(m_Window);
}

bool ViewPimpl::HandleWindowMessage(const VisuUtils::WindowMessage& message) {
    ViewPimplUpdatableRoot& root = Root();
    switch (message.message) {
    case VisuUtils::MessageDeferredUpdate:
        RunPendingPasses(root);
        root.posted = nullptr;
        // A render that marked something again is announced no more (its node stays pending): ask for
        // the next pass here, or that work would wait for ever.
        if (root.IsUpdatePending() || root.IsRenderPending())
            for (const auto& [handle, view] : root.views)
                if (handle != 0) {
                    view->OnUpdateRequested();
                    break;
                }
        return true;
    case VisuUtils::MessageVolumeCharged: {
        // The view may have gone since the charger posted: only a live one is called.
        auto* named = reinterpret_cast<ViewPimpl*>(message.wParam);
        if (IsRegistered(named)) {
            named->OnVolumeReady();
            // Taken in now, by the views' data and renders: this message comes from the event loop as
            // the deferred update would, which the window system would deliver only after the paints it
            // has pending, so that a new view's first paint drew it without the volume and again after.
            // The deferred update on its way finds nothing left to do.
            RunPendingPasses(root);
        }
        return true;
    }
    default:
        return false;
    }
}

VisuUtils::Updatable& ViewPimpl::GetUpdatableRoot() {
    return Root();
}

VisuUtils::WindowHandle ViewPimpl::GetPostedWindow() {
    return Root().posted;
}

bool ViewPimpl::IsRegistered(const ViewPimpl* pimpl) {
    return pimpl != nullptr && Root().live.count(pimpl) != 0;
}
