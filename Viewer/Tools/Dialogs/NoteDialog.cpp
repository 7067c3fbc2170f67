/*
 * Builds the modal editor for a note's caption and holds its text to the length that
 * AnnotationPresetsManager allows. Create makes the controls, wraps the text control in m_Held and
 * binds the handlers at the end. A typed key meets OnKey before the control inserts it; a change
 * that gets past it, such as a paste, is cut back in OnTextUpdated. Both routes end in
 * OnTextMaxLength, which writes the status line. The text control's modified flag links the rest:
 * SetCaption and OnTextUpdated set it, and OnFill reads it to decide whether to ask, then clears
 * it.
 */
#include "Tools/Dialogs/NoteDialog.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "Core/Presets/AnnotationPresetsManager.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button2.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"
#include "Support/HeldText.h"

#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace Velo {

using VantelGUIFramework::Basics::BlackComboBox;
using VantelGUIFramework::Basics::Button2;
using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::TextCtrl;

// Two-step construction: no control exists until Create has run, so the pointers stay null till
// then.
NoteDialog::NoteDialog() = default;

NoteDialog::NoteDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, const wxString& name) {
    Create(parent, id, title, position, size, name);
}

// The handlers use m_Held, which goes as soon as this body ends, while the base class destroys the
// controls later. Unbinding here keeps a late event from reaching them. The pointers are null when
// Create was not called or its base call failed.
NoteDialog::~NoteDialog() {
    if (m_Caption != nullptr) {
        m_Caption->Unbind(wxEVT_TEXT, &NoteDialog::OnTextUpdated, this);
        m_Caption->Unbind(wxEVT_TEXT_MAXLEN, &NoteDialog::OnTextMaxLength, this);
        m_Caption->Unbind(wxEVT_CHAR, &NoteDialog::OnKey, this);
    }
    if (m_Fill != nullptr) {
        m_Fill->Unbind(wxEVT_BUTTON, &NoteDialog::OnFill, this);
    }
}

// On false no control has been made, and SetLabel, SetCaption, GetCaption and SetStatus then do
// nothing or give an empty text, since they test their pointers.
bool NoteDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                        const wxSize& size, const wxString& name) {
    if (!ModalDialog::Create(parent, id, title, position, size, NoCover, name)) {
        return false;
    }
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    SetBackgroundImage(arts.GetBlackPanelImage());
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(sizer);

    auto* heading = new StaticText(this, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    m_Heading = new StaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    m_Status = new StaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    m_Status->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_Status->SetForegroundColour(wxColour(255, 255, 0));
    m_PresetsLabel = new StaticText(this, wxID_ANY, _("Predefined text:"), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    arts.ApplyTextStyle(heading);
    arts.ApplyTextStyle(m_Heading);
    arts.ApplyTextStyle(m_PresetsLabel);

    m_Caption = new TextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, 80), wxTE_MULTILINE,
                             wxDefaultValidator, "TextCtrl");
    m_Presets = new BlackComboBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0, "BlackComboBox");
    m_Presets->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    m_Fill = new Button2(this, wxID_ANY, _("Fill"));

    auto* presets = new wxBoxSizer(wxHORIZONTAL);
    presets->Add(m_PresetsLabel, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    presets->Add(m_Presets, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    presets->Add(m_Fill, 0, wxALL, 5);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new Button2(this, wxID_CANCEL, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "Button2"),
                 0, wxALL, 5);
    buttons->Add(new Button2(this, wxID_OK, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, "Button2"),
                 0, wxALL, 5);

    sizer->Add(heading, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);
    sizer->Add(m_Heading, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 5);
    sizer->Add(presets, 0, wxEXPAND, 0);
    // The caption has the sole non-zero proportion in this column, so extra height goes to the
    // text.
    sizer->Add(m_Caption, 1, wxEXPAND | wxALL, 5);
    sizer->Add(m_Status, 0, wxEXPAND | wxALL, 5);
    sizer->Add(VeloDesign::CreateSeparator(this, wxHORIZONTAL), 0, wxEXPAND, 0);
    sizer->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // wxGTK keeps no maximum length on a multi-line text: the dialog keeps it (OnKey, OnTextUpdated),
    // mending the text only after the toolkit's own change of it.
    m_Held = std::make_unique<VantelGUIFramework::Basics::HeldText>(*m_Caption,
                                                                    AnnotationPresetsManager::GetMaxCaptionLength());

    const std::vector<AnnotationPreset> list = AnnotationPresetsManager::GetInstance().GetAnnotations();
    // Entries go in in list order, with no data attached: OnFill uses the selected position as an
    // index into the preset list.
    for (const AnnotationPreset& preset : list) {
        m_Presets->Append(preset.name);
    }
    // Without presets a blank entry is added, so that selecting entry 0 below still has an entry
    // to select, and the whole row is disabled.
    if (list.empty()) {
        m_Presets->Append(wxString());
        m_Presets->Disable();
        m_PresetsLabel->Disable();
        m_Fill->Disable();
    }
    m_Presets->SetSelection(0);

    // Bound after m_Held is made, because OnKey and OnTextUpdated use it without a null test.
    m_Caption->Bind(wxEVT_TEXT, &NoteDialog::OnTextUpdated, this);
    m_Fill->Bind(wxEVT_BUTTON, &NoteDialog::OnFill, this);
    m_Caption->Bind(wxEVT_TEXT_MAXLEN, &NoteDialog::OnTextMaxLength, this);
    m_Caption->Bind(wxEVT_CHAR, &NoteDialog::OnKey, this);
    SetMinSize(wxSize(360, 260));
    Fit();
    return true;
}

