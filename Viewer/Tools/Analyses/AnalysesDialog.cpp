/*
 * Runs one dialog that swaps three parts in the same place: the row list, the name and comment
 * editor, and a message. m_Mode tells which part shows, and SetMode is the one place that changes
 * it, so the visible part and the enabled buttons stay in step. SetVolume fills the list from
 * storage and picks the first mode; button handlers then move between modes, and storage calls
 * that fail lead to the message. m_Selected holds the id the caller reads after the dialog ends,
 * and it follows the list's selection events.
 */
#include "Tools/Analyses/AnalysesDialog.h"

#include "Tools/Analyses/ContextItem.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Manager/AppManager.h"
#include "Core/Access/AccessController.h"
#include "Core/Context/VeloAnalyses.h"

#include "Controls/Button2.h"
#include "Windows/PanelList.h"

#include <vector>

#include <wx/intl.h>
#include <wx/panel.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

namespace Velo {
namespace {

using VantelGUIFramework::Basics::Button2;

// Looks the text up in the loaded translations; without a match wxWidgets returns the text itself.
wxString T(const char* text) {
    return wxGetTranslation(text);
}

wxString CannotOpen() {
    return T("Impossible to open an analysis : Can't create or load analysis.");
}

wxString CannotCreate() {
    return T("Impossible to create an analysis.");
}

// The message with its cause (the data source's words: the file or the server and what it answered)
// on the lines under it.
wxString WithCause(const wxString& message, const wxString& cause) {
    // An empty cause adds no line break. With the cause "Disk full" the result is the message, a
    // newline and "Disk full".
    return cause.empty() ? message : message + wxS("\n") + cause;
}

wxTextCtrl* Field(wxWindow* parent, long style) {
    auto* field = new wxTextCtrl(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, style | wxBORDER_NONE);
    field->SetForegroundColour(*wxWHITE);
    field->SetBackgroundColour(wxColour(63, 63, 63));
    return field;
}

} // namespace

// Builds all three parts at once and keeps their sizers as members, so that SetMode can show one
// and hide the others without creating windows again.
AnalysesDialog::AnalysesDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                               const wxSize& size, const wxString& name)
    : ModalDialog(parent, id, title, position, size, 0, name) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    m_Column = new wxBoxSizer(wxVERTICAL);
    auto* caption = new wxStaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    arts.ApplyTextStyle(caption);
    m_Column->Add(caption, 0, wxEXPAND | wxALL, 5);
    m_Column->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);

    m_ListPart = new wxBoxSizer(wxVERTICAL);
    m_List = new VantelGUIFramework::Advanced::PanelList(this, wxID_ANY, wxVERTICAL, wxDefaultPosition,
                                                         wxDefaultSize, wxTAB_TRAVERSAL, "PanelList");
    m_List->SetBackgroundColour(*wxBLACK);
    m_ListPart->Add(m_List, 1, wxEXPAND);
    m_Column->Add(m_ListPart, 1, wxEXPAND | wxALL, 5);

    m_EditorPart = new wxBoxSizer(wxVERTICAL);
    auto* nameLabel = new wxStaticText(this, wxID_ANY, T("Name"));
    arts.ApplyTextStyle(nameLabel);
    m_EditorPart->Add(nameLabel, 0, wxALL, 2);
    m_NameField = Field(this, 0);
    m_EditorPart->Add(m_NameField, 0, wxEXPAND | wxALL, 2);
    auto* commentLabel = new wxStaticText(this, wxID_ANY, T("Comment"));
    arts.ApplyTextStyle(commentLabel);
    m_EditorPart->Add(commentLabel, 0, wxALL, 2);
    m_CommentField = Field(this, wxTE_MULTILINE);
    m_EditorPart->Add(m_CommentField, 1, wxEXPAND | wxALL, 2);
    m_Column->Add(m_EditorPart, 1, wxEXPAND | wxALL, 5);

    m_MessagePart = new wxBoxSizer(wxVERTICAL);
    m_MessagePart->AddStretchSpacer();
    // Without automatic resizing the label keeps the width the sizer gives it, so a new text stays
    // centred in the dialog instead of shrinking the label to its own size.
    m_Message = new wxStaticText(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(m_Message);
    m_Message->SetForegroundColour(*wxRED);
    m_MessagePart->Add(m_Message, 0, wxEXPAND);
    m_MessagePart->AddStretchSpacer();
    m_Column->Add(m_MessagePart, 1, wxEXPAND | wxALL, 5);

    m_Column->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    m_CreateButton = new Button2(this, wxID_ANY, T("Create"));
    m_EditButton = new Button2(this, wxID_ANY, T("Edit"));
    m_CancelButton = new Button2(this, wxID_CANCEL);
    m_OkButton = new Button2(this, wxID_OK);
    for (Button2* button : {m_CreateButton, m_EditButton, m_CancelButton, m_OkButton})
        buttons->Add(button, 0, wxALL, 5);
    m_Column->Add(buttons, 0, wxALIGN_CENTRE);
    SetSizer(m_Column);

    m_CreateButton->Bind(wxEVT_BUTTON, &AnalysesDialog::OnCreate, this);
    m_EditButton->Bind(wxEVT_BUTTON, &AnalysesDialog::OnEdit, this);
    // OK and Cancel are bound on the dialog by id, not on the buttons. These handlers run before
    // the base class's own, which closes the dialog only if they call Skip; so OK can also mean
    // "save" or "back to the list".
    Bind(wxEVT_BUTTON, &AnalysesDialog::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &AnalysesDialog::OnCancel, this, wxID_CANCEL);
    m_List->Bind(wxEVT_LIST_ITEM_SELECTED, &AnalysesDialog::OnSelection, this);
    m_List->Bind(wxEVT_LIST_ITEM_DESELECTED, &AnalysesDialog::OnSelection, this);
    m_List->Bind(wxEVT_LIST_ITEM_ACTIVATED, &AnalysesDialog::OnActivated, this);
    m_List->Bind(wxEVT_LIST_DELETE_ITEM, &AnalysesDialog::OnDeleted, this);
    // Must come last: SetMode touches all three parts and the four buttons. In NoMode the parts
    // are all hidden until SetVolume is called.
    SetMode(NoMode);
}

