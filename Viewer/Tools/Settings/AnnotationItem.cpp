/*
 * Builds an editable row of a name and a caption and keeps the stored values, their error texts
 * and the controls in step. A text event lets HeldText mend the field, then hands the result to
 * the setter, which checks and stores it and ends in UpdateItem, where only what differs is
 * written back. Calls from code enter at the same setters. Build has to run before the handlers
 * are connected, since these dereference the HeldText objects it makes.
 */
#include "Tools/Settings/AnnotationItem.h"

#include "Core/Presets/AnnotationPresetsManager.h"

#include "Controls/Button.h"
#include "Controls/StaticText.h"
#include "Controls/TextCtrl.h"
#include "Support/HeldText.h"
#include "Windows/PanelList.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

using VantelGUIFramework::Advanced::PanelList;
using VantelGUIFramework::Basics::Button;
using VantelGUIFramework::Basics::StaticText;
using VantelGUIFramework::Basics::TextCtrl;

namespace {

// The parameter is unsigned to match %u, so a size_t limit is narrowed before it reaches Format. A
// limit of 30 ends the text with "(30).".
wxString TooLong(unsigned limit) {
    return wxString::Format("%s (%u).", _("The maximum number of characters has been reached"), limit);
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(AnnotationItem, VantelGUIFramework::Advanced::PanelListItem);

AnnotationItem::AnnotationItem() = default;

AnnotationItem::AnnotationItem(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                               long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

// An item that was never created has no controls to disconnect. Otherwise the handlers go first:
// the child controls outlive m_HeldName and m_HeldCaption, which a late text event would still
// use.
AnnotationItem::~AnnotationItem() {
    if (m_RemoveButton != nullptr)
        ConnectHandlers(false);
}

bool AnnotationItem::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                            long style, const wxString& name) {
    if (!PanelListItem::Create(parent, id, position, size, style, name))
        return false;
    // The toolkit's creation gave its window name through SetName: the values start empty.
    wxWindow::SetName(name);
    m_Name.clear();
    m_NameError.clear();
    Build();
    ConnectHandlers(true);
    return true;
}

void AnnotationItem::Build() {
    SetBackgroundColour(wxColour(38, 38, 38));
    auto* column = new wxBoxSizer(wxVERTICAL);
    // A field: its label (with the tool tip) and its yellow error text on one row, its text control below.
    const auto addField = [this, column](const wxString& text, const wxString& tip, int height, long style,
                                         wxStaticText*& error) {
        auto* label = new StaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, 0, "StaticText");
        label->SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
        label->SetForegroundColour(*wxWHITE);
        label->SetToolTip(tip);
        error = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                 "staticText");
        error->SetForegroundColour(wxColour(255, 255, 0));
        error->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 5);
        row->Add(error, 1, wxEXPAND | wxLEFT, 5);
        column->Add(row, 0, wxEXPAND);
        auto* control = new TextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(-1, height), style,
                                     wxDefaultValidator, "TextCtrl");
        column->Add(control, 0, wxEXPAND | wxALL, 5);
        ConnectChild(label);
        ConnectChild(control);
        return control;
    };
    m_NameCtrl = addField(_("Name"), _("Caption summary"), 16, wxNO_BORDER, m_NameErrorLabel);
    m_CaptionCtrl =
        addField(_("Caption"), _("Caption full text"), 48, wxNO_BORDER | wxTE_MULTILINE, m_CaptionErrorLabel);

    auto* sizer = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(column, 1, wxEXPAND | wxALL, 0);
    m_RemoveButton = new Button(this, wxID_ANY, "Remove", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, "Button");
    m_RemoveButton->SetNormalBitmap(wxArtProvider::GetBitmap("wxART_REMOVEN", "wxART_OTHER_C"));
    m_RemoveButton->SetHoverBitmap(wxArtProvider::GetBitmap("wxART_REMOVEN", "wxART_OTHER_C"));
    m_RemoveButton->SetDisabledBitmap(wxArtProvider::GetBitmap("wxART_REMOVED", "wxART_OTHER_C"));
    m_RemoveButton->SetToolTip(_("Remove"));
    sizer->Add(m_RemoveButton, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    SetSizer(sizer, true);

    ConnectChild(m_RemoveButton);
    // Each field's limit is kept by its change handler, which refuses the characters beyond it once the
    // toolkit's own change is over: the toolkit keeps none on the multi-line caption, and on the name it
    // would refuse a paste past the limit whole, where typing keeps what fits. The name holds one line.
    using VantelGUIFramework::Basics::HeldText;
    m_HeldName = std::make_unique<HeldText>(*m_NameCtrl, AnnotationPresetsManager::GetMaxNameLength(),
                                            HeldText::OnOneLine);
    m_HeldCaption = std::make_unique<HeldText>(*m_CaptionCtrl, AnnotationPresetsManager::GetMaxCaptionLength());
    // The name can stay empty and be derived by GetName, so typing starts in the caption.
    m_CaptionCtrl->SetFocus();
}

