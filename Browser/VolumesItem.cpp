/*
 * Shows one record as five labels. The constructor creates the labels empty; each setter then
 * keeps its value in a field and writes the matching label. The setters test the label's pointer
 * first, so without a label the value is still kept in its field.
 */
#include "Browser/VolumesItem.h"

#include "Browser/ReportItem.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/translation.h>

namespace Glimmer {
namespace {

wxStaticText* WhiteText(wxWindow* parent, int id, const wxSize& size = wxDefaultSize) {
    auto* text = new wxStaticText(parent, id, wxString(), wxDefaultPosition, size, 0, "staticText");
    text->SetForegroundColour(*wxWHITE);
    return text;
}

} // namespace

VolumesItem::VolumesItem(wxWindow* list)
    : PanelListItem(list, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "AnalysesItem") {
    // A virtual call inside a constructor reaches this class's version; an override in a derived
    // class is not run from here.
    CreateControls();
}

bool VolumesItem::CreateControls() {
    SetBackgroundColour(wxColour(38, 38, 38));
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_PatientText = WhiteText(this, 70);
    column->Add(m_PatientText, 0, 0, 0);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    m_AnalysisText = WhiteText(this, 71);
    row->Add(m_AnalysisText, 0, 0, 0);
    row->Add(5, 5);
    m_DateText = WhiteText(this, 72);
    row->Add(m_DateText, 0, 0, 0);
    column->Add(row, 0, 0, 0);
    m_ChangedText = WhiteText(this, 74);
    column->Add(m_ChangedText, 0, 0, 0);
    // A width of -1 leaves the width to the control; the height of 45 keeps room for the comment
    // even while it is empty.
    m_CommentText = WhiteText(this, 73, wxSize(-1, 45));
    column->Add(m_CommentText, 1, wxEXPAND, 0);
    outer->Add(column, 1, wxEXPAND | wxLEFT | wxTOP | wxBOTTOM, 5);
    // Mouse events do not travel from a child window to its parent by themselves in wxWidgets, so
    // each label is connected to the row. The labels must exist by now.
    for (wxWindow* text : {static_cast<wxWindow*>(m_PatientText), static_cast<wxWindow*>(m_AnalysisText),
                           static_cast<wxWindow*>(m_DateText), static_cast<wxWindow*>(m_ChangedText),
                           static_cast<wxWindow*>(m_CommentText)})
        ConnectChild(text);
    SetSizer(outer);
    return true;
}

void VolumesItem::SetPatientName(const wxString& name) {
    m_PatientName = name;
    if (m_PatientText != nullptr)
        m_PatientText->SetLabelText(name);
}

void VolumesItem::SetAnalysisName(const wxString& name) {
    m_AnalysisName = name;
    if (m_AnalysisText != nullptr)
        m_AnalysisText->SetLabelText(name);
}

void VolumesItem::SetComment(const wxString& comment) {
    m_Comment = comment;
    // The placeholder goes into the label alone: m_Comment stays empty. SetLabelText also shows an
    // ampersand as it is, instead of taking it for a mnemonic.
    if (m_CommentText != nullptr)
        m_CommentText->SetLabelText(comment.empty() ? wxGetTranslation("Any Comment!") : comment);
}

void VolumesItem::SetDate(const wxDateTime& date) {
    m_Date = date;
    if (m_DateText != nullptr)
        m_DateText->SetLabelText(ListDateText(date));
}

void VolumesItem::SetChanged(const wxDateTime& changed) {
    m_Changed = changed;
    // An invalid date writes an empty label, which also wipes the text of an earlier valid one.
    if (m_ChangedText != nullptr)
        m_ChangedText->SetLabelText(changed.IsValid()
                                        ? wxString::Format(wxGetTranslation("Last changed %s"), ListDateText(changed))
                                        : wxString());
}

} // namespace Glimmer
