/*
 * Adds a button for the parts of a mesh to the base row and keeps the list of parts it works on.
 * SetParts decides whether the colour is changed through the swatch or through the dialog; the
 * button's handler runs the dialog and then sends the parts as a request.
 */
#include "Tools/Rows/MeshItem.h"

#include "App/Windows/VeloWndSelectVisibilityAndColor.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Parameters/VeloParamGraphicObject.h"

#include "Controls/Button.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace Velo {

MeshItem::MeshItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id, const wxPoint& position,
                   const wxSize& size, long style, const wxString& name)
    : ListItem(handler, parent, id, position, size, style, name) {
    MeshItem::CreateControls();
}

bool MeshItem::CreateControls() {
    m_PartsButton = MakeButton(_("Mesh Parts"), "wxART_SETTING", "wxART_SETTINGD", wxString());
    InsertKindControl(m_PartsButton);
    m_PartsButton->Bind(wxEVT_BUTTON, &MeshItem::OnMeshParts, this);
    // No parts are known yet, so the button starts out disabled.
    UpdatePartControls();
    return true;
}

void MeshItem::SetParts(const std::vector<MeshPartItem>& parts) {
    m_Parts = parts;
    UpdatePartControls();
}

const std::vector<MeshPartItem>& MeshItem::GetParts() const {
    return m_Parts;
}

// Exactly one of the two ways is enabled: with no part or one it is the swatch, from two parts on
// the button. A row without a swatch ignores the first call.
void MeshItem::UpdatePartControls() {
    const bool several = m_Parts.size() >= 2;
    EnableColourSwatch(!several);
    m_PartsButton->Enable(several);
}

void MeshItem::OnMeshParts(wxCommandEvent&) {
    // The dialog is given m_Parts, and the same list is sent after OK. Any other way of closing it
    // sends nothing.
    VeloWndSelectVisibilityAndColor dialog(m_Parts, wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr,
                                           wxID_ANY, _("Mesh parts"));
    dialog.Centre(wxBOTH);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    RequestGraphicObjectMeshInfo(GetHandler(), GetObjectId(), GetObjectType(), m_Parts);
}

} // namespace Velo
