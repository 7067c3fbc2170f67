/*
 * Edits the abutment of the current implant, straight or angled, directly in the AbutmentData that
 * the tab manager owns and the page shares. Activate takes the base diameter from the implant, and
 * the limits of two fields follow from it. CheckValues stores the mode, judges the fields that
 * mode uses and hands the verdict to Commit, which either copies the fields into the data or
 * resets its measures. The rows shown follow the stored mode, so it must be written before
 * ShowAngledRows runs. Without a tab manager the page can be built but does nothing.
 */
#include "Pages/wxImplantAddAbutmentPanel.h"

#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"
#include "Dialogs/ITabManager.h"
#include "Panels/MeasureText.h"
#include "Panels/TextEditController.h"
#include "Panels/wxILNumericValidatorEx.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace ImplantLibrary {

using VantelGUIFramework::Basics::RadioButton;

namespace {

// What one measure needs: its texts, its place in AbutmentData and its fixed range. The member
// pointer lets the same loop load, check and store all measures. A unit that is not translated is
// taken as UTF-8 as it stands.
struct AbutmentField {
    const char* label;
    const char* unit;
    bool translatedUnit;
    double AbutmentData::*value;
    double min, max;
};

// Indexed by the class's field constants (Height, Angle, AngleHeight, OutputDiameter), so the
// order here must match theirs and there must be FieldCount entries. The minimum of the angle's
// height and the maximum of the output diameter are only starting limits: CheckValues moves them
// with the base diameter.
const AbutmentField Fields[] = {
    {"Height", "mm", true, &AbutmentData::baseLength, 0.01, 20.0},
    {"Angle", "\xC2\xB0", false, &AbutmentData::outputAngle, 0.0, 90.0},
    {"Height of the angle", "mm", true, &AbutmentData::outputLength, 0.01, 20.0},
    {"Output diameter", "mm", true, &AbutmentData::outputDiameter, 0.01, 15.0},
};

// The stored mode of an angled abutment; a straight one is stored as 1, and LoadValues shows any
// other value as straight too.
constexpr int AngledMode = 2;

} // namespace

