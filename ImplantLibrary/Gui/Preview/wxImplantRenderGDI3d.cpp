/*
 * Connects the panel's item, flags and manager to the drawing engine. SetImplant hides the old
 * model and marks the meshes stale; UpdateView has Rebuild make them and hand them to the engine.
 * Mouse reports go the other way, from the engine through the callbacks object into the panel's
 * event queue.
 */
#include "Preview/wxImplantRenderGDI3d.h"

#include "Catalogue/CImplant3dObject.h"
#include "Catalogue/ImplantPartSelector.h"
#include "Manager/InterfaceManager.h"
#include "Preview/CimplantLibraryGDI3DEx.h"

wxDEFINE_EVENT(wxEVT_IMPLANT_PREVIEW_LEFT_UP, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_IMPLANT_PREVIEW_LEFT_DOWN, wxCommandEvent);
wxDEFINE_EVENT(wxEVT_IMPLANT_PREVIEW_LEFT_DCLICK, wxCommandEvent);

namespace ImplantLibrary {

// The event carries only its type, so handlers fetch the position from here and see the latest one
// if several reports are waiting. The queue takes ownership of the event.
void wxImplantRenderGDI3d::callbackRender::Report(wxEventType type, int x, int y) {
    if (m_Owner == nullptr)
        return;
    m_LastX = x;
    m_LastY = y;
    wxQueueEvent(m_Owner, new wxCommandEvent(type, 0));
}

wxImplantRenderGDI3d::wxImplantRenderGDI3d(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                           const wxSize& size, long style, const wxString& name)
    : m_Callbacks(this) {
    wxImplantRenderGDI3d::Create(parent, id, position, size, style, name);
    // Needs the window made by Create as its parent, and must exist before the size handler is
    // bound, which uses it unchecked.
    m_Engine = std::make_unique<CimplantLibraryGDI3DEx>(position.x, position.y, size.x, size.y, this, &m_Callbacks);
    Bind(wxEVT_SIZE, &wxImplantRenderGDI3d::OnSize, this);
}

wxImplantRenderGDI3d::~wxImplantRenderGDI3d() {
    // Unbound first, so no size event can reach the handler once the engine is gone.
    Unbind(wxEVT_SIZE, &wxImplantRenderGDI3d::OnSize, this);
    m_Engine.reset();
}

bool wxImplantRenderGDI3d::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                                  long style, const wxString& name) {
    return wxImplantRenderPanel::Create(parent, id, position, size, style, name);
}

void wxImplantRenderGDI3d::SetImplant(const ImplantCatalogItem* item, const PartFlags* flags) {
    m_Stale = true;
    wxImplantRenderPanel::SetImplant(item, flags);
    ClearView();
}

void wxImplantRenderGDI3d::UpdateView() {
    if (!m_Stale)
        return;
    Rebuild();
    // Cleared after the rebuild, so an exception in it leaves the meshes stale for another try.
    m_Stale = false;
}

void wxImplantRenderGDI3d::ClearView() {
    m_Engine->HideModel();
    Refresh();
}

void wxImplantRenderGDI3d::OnSize(wxSizeEvent& event) {
    const wxSize client = GetClientSize();
    m_Engine->SetSize(client.x, client.y);
    event.Skip();
}

void wxImplantRenderGDI3d::Rebuild() {
    // Stays empty without a manager or an item; the empty set still counts as a rebuild and goes
    // to the engine.
    ImplantPartMeshes parts;
    if (m_Manager != nullptr && m_Item != nullptr) {
        // The part flags say which of the optional parts the implant has: abutment, restorative
        // space, sleeve, axis, in that order.
        ImplantPartSelector selector;
        const PartFlags flags = m_Flags != nullptr ? *m_Flags : PartFlags{};
        selector.abutment = flags[0] != 0;
        selector.restorativeSpace = flags[1] != 0;
        selector.sleeve = flags[2] != 0;
        selector.axis = flags[3] != 0;
        m_Manager->BuildImplantObject(*m_Item, parts, m_HeadBodyAsGiven, &selector);
    }
    ++m_Rebuilds;
    // Used only when there is no item.
    double colour[3] = {200.0, 200.0, 255.0};
    if (m_Item != nullptr) {
        colour[0] = m_Item->m_Description.m_Red;
        colour[1] = m_Item->m_Description.m_Green;
        colour[2] = m_Item->m_Description.m_Blue;
    }
    if (m_Engine->SetParts(parts, colour))
        m_Engine->ShowModel();
}

} // namespace ImplantLibrary
