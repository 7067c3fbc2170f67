/*
 * Builds an implant's row on top of the base row: a centring button, a replace button unless the
 * program runs stand-alone, and a caption on a second line. Clicks turn into requests that carry
 * the row's object id, so the id and type must be set before the user can act. SetImplant fills
 * the caption and the icon's tooltip from the same parameter. ApplyReplacementColour weighs the
 * swatch against the remembered creation colour to tell a user's colour from an untouched one.
 */
#include "Tools/Rows/ImplantItem.h"

#include "Core/Access/AccessController.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamImplant.h"

#include "App/Look/Arts.h"

#include "Controls/Button.h"
#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"

#include <wx/clrpicker.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace Velo {

// The base constructor has already built the toggle, icon, spacer and remove button, because
// virtual calls don't reach a derived class during base construction. The qualified call then adds
// this kind's controls exactly once.
ImplantItem::ImplantItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id,
                         const wxPoint& position, const wxSize& size, long style, const wxString& name)
    : ListItem(handler, parent, id, position, size, style, name) {
    ImplantItem::CreateControls();
}

wxString ImplantItem::BuildImplantDescription(const VeloParamImplant& implant, bool calibrated) {
    wxString text = _("Manufacturer") + ": " + implant.m_ManufacturerName + "\n" + _("Brand") + ": " +
                    implant.m_BrandName + "\n" + _("Model") + ": " + implant.m_ModelName;
    std::vector<std::pair<wxString, double>> dimensions = {
        {_("Diameter Apical"), implant.m_Dimensions.m_DiameterApical},
        {_("Diameter"), implant.m_Dimensions.m_Diameter},
        {_("Catalog Length"), implant.m_Dimensions.m_CatalogLength},
    };
    // Sorting goes by the translated names, so the order of the lines depends on the language.
    // Untranslated it is Catalog Length, Diameter, Diameter Apical.
    std::sort(dimensions.begin(), dimensions.end(),
              [](const auto& first, const auto& second) { return first.first < second.first; });
    for (const auto& [name, value] : dimensions) {
        // Adding 0.5 before the truncating cast rounds to the nearest whole number: 3.75 becomes
        // 4.25 and shows 4, 11.4 becomes 11.9 and shows 11.
        const wxString shown =
            calibrated ? FormatUserLength(value) : wxString::Format("%d", static_cast<int>(value + 0.5));
        text += "\n" + name + ": " + shown;
    }
    return text;
}

wxString ImplantItem::BuildImplantCaption(const VeloParamImplant& implant) {
    return implant.m_ModelName.empty() ? implant.m_BrandName : implant.m_ModelName;
}

void ImplantItem::SetImplant(const VeloParamImplant& implant, bool calibrated) {
    m_Text->SetLabel(BuildImplantCaption(implant));
    SetIconTooltip(BuildImplantDescription(implant, calibrated));
    Layout();
}

wxString ImplantItem::GetImplantText() const {
    return m_Text->GetLabel();
}

bool ImplantItem::CreateControls() {
    m_Centre = MakeButton(_("Center at implant"), "wxART_CENTERATN", nullptr, _("Center at implant"));
    InsertKindControl(m_Centre);
    // The index of the remove button, the last item: toggle, icon, centre button and remove make
    // four items, so this is 3. Inserting there lands between the centre button and the remove
    // button.
    const size_t after = static_cast<size_t>(GetRowSizer()->GetItemCount()) - 1;
    if (VeloCore::AccessController::GetInstance().IsStandAlone()) {
        // The spacer takes the same share as the replace button would, so the centre button
        // doesn't stretch over the whole row. m_Replace stays null.
        GetRowSizer()->InsertStretchSpacer(after, 1);
    } else {
        m_Replace = MakeButton(_("Replace Implant"), "wxART_SETTING", nullptr, _("Replace implant"));
        GetRowSizer()->Insert(after, m_Replace, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
        m_Replace->Bind(wxEVT_BUTTON, &ImplantItem::OnReplace, this);
    }
    m_Centre->Bind(wxEVT_BUTTON, &ImplantItem::OnCentre, this);

    // The model's name on a line of its own under the buttons: beside them the side bar leaves it a
    // few pixels. It has no width of its own, or a long name would widen the row and the side bar
    // with it over the views; a name longer than the row ends in "...".
    m_Text = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                        wxDefaultSize, wxST_NO_AUTORESIZE);
    VeloDesign::Arts::GetInstance().ApplyTextStyle(m_Text);
    m_Text->SetMinSize(wxSize(0, -1));
    ConnectChild(m_Text);
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The row's sizer stays the one its controls were placed in, now the column's first line.
    SetSizer(column, false);
    // The column owns the row's sizer from here on. Positions used by the base, such as the
    // swatch's, still count within that horizontal sizer and are not shifted by the caption line.
    column->Add(GetRowSizer(), 0, wxEXPAND);
    column->Add(m_Text, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    Layout();
    return true;
}

// With a red creation colour, a red swatch simply takes the new colour, while a green one stays
// green and is requested for the object. The request uses the row's current id, so the new
// object's id must be set first. m_CreationColour is left as it was.
void ImplantItem::ApplyReplacementColour(const wxColour& colour) {
    const wxColour current = GetSwatchColour();
    if (current == m_CreationColour && current.Alpha() == m_CreationColour.Alpha()) {
        SetSwatchColour(colour);
        return;
    }
    // The handler is called directly with a made-up event, so a kept colour takes the same path as
    // one picked by the user.
    wxColourPickerEvent event(GetColourSwatch(),
                              GetColourSwatch() != nullptr ? GetColourSwatch()->GetId() : wxID_ANY, current);
    OnColourChanged(event);
}

void ImplantItem::OnCentre(wxCommandEvent&) {
    wxBusyCursor busy;
    RequestCenterOnGraphicObject(GetHandler(), GetObjectId(), GetObjectType());
}

void ImplantItem::OnReplace(wxCommandEvent&) {
    VeloParamImplant implant;
    // Only the id is filled in, to name the implant this row stands for; the other fields keep
    // their defaults.
    implant.m_Id = GetObjectId();
    Request(VeloNotificationId::InsertImplant, implant);
}

} // namespace Velo
