/*
 * Adds a label and an edit button to the base row and keeps the caption, which shows only as the
 * icon's tooltip. The object type decides whether the button can be used. EditCaption runs the
 * dialog on the row's own texts, stores the new caption in the row and then sends label and
 * caption together.
 */
#include "Tools/Rows/NoteItem.h"

#include "Tools/Dialogs/NoteDialog.h"

#include "App/Look/Arts.h"
#include "Core/Notification/GraphicalObjectRequests.h"

#include "Controls/Button.h"
#include "Controls/StaticText.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/sizer.h>

namespace Velo {

namespace {

// In decimal 131074, the code that gets the annotation picture in ListItem; the arrow's code is
// 131073.
constexpr int NoteWithCaption = 0x20002;

} // namespace

NoteItem::NoteItem(VeloNotificationHandler* handler, wxWindow* parent, wxWindowID id, const wxPoint& position,
                   const wxSize& size, long style, const wxString& name)
    : ListItem(handler, parent, id, position, size, style, name) {
    NoteItem::CreateControls();
}

bool NoteItem::CreateControls() {
    m_LabelText = new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                                             wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    VeloDesign::Arts::GetInstance().ApplyTextStyle(m_LabelText);
    ConnectChild(m_LabelText);
    m_Edit = MakeButton(_("Text"), "wxART_SETTING", "wxART_SETTINGD", _("Edit caption"));
    auto* pair = new wxBoxSizer(wxHORIZONTAL);
    pair->Add(m_LabelText, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    pair->Add(m_Edit, 1, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    RemoveSpacer();
    // The label and button go in as one sizer, which InsertKindControl can't take as it expects a
    // window, so its steps are repeated here. Within the pair the button takes the spare width and
    // the label only what its text needs.
    GetRowSizer()->Insert(GetColourSwatch() != nullptr ? 3 : 2, pair, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_Edit->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EditCaption(); });
    // The type is still 0 at this point; SetObjectType enables the button once the fitting type
    // arrives.
    m_Edit->Disable();
    Layout();
    return true;
}

void NoteItem::SetObjectType(int type) {
    ListItem::SetObjectType(type);
    if (m_Edit != nullptr) {
        m_Edit->Enable(type == NoteWithCaption);
    }
}

// The label's width follows its text, so the row has to be laid out again.
void NoteItem::SetLabel(const wxString& label) {
    m_LabelText->SetLabel(label);
    Layout();
}

wxString NoteItem::GetLabel() const {
    return m_LabelText->GetLabel();
}

void NoteItem::SetCaption(const wxString& caption) {
    m_Caption = caption;
    SetIconTooltip(caption);
}

void NoteItem::EditCaption() {
    NoteDialog dialog(wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY, _("Annotation properties"));
    dialog.SetLabel(GetLabel());
    dialog.SetCaption(m_Caption);
    if (dialog.ShowModal() != wxID_OK) {
        return;
    }
    // Only the caption is read back from the dialog; the request repeats the label the row already
    // shows. The row takes the caption at once, without waiting for a notification.
    SetCaption(dialog.GetCaption());
    RequestGraphicObjectNote(GetHandler(), GetObjectId(), GetObjectType(), GetLabel(), m_Caption);
}

} // namespace Velo
