/*
 * Builds a page of radio buttons over one settings section that the page owns, m_Section. The
 * section is loaded first, because its business mode decides which controls Build creates;
 * UpdateControls then copies the section into the buttons. From there the flow turns round: a
 * click reaches OnMode or OnTab, which write the choice into the section in memory and store
 * nothing themselves. Each tab button carries its tab key as client data, so the key and not the
 * translated label links a button to the stored value.
 */
#include "Tools/Settings/VeloSettingsPageApplication.h"

#include "Core/Access/AccessController.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Vocabulary/KeywordSets.h"

#include "Controls/RadioButton.h"
#include "Controls/StaticText.h"

#include <wx/clntdata.h>
#include <wx/intl.h>
#include <wx/sizer.h>

using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::StaticText;

namespace {

// The m_BusinessMode value for which Build makes no mode buttons. m_EasyRadio and m_AdvancedRadio
// then stay null, so code that uses them has to test them first.
constexpr int ImagingCenter = 2;

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(VeloSettingsPageApplication, VeloSettingsPage);

VeloSettingsPageApplication::VeloSettingsPageApplication() = default;

VeloSettingsPageApplication::VeloSettingsPageApplication(wxWindow* parent, wxWindowID id,
                                                         const wxPoint& position, const wxSize& size,
                                                         long style, const wxString& name) {
    Create(parent, id, position, size, style, name);
}

VeloSettingsPageApplication::~VeloSettingsPageApplication() {
    // The handlers are unbound while this object is still whole; the buttons are child windows and
    // outlive this body, until the window base class destroys them.
    for (RadioButton* button : m_TabRadios)
        button->Unbind(wxEVT_RADIOBUTTON, &VeloSettingsPageApplication::OnTab, this);
    // Both are null for an imaging centre, and also on a page that was default-constructed and
    // never created.
    for (RadioButton* button : {m_EasyRadio, m_AdvancedRadio})
        if (button != nullptr)
            button->Unbind(wxEVT_RADIOBUTTON, &VeloSettingsPageApplication::OnMode, this);
    // The inherited pointer is cleared before the section is deleted, so that the base
    // destructors, which run after this body, cannot reach freed memory through it.
    m_Parameter = nullptr;
    delete m_Section;
}

// The order matters: Build reads m_BusinessMode from the loaded section, and UpdateControls needs
// the buttons that Build has made.
void VeloSettingsPageApplication::InitialisePage() {
    m_Section = new VeloParamApplication();
    TakeSection(m_Section);
    Load(wxEmptyString);
    Build();
    UpdateControls();
}

void VeloSettingsPageApplication::Build() {
    auto* column = new wxBoxSizer(wxVERTICAL);

    // A local section is loaded just to read one switch. It is read once, while the page is built,
    // so turning the switch on or off later does not add or remove these two texts on a page that
    // already exists.
    VeloParamAdvance advance;
    advance.Load(wxEmptyString);
    if (advance.m_ShowBusinessMode) {
        column->Add(MakeText(_("You are in the business mode: "), "StaticText"), 0, 0, 0);
        column->Add(MakeText(BusinessModeToLabel(m_Section->m_BusinessMode), "StaticText"), 0, wxLEFT | wxTOP,
                    CaptionSpacing);
        column->Add(25, 25);
    }

    if (m_Section->m_BusinessMode != ImagingCenter) {
        column->Add(MakeText(_("Application Mode :"), "StaticText"), 0, wxBOTTOM, CaptionSpacing);
        // wxRB_GROUP starts a new radio group, and the Advanced button, made next without it,
        // joins that group. Another control made between the two could break the pairing.
        m_EasyRadio = new RadioButton(this, wxID_ANY, _("Easy"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP,
                                      wxDefaultValidator, "RadioButton");
        m_AdvancedRadio = new RadioButton(this, wxID_ANY, _("Advanced"), wxDefaultPosition, wxDefaultSize, 0,
                                          wxDefaultValidator, "RadioButton");
        column->Add(m_EasyRadio, 0, wxLEFT, ControlSpacing);
        column->Add(m_AdvancedRadio, 0, wxLEFT | wxTOP | wxBOTTOM, ControlSpacing);
        m_EasyRadio->Bind(wxEVT_RADIOBUTTON, &VeloSettingsPageApplication::OnMode, this);
        m_AdvancedRadio->Bind(wxEVT_RADIOBUTTON, &VeloSettingsPageApplication::OnMode, this);
    }

    m_TabSizer = new wxBoxSizer(wxVERTICAL);
    m_TabSizer->Add(MakeText(_("Default tab at launch:"), "StaticText"), 0, wxBOTTOM, CaptionSpacing);
    for (const int tab : VeloCore::AccessController::GetInstance().GetEnabledTabs()) {
        if (tab == VeloCore::AccessController::ReviewTab)
            continue;
        // Being first is judged by the buttons made so far, not by the position in the enabled
        // tabs. With the review tab in front of tabs A and B, review is skipped, A still gets
        // wxRB_GROUP and B joins A's group. Without that flag on A, the tab buttons would run on
        // into the mode group, and choosing a tab would clear the mode.
        const bool first = m_TabRadios.empty();
        auto* button = new RadioButton(this, wxID_ANY, GetTabLabel(tab), wxDefaultPosition, wxDefaultSize,
                                       first ? wxRB_GROUP : 0, wxDefaultValidator, "RadioButton");
        button->SetForegroundColour(*wxWHITE);
        // Owned by the button, gone with it.
        button->SetClientObject(new wxStringClientData(GetTabKeyword(tab)));
        button->Bind(wxEVT_RADIOBUTTON, &VeloSettingsPageApplication::OnTab, this);
        m_TabSizer->Add(button, 0, first ? wxLEFT : wxLEFT | wxTOP, ControlSpacing);
        m_TabRadios.push_back(button);
    }
    column->Add(25, 25);
    column->Add(m_TabSizer);

    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // This stretching space and the one after the column share the spare height equally, which
    // centres the column and pushes the restart note and the reset row to the bottom.
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(column, 0, wxALIGN_CENTER_HORIZONTAL, 0);
    sizer->Add(0, 0, 1, wxEXPAND, 5);
    sizer->Add(MakeText(_("Changes will be taken in account after the application restart."), "StaticText"),
               0, wxLEFT, 20);
    sizer->Add(CreateResetButtonSizer(), 0, wxEXPAND | wxTOP, 25);
    SetSizer(sizer, true);
    Layout();
}

// A null button, one without client data and one whose client data is of another type all give an
// empty string, which OnTab takes as no choice.
wxString VeloSettingsPageApplication::TabKeyOf(const wxWindow* button) {
    const auto* key =
        button != nullptr ? dynamic_cast<const wxStringClientData*>(button->GetClientObject()) : nullptr;
    return key != nullptr ? key->GetData() : wxString();
}

void VeloSettingsPageApplication::UpdateControls() {
    if (m_EasyRadio != nullptr && m_AdvancedRadio != nullptr) {
        if (m_Section->m_EasyMode)
            m_EasyRadio->SetValue(true);
        else
            m_AdvancedRadio->SetValue(true);
    }
    // A stored tab that has no button, for instance one no longer enabled, leaves every button
    // off. The section keeps that key until the user picks another tab.
    for (RadioButton* button : m_TabRadios)
        button->SetValue(TabKeyOf(button) == m_Section->m_DefaultTab);
}

// Serves both mode buttons. Reading the Easy one is enough, since the two exclude each other: a
// click on Advanced turns Easy off, and m_EasyMode becomes false.
void VeloSettingsPageApplication::OnMode(wxCommandEvent&) {
    if (m_EasyRadio != nullptr)
        m_Section->m_EasyMode = m_EasyRadio->GetValue();
}

void VeloSettingsPageApplication::OnTab(wxCommandEvent& event) {
    // An event object that is not a window becomes null in the cast and then an empty key, so the
    // stored tab is kept.
    const wxString key = TabKeyOf(dynamic_cast<wxWindow*>(event.GetEventObject()));
    if (!key.empty())
        m_Section->m_DefaultTab = key;
}
