/*
 * Lays out one row of a preset list and hands its clicks to Report. The constructor makes the
 * children and binds their events, ShowPreset fills them and decides which of them can be used,
 * and the three handlers only forward a SlaveEvent code. PresetRow keeps no copy of the preset's
 * flags, so ShowPreset has to be called again when they change.
 */
#include "Tools/Dialogs/PresetRow.h"

#include "App/Look/Arts.h"
#include "Tools/Dialogs/MasterSlave.h"

#include "Controls/Button.h"
#include "Controls/StaticText.h"
#include "Controls/ToggleButton.h"

#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/tglbtn.h>

namespace Velo {

PresetRow::PresetRow(wxWindow* parent, const wxString& initialLabel, const wxString& editText, wxWindowID id,
                     long style)
    : PanelListItem(parent, id, wxDefaultPosition, wxDefaultSize, style) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundColour(wxColour(38, 38, 38));
    m_Favorite = arts.CreateFavoriteToggle(this, wxID_ANY);
    m_Thumbnail = new wxStaticBitmap(this, wxID_ANY, wxNullBitmap);
    m_Label = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, initialLabel);
    arts.ApplyTextStyle(m_Label);
    m_Edit = new VantelGUIFramework::Basics::Button(this, wxID_ANY, editText, wxDefaultPosition, wxDefaultSize, 0,
                                                    wxDefaultValidator, "Button");
    m_Edit->SetNormalBitmap(VeloDesign::OtherArt("wxART_PROPERTIESN"));
    m_Edit->SetHoverBitmap(VeloDesign::OtherArt("wxART_PROPERTIESN"));
    m_Edit->SetDisabledBitmap(VeloDesign::OtherArt("wxART_PROPERTIESD"));
    m_Edit->SetToolTip(editText);
    m_Remove = arts.CreateRemoveButton(this, wxID_ANY);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(m_Favorite, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    sizer->Add(m_Thumbnail, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    // Only the label has a proportion of 1: it takes the spare width and keeps the two buttons at
    // the right end of the row.
    sizer->Add(m_Label, 1, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    sizer->Add(m_Edit, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    sizer->Add(m_Remove, 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    SetSizer(sizer);
    ConnectChild(m_Thumbnail);
    ConnectChild(m_Label);

    m_Favorite->Bind(wxEVT_TOGGLEBUTTON, &PresetRow::OnFavorite, this);
    m_Edit->Bind(wxEVT_BUTTON, &PresetRow::OnEdit, this);
    m_Remove->Bind(wxEVT_BUTTON, &PresetRow::OnRemove, this);
}

PresetRow::~PresetRow() {
    m_Favorite->Unbind(wxEVT_TOGGLEBUTTON, &PresetRow::OnFavorite, this);
    m_Edit->Unbind(wxEVT_BUTTON, &PresetRow::OnEdit, this);
    m_Remove->Unbind(wxEVT_BUTTON, &PresetRow::OnRemove, this);
}

// A user's own preset that is not the default leaves all three controls enabled; made the default,
// it leaves Edit alone; a system preset that is the default leaves none.
void PresetRow::ShowPreset(const wxString& label, const wxBitmap& thumbnail, bool isDefault, bool favorite,
                           bool system) {
    m_Thumbnail->SetBitmap(thumbnail);
    m_Label->SetLabel(label);
    wxFont font = m_Label->GetFont();
    font.SetStyle(isDefault ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    m_Label->SetFont(font);
    m_Favorite->SetValue(favorite);
    m_Favorite->Enable(!isDefault);
    m_Remove->Enable(!system && !isDefault);
    m_Edit->Enable(!system);
    // The new bitmap, text or font style can change the children's sizes, so the row is laid out
    // again.
    Layout();
}

// PresetSelectionPanel answers true for this code, so the toggle's event goes on to further
// handlers; for Edit and Remove it answers false and the event ends here.
void PresetRow::OnFavorite(wxCommandEvent& event) {
    if (Report(SlaveEvent::ToggleFavorite))
        event.Skip();
}

void PresetRow::OnEdit(wxCommandEvent& event) {
    if (Report(SlaveEvent::Edit))
        event.Skip();
}

void PresetRow::OnRemove(wxCommandEvent& event) {
    if (Report(SlaveEvent::Remove))
        event.Skip();
}

} // namespace Velo