// The child windows are destroyed by the base class, after this class's members are gone.
// Unbinding first keeps an event sent during that time from reaching a handler here.
AnalysesDialog::~AnalysesDialog() {
    m_CreateButton->Unbind(wxEVT_BUTTON, &AnalysesDialog::OnCreate, this);
    m_EditButton->Unbind(wxEVT_BUTTON, &AnalysesDialog::OnEdit, this);
    Unbind(wxEVT_BUTTON, &AnalysesDialog::OnOk, this, wxID_OK);
    Unbind(wxEVT_BUTTON, &AnalysesDialog::OnCancel, this, wxID_CANCEL);
    m_List->Unbind(wxEVT_LIST_ITEM_SELECTED, &AnalysesDialog::OnSelection, this);
    m_List->Unbind(wxEVT_LIST_ITEM_DESELECTED, &AnalysesDialog::OnSelection, this);
    m_List->Unbind(wxEVT_LIST_ITEM_ACTIVATED, &AnalysesDialog::OnActivated, this);
    m_List->Unbind(wxEVT_LIST_DELETE_ITEM, &AnalysesDialog::OnDeleted, this);
}

// The volume is kept for OnOk, which passes it on when an analysis is created.
void AnalysesDialog::SetVolume(const wxString& volume) {
    m_Volume = volume;
    SetMode(FillList() ? List : Message);
}

ContextItem* AnalysesDialog::GetItem(int index) const {
    return dynamic_cast<ContextItem*>(m_List->GetItem(index));
}

wxString AnalysesDialog::GetMessageText() const {
    return m_Message->GetLabel();
}

// Returns true only if at least one row was added. With three ids of which one cannot be read, two
// rows appear and the result is true; if none can be read, the message text is set and the result
// is false. The caller switches the mode.
bool AnalysesDialog::FillList() {
    m_List->DeleteAllItems();
    // The old id belongs to the rows just removed and must not be handed to the caller as a
    // choice.
    m_Selected.clear();
    wxString current;
    std::vector<wxString> analyses;
    const bool listed = GetDefaultAnalysis(current) && GetAnalysisList(analyses);
    if (listed) {
        for (const wxString& id : analyses) {
            wxString name, comment;
            wxDateTime date;
            // An analysis that cannot be read is not offered.
            if (GetAnalysisInfo(id, name, comment, date))
                AddItem(id, id == current, name, comment, date);
        }
    }
    if (!listed || m_List->GetItemCount() == 0) {
        m_Message->SetLabelText(CannotOpen());
        return false;
    }
    return true;
}

ContextItem* AnalysesDialog::AddItem(const wxString& id, bool current, const wxString& name, const wxString& comment,
                                     const wxDateTime& date) {
    auto* item = new ContextItem(m_List->GetContent(), wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL,
                                 "ContextItem");
    item->SetAnalysisId(id);
    item->SetCurrent(current);
    item->SetAnalysisName(name);
    item->SetComment(comment);
    item->SetDate(date);
    // Called by the row when storage refuses the removal. The row stays in the list, so OK on the
    // message leads back to it.
    item->SetRemoveRefused([this] { ShowMessage(T("Impossible to remove the analysis.")); });
    m_List->AddItem(item);
    return item;
}

// Sets the text before the mode, so the layout done by SetMode already counts the lines of the new
// message.
void AnalysesDialog::ShowMessage(const wxString& text) {
    AppManager::GetInstance().Log(1, "AnalysesDialog: %s", text.utf8_string().c_str());
    m_Message->SetLabelText(text);
    SetMode(Message);
}