wxImplantAddAbutmentPanel::wxImplantAddAbutmentPanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                                                     const wxString& partName, const wxPoint& position,
                                                     const wxSize& size, long style)
    : wxImplantAddPanelBase(tabManager, parent, id, partName, position, size, style) {
    if (m_TabManager != nullptr)
        m_TabManager->GetPartFlags()[0] = 1;
    m_BaseDiameter = new VantelGUIFramework::Basics::StaticText(m_FieldArea, wxID_ANY, wxEmptyString,
                                                                wxDefaultPosition, wxSize(250, 18));
    m_BaseDiameter->SetForegroundColour(*wxWHITE);
    m_FieldColumn->Add(m_BaseDiameter, 0, wxALL, 5);
    auto* modes = new wxBoxSizer(wxHORIZONTAL);
    m_Straight = new RadioButton(m_FieldArea, wxID_ANY, wxGetTranslation("Straight"), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
    m_Angled = new RadioButton(m_FieldArea, wxID_ANY, wxGetTranslation("Angled"));
    for (RadioButton* button : {m_Straight, m_Angled}) {
        button->SetForegroundColour(*wxWHITE);
        modes->Add(button, 0, wxALL, 5);
    }
    m_FieldColumn->Add(modes, 0, wxALL, 5);

    // Makes the row of a field and fills its entries in m_Fields and m_Labels. The validators,
    // bindings and controllers below use those entries, so every row has to be made first.
    const auto row = [this](int field) {
        const AbutmentField& f = Fields[field];
        return AddFieldRow(wxGetTranslation(f.label),
                           f.translatedUnit ? wxGetTranslation(f.unit).utf8_string() : std::string(f.unit), wxString(),
                           m_Fields[field], m_Labels[field]);
    };
    // The height serves both modes and has a sizer of its own; the other three rows share one, so
    // that they are hidden and shown together.
    auto* heightRow = new wxBoxSizer(wxVERTICAL);
    heightRow->Add(row(Height), 1, wxEXPAND | wxALL, 5);
    m_AngledRows = new wxBoxSizer(wxVERTICAL);
    for (const int field : {Angle, AngleHeight, OutputDiameter})
        m_AngledRows->Add(row(field), 1, wxEXPAND | wxALL, 5);
    m_FieldColumn->Add(heightRow, 0, wxEXPAND, 0);
    m_FieldColumn->Add(m_AngledRows, 0, wxEXPAND, 0);
    // The validators are given addresses inside the tab manager's data. Commit resets that data by
    // assignment, in place, so the addresses stay good.
    if (m_TabManager != nullptr)
        for (int field = 0; field < FieldCount; ++field)
            m_Fields[field]->SetValidator(wxILNumericValidatorEx(
                &(m_TabManager->GetAbutmentData().*Fields[field].value), Fields[field].min, Fields[field].max));
    m_FieldArea->Layout();
    Layout();
    // A mode change runs CheckValues, which uses the controllers, so no such event may be handled
    // before the last loop has made them.
    for (RadioButton* button : {m_Straight, m_Angled})
        button->Bind(wxEVT_RADIOBUTTON, &wxImplantAddAbutmentPanel::OnModeChanged, this);
    for (wxTextCtrl* field : m_Fields)
        field->Bind(wxEVT_TEXT, &wxImplantAddAbutmentPanel::OnFieldText, this);
    for (int field = 0; field < FieldCount; ++field)
        m_Controllers[field] = std::make_unique<TextEditController>(
            m_Labels[field], m_Fields[field], Fields[field].min, Fields[field].max,
            Fields[field].translatedUnit ? wxGetTranslation(Fields[field].unit) : wxString::FromUTF8(Fields[field].unit));
}

// The child windows are destroyed later, by the base window's destructor, when this class's part
// is gone; unbinding here keeps their late events from reaching its handlers.
wxImplantAddAbutmentPanel::~wxImplantAddAbutmentPanel() {
    for (RadioButton* button : {m_Straight, m_Angled})
        button->Unbind(wxEVT_RADIOBUTTON, &wxImplantAddAbutmentPanel::OnModeChanged, this);
    for (wxTextCtrl* field : m_Fields)
        field->Unbind(wxEVT_TEXT, &wxImplantAddAbutmentPanel::OnFieldText, this);
}

// Stores the mode before anything is judged, because Commit keeps it even for an invalid page. The
// result is false without a tab manager; otherwise the data is always committed, valid or not.
bool wxImplantAddAbutmentPanel::CheckValues(bool quiet) {
    if (m_TabManager == nullptr)
        return false;
    AbutmentData& abutment = m_TabManager->GetAbutmentData();
    abutment.mode = m_Angled->GetValue() ? AngledMode : 1;
    bool valid = m_Controllers[Height]->Check(quiet);
    if (abutment.mode == AngledMode) {
        // The angle rises from the middle of the base and leaves no wider than the base.
        m_Controllers[AngleHeight]->SetMin(std::max(0.01, abutment.baseDiameter / 2.0));
        // With a base of 6 the angle's height starts at 3 and the output diameter ends at 6; with
        // a base of 18 they are 9 and 15. For an absent base of -1 the minimum stays 0.01 and the
        // maximum drops to -1.
        m_Controllers[OutputDiameter]->SetMax(std::min(15.0, abutment.baseDiameter));
        for (const int field : {Angle, AngleHeight, OutputDiameter})
            valid = m_Controllers[field]->Check(quiet) && valid;
    }
    Commit(valid);
    return valid;
}

void wxImplantAddAbutmentPanel::LoadValues() {
    if (m_TabManager == nullptr)
        return;
    const AbutmentData& abutment = m_TabManager->GetAbutmentData();
    for (int field = 0; field < FieldCount; ++field)
        SetFieldValue(m_Fields[field], abutment.*Fields[field].value);
    if (abutment.mode == AngledMode)
        m_Angled->SetValue(true);
    else
        m_Straight->SetValue(true);
    ShowAngledRows();
    m_TabManager->OnImplantChanged();
}

// Goes by the stored mode, not by the buttons. The last argument of Show makes the search go into
// nested sizers; the field area is laid out again before the page around it.
void wxImplantAddAbutmentPanel::ShowAngledRows() {
    const bool angled = m_TabManager != nullptr && m_TabManager->GetAbutmentData().mode == AngledMode;
    m_FieldColumn->Show(m_AngledRows, angled, true);
    m_FieldArea->Layout();
    Layout();
}

// An implant that has its own abutment turns the request into an off, whatever was asked. The base
// diameter is set before the base class takes over, since a check needs it for its limits.
void wxImplantAddAbutmentPanel::Activate(bool on) {
    if (m_TabManager == nullptr)
        return;
    const ITabManager::Description& implant = m_TabManager->GetCurrentImplant();
    if (implant.m_AbutmentFlag) {
        SetStatus(wxGetTranslation("Abutment") + " : " + wxGetTranslation("Already included in implant"), false);
        LoadValues();
        on = false;
    } else {
        SetStatus(wxString(), true);
    }
    AbutmentData& abutment = m_TabManager->GetAbutmentData();
    // A system implant gives its upper diameter, an own one its head diameter. An absent measure
    // is -1 and leaves the text empty; 6 reads "Base diameter : 6 mm".
    abutment.baseDiameter = implant.m_SystemFlag ? implant.m_UpperDiameter : implant.m_HeadDiameter;
    if (abutment.baseDiameter > -1.0)
        m_BaseDiameter->SetLabel(wxGetTranslation("Base diameter") + " : " + GeneralText(abutment.baseDiameter) +
                                 " " + wxGetTranslation("mm"));
    else
        m_BaseDiameter->SetLabel(wxString());
    m_TabManager->GetPartFlags()[0] = on ? 1 : 0;
    wxImplantAddPanelBase::Activate(on);
}

// Clear sends a text event for each field, as typing does, so OnFieldText runs for every one of
// them.
void wxImplantAddAbutmentPanel::ClearValues() {
    for (wxTextCtrl* field : m_Fields)
        field->Clear();
}

// A valid page copies its fields into the data. An invalid one puts the measures back to their
// defaults, so no half-filled abutment stays, but keeps the mode, which the rows shown depend on,
// and the base diameter, which comes from the implant and not from a field. The base class is told
// the verdict in both cases.
void wxImplantAddAbutmentPanel::Commit(bool valid) {
    if (m_TabManager != nullptr) {
        AbutmentData& abutment = m_TabManager->GetAbutmentData();
        if (valid) {
            const wxBusyCursor busy;
            for (int field = 0; field < FieldCount; ++field)
                m_Controllers[field]->GetValue(abutment.*Fields[field].value);
        } else {
            const int mode = abutment.mode;
            const double baseDiameter = abutment.baseDiameter;
            abutment = AbutmentData();
            abutment.mode = mode;
            abutment.baseDiameter = baseDiameter;
        }
    }
    wxImplantAddPanelBase::Commit(valid);
}

// The check comes first because it stores the new mode that ShowAngledRows reads; the other way
// round the rows would lag one click behind.
void wxImplantAddAbutmentPanel::OnModeChanged(wxCommandEvent& event) {
    CheckValues(false);
    ShowAngledRows();
    event.Skip();
}

} // namespace ImplantLibrary