void NoteDialog::SetLabel(const wxString& label) {
    if (m_Heading != nullptr) {
        m_Heading->SetLabel(_("Annotation") + " #" + label);
    }
}

void NoteDialog::SetCaption(const wxString& caption) {
    // An equal caption changes nothing, so it does not set the modified flag. A different one sets
    // it, and a later Fill then asks before replacing a caption given by the caller.
    if (m_Caption != nullptr && m_Held->Value() != caption) {
        m_Held->Set(caption);
        m_Caption->MarkDirty();
    }
}

wxString NoteDialog::GetCaption() const {
    return m_Held != nullptr ? m_Held->Value() : wxString();
}

void NoteDialog::SetStatus(const wxString& status) {
    // OnTextUpdated clears the status at ordinary edits, so an unchanged label is left alone.
    if (m_Status != nullptr && m_Status->GetLabel() != status) {
        m_Status->SetLabel(status);
    }
}

void NoteDialog::OnKey(wxKeyEvent& event) {
    const int key = event.GetUnicodeKey();
    // Keys that add a character: anything from space upward except Delete, plus Return, which lies
    // below space but adds a line break. Arrows have no Unicode value and Backspace lies below
    // space, so both still work on a full caption.
    const bool inserts = (key != WXK_NONE && key >= WXK_SPACE && key != WXK_DELETE) || key == WXK_RETURN;
    long from = 0, to = 0;
    m_Caption->GetSelection(&from, &to);
    // With a selection (from differs from to) the key replaces text rather than lengthening it, so
    // it passes. A key with a modifier passes too, Shift included; if it does insert,
    // OnTextUpdated checks the length afterwards.
    if (inserts && !event.HasAnyModifiers() && from == to && IsAtMaximum(m_Held->Value())) {
        // Sent through the control's own handler chain, so it reaches OnTextMaxLength by the same
        // binding as a limit event from the toolkit. Returning without Skip then keeps the
        // character out of the control.
        wxCommandEvent refused(wxEVT_TEXT_MAXLEN, m_Caption->GetId());
        refused.SetEventObject(m_Caption);
        m_Caption->GetEventHandler()->ProcessEvent(refused);
        return;
    }
    event.Skip();
}

// True from the limit on: at a limit of 160, a text of 159 still takes one more character and a
// text of 160 takes none.
bool NoteDialog::IsAtMaximum(const wxString& text) {
    return text.length() >= AnnotationPresetsManager::GetMaxCaptionLength();
}

void NoteDialog::OnTextUpdated(wxCommandEvent&) {
    m_Caption->MarkDirty();
    // Take answers true when it had to cut the text. The early return then matters: the call at
    // the end would wipe the limit message just shown.
    if (m_Held->Take()) {
        // A paste past the limit keeps what it may, where it went in.
        wxCommandEvent refused(wxEVT_TEXT_MAXLEN, m_Caption->GetId());
        OnTextMaxLength(refused);
        return;
    }
    SetStatus(wxString());
}

void NoteDialog::OnTextMaxLength(wxCommandEvent&) {
    // The text holds the most a caption may: the limit message alone.
    SetStatus(wxString::Format("%s (%u).", _("The maximum number of characters has been reached"),
                               AnnotationPresetsManager::GetMaxCaptionLength()));
}

void NoteDialog::OnFill(wxCommandEvent&) {
    // Asked before anything is touched, so any answer but Yes leaves text, flag and status as they
    // were.
    if (m_Caption->IsModified()) {
        const wxString question =
            wxString::Format("%s\n%s", _("Current caption will be lost."), _("Do you want to continue?"));
        if (wxMessageBox(question, "Message", wxYES_NO | wxCENTRE, this) != wxYES) {
            return;
        }
    }
    // The presets are fetched again rather than kept from Create, so the index is checked against
    // the present list. No selection gives -1 and changes nothing.
    const std::vector<AnnotationPreset> list = AnnotationPresetsManager::GetInstance().GetAnnotations();
    const int selected = m_Presets->GetSelection();
    if (selected >= 0 && static_cast<size_t>(selected) < list.size()) {
        SetCaption(list[static_cast<size_t>(selected)].caption);
    }
    // Has to follow SetCaption, which sets the flag: a freshly filled text counts as unmodified,
    // and a second Fill with no edit in between does not ask.
    m_Caption->DiscardEdits();
}

} // namespace Velo
