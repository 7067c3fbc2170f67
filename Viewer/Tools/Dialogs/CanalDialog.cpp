/*
 * Builds a small modal dialog around one combo box and translates between its entries and
 * diameters in millimetres. FillDiameters records each entry in two maps, one for each direction:
 * SetDiameter looks up the entry of a diameter, OnDiameterSelected the diameter of an entry.
 * Create has to succeed before SetDiameter can select anything; called earlier, it only stores the
 * value, and Create does not select it afterwards.
 */
#include "Tools/Dialogs/CanalDialog.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "Core/Parameters/VeloParamUnits.h"
#include "Core/Vocabulary/LengthUnits.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/StaticText.h"

#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Velo {

namespace {

constexpr int OfferedDiameters = 12;
// Multiples of 0.5 are exact in binary floating point, which lets the map find a diameter by plain
// equality. A step such as 0.1 would not guarantee that.
constexpr double DiameterStep = 0.5;
constexpr int InchUnit = 2;

} // namespace

// Leaves the window uncreated and m_Diameters null until Create is called.
CanalDialog::CanalDialog() = default;

// The result of Create is not passed on; after a failure GetDiameterCombo returns null.
CanalDialog::CanalDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, const wxString& name) {
    Create(parent, id, title, position, size, name);
}

// The combo box is a child window and outlives this body, being destroyed by the base class, so
// the handler is unbound while this object is still whole. The pointer is null if Create never
// succeeded.
CanalDialog::~CanalDialog() {
    if (m_Diameters != nullptr) {
        m_Diameters->Unbind(wxEVT_COMBOBOX, &CanalDialog::OnDiameterSelected, this);
    }
    m_EntryOfDiameter.clear();
    m_DiameterOfEntry.clear();
}

bool CanalDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                         const wxSize& size, const wxString& name) {
    if (!ModalDialog::Create(parent, id, title, position, size, NoCover, name)) {
        return false;
    }
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundImage(arts.GetBlackPanelImage());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);
    SetBackgroundColour(*wxBLACK);
    // Font and colours are set before the children exist because wxWidgets lets a child inherit
    // them when it is created; the plain "Diameter" label gets no style of its own.
    SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    SetForegroundColour(*wxWHITE);

    auto* heading = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, title, wxDefaultPosition,
                                                              wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    arts.ApplyTextStyle(heading);
    sizer->Add(heading, 0, wxEXPAND | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);

    m_Diameters = new VantelGUIFramework::Basics::BlackComboBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0,
                                                                "BlackComboBox");
    m_Diameters->SetCursor(wxCursor(wxCURSOR_HAND));
    arts.ApplyTextStyle(m_Diameters);
    FillDiameters();
    // The box took its size before it held its entries: it is sized again for the widest of them.
    m_Diameters->InvalidateBestSize();

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* label = new wxStaticText(this, wxID_ANY, _("Diameter") + " : ", wxDefaultPosition, wxDefaultSize, 0,
                                   "staticText");
    row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    row->Add(m_Diameters, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // The stretch spacers above and below share any spare height, which keeps the row in the
    // middle.
    sizer->AddStretchSpacer();
    sizer->Add(row, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->AddStretchSpacer();
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->SetMinSize(wxSize(-1, 50));
    buttons->Add(new VantelGUIFramework::Basics::Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition,
                                                         wxDefaultSize, 0, wxDefaultValidator, "Button2"),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    buttons->Add(new VantelGUIFramework::Basics::Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition,
                                                         wxDefaultSize, 0, wxDefaultValidator, "Button2"),
                 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    m_Diameters->Bind(wxEVT_COMBOBOX, &CanalDialog::OnDiameterSelected, this);
    // Comes after everything is in the sizer, since it sizes the dialog to that content and so
    // replaces the size passed in.
    Fit();
    return true;
}

// Only the label is converted to the user's unit; the maps stay in millimetres. The fourth entry
// is 0.5 * 4 = 2.0 mm, shown as about 0.079 when the unit is inches.
void CanalDialog::FillDiameters() {
    VeloParamUnits units;
    units.Load(wxString());
    const double factor = units.m_LengthUnit == InchUnit ? GetInchPerMillimetre() : 1.0;
    for (int i = 0; i < OfferedDiameters; ++i) {
        const double diameter = DiameterStep * (i + 1);
        const int entry = m_Diameters->Append(FormatLength(units.m_LengthUnit, diameter * factor));
        m_EntryOfDiameter[diameter] = entry;
        m_DiameterOfEntry[entry] = diameter;
    }
}

void CanalDialog::SetDiameter(double millimetres) {
    m_Diameter = millimetres;
    if (m_Diameters == nullptr) {
        return;
    }
    const auto found = m_EntryOfDiameter.find(millimetres);
    if (found != m_EntryOfDiameter.end()) {
        m_Diameters->SetSelection(found->second);
    }
}

void CanalDialog::OnDiameterSelected(wxCommandEvent& event) {
    const auto found = m_DiameterOfEntry.find(event.GetSelection());
    // An index outside the map, such as -1 for no selection, leaves the diameter unchanged.
    if (found != m_DiameterOfEntry.end()) {
        m_Diameter = found->second;
    }
    event.Skip();
}

} // namespace Velo
