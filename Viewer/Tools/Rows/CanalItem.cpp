/*
 * Adds to a list row the button that edits a nerve canal's diameter. The stored diameter fills the
 * dialog and is compared with its answer; a confirmed change goes to the handler as a request, and
 * the row's own value and tool tip change only through SetDiameter.
 */
#include "Tools/Rows/CanalItem.h"

#include "Tools/Dialogs/CanalDialog.h"

#include "Core/Notification/GraphicalObjectRequests.h"

#include "Controls/Button.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>

#include <cmath>

namespace Velo {

namespace {

// In millimetres: 2.0 to 2.0005 counts as unchanged, 2.0 to 2.1 does not.
constexpr double SameDiameter = 0.001;

} // namespace

CanalItem::CanalItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id, const wxPoint& position,
                     const wxSize& size, long style, const wxString& name)
    : ListItem(handler, parent, id, position, size, style, name) {
    CanalItem::CreateControls();
}

bool CanalItem::CreateControls() {
    m_DiameterButton = MakeButton(_("Diameter"), "wxART_SETTING", nullptr, _("Change diameter"));
    InsertKindControl(m_DiameterButton);
    m_DiameterButton->Bind(wxEVT_BUTTON, &CanalItem::OnChangeDiameter, this);
    return true;
}

void CanalItem::SetDiameter(double millimetres) {
    m_Diameter = millimetres;
    SetIconTooltip(FormatUserLength(millimetres));
}

void CanalItem::OnChangeDiameter(wxCommandEvent&) {
    CanalDialog dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY,
                       _("Nerve canal properties"));
    dialog.SetDiameter(m_Diameter);
    // A cancelled dialog or an unchanged value sends no request.
    if (dialog.ShowModal() != wxID_OK || std::fabs(dialog.GetDiameter() - m_Diameter) <= SameDiameter) {
        return;
    }
    // The request takes a radius: a diameter of 3.0 is sent as 1.5.
    RequestGraphicObjectRadius(GetHandler(), GetObjectId(), GetObjectType(), dialog.GetDiameter() * 0.5);
}

} // namespace Velo
