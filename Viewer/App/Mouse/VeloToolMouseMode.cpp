/*
 * Builds a dark panel of radio buttons, reset buttons and, on one kind of tab, zoom
 * synchronisation toggles, and turns clicks and two Ctrl shortcuts into requests sent through
 * VeloMediator. The controls themselves hold the state: the Fill methods read them into a
 * parameter object, the Post methods send that object, and the Apply methods set the controls from
 * a mode given by the caller. A mouse mode is also stored, and the constructor reads it back to
 * set the first selection. Posting a synchronisation posts a mouse mode first, so the two paths
 * meet in PostMouseMode.
 */
#include "App/Mouse/VeloToolMouseMode.h"

#include "App/Look/Arts.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Presets/VeloWindowingPresetsController.h"

#include "Controls/Button.h"
#include "Controls/RadioButton.h"
#include "Controls/ToggleButton.h"
#include "Controls/ToggleGroup.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textentry.h>
#include <wx/tglbtn.h>

namespace VeloCore {
namespace {

using VantelGUIFramework::Basics::Button;
using VantelGUIFramework::Basics::RadioButton;
using VantelGUIFramework::Basics::ToggleButton;
namespace Id = VeloNotificationId;

constexpr int CustomSlicingTab = 2;
// Values of m_Left. On reading, 0 selects MPR and anything else selects None, so an unknown value
// shows as None.
constexpr int LeftLut = 0;
constexpr int LeftDefault = 1;
// Values of m_Wheel. On reading, 256 selects Zoom and anything else selects Slide.
constexpr int WheelSlice = 16;
constexpr int WheelZoom = 256;

wxFont PanelFont() {
    return wxFont(8, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD);
}

// One row describes one toggle. Rows must stay in the order of the Toggle enum, since row i builds
// m_Toggles[i] and the same index later looks up the mode to send; swapping two rows alone would
// make a button send its neighbour's mode.
struct ToggleRow {
    const char* label;
    // Normal, hover, selected and disabled bitmap, in that order; the constructor picks them by
    // position.
    const char* arts[4];
    const char* toolTip;
    // Value sent as m_Mode. It differs from the row's index: Patient Side is index 2 but mode 8.
    int mode;
};

// In the order they are shown and grouped.
const ToggleRow Toggles[] = {
    {"None Zoom Synchro",
     {"wxART_SYNCHROZOOMSINGLEN", "wxART_SYNCHROZOOMSINGLEH", "wxART_SYNCHROZOOMSINGLEH", "wxART_SYNCHROZOOMSINGLED"},
     "Unsynchronize the zoom",
     2},
    {"Zoom Synchro All",
     {"wxART_SYNCHROZOOMALLN", "wxART_SYNCHROZOOMALLH", "wxART_SYNCHROZOOMALLH", "wxART_SYNCHROZOOMALLD"},
     "Synchronize the zoom on all views",
     3},
    {"Zoom Synchro Patient Side",
     {"wxART_SYNCHROZOOMPATIENTSIDEN", "wxART_SYNCHROZOOMPATIENTSIDEH", "wxART_SYNCHROZOOMPATIENTSIDEH",
      "wxART_SYNCHROZOOMPATIENTSIDED"},
     "Synchronize the zoom on views patient sides",
     8},
    {"Zoom Synchro View Type",
     {"wxART_SYNCHROZOOMVIEWTYPEN", "wxART_SYNCHROZOOMVIEWTYPEH", "wxART_SYNCHROZOOMVIEWTYPEH",
      "wxART_SYNCHROZOOMVIEWTYPED"},
     "Synchronize  the zoom on views type",
     7},
};

wxStaticBitmap* Icon(wxWindow* parent, const char* art, const char* toolTip) {
    auto* icon = new wxStaticBitmap(parent, wxID_ANY, VeloDesign::OtherArt(art));
    icon->SetToolTip(wxGetTranslation(toolTip));
    return icon;
}

} // namespace

// Works in three stages: create the controls, show the stored mode, then bind the radios, reset
// buttons and keyboard. The tab kind is copied, so a later change to the caller's variable does
// not add or remove the toggles.
VeloToolMouseMode::VeloToolMouseMode(wxWindow* parent, VeloNotificationHandler* requester, const int& tabKind,
                                     wxWindowID id, const wxPoint& position, const wxSize& size, long style)
    : wxPanel(parent, id, position, size, style), m_Requester(requester), m_TabKind(tabKind) {
    SetBackgroundColour(*wxBLACK);
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    auto* sizer = new wxBoxSizer(wxVERTICAL);

    auto* title = new wxStaticText(this, wxID_ANY, _("Mouse :"));
    title->SetFont(PanelFont());
    title->SetForegroundColour(*wxWHITE);
    sizer->Add(title, 0, wxALL, 5);

    auto* wheelRow = new wxBoxSizer(wxHORIZONTAL);
    wheelRow->Add(Icon(this, "wxART_MOUSEWHEEL", "Set the mouse wheel mode"), 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* wheelGrid = new wxFlexGridSizer(2, 2, 0, 0);
    // The radio column takes the spare width, which pushes the reset buttons to the right edge.
    wheelGrid->AddGrowableCol(0);
    // A radio group is a run of sibling radios: both are made before their reset buttons.
    m_Slide = AddRadio(this, "Slide", wxRB_GROUP);
    m_Zoom = AddRadio(this, "Zoom", 0);
    m_ResetSlices = arts.CreateResetButton(this, wxID_ANY);
    m_ResetZoom = arts.CreateResetButton(this, wxID_ANY);
    AddChoiceRow(wheelGrid, m_Slide, m_ResetSlices);
    AddChoiceRow(wheelGrid, m_Zoom, m_ResetZoom);
    wheelRow->Add(wheelGrid, 1, wxEXPAND);
    sizer->Add(wheelRow, 0, wxEXPAND);

    // On other tab kinds m_Toggles keeps its null entries and m_Group stays empty, which is why
    // the methods below test a toggle before using it.
    if (m_TabKind == CustomSlicingTab) {
        auto* toggleRow = new wxBoxSizer(wxHORIZONTAL);
        m_Group = std::make_unique<VantelGUIFramework::Managers::ToggleGroup>();
        for (int i = 0; i < ToggleCount; ++i) {
            auto* toggle = new ToggleButton(this, wxID_ANY, wxGetTranslation(Toggles[i].label), wxDefaultPosition,
                                            wxDefaultSize, 0, wxDefaultValidator, "check");
            toggle->ShowLabel(false);
            toggle->SetNormalBitmap(VeloDesign::OtherArt(Toggles[i].arts[0]));
            toggle->SetHoverBitmap(VeloDesign::OtherArt(Toggles[i].arts[1]));
            toggle->SetSelectedBitmap(VeloDesign::OtherArt(Toggles[i].arts[2]));
            toggle->SetDisabledBitmap(VeloDesign::OtherArt(Toggles[i].arts[3]));
            toggle->SetToolTip(wxGetTranslation(Toggles[i].toolTip));
            toggleRow->Add(toggle, 1, wxALL, 5);
            m_Toggles[i] = toggle;
            m_Group->Add(toggle);
            // On the panel, behind the group in its chain: the group has released the others first.
            Bind(wxEVT_TOGGLEBUTTON, &VeloToolMouseMode::OnSynchronizationChanged, this, toggle->GetId());
        }
        sizer->Add(toggleRow, 0, wxALIGN_CENTER_HORIZONTAL);
    }

    // A panel of its own lets SetAdvanced hide the whole row with one call. It also parents MPR
    // and None apart from Slide and Zoom, so the two pairs select independently.
    m_LeftRow = new wxPanel(this, wxID_ANY);
    m_LeftRow->SetBackgroundColour(*wxBLACK);
    auto* leftSizer = new wxBoxSizer(wxHORIZONTAL);
    leftSizer->Add(Icon(m_LeftRow, "wxART_MOUSELEFT", "Set the mouse left  button mode"), 0,
                   wxALIGN_CENTER_VERTICAL | wxALL, 2);
    auto* leftGrid = new wxFlexGridSizer(2, 2, 0, 0);
    leftGrid->AddGrowableCol(0);
    m_Mpr = AddRadio(m_LeftRow, "MPR", wxRB_GROUP);
    m_None = AddRadio(m_LeftRow, "None", 0);
    m_ResetWindowing = arts.CreateResetButton(m_LeftRow, wxID_ANY);
    AddChoiceRow(leftGrid, m_Mpr, m_ResetWindowing);
    AddChoiceRow(leftGrid, m_None, nullptr);
    leftSizer->Add(leftGrid, 1, wxEXPAND);
    m_LeftRow->SetSizer(leftSizer);
    sizer->Add(m_LeftRow, 0, wxEXPAND);
    SetSizer(sizer);

    VeloParamMouseMode stored;
    stored.Load(wxString());
    ApplyMouseMode(stored);

    for (RadioButton* radio : {m_Slide, m_Zoom, m_Mpr, m_None})
        radio->Bind(wxEVT_RADIOBUTTON, &VeloToolMouseMode::OnRadioChanged, this);
    m_ResetSlices->Bind(wxEVT_BUTTON, &VeloToolMouseMode::OnResetSlices, this);
    m_ResetZoom->Bind(wxEVT_BUTTON, &VeloToolMouseMode::OnResetZoom, this);
    m_ResetWindowing->Bind(wxEVT_BUTTON, &VeloToolMouseMode::OnResetWindowing, this);
    // Key releases are caught on the application object, so the shortcuts do not depend on this
    // panel having the focus.
    if (wxTheApp != nullptr)
        wxTheApp->Bind(wxEVT_KEY_UP, &VeloToolMouseMode::OnKeyDown, this);
    Layout();
}

// The application object can outlive the panel, so its binding must go or a later key release
// would call a destroyed object. The child controls are still valid here, because the base window
// class deletes them after this body has run.
VeloToolMouseMode::~VeloToolMouseMode() {
    if (wxTheApp != nullptr)
        wxTheApp->Unbind(wxEVT_KEY_UP, &VeloToolMouseMode::OnKeyDown, this);
    for (RadioButton* radio : {m_Slide, m_Zoom, m_Mpr, m_None})
        radio->Unbind(wxEVT_RADIOBUTTON, &VeloToolMouseMode::OnRadioChanged, this);
    m_ResetSlices->Unbind(wxEVT_BUTTON, &VeloToolMouseMode::OnResetSlices, this);
    m_ResetZoom->Unbind(wxEVT_BUTTON, &VeloToolMouseMode::OnResetZoom, this);
    m_ResetWindowing->Unbind(wxEVT_BUTTON, &VeloToolMouseMode::OnResetWindowing, this);
    for (ToggleButton* toggle : m_Toggles)
        if (toggle != nullptr)
            Unbind(wxEVT_TOGGLEBUTTON, &VeloToolMouseMode::OnSynchronizationChanged, this, toggle->GetId());
}

// The parent window owns the new radio. Passing wxRB_GROUP starts a new group, and 0 joins the
// group of the radio created before it under the same parent.
RadioButton* VeloToolMouseMode::AddRadio(wxWindow* parent, const char* label, long style) {
    auto* radio = new RadioButton(parent, wxID_ANY, wxGetTranslation(label), wxDefaultPosition, wxDefaultSize, style);
    radio->SetFont(PanelFont());
    radio->SetForegroundColour(*wxWHITE);
    return radio;
}

// Fills both cells of a two-column row. Without a reset button an empty spacer takes the second
// cell, otherwise the next radio would slip into it.
void VeloToolMouseMode::AddChoiceRow(wxSizer* grid, RadioButton* radio, Button* reset) {
    grid->Add(radio, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2);
    if (reset != nullptr)
        grid->Add(reset, 0, wxALIGN_RIGHT | wxALL, 5);
    else
        grid->AddSpacer(0);
}

// Null means either an index outside 0 to 3 or a tab built without toggles.
ToggleButton* VeloToolMouseMode::GetSynchronizationToggle(int index) const {
    return index >= 0 && index < ToggleCount ? m_Toggles[index] : nullptr;
}

void VeloToolMouseMode::Request(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(m_Requester, id, parameter);
}

// The row starts visible and m_Advanced starts true, so a first call with true does nothing. The
// new layout closes or reopens the space the row takes.
void VeloToolMouseMode::SetAdvanced(bool advanced) {
    if (advanced == m_Advanced)
        return;
    m_Advanced = advanced;
    m_LeftRow->Show(advanced);
    Layout();
}

// Both radios are set explicitly, so the pair stays opposite whichever one was on before.
void VeloToolMouseMode::SelectWheel(bool slide) {
    m_Slide->SetValue(slide);
    m_Zoom->SetValue(!slide);
}

void VeloToolMouseMode::SelectLeft(bool mpr) {
    m_Mpr->SetValue(mpr);
    m_None->SetValue(!mpr);
}

// Defaults come first so that the fields not set here have known values. With Zoom and MPR
// selected the result is wheel 256, left 0, right 4096.
void VeloToolMouseMode::FillMouseMode(VeloParamMouseMode& mode) const {
    mode.SetDefaults();
    mode.m_Wheel = m_Slide->GetValue() ? WheelSlice : WheelZoom;
    mode.m_Left = m_Mpr->GetValue() ? LeftLut : LeftDefault;
    mode.m_Right = 4096;
}

void VeloToolMouseMode::PostMouseMode() {
    VeloParamMouseMode mode;
    FillMouseMode(mode);
    Request(Id::MouseMode, mode);
    EnableSynchronization(true);
    mode.Store(wxString());
}

// Sends no request, so showing a mode that came from a notification does not send it out again.
// The mode is stored as given, not as the radios round it: a wheel value of 5 shows as Slide and
// is stored as 5, and becomes 16 at the next post.
void VeloToolMouseMode::ApplyMouseMode(const VeloParamMouseMode& mode) {
    SelectLeft(mode.m_Left == LeftLut);
    SelectWheel(mode.m_Wheel != WheelZoom);
    EnableSynchronization(true);
    VeloParamMouseMode stored;
    stored.Load(wxString());
    // The copy leaves the caller's const object untouched while storing.
    if (stored != mode)
        VeloParamMouseMode(mode).Store(wxString());
}

void VeloToolMouseMode::FillSynchronizeMode(VeloParamSynchronizeMode& mode) const {
    mode.SetDefaults();
    // Stays 2 when no toggle is on or none exists.
    mode.m_Mode = 2;
    // The order decides when more than one toggle is on: with All and None both on, All is met
    // first and the mode is 3.
    for (const int index : {ToggleAll, TogglePatientSide, ToggleNone, ToggleViewType}) {
        if (m_Toggles[index] != nullptr && m_Toggles[index]->GetValue()) {
            mode.m_Mode = Toggles[index].mode;
            return;
        }
    }
}

void VeloToolMouseMode::PostSynchronizeMode() {
    VeloParamSynchronizeMode mode;
    // The toggles are read before the mouse mode goes out, so nothing that request sets off can
    // alter the synchronisation sent after it.
    FillSynchronizeMode(mode);
    SelectWheel(false);
    PostMouseMode();
    Request(Id::SynchronizeMode, mode);
}

// The index is not range checked; callers pass Toggle enumerators.
void VeloToolMouseMode::SetToggle(int index, bool on) {
    if (m_Toggles[index] != nullptr)
        m_Toggles[index]->SetValue(on);
}

void VeloToolMouseMode::ApplySynchronizeMode(const VeloParamSynchronizeMode& mode, bool bothSides) {
    // The four toggles are created together, so one null entry means there are none, and the
    // direct Show and Hide calls below rely on this test.
    if (m_Toggles[ToggleNone] == nullptr)
        return;
    // A mode other than 2, 3, 7 or 8 leaves the toggles off, which FillSynchronizeMode reads as 2.
    SetToggle(ToggleNone, mode.m_Mode == 2);
    SetToggle(TogglePatientSide, mode.m_Mode == 8);
    if (bothSides) {
        m_Toggles[ToggleAll]->Show();
        m_Toggles[ToggleViewType]->Show();
        SetToggle(ToggleAll, mode.m_Mode == 3);
        SetToggle(ToggleViewType, mode.m_Mode == 7);
        Layout();
        return;
    }
    // Must be switched off before the fallback below posts, as a hidden All left on would be found
    // first and send 3 again.
    SetToggle(ToggleAll, false);
    SetToggle(ToggleViewType, false);
    m_Toggles[ToggleAll]->Hide();
    m_Toggles[ToggleViewType]->Hide();
    Layout();
    // Mode 3, for example, has left None and Patient Side off by now; turning None on makes the
    // post carry 2. That post also moves the wheel to Zoom and stores it. Modes 2 and 8 need no
    // fallback and post nothing.
    if (mode.m_Mode == 3 || mode.m_Mode == 7) {
        SetToggle(ToggleNone, true);
        PostSynchronizeMode();
    }
}

void VeloToolMouseMode::EnableSynchronization(bool enable) {
    for (ToggleButton* toggle : m_Toggles)
        if (toggle != nullptr)
            toggle->Enable(enable);
}

// Skipping the event after posting lets handlers further along, such as the owner's, see the click
// too.
void VeloToolMouseMode::OnRadioChanged(wxCommandEvent& event) {
    PostMouseMode();
    event.Skip();
}

void VeloToolMouseMode::OnSynchronizationChanged(wxCommandEvent& event) {
    PostSynchronizeMode();
    event.Skip();
}

void VeloToolMouseMode::OnResetSlices(wxCommandEvent& event) {
    Request(Id::Refresh3D, VeloEmptyParameter);
    event.Skip();
}

void VeloToolMouseMode::OnResetZoom(wxCommandEvent& event) {
    Request(Id::ResetZoom, VeloEmptyParameter);
    event.Skip();
}

// HasInstance is tested first so that GetInstance is not called without an instance. If there is
// none, or it yields no default adjustment, no request is sent.
void VeloToolMouseMode::OnResetWindowing(wxCommandEvent& event) {
    VeloParamImageAdjustment adjustment;
    if (VeloWindowingPresetsController::HasInstance() &&
        VeloWindowingPresetsController::GetInstance().GetDefaultAdjustment(adjustment))
        Request(Id::ImageAdjustment, adjustment);
    event.Skip();
}

// Runs on key release, so Ctrl must still be down when the letter comes up; letting go of Ctrl
// first leaves the choice unchanged.
void VeloToolMouseMode::OnKeyDown(wxKeyEvent& event) {
    // A text field selects its text on Ctrl+A itself and still lets the release go on.
    if (dynamic_cast<wxTextEntry*>(event.GetEventObject()) != nullptr) {
        event.Skip();
        return;
    }
    // Key events carry the upper-case letter code whatever the Shift state. With Slide on, Ctrl+A
    // selects Zoom and posts wheel 256; a second press posts 16. The event is not skipped, so
    // handling ends here.
    if (event.ControlDown() && event.GetKeyCode() == 'A') {
        SelectWheel(!m_Slide->GetValue());
        PostMouseMode();
        return;
    }
    if (event.ControlDown() && event.GetKeyCode() == 'W') {
        SelectLeft(!m_Mpr->GetValue());
        PostMouseMode();
        return;
    }
    event.Skip();
}

} // namespace VeloCore
