/*
 * Makes the tab's view when its first object arrives, attaches later objects to that same view,
 * and passes the frame's calls on to it, or does nothing while there is none.
 */
#include "App/Windows/BasicTab.h"

#include "App/Views/VeloView3D.h"

#include <wx/sizer.h>

namespace Velo {

BasicTab::BasicTab(wxWindow* parent, wxWindowID id)
    : wxPanel(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "VeloTab") {
    SetBackgroundColour(parent->GetBackgroundColour());
}

void BasicTab::SetGraphicalObject(VeloGraphicalObject* object) {
    m_Object = object;
    // The kind must be set before the first object: while it is still -1, a tab meant to be kind 4
    // would get a view.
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

void BasicTab::Activate() {
    if (m_View != nullptr)
        m_View->Initialize();
}

void BasicTab::Deactivate() {
    if (m_View != nullptr)
        m_View->Uninitialize();
}

bool BasicTab::KnowLayoutBeforeInput(const wxWindow*) {
    if (m_View != nullptr)
        m_View->KnowLayoutBeforeInput();
    return true;
}

void BasicTab::StoreViewReview() {
    if (m_View != nullptr)
        m_View->SaveReview();
}

} // namespace Velo
