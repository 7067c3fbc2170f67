/*
 * Carries the behaviour shared by the preference pages and the factory that makes them. Create
 * opens the panel, then runs InitialisePage, where a concrete page makes its section, hands it to
 * TakeSection and builds its controls. From then on Load, Apply, ResetToDefaults and the memento
 * calls work through m_Parameter and the functions TakeSection filled in, so this code needs no
 * knowledge of the section's type. The handlers of the concrete pages write edits straight into
 * the section, and Apply saves it and calls FireEvent, from which a page can post it with
 * PostSection.
 */
#include "Tools/Settings/VeloSettingsPage.h"

#include "Tools/Settings/VeloSettingsPage3DScene.h"
#include "Tools/Settings/VeloSettingsPageAdvance.h"
#include "Tools/Settings/VeloSettingsPageAnnotations.h"
#include "Tools/Settings/VeloSettingsPageApplication.h"
#include "Tools/Settings/VeloSettingsPageColours.h"
#include "Tools/Settings/VeloSettingsPageExport.h"
#include "Tools/Settings/VeloSettingsPageKitImplant.h"
#include "Tools/Settings/VeloSettingsPageMPR.h"
#include "Tools/Settings/VeloSettingsPageSlidingDirection.h"
#include "Tools/Settings/VeloSettingsPageTemplates.h"
#include "Tools/Settings/VeloSettingsPageUnits.h"
#include "Tools/Settings/VeloSettingsPageViewOrientation.h"

#include "Core/Application/AppManager.h"
#include "Core/Notification/VeloMediator.h"

#include "Controls/BlackComboBox.h"
#include "Controls/Button.h"
#include "Controls/ColourPicker.h"
#include "Controls/StaticText.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>

// Abstract, because the page has pure virtual methods: wxWidgets gets class information for it but
// no way to create one by name.
wxIMPLEMENT_ABSTRACT_CLASS(VeloSettingsPage, wxPanel);

// clang-format off
wxBEGIN_EVENT_TABLE(VeloSettingsPage, wxPanel)
    EVT_BUTTON(0, VeloSettingsPage::OnReset)
wxEND_EVENT_TABLE()
// clang-format on

VeloSettingsPage::VeloSettingsPage() {
    // Only the fields are set here; the window and the section come with a later Create.
    Init();
}

// While this constructor runs, virtual calls stop at this class, so the Create below reaches the
// empty InitialisePage. A concrete page therefore starts from the default constructor and calls
// Create in its own constructor.
VeloSettingsPage::VeloSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& position,
                                   const wxSize& size, long style, const wxString& name) {
    // Init has to come first: InitialisePage runs inside Create and may use the units and the
    // title font, and a later Init would set m_Parameter back to null.
    Init();
    Create(parent, id, position, size, style, name);
}

// The section is not deleted here, since the concrete page's destructor has already done so. The
// memento functions still hold its address, but destroying them frees only the memento copy.
VeloSettingsPage::~VeloSettingsPage() = default;

bool VeloSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                              long style, const wxString& name) {
    // On failure InitialisePage never runs, so the page has neither a section nor controls.
    if (!wxPanel::Create(parent, id, position, size, style, name))
        return false;
    // Colours and font are set before InitialisePage, so that controls which inherit them from
    // their parent find them in place.
    SetBackgroundColour(*wxBLACK);
    SetFont(wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD));
    SetForegroundColour(*wxWHITE);
    InitialisePage();
    return true;
}

void VeloSettingsPage::Init() {
    m_Parameter = nullptr;
    // The user's current unit and font size, until the dialog hands the page others.
    m_Units.Load(wxEmptyString);
    m_TitleFont = wxFont(10, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD, false);
}

// A false answer covers both a page without a section and a Save that answered false; in both
// cases nothing is announced.
bool VeloSettingsPage::Apply(const wxString& suffix) {
    if (m_Parameter == nullptr)
        return false;
    const bool stored = m_Parameter->Save(suffix);
    // Announced only after the save, so whoever reacts to the notification finds the store already
    // up to date.
    if (stored)
        FireEvent();
    return stored;
}

