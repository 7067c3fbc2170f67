/*
 * Edits the length unit and the measure font size held in a VeloParamUnits section. InitialisePage
 * loads the section, builds the controls, fills them and only then binds the handlers. Each
 * handler writes its value to the section first and then calls FollowSection, which copies both
 * values into the page's own m_Units. Nothing is posted until FireEvent is called.
 */
#include "Tools/Settings/VeloSettingsPageUnits.h"

#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"

#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

using VantelGUIFramework::Basics::RadioButton;

namespace {} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageUnits, VeloSettingsPage);

VeloSettingsPageUnits::VeloSettingsPageUnits() = default;

VeloSettingsPageUnits::VeloSettingsPageUnits(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                             const wxSize& size, long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageUnits::~VeloSettingsPageUnits() {
    // The spin control is the last one Build creates, so a non-null pointer means that both radio
    // buttons exist as well. On a page that was never initialised there is nothing to unbind.
    if (m_FontSize != nullptr)
        ConnectHandlers(false);
    // Cleared before the section is deleted, so the base destructor does not find a pointer left
    // here.
    m_Parameter = nullptr;
    delete m_Section;
}

// The handlers are bound last, once the controls show the loaded values, so filling the page for
// the first time cannot run them.
void VeloSettingsPageUnits::InitialisePage() {
    m_Section = new VeloParamUnits();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    UpdateControls();
    ConnectHandlers(true);
}

void VeloSettingsPageUnits::Build() {
    auto* block = new wxBoxSizer(wxVERTICAL);
    block->Add(MakeText(_("Measurements unit:")));
    block->Add(15, 15);
    // wxRB_GROUP starts a new group and the inch button, created next without the flag, joins it.
    // Creating another radio button between the two would break the pairing.
    m_Millimetre =
        new RadioButton(this, wxID_ANY, GetLengthUnitLabel(VeloLengthUnit::Millimetre), wxDefaultPosition,
                        wxDefaultSize, wxRB_GROUP, wxDefaultValidator, "RadioButton");
    m_Inch = new RadioButton(this, wxID_ANY, GetLengthUnitLabel(VeloLengthUnit::Inch), wxDefaultPosition,
                             wxDefaultSize, 0, wxDefaultValidator, "RadioButton");
    block->Add(m_Millimetre, 0, wxLEFT, ControlSpacing);
    block->Add(m_Inch, 0, wxLEFT | wxTOP, ControlSpacing);
    block->Add(25, 25);
    block->Add(MakeText(_("Measurements font Size")), 0, wxTOP, 5);
    block->Add(15, 15);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The toolkit's spin control needs more than 50 x 20 pixels for its entry and buttons; its entry
    // is white, where the page's white text would not show.
    m_FontSize = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 8, 28, 12);
    m_FontSize->SetForegroundColour(*wxBLACK);
    m_FontSize->SetBackgroundColour(*wxWHITE);
    row->Add(m_FontSize, 0, wxALIGN_CENTER_VERTICAL);
    row->Add(MakeText(_("Points")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 12);
    block->Add(row, 0, wxLEFT, ControlSpacing);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(block, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxALL, 0);
    SetSizer(sizer, true);
    Layout();
}

// Unbind finds a handler only by the same event type, method and object, so the two branches must
// be kept in step. Neither checks for null: call this only after Build.
void VeloSettingsPageUnits::ConnectHandlers(bool connect) {
    if (connect) {
        m_Millimetre->Bind(wxEVT_RADIOBUTTON, &VeloSettingsPageUnits::OnMillimetre, this);
        m_Inch->Bind(wxEVT_RADIOBUTTON, &VeloSettingsPageUnits::OnInch, this);
        m_FontSize->Bind(wxEVT_SPINCTRL, &VeloSettingsPageUnits::OnFontSize, this);
    } else {
        m_Millimetre->Unbind(wxEVT_RADIOBUTTON, &VeloSettingsPageUnits::OnMillimetre, this);
        m_Inch->Unbind(wxEVT_RADIOBUTTON, &VeloSettingsPageUnits::OnInch, this);
        m_FontSize->Unbind(wxEVT_SPINCTRL, &VeloSettingsPageUnits::OnFontSize, this);
    }
}

void VeloSettingsPageUnits::UpdateControls() {
    // Any unit other than inch selects the millimetre button, and the section itself is not
    // changed here.
    if (m_Section->m_LengthUnit == VeloLengthUnit::Inch)
        m_Inch->SetValue(true);
    else
        m_Millimetre->SetValue(true);
    m_FontSize->SetValue(m_Section->m_MeasureFontSize);
}

void VeloSettingsPageUnits::FireEvent() {
    PostSection("VeloSettingsPageUnits", 30);
}

// Only these two fields are copied, so a new setting on this page needs its own line here.
void VeloSettingsPageUnits::FollowSection() {
    m_Units.m_LengthUnit = m_Section->m_LengthUnit;
    m_Units.m_MeasureFontSize = m_Section->m_MeasureFontSize;
}

void VeloSettingsPageUnits::OnMillimetre(wxCommandEvent&) {
    m_Section->m_LengthUnit = VeloLengthUnit::Millimetre;
    FollowSection();
}

void VeloSettingsPageUnits::OnInch(wxCommandEvent&) {
    m_Section->m_LengthUnit = VeloLengthUnit::Inch;
    FollowSection();
}

void VeloSettingsPageUnits::OnFontSize(wxSpinEvent& event) {
    // For a spin control event the position is the new value, within the 8 to 28 given at
    // creation.
    m_Section->m_MeasureFontSize = event.GetPosition();
    FollowSection();
}
