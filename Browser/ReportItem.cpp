/*
 * Builds a report row from two empty static texts and fills them later through the setters, which
 * keep the value as well as showing it.
 */
#include "Browser/ReportItem.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Glimmer {

wxString ListDateText(const wxDateTime& date) {
    // Validity is checked first because wxDateTime::Format asserts on an invalid date.
    return date.IsValid() ? date.Format("%c", wxDateTime::Local) : wxString();
}

ReportItem::ReportItem(wxWindow* list)
    : PanelListItem(list, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "ReportItem") {
    // Called from the constructor, this runs the version here even when a derived class overrides
    // it.
    CreateControls();
}

bool ReportItem::CreateControls() {
    SetBackgroundColour(wxColour(38, 38, 38));
    SetForegroundColour(*wxWHITE);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_NameText = new wxStaticText(this, 40, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_NameText->SetForegroundColour(*wxWHITE);
    row->Add(m_NameText, 0, 0, 0);
    row->Add(5, 5);
    m_DateText = new wxStaticText(this, 41, wxString(), wxDefaultPosition, wxDefaultSize, 0, "staticText");
    m_DateText->SetForegroundColour(*wxWHITE);
    row->Add(m_DateText, 0, 0, 0);
    sizer->Add(row, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    ConnectChild(m_NameText);
    ConnectChild(m_DateText);
    SetSizer(sizer);
    Layout();
    return true;
}

void ReportItem::SetFileName(const wxString& name) {
    m_FileName = name;
    // SetLabelText escapes ampersands, so a report named A&B shows as written instead of losing
    // the sign to a mnemonic.
    if (m_NameText != nullptr)
        m_NameText->SetLabelText(name);
}

void ReportItem::SetDate(const wxDateTime& date) {
    m_Date = date;
    if (m_DateText != nullptr)
        m_DateText->SetLabelText(ListDateText(date));
}

} // namespace Glimmer