// The mode is stored first because UpdateControls reads it. A hidden sizer takes no room, so the
// shown part gets the whole middle of the dialog, but only once Layout has run.
void AnalysesDialog::SetMode(Mode mode) {
    m_Mode = mode;
    m_Column->Show(m_ListPart, mode == List);
    m_Column->Show(m_EditorPart, mode == Edit || mode == Create);
    m_Column->Show(m_MessagePart, mode == Message);
    UpdateControls();
    Layout();
    Refresh();
}

void AnalysesDialog::UpdateControls() {
    const bool standAlone = VeloCore::AccessController::GetInstance().IsStandAlone();
    const bool selected = m_List->GetSelectedCount() > 0;
    m_EditButton->Enable(m_Mode == List && selected && !standAlone);
    m_CreateButton->Enable(m_Mode == List && !standAlone);
    // OK is disabled in one case only: the list is shown and no row is selected. In the editor it
    // saves, and on a message it goes on.
    m_OkButton->Enable(!(m_Mode == List && !selected));
    m_CancelButton->Enable(m_Mode != Message);
}

void AnalysesDialog::OnCreate(wxCommandEvent&) {
    // ChangeValue sets the text without sending a text event, unlike SetValue.
    m_NameField->ChangeValue(T("Analysis"));
    m_CommentField->ChangeValue(T("No Comment"));
    SetMode(Create);
}

void AnalysesDialog::OnEdit(wxCommandEvent&) {
    wxString name, comment;
    wxDateTime date;
    // The editor starts from what storage holds now, not from the row's labels.
    if (m_Selected.empty() || !GetAnalysisInfo(m_Selected, name, comment, date)) {
        ShowMessage(CannotOpen());
        return;
    }
    m_NameField->ChangeValue(name);
    m_CommentField->ChangeValue(comment);
    SetMode(Edit);
}

void AnalysesDialog::OnOk(wxCommandEvent& event) {
    switch (m_Mode) {
    case Edit: {
        wxString error;
        // The row is looked up before anything is renamed; without a row the storage call is
        // skipped and the message has no cause.
        ContextItem* item = GetItem(m_List->GetFirstSelected());
        if (item == nullptr ||
            !RenameAnalysis(m_Selected, m_NameField->GetValue(), m_CommentField->GetValue(), error)) {
            ShowMessage(WithCause(CannotCreate(), error));
            return;
        }
        // The row changes only after storage accepted the new name and comment.
        item->SetAnalysisName(m_NameField->GetValue());
        item->SetComment(m_CommentField->GetValue());
        item->Layout();
        SetMode(List);
        return;
    }
    case Create: {
        wxString created, error;
        if (!CreateAnalysis(m_Volume, m_NameField->GetValue(), m_CommentField->GetValue(), created, error)) {
            ShowMessage(WithCause(CannotCreate(), error));
            return;
        }
        wxString name, comment;
        wxDateTime date;
        GetAnalysisInfo(created, name, comment, date);
        // Added as not current, so the row shows its remove button; ContextItem hides it on the
        // current analysis.
        AddItem(created, false, name, comment, date);
        SetMode(List);
        return;
    }
    case Message:
        // With rows left, OK only dismisses the message. With an empty list there is nothing to go
        // back to, so the dialog ends, and the caller finds an empty selection.
        if (m_List->GetItemCount() > 0) {
            SetMode(List);
            return;
        }
        event.Skip();
        return;
    default:
        // The list (or no mode yet): the dialog ends with OK.
        event.Skip();
        return;
    }
}

// In the editor Cancel drops the typed text and returns to the list; elsewhere it closes the
// dialog.
void AnalysesDialog::OnCancel(wxCommandEvent& event) {
    if (m_Mode == Edit || m_Mode == Create) {
        SetMode(List);
        return;
    }
    event.Skip();
}

void AnalysesDialog::OnSelection(wxListEvent&) {
    RefreshSelection();
}

void AnalysesDialog::RefreshSelection() {
    const ContextItem* item = GetItem(m_List->GetFirstSelected());
    // With no row selected the id becomes empty, which also makes OnEdit refuse.
    m_Selected = item != nullptr ? item->GetAnalysisId() : wxString();
    UpdateControls();
}

void AnalysesDialog::OnActivated(wxListEvent& event) {
    const ContextItem* item = GetItem(event.GetInt());
    if (item == nullptr)
        return;
    // Taken from the row named in the event, so the result is right whatever the selection is.
    // EndModal is valid only while the dialog runs modally; otherwise the id is just recorded.
    m_Selected = item->GetAnalysisId();
    if (IsModal())
        EndModal(wxID_OK);
}

// The removed row may have been the selected one, so the id and the buttons are taken from the
// list again.
void AnalysesDialog::OnDeleted(wxListEvent&) {
    wxBusyCursor busy;
    RefreshSelection();
}

} // namespace Velo
