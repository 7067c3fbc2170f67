/*
 * Edits the four sleeve measures, with the Fields table tying each row to a label, a SleeveData
 * member and its limits. A text event goes through the base's OnFieldText to CheckValues, which
 * compares the two diameters, has the controllers judge the fields and hands the result to Commit.
 * Commit fills or resets the dialog's sleeve block before the base notifies the dialog. LoadValues
 * goes the other way, from block to fields, without a check.
 */
#include "Pages/wxImplantAddSleevePanel.h"

#include "Dialogs/ITabManager.h"
#include "Panels/TextEditController.h"
#include "Panels/wxILNumericValidatorEx.h"

#include <algorithm>

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace ImplantLibrary {

namespace {

// Rows are indexed by the page's Field enum, so the table must keep its order: Inner, Outer,
// Length, Distance. The member pointer lets loops reach the matching SleeveData value by index.
struct SleeveField {
    const char* label;
    double SleeveData::*value;
    double validatorMin, validatorMax, min, max;
};

// The distance's key validator has no range (equal limits); its controller checks 1 to 20 mm.
const SleeveField Fields[] = {
    {"Internal diameter", &SleeveData::internalDiameter, 2.0, 10.0, 2.0, 10.0},
    {"External diameter", &SleeveData::externalDiameter, 2.5, 11.0, 2.5, 11.0},
    {"Length", &SleeveData::length, 1.0, 5.0, 1.0, 5.0},
    {"Distance between Implant and Sleeve", &SleeveData::distanceToImplant, 1.0, 1.0, 1.0, 20.0},
};

} // namespace

wxImplantAddSleevePanel::wxImplantAddSleevePanel(ITabManager* tabManager, wxWindow* parent, wxWindowID id,
                                                 const wxString& partName, const wxPoint& position,
                                                 const wxSize& size, long style)
    : wxImplantAddPanelBase(tabManager, parent, id, partName, position, size, style) {
    if (m_TabManager != nullptr)
        m_TabManager->GetPartFlags()[2] = 1;
    for (int field = 0; field < FieldCount; ++field)
        m_FieldColumn->Add(AddFieldRow(wxGetTranslation(Fields[field].label), wxGetTranslation("mm").utf8_string(),
                                       wxString(), m_Fields[field], m_Labels[field]),
                           1, wxEXPAND | wxALL, 5);
    if (m_TabManager != nullptr)
        for (int field = 0; field < FieldCount; ++field)
            m_Fields[field]->SetValidator(wxILNumericValidatorEx(&(m_TabManager->GetSleeveData().*Fields[field].value),
                                                                 Fields[field].validatorMin,
                                                                 Fields[field].validatorMax));
    Layout();
    for (wxTextCtrl* field : m_Fields)
        field->Bind(wxEVT_TEXT, &wxImplantAddSleevePanel::OnFieldText, this);
    // CheckValues dereferences the controllers unconditionally, so all four must exist before the
    // first edit reaches it.
    for (int field = 0; field < FieldCount; ++field)
        m_Controllers[field] = std::make_unique<TextEditController>(m_Labels[field], m_Fields[field], Fields[field].min,
                                                                    Fields[field].max, wxGetTranslation("mm"));
}

wxImplantAddSleevePanel::~wxImplantAddSleevePanel() {
    for (wxTextCtrl* field : m_Fields)
        field->Unbind(wxEVT_TEXT, &wxImplantAddSleevePanel::OnFieldText, this);
}

bool wxImplantAddSleevePanel::CheckValues(bool quiet) {
    TextEditController& inner = *m_Controllers[Inner];
    TextEditController& outer = *m_Controllers[Outer];
    double innerValue = 0.0, outerValue = 0.0;
    // The outer field's minimum is raised for this check only: inner 4.0 with outer 3.0 gives a
    // minimum of 4.0, which 3.0 misses, while inner 2.0 leaves the usual 2.5.
    if (inner.IsInRange() || outer.IsInRange()) {
        inner.GetValue(innerValue);
        outer.GetValue(outerValue);
        // The outer diameter must exceed the inner one.
        if (innerValue != outerValue)
            outer.SetMin(std::max(2.5, innerValue));
    }
    bool innerOk = inner.Check(quiet);
    bool outerOk = outer.Check(quiet);
    // Equal diameters skip the raised minimum above and are refused here instead. With neither
    // field in range both values are still 0.0, so this branch marks both fields then too.
    if (innerValue == outerValue) {
        if (!quiet) {
            inner.ShowState(false);
            outer.ShowState(false);
        }
        innerOk = outerOk = false;
    }
    // Each result gets its own variable instead of a chain of && calls, so that a failure in one
    // field does not stop the next from showing its state.
    const bool lengthOk = m_Controllers[Length]->Check(quiet);
    const bool distanceOk = m_Controllers[Distance]->Check(quiet);
    const bool valid = innerOk && outerOk && lengthOk && distanceOk;
    // Back to the table's limits, since a raised minimum would otherwise carry over into the next
    // check's IsInRange.
    inner.SetMin(2.0);
    inner.SetMax(10.0);
    outer.SetMin(2.5);
    outer.SetMax(11.0);
    Commit(valid);
    return valid;
}

void wxImplantAddSleevePanel::LoadValues() {
    if (m_TabManager == nullptr)
        return;
    const SleeveData& sleeve = m_TabManager->GetSleeveData();
    for (int field = 0; field < FieldCount; ++field)
        SetFieldValue(m_Fields[field], sleeve.*Fields[field].value);
    m_TabManager->OnImplantChanged();
}

void wxImplantAddSleevePanel::Activate(bool on) {
    // The flag changes first because the base may call LoadValues, which notifies the dialog.
    if (m_TabManager != nullptr)
        m_TabManager->GetPartFlags()[2] = on ? 1 : 0;
    wxImplantAddPanelBase::Activate(on);
}

void wxImplantAddSleevePanel::ClearValues() {
    // Clear sends wxEVT_TEXT, so the caller holds m_Loading, as OnReset does, to avoid a check and
    // commit per field.
    for (wxTextCtrl* field : m_Fields)
        field->Clear();
    if (m_TabManager != nullptr)
        m_TabManager->GetSleeveData() = SleeveData();
}

void wxImplantAddSleevePanel::Commit(bool valid) {
    if (m_TabManager != nullptr) {
        SleeveData& sleeve = m_TabManager->GetSleeveData();
        // One bad field resets the whole block, so no partly edited sleeve stays behind when the
        // base notifies the dialog.
        if (valid) {
            for (const int field : {Length, Outer, Inner, Distance})
                m_Controllers[field]->GetValue(sleeve.*Fields[field].value);
        } else {
            sleeve = SleeveData();
        }
    }
    wxImplantAddPanelBase::Commit(valid);
}

} // namespace ImplantLibrary
