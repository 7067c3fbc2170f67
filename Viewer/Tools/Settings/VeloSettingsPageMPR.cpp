/*
 * Edits the reformat, slice spacing and arch settings through a section object the page owns.
 * Handlers are bound after the controls are built and write straight to the section;
 * UpdateControls carries the values the other way. The arch controls are built only for some
 * business modes, so their pointers may stay null and the shared code checks them. Spacings are
 * held in micrometres as item data, while their labels depend on the length unit and are also what
 * UpdateControls searches by.
 */
#include "Tools/Settings/VeloSettingsPageMPR.h"

#include "Core/MedicalObjects/MakerEquipmentTables.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Vocabulary/LengthUnits.h"

#include "Controls/BlackComboBox.h"
#include "Controls/CheckBox.h"
#include "Controls/StaticText.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>

using VantelGUIFramework::Basics::CheckBox;

namespace {

// The business mode for which Build leaves out the arch controls.
constexpr int Ent = 1;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageMPR, VeloSettingsPage);

VeloSettingsPageMPR::VeloSettingsPageMPR() = default;

VeloSettingsPageMPR::VeloSettingsPageMPR(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                         const wxSize& size, long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

// A null m_Spacing means Build never ran, so there is nothing to unbind. The handlers come off
// before the section is deleted, because the child windows live on until the base destructor.
VeloSettingsPageMPR::~VeloSettingsPageMPR() {
    if (m_Spacing != nullptr)
        ConnectHandlers(false);
    m_Parameter = nullptr;
    delete m_Section;
}

// The step depends on the value reached so far, so each limit is itself in the list: 100 to 500 by
// 100, then 750 and 1000, then 1500 to 5000 by 500, then 6000 to 10000 by 1000. That makes 5 + 2 +
// 8 + 5 = 20 values.
std::vector<int> VeloSettingsPageMPR::SpacingValues() {
    std::vector<int> values;
    int value = 0;
    while (values.size() < 20) {
        value += value < 500 ? 100 : value < 1000 ? 250 : value < 5000 ? 500 : 1000;
        values.push_back(value);
    }
    return values;
}

// ConnectHandlers has to follow Build, since it skips controls that are still null and would
// silently leave them without a handler.
void VeloSettingsPageMPR::InitialisePage() {
    m_Section = new VeloParamMPR();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    ConnectHandlers(true);
    UpdateControls();
}

void VeloSettingsPageMPR::Build() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(MakeText(_("Activate reformat tool for:")), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(20, 20);

    auto* equipment = new wxBoxSizer(wxVERTICAL);
    // The list gives the display order, with 3 next to 1. Only code 3 is dropped when it has no
    // label.
    for (const int code : {1, 3, 2, 4, 5, 6, 7}) {
        const wxString label = EquipmentLabel(code);
        if (code == 3 && label.empty())
            continue;
        // The box's name is the family's key, by which its click finds the code again.
        auto* box = new CheckBox(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, EquipmentKey(code));
        // An empty list marks the first box, which gets no gap above it; the box must therefore be
        // added to the list after this line.
        equipment->Add(box, 0, m_Equipment.empty() ? 0 : wxTOP, ControlSpacing);
        m_Equipment.push_back(box);
    }
    sizer->Add(equipment, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    sizer->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);
    sizer->Add(MakeText(_("Spacing")), 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(20, 20);
    m_Spacing = MakeCombo(0, "comboBox");
    FillSpacings();
    sizer->Add(m_Spacing, 0, wxALIGN_CENTER_HORIZONTAL, 0);

    // Loaded into a local object just to read the mode. The choice is made once, so a later change
    // of mode does not add or remove the arch controls on an existing page.
    VeloParamApplication application;
    application.Load(wxEmptyString);
    if (application.m_BusinessMode != Ent) {
        sizer->Add(MakeSeparatorLine(), 0, wxEXPAND | wxALL, 20);
        auto* arch = new wxBoxSizer(wxVERTICAL);
        m_Arch = new CheckBox(this, wxID_ANY, _("Automatically create an arch"), wxDefaultPosition,
                              wxDefaultSize, 0, wxDefaultValidator, "CheckBox");
        arch->Add(m_Arch);
        arch->Add(20, 20);
        arch->Add(MakeText(_("Auto-clipping height threshold on arch creation ")));
        arch->Add(20, 20);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        // The toolkit's spin control needs more than 60 x 25 pixels for its entry and buttons.
        m_Threshold = new wxSpinCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxSP_ARROW_KEYS, 30, 180, 30);
        // Its entry is the toolkit's own, white: the page's white text would not show on it.
        m_Threshold->SetForegroundColour(*wxBLACK);
        m_Threshold->SetBackgroundColour(*wxWHITE);
        row->Add(m_Threshold, 0, wxALIGN_CENTER_VERTICAL);
        // A fixed unit: the threshold is not converted or relabelled when the page's length unit
        // changes.
        row->Add(MakeText("mm"), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, ControlSpacing);
        arch->Add(row);
        sizer->Add(arch, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    }

    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxALL, 0);
    SetSizer(sizer, true);
    Layout();
}

// Rounds to a thousandth of the shown unit. In inches, 500 micrometres give about 19.7, rounded to
// 20, so 0.020 is formatted; in millimetres, 750 gives 0.75. UpdateControls finds a spacing by
// this text, so both must use the same rounding.
wxString VeloSettingsPageMPR::SpacingLabel(int micrometres) const {
    const double factor = m_Units.m_LengthUnit == VeloLengthUnit::Inch ? GetInchPerMillimetre() : 1.0;
    const int shown = static_cast<int>(factor * micrometres + 0.5);
    return FormatLength(m_Units.m_LengthUnit, shown / 1000.0);
}

// Does nothing before the list exists, so a change of units may arrive before Build.
void VeloSettingsPageMPR::FillSpacings() {
    if (m_Spacing == nullptr)
        return;
    // Clear drops the selection, so its position is kept and put back. This works because the
    // values and their order never change, only the labels. On the first fill there is no
    // selection, and none is restored.
    const int selected = m_Spacing->GetSelection();
    m_Spacing->Clear();
    // Each item carries its micrometres as a number cast to a pointer; it addresses nothing and
    // needs no freeing.
    m_Values = SpacingValues();
    for (const int value : m_Values)
        m_Spacing->Append(SpacingLabel(value), reinterpret_cast<void*>(static_cast<intptr_t>(value)));
    m_Spacing->SetSelection(selected);
}

void VeloSettingsPageMPR::OnUnitsChanged() {
    FillSpacings();
}

// One function does both directions because Unbind removes a handler only when given the same
// event type, method and object as Bind. Null windows are skipped, which covers a page without
// arch controls.
void VeloSettingsPageMPR::ConnectHandlers(bool connect) {
    const auto bind = [connect](wxWindow* window, auto type, auto handler, VeloSettingsPageMPR* page) {
        if (window == nullptr)
            return;
        if (connect)
            window->Bind(type, handler, page);
        else
            window->Unbind(type, handler, page);
    };
    for (CheckBox* box : m_Equipment)
        bind(box, wxEVT_CHECKBOX, &VeloSettingsPageMPR::OnEquipment, this);
    bind(m_Arch, wxEVT_CHECKBOX, &VeloSettingsPageMPR::OnArch, this);
    bind(m_Spacing, wxEVT_COMBOBOX, &VeloSettingsPageMPR::OnSpacing, this);
    bind(m_Threshold, wxEVT_SPINCTRL, &VeloSettingsPageMPR::OnThreshold, this);
}

void VeloSettingsPageMPR::UpdateControls() {
    if (m_Spacing != nullptr) {
        // A spacing that is none of the offered ones leaves the selection as it is.
        const int found = m_Spacing->FindString(SpacingLabel(m_Section->m_Spacing), true);
        if (found != wxNOT_FOUND)
            m_Spacing->SetSelection(found);
    }
    // Looked up with find, so that merely showing the page adds no entries; a family without an
    // entry shows unticked.
    for (CheckBox* box : m_Equipment) {
        const auto entry = m_Section->m_ReformatActivation.find(EquipmentCodeFromText(box->GetName()));
        box->SetValue(entry != m_Section->m_ReformatActivation.end() && entry->second);
    }
    if (m_Arch != nullptr)
        m_Arch->SetValue(m_Section->m_AutoComputeArch);
    if (m_Threshold != nullptr)
        m_Threshold->SetValue(m_Section->m_AutoClippingThreshold);
}

// The box's name leads back to its code, so one handler serves every family. Indexing the map adds
// the entry if the family had none.
void VeloSettingsPageMPR::OnEquipment(wxCommandEvent& event) {
    const auto* box = dynamic_cast<const CheckBox*>(event.GetEventObject());
    if (box != nullptr)
        m_Section->m_ReformatActivation[EquipmentCodeFromText(box->GetName())] = box->GetValue();
}

void VeloSettingsPageMPR::OnArch(wxCommandEvent& event) {
    m_Section->m_AutoComputeArch = event.IsChecked();
}

// Reads the exact micrometres from the item data instead of parsing the rounded label: the sixth
// item gives 750 in either unit. Without a selection the stored spacing stays.
void VeloSettingsPageMPR::OnSpacing(wxCommandEvent&) {
    const int selected = m_Spacing->GetSelection();
    if (selected != wxNOT_FOUND)
        m_Section->m_Spacing = static_cast<int>(
            reinterpret_cast<intptr_t>(m_Spacing->GetClientData(static_cast<unsigned>(selected))));
}

// Stored in millimetres as entered; the control was created with the range 30 to 180.
void VeloSettingsPageMPR::OnThreshold(wxSpinEvent& event) {
    m_Section->m_AutoClippingThreshold = event.GetPosition();
}
