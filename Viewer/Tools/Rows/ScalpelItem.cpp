/*
 * Adds an editable name and an edit button to the base row of a region. The name lives in
 * VisuContext under the object's id, and the row shows a copy: typing writes it there, an empty
 * text fetches it back. The edit button sends the scalpel request, passes on a name that changed
 * meanwhile and then asks for the interaction mode to be set. The object id must be set before
 * either control is used.
 */
#include "Tools/Rows/ScalpelItem.h"

#include "App/Look/Arts.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Visualization/Context/VisuContext.h"

#include "Controls/Button.h"
#include "Controls/StaticText.h"

#include <wx/sizer.h>

namespace Velo {

namespace {

// The code that ListItem draws with the 2D region picture.
constexpr int TracedRegion = 262145;
constexpr int EditAction = 0;
// The type the views are put back into editing with once the scalpel is closed.
constexpr int MeasureType = 257;

} // namespace

ScalpelItem::ScalpelItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id, const wxPoint& position,
                         const wxSize& size, long style, const wxString& name)
    : ListItem(handler, parent, id, position, size, style, name) {
    ScalpelItem::CreateControls();
}

bool ScalpelItem::CreateControls() {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    m_NameText = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                            wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(m_NameText);
    m_NameText->SetEditable(true);
    m_NameText->SetMinSize(wxSize(24, -1));
    ConnectChild(m_NameText);
    m_Edit = arts.CreateEditButton(this, wxID_ANY);
    ConnectChild(m_Edit);
    RemoveSpacer();
    const size_t position = GetColourSwatch() != nullptr ? 3 : 2;
    // wxWidgets 3.2 refuses a right alignment in a horizontal row: the button follows the expanding name.
    GetRowSizer()->Insert(position, m_Edit, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM, 5);
    GetRowSizer()->Insert(position, m_NameText, 1, wxEXPAND | wxALL, 5);
    m_NameText->Bind(wxEVT_TEXT, &ScalpelItem::OnNameEdited, this);
    m_Edit->Bind(wxEVT_BUTTON, &ScalpelItem::OnEdit, this);
    Layout();
    return true;
}

void ScalpelItem::SetName(const std::string& name) {
    m_NameText->SetLabel(wxString::FromUTF8(name));
    Layout();
}

// Names are UTF-8 outside the row and wxString inside it. SetName converts the other way, so
// accented letters survive the round trip.
std::string ScalpelItem::GetRegionName() const {
    return m_NameText->GetLabel().utf8_string();
}

void ScalpelItem::OnNameEdited(wxCommandEvent& event) {
    // Let go on, the in-place editor closes on whatever the row shows.
    event.Skip();
    const std::string name = GetRegionName();
    if (name.empty()) {
        // A region keeps a name: the library's comes back.
        SetName(VisuContext::Instance().GetClipSurfaceName(GetObjectId()));
        return;
    }
    // The name is written straight to the context, with no request from the row.
    VisuContext::Instance().SetClipSurfaceName(GetObjectId(), name);
}

void ScalpelItem::OnEdit(wxCommandEvent&) {
    // The name is kept from before the request, so that it can be compared with the stored one
    // afterwards.
    const std::string name = GetRegionName();
    Request(VeloNotificationId::Scalpel,
            VeloParamScalpel(GetObjectId(), name, GetObjectType() == TracedRegion ? 0 : 1));
    const std::string stored = VisuContext::Instance().GetClipSurfaceName(GetObjectId());
    // Catches a rename that has been stored by the time the request returns. The new name then
    // goes out as object information; the row's own text is not touched here.
    if (stored != name) {
        VeloParamGraphicObject renamed(GetObjectId(), GetObjectType());
        renamed.m_Notice = ClipSurfaceNotice(stored, true, true, false);
        renamed.m_Notice.m_Flag4 = true;
        Request(VeloNotificationId::GraphicObjectInfo, renamed);
    }
    // Sent whether or not the name changed, so the views are put back in either case.
    RequestInteractionMode(GetHandler(), MeasureType, EditAction, false, false);
}

} // namespace Velo