// Changes only the section in memory; the controls show the old values until UpdateControls runs,
// as OnReset arranges.
bool VeloSettingsPage::ResetToDefaults() {
    if (m_Parameter == nullptr)
        return false;
    m_Parameter->SetDefaults();
    return true;
}

bool VeloSettingsPage::Load(const wxString& suffix) {
    if (m_Parameter == nullptr)
        return false;
    m_Parameter->Load(suffix);
    return true;
}

// The functions stay empty until TakeSection fills them, and calling an empty std::function
// throws, hence the test. Keeping again replaces the earlier copy.
void VeloSettingsPage::SaveMemento() {
    if (m_Parameter != nullptr && m_Memento.keep)
        m_Memento.keep();
}

// Copies the values back into the same section object, so pointers to it stay valid. The controls
// are not refreshed and nothing is saved here.
void VeloSettingsPage::RestoreMemento() {
    if (m_Parameter != nullptr && m_Memento.giveBack)
        m_Memento.giveBack();
}

// Needs no section, since dropping touches only the copy. Afterwards giving back does nothing and
// DiffersFromMemento answers false.
void VeloSettingsPage::DeleteMemento() {
    if (m_Memento.drop)
        m_Memento.drop();
}

// Compares values, not edits: a switch turned on and then off again counts as no difference.
bool VeloSettingsPage::DiffersFromMemento() const {
    return m_Parameter != nullptr && m_Memento.differs && m_Memento.differs();
}

void VeloSettingsPage::SetUnits(const VeloParamUnits& units) {
    if (units == m_Units)
        return;
    // Stored before the call, so that an OnUnitsChanged that reads m_Units sees the new units.
    m_Units = units;
    OnUnitsChanged();
}

void VeloSettingsPage::OnReset(wxCommandEvent&) {
    // Defaults first, because UpdateControls reads the section.
    ResetToDefaults();
    UpdateControls();
}

wxBoxSizer* VeloSettingsPage::CreateResetButtonSizer() {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    // The id 0 ties the button to the EVT_BUTTON entry above, which the concrete pages reach
    // through their chained event tables.
    auto* reset = new VantelGUIFramework::Basics::Button(this, 0, "Reset", wxDefaultPosition, wxDefaultSize,
                                                         0, wxDefaultValidator, "Button");
    reset->SetNormalBitmap(wxArtProvider::GetBitmap("wxART_RESETN", "wxART_OTHER_C"));
    reset->SetHoverBitmap(wxArtProvider::GetBitmap("wxART_RESETH", "wxART_OTHER_C"));
    // The disabled state shows the same picture as the hover state.
    reset->SetDisabledBitmap(wxArtProvider::GetBitmap("wxART_RESETH", "wxART_OTHER_C"));
    sizer->Add(reset, 0, wxFIXED_MINSIZE | wxALIGN_CENTER_HORIZONTAL | wxALL, 0);
    return sizer;
}

// The label is shown as given, so the caller translates it beforehand.
VantelGUIFramework::Basics::StaticText* VeloSettingsPage::MakeText(const wxString& label,
                                                                   const wxString& name) {
    return new VantelGUIFramework::Basics::StaticText(this, wxID_ANY, label, wxDefaultPosition, wxDefaultSize,
                                                      0, name);
}

VantelGUIFramework::Basics::StaticText* VeloSettingsPage::MakeTitle(const wxString& label) {
    VantelGUIFramework::Basics::StaticText* title = MakeText(label);
    title->SetFont(m_TitleFont);
    title->SetForegroundColour(*wxWHITE);
    return title;
}

wxPanel* VeloSettingsPage::MakeSeparatorLine() {
    // Only the height of 1 is fixed; the width comes from how the caller adds the line to its
    // sizer.
    auto* line = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(-1, 1), wxTAB_TRAVERSAL, "panel");
    line->SetBackgroundColour(wxColour(114, 114, 114));
    return line;
}

