/*
 * Resizes registered child windows along with the window that holds them. The constructor hooks
 * the object into that window's event chain, AddComponent fills a map from child to fractional
 * rectangle, and each size event runs Layout over the map. The destructor takes the hook out
 * again.
 */
#include "App/Views/wxCanvasLayout.h"

#include "Core/Application/AppManager.h"

namespace VeloCore::CanvasLayout {

wxCanvasLayout::wxCanvasLayout(wxWindow* window) : m_Window(window) {
    m_Window->PushEventHandler(this);
    Bind(wxEVT_DESTROY, &wxCanvasLayout::OnDestroy, this, m_Window->GetId());
    Bind(wxEVT_SIZE, &wxCanvasLayout::OnSize, this, m_Window->GetId());
}

wxCanvasLayout::~wxCanvasLayout() {
    Unbind(wxEVT_DESTROY, &wxCanvasLayout::OnDestroy, this, m_Window->GetId());
    Unbind(wxEVT_SIZE, &wxCanvasLayout::OnSize, this, m_Window->GetId());
    m_Window->RemoveEventHandler(this);
    m_Components.clear();
}

bool wxCanvasLayout::AddComponent(wxWindow* window, double x, double y, double width, double height) {
    if (window == nullptr || window->GetParent() == nullptr)
        return false;
    if (window->GetParent() != m_Window) {
        AppManager::GetInstance().Log(3, "Invalid layout component, parent is not the expected one");
        return false;
    }
    const dRectPercent rect(x, y, width, height);
    // The check runs before the insertion, so a window registered again is also tested against its
    // own earlier rectangle.
    if (HasOverlap(rect))
        AppManager::GetInstance().Log(2, "Invalid layout component, overlapping");
    m_Components.emplace(window, rect);
    return true;
}

bool wxCanvasLayout::HasOverlap(const dRectPercent& rect) const {
    for (const auto& component : m_Components)
        if (component.second.Overlaps(rect))
            return true;
    return false;
}

void wxCanvasLayout::Clear() {
    m_Components.clear();
}

void wxCanvasLayout::Layout() {
    const wxSize size = m_Window->GetSize();
    // Child positions are relative to the parent, so the canvas starts at 0, 0 wherever the window
    // itself lies.
    const dRect canvas(0, 0, size.x, size.y);
    for (const auto& [window, fractions] : m_Components)
        window->SetSize(ToPixelRect(canvas, fractions), wxSIZE_AUTO);
}

wxRect wxCanvasLayout::ToPixelRect(const dRect& canvas, const dRectPercent& fractions) {
    // The namespace must be named: unqualified, the call would find this member and recurse.
    return CanvasLayout::ToPixelRect(canvas, fractions);
}

void wxCanvasLayout::OnDestroy(wxWindowDestroyEvent& event) {
    event.Skip();
}

void wxCanvasLayout::OnSize(wxSizeEvent& event) {
    Layout();
    // Skipping passes the event on, so the window's own size handling still runs.
    event.Skip();
}

} // namespace VeloCore::CanvasLayout
