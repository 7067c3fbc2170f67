#include "Tools/Analyses/ContextItem.h"

#include "App/Look/Arts.h"
#include "Core/Context/VeloAnalyses.h"

#include "Controls/Button.h"
#include "Windows/PanelList.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Velo {
namespace {

constexpr int CommentWidth = 390;
constexpr int CommentHeight = 45;
const wxColour RowGrey(38, 38, 38);
// Dimmer than the name on the row's dark grey; on the hover and selection blues that grey all but
// vanishes, and the date takes the name's colour there.
const wxColour DateGrey(128, 128, 128);

} // namespace

ContextItem::ContextItem(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                         const wxString& name)
    : PanelListItem(parent, id, position, size, style, name) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundColour(RowGrey);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* text = new wxBoxSizer(wxVERTICAL);
    auto* first = new wxBoxSizer(wxHORIZONTAL);
    // A name longer than the row ends in an ellipsis, so that the user sees it goes on.
    m_NameLabel = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxST_ELLIPSIZE_END | wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(m_NameLabel);
    // The row's width cuts the name, not the name the row.
    m_NameLabel->SetMinSize(wxSize(1, -1));
    first->Add(m_NameLabel, 1, wxRIGHT, 10);
    m_DateLabel = new wxStaticText(this, wxID_ANY, wxString());
    arts.ApplyTextStyle(m_DateLabel);
    m_DateLabel->SetForegroundColour(DateGrey);
    first->Add(m_DateLabel, 0);
    text->Add(first, 0, wxEXPAND);
    m_CommentLabel = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, CommentHeight));
    arts.ApplyTextStyle(m_CommentLabel);
    m_CommentLabel->SetMinSize(wxSize(-1, CommentHeight));
    text->Add(m_CommentLabel, 0, wxEXPAND | wxTOP, 2);
    row->Add(text, 1, wxEXPAND | wxALL, 5);
    m_Remove = arts.CreateRemoveButton(this, wxID_ANY);
    row->Add(m_Remove, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 5);
    SetSizer(row);
    for (wxWindow* label : {m_NameLabel, m_DateLabel, m_CommentLabel})
        ConnectChild(label);
    m_Remove->Bind(wxEVT_BUTTON, &ContextItem::OnRemove, this);
}

bool ContextItem::SetBackgroundColour(const wxColour& colour) {
    const bool changed = PanelListItem::SetBackgroundColour(colour);
    if (m_DateLabel != nullptr && m_NameLabel != nullptr) {
        m_DateLabel->SetForegroundColour(colour == RowGrey ? DateGrey : m_NameLabel->GetForegroundColour());
        m_DateLabel->Refresh();
    }
    return changed;
}

ContextItem::~ContextItem() {
    m_Remove->Unbind(wxEVT_BUTTON, &ContextItem::OnRemove, this);
}

void ContextItem::SetCurrent(bool current) {
    m_Current = current;
    m_Remove->Show(!current);
    Layout();
}

void ContextItem::SetAnalysisName(const wxString& name) {
    m_Name = name;
    // As the user wrote it: an "&" is no mnemonic of the label.
    m_NameLabel->SetLabelText(name);
    Layout();
}

void ContextItem::SetComment(const wxString& comment) {
    m_Comment = comment;
    m_CommentLabel->SetLabelText(comment);
    m_CommentLabel->Wrap(CommentWidth);
    Layout();
}

void ContextItem::SetDate(const wxDateTime& date) {
    m_Date = date;
    m_DateLabel->SetLabel(date.IsValid() ? date.Format("%c") : wxString());
    Layout();
}

void ContextItem::OnRemove(wxCommandEvent&) {
    if (!DeleteAnalysis(m_AnalysisId)) {
        // The analysis is still stored: its row stays.
        if (m_RemoveRefused)
            m_RemoveRefused();
        return;
    }
    if (VantelGUIFramework::Advanced::PanelList* list = GetList())
        list->DeleteItem(this);
}

} // namespace Velo