wxSizer* VeloSettingsPage::MakeColourRow(wxWindowID id, const wxString& label,
                                        VantelGUIFramework::Basics::ColourPicker*& picker) {
    // Written into the caller's pointer, which is how the page later reads or sets the swatch; the
    // page window is its parent.
    picker = new VantelGUIFramework::Basics::ColourPicker(this, id, wxNullBitmap, wxDefaultPosition, wxSize(40, 20),
                                                          wxTAB_TRAVERSAL, "ColourPicker");
    picker->SetBorderColour(wxColour(192, 192, 192));
    picker->SetMinSize(wxSize(40, 20));
    picker->SetToolTip(_("Change color"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(picker, 0, wxALIGN_CENTER_VERTICAL, 0);
    row->Add(MakeText(label), 0, wxALIGN_CENTER_VERTICAL | wxLEFT, ControlSpacing);
    // The row belongs to no sizer yet; the caller has to add it to one.
    return row;
}

VantelGUIFramework::Basics::BlackComboBox* VeloSettingsPage::MakeCombo(wxWindowID id, const wxString& name) {
    auto* combo =
        new VantelGUIFramework::Basics::BlackComboBox(this, id, wxDefaultPosition, wxDefaultSize, 0, name);
    combo->SetColours(*wxWHITE, *wxWHITE, wxColour(64, 64, 64), wxColour(127, 127, 127));
    return combo;
}

void VeloSettingsPage::PostSection(const char* page, int notification) {
    VeloCore::AppManager::GetInstance().Log(3, "%s::FireEvent", page);
    // The call is logged even without a section; the request needs one, as it passes the section
    // by reference. The cast picks the notification-handler base, not the panel, as the sender.
    if (m_Parameter != nullptr)
        VeloMediator::GetInstance().Request(static_cast<VeloNotificationHandlerDefault*>(this), notification,
                                            *m_Parameter);
}

// The window names are not always the class names: kind 2 gives "VeloSettingsPageUnit" and kind 10
// "VeloSettingsPagevieworientation", so a search by window name must use these spellings.
VeloSettingsPage* CreateSettingsPage(wxWindow* parent, wxWindowID id, const int& kind) {
    const wxPoint position = wxDefaultPosition;
    const wxSize size = wxDefaultSize;
    const long style = wxTAB_TRAVERSAL;
    switch (kind) {
    case 1:
        return new VeloSettingsPageColours(parent, id, position, size, style, "VeloSettingsPageColours");
    case 2:
        return new VeloSettingsPageUnits(parent, id, position, size, style, "VeloSettingsPageUnit");
    case 3:
        return new VeloSettingsPageTemplates(parent, id, position, size, style, "VeloSettingsPageTemplates");
    case 4:
        return new VeloSettingsPageMPR(parent, id, position, size, style, "VeloSettingsPageMPR");
    case 5:
        return new VeloSettingsPage3DScene(parent, id, position, size, style, "VeloSettingsPage3DScene");
    case 6:
        return new VeloSettingsPageAdvance(parent, id, position, size, style, "VeloSettingsPageAdvance");
    case 7:
        return new VeloSettingsPageExport(parent, id, position, size, style, "VeloSettingsPageExport");
    case 8:
        return new VeloSettingsPageKitImplant(parent, id, position, size, style, "VeloSettingsPageKitImplant");
    case 9:
        return new VeloSettingsPageApplication(parent, id, position, size, style,
                                               "VeloSettingsPageApplication");
    case 10:
        return new VeloSettingsPageViewOrientation(parent, id, position, size, style,
                                                   "VeloSettingsPagevieworientation");
    case 11:
        return new VeloSettingsPageAnnotations(parent, id, position, size, style, "VeloSettingsPageAnnotations");
    case 12:
        return new VeloSettingsPageSlidingDirection(parent, id, position, size, style,
                                                    "VeloSettingsPageSlidingDirection");
    default:
        // The caller must test for null before using the page.
        return nullptr;
    }
}
