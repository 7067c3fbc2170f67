/*
 * Makes a tab's 3D view when the first graphical object arrives, attaches later objects to that
 * same view, and switches it on and off with the tab. Until the view exists, Activate and
 * Deactivate do nothing.
 */
#include "App/Windows/Tab.h"

#include "App/Views/VeloView3D.h"

#include <wx/sizer.h>

namespace Velo {

Tab::Tab(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "VeloTab") {
    SetBackgroundColour(parent->GetBackgroundColour());
}

void Tab::SetGraphicalObject(VeloGraphicalObject* object) {
    m_Object = object;
    // The kind must be set before the object: a tab of kind 4 keeps the object but gets no view.
    if (m_Kind == 4 || object == nullptr) {
        return;
    }
    if (m_View != nullptr) {
        m_View->AttachTo(object);
        return;
    }
    m_View = new VeloView3D(this, object, true, 479);
    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_View, 1, wxEXPAND | wxALL, 0);
    SetSizer(sizer);
}

void Tab::Activate() {
    if (m_View != nullptr)
        m_View->Initialize();
}

void Tab::Deactivate() {
    if (m_View != nullptr)
        m_View->Uninitialize();
}

} // namespace Velo