// Unbind finds a handler by the event, method and object that Bind was given, so a handler added
// to one branch needs its twin in the other.
void AnnotationItem::ConnectHandlers(bool connect) {
    if (connect) {
        m_NameCtrl->Bind(wxEVT_TEXT, &AnnotationItem::OnNameText, this);
        m_CaptionCtrl->Bind(wxEVT_TEXT, &AnnotationItem::OnCaptionText, this);
        m_CaptionCtrl->Bind(wxEVT_TEXT_MAXLEN, &AnnotationItem::OnCaptionTooLong, this);
        m_RemoveButton->Bind(wxEVT_BUTTON, &AnnotationItem::OnRemove, this);
    } else {
        m_NameCtrl->Unbind(wxEVT_TEXT, &AnnotationItem::OnNameText, this);
        m_CaptionCtrl->Unbind(wxEVT_TEXT, &AnnotationItem::OnCaptionText, this);
        m_CaptionCtrl->Unbind(wxEVT_TEXT_MAXLEN, &AnnotationItem::OnCaptionTooLong, this);
        m_RemoveButton->Unbind(wxEVT_BUTTON, &AnnotationItem::OnRemove, this);
    }
}

// A faulty name is stored all the same, with its error beside it. Both are set before UpdateItem,
// so if writing the control raises a text event, it comes back to a value that already matches and
// the round ends there.
void AnnotationItem::SetName(const wxString& name) {
    m_NameError = AnnotationPresetsManager::CheckName(name);
    m_Name = name;
    UpdateItem();
}

void AnnotationItem::SetCaption(const wxString& caption) {
    m_CaptionError = AnnotationPresetsManager::CheckCaption(caption);
    m_Caption = caption;
    UpdateItem();
}

// Reading can change the item: a derived name is stored and shown, and from then on later changes
// of the caption do not touch it. While the caption's first line is empty the name stays empty,
// and the next call tries again.
wxString AnnotationItem::GetName() const {
    if (m_Name.empty()) {
        wxString line = m_Caption.BeforeFirst('\n');
        const size_t limit = AnnotationPresetsManager::GetMaxNameLength();
        // The dots count towards the limit: with 30, a line of 34 characters keeps 27 and gains 3,
        // while one of exactly 30 stays whole. The subtraction is unsigned and needs a limit of at
        // least 3.
        if (line.length() > limit)
            line = line.Left(limit - 3) + "...";
        // The item shows the name it is stored under.
        const_cast<AnnotationItem*>(this)->SetName(line);
    }
    return m_Name;
}

void AnnotationItem::UpdateItem() {
    // The toolkit calls SetName during creation, before Build has made any of these.
    if (m_HeldName == nullptr || m_HeldCaption == nullptr || m_NameErrorLabel == nullptr ||
        m_CaptionErrorLabel == nullptr)
        return;
    // Against what each field holds once mended: its text is not set again inside its own change.
    if (m_HeldName->Value() != m_Name)
        m_HeldName->Set(m_Name);
    if (m_NameErrorLabel->GetLabel() != m_NameError)
        m_NameErrorLabel->SetLabel(m_NameError);
    if (m_HeldCaption->Value() != m_Caption)
        m_HeldCaption->Set(m_Caption);
    if (m_CaptionErrorLabel->GetLabel() != m_CaptionError)
        m_CaptionErrorLabel->SetLabel(m_CaptionError);
}

void AnnotationItem::TakeChange(VantelGUIFramework::Basics::HeldText& held,
                                void (AnnotationItem::*set)(const wxString&), std::size_t limit,
                                wxString& error) {
    // Take comes before Value, so that the setter is given the mended text.
    const bool cut = held.Take();
    (this->*set)(held.Value());
    if (cut) {
        // Set after the setter, which has just overwritten the error with its check of the
        // shortened text; the other way round the message would be lost. The next change that fits
        // clears it through the setter.
        error = TooLong(limit);
        UpdateItem();
    }
}

void AnnotationItem::OnNameText(wxCommandEvent&) {
    TakeChange(*m_HeldName, &AnnotationItem::SetName, AnnotationPresetsManager::GetMaxNameLength(), m_NameError);
}

void AnnotationItem::OnCaptionText(wxCommandEvent&) {
    TakeChange(*m_HeldCaption, &AnnotationItem::SetCaption, AnnotationPresetsManager::GetMaxCaptionLength(),
               m_CaptionError);
}

// The stored caption is left alone and only the message changes, until the next SetCaption
// replaces it.
void AnnotationItem::OnCaptionTooLong(wxCommandEvent&) {
    m_CaptionError = TooLong(AnnotationPresetsManager::GetMaxCaptionLength());
    UpdateItem();
}

void AnnotationItem::OnRemove(wxCommandEvent&) {
    // The item sits in an inner window of the list, so the list is its grandparent; anywhere else
    // the press does nothing. Deleting comes last, so no member is read once the list has dropped
    // the item.
    wxWindow* parent = GetParent();
    if (auto* list = dynamic_cast<PanelList*>(parent != nullptr ? parent->GetParent() : nullptr))
        list->DeleteItem(this);
}
