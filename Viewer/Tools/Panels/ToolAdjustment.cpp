/*
 * Builds the display panel from the access controller's answers, then passes the notifications it
 * receives to the section they concern. A section is a toggle in the grid plus a sub-panel below
 * it, and UpdateLayout derives what is visible from the toggles alone. The scout button depends on
 * shared state: OnMode3D stores the layout and CountObject keeps the object counts, and
 * UpdateScoutButton reads both, so each handler changes that state before calling it.
 * OnMedicalObject works out whether the manager buttons may be used and keeps the answers, so that
 * they can be put back after an object's creation has greyed the buttons.
 */
#include "Tools/Panels/ToolAdjustment.h"

#include "App/Look/Arts.h"
#include "App/Look/DesignHelpers.h"
#include "App/Manager/AppManager.h"
#include "App/Mouse/VeloToolMouseMode.h"
#include "App/Volume/VeloMedicalObject3D.h"
#include "Core/Access/AccessController.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"
#include "Core/Presets/ColorSetConversions.h"
#include "Core/Presets/VeloRenderingManager.h"
#include "Core/Presets/VeloWindowingPresetsController.h"
#include "Core/Vocabulary/GraphicObjectTypes.h"
#include "Tools/Adjustment/ToolAdjustment3D.h"
#include "Tools/Adjustment/ToolAdjustmentMPR.h"
#include "Tools/Panels/IToolNotificationHandler.h"

#include "Controls/Button.h"
#include "Controls/ToggleButton.h"

#include <wx/artprov.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>
#include <wx/utils.h>

namespace Velo {
namespace {

using VantelGUIFramework::Basics::Button;
using VantelGUIFramework::Basics::ToggleButton;
namespace Id = VeloNotificationId;

// Compared with GetTabKind(), while the two layout values further down are compared with the mode
// that OnMode3D stores.
constexpr int ReviewTab = 4;
constexpr int CustomSlicingTab = 2;
constexpr int ResampleFamily = VeloObjectType::Resample;
constexpr int SegmentFamily = VeloObjectType::Segment;
constexpr int Panoramic3DLayout = 4100;
constexpr int SegmentLayout = 4104;

// The cast gives null for an object of another type and passes a null from the registry through,
// so one test by the caller covers both.
const VeloMedicalObject3DInfo* Volume(const wxString& name) {
    return dynamic_cast<const VeloMedicalObject3DInfo*>(MedicalObjectRegistry::Find(name));
}

} // namespace

// The tool numbers come mostly in pairs. Either number of a pair creates the section, and the
// higher one (1, 3 or 5) also opens its extended controls. With 3 enabled and 2 not, for instance,
// the MPR section exists and shows its manager button unless the program runs stand-alone. A
// section that is not granted leaves its pointers null, which is why the handlers test them.
ToolAdjustment::ToolAdjustment(wxWindow* parent, wxWindowID id, const int& tabKind, const wxPoint& position,
                               const wxSize& size, long style)
    : ToolBase(parent, id, tabKind, _("Display"), true, position, size, style) {
    const VeloCore::AccessController& access = VeloCore::AccessController::GetInstance();
    // The base constructor has already stored the tab kind, so it can be read here. The lambda
    // holds references to these locals and must not outlive the constructor.
    const int& kind = GetTabKind();
    const bool standAlone = access.IsStandAlone();
    const auto enabled = [&](int tool) { return access.IsToolEnabled(kind, tool); };

    m_Inner = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "panel");
    m_Inner->SetBackgroundColour(*wxBLACK);
    // Three columns, with as many rows as the buttons take: beside the three toggles the scout button
    // opens a second row, since a fourth column would make the panel wider than the side bar. (A grid
    // of one row and three columns, as older toolkits grew it, refuses a fourth item in wx 3.2.)
    m_Grid = new wxGridSizer(0, 3, 0, 0);
    // The grid and its inner panel must exist before the first AddToggle, which uses both.
    m_Inner->SetSizer(m_Grid);
    GetMainSizer()->Add(m_Inner, 0, wxEXPAND | wxALL, 1);

    if (enabled(2) || enabled(3)) {
        m_MprToggle = AddToggle("AdjustementMPR", "wxART_ADJUSTMENTMPR", "MPR Adjustments");
        m_Mpr = new ToolAdjustmentMPR(this, this);
        m_Mpr->ShowManagerButton(enabled(3) && !standAlone);
        m_Mpr->ShowFilterRow(kind != ReviewTab);
        m_Mpr->ShowPresetRow(kind != ReviewTab);
        GetMainSizer()->Add(m_Mpr, 0, wxEXPAND | wxALL, 1);
    }
    if (enabled(4) || enabled(5)) {
        m_3DToggle = AddToggle("Adjustement3D", "wxART_ADJUSTMENT3D", "3D Adjustments");
        VeloParam3DScene scene;
        scene.Load(wxString());
        // The toggle is made before this setting is read. With m_InitNo3D set the toggle therefore
        // exists while m_3D stays null, so code that needs the section must test m_3D and not the
        // toggle.
        if (!scene.m_InitNo3D) {
            m_3D = new ToolAdjustment3D(this, this);
            m_3D->SetAdvanced(enabled(5) && !standAlone);
            GetMainSizer()->Add(m_3D, 0, wxEXPAND | wxALL, 1);
        }
    }
    if (enabled(0) || enabled(1)) {
        m_MouseToggle = AddToggle("AdjustementMouse", "wxART_ADJUSTMENTMOUSE", "Mouse settings");
        // Created together with m_Mouse and not otherwise, so UpdateLayout can use the separator
        // after testing m_Mouse alone.
        m_Separator = VeloDesign::CreateSeparator(this, wxHORIZONTAL);
        GetMainSizer()->Add(m_Separator, 0, wxEXPAND);
        m_Mouse = new VeloCore::VeloToolMouseMode(this, this, kind);
        m_Mouse->SetAdvanced(enabled(1));
        GetMainSizer()->Add(m_Mouse, 0, wxEXPAND | wxALL, 1);
        VeloParamMouseMode stored;
        stored.Load(wxString());
        // Applied only when the stored mode differs: a stored left button of 3 is turned into 1
        // and handed to the section, a stored 1 causes no call.
        if (!enabled(1) && stored.m_Left != 1) {
            // Without the full mouse settings the left button keeps its default action.
            stored.m_Left = 1;
            m_Mouse->ApplyMouseMode(stored);
        }
    }
    if (enabled(7)) {
        m_Scout = new Button(m_Inner, wxID_ANY, "ScoutTool", wxDefaultPosition,
                             VeloDesign::Arts::GetInstance().GetButtonSize(), 0, wxDefaultValidator, "Button");
        VeloDesign::Arts::GetInstance().ApplyIconToButton(m_Scout, VeloDesign::OtherArt("wxART_FUNCTIONSCOUTTOOL"));
        m_Scout->SetToolTip(_("Displays scout tool"));
        m_Grid->Add(m_Scout, 1, wxALIGN_CENTER | wxALL, 5);
        // Greyed until a layout is known and UpdateScoutButton finds the object which that layout
        // needs.
        m_Scout->Enable(false);
    }
    GetMainSizer()->Add(15, 15);
    Layout();
    // Brings the sections into line with their toggles before the panel is first seen. The page
    // has not set its notification handler yet, so this call tells nobody. Being made from a
    // constructor, it runs this class's version even if a subclass overrides the method.
    UpdateLayout();

    for (ToggleButton* toggle : {m_MprToggle, m_3DToggle, m_MouseToggle})
        if (toggle != nullptr)
            toggle->Bind(wxEVT_TOGGLEBUTTON, &ToolAdjustment::OnSectionToggle, this);
    if (m_Scout != nullptr)
        m_Scout->Bind(wxEVT_BUTTON, &ToolAdjustment::OnScoutTool, this);
    // The manager is given this panel's address, so the destructor has to take it back.
    VeloRenderingManager::GetInstance().AddObserver(this);
}

// The toggles and the scout button are child windows, destroyed later by the window base class, so
// their pointers are still valid while the handlers are unbound here.
ToolAdjustment::~ToolAdjustment() {
    // The manager may already be gone when the panel closes, so its existence is asked before it
    // is used. While it exists the panel must be removed, or the next catalogue change would call
    // a destroyed object.
    if (VeloRenderingManager::HasInstance())
        VeloRenderingManager::GetInstance().RemoveObserver(this);
    for (ToggleButton* toggle : {m_MprToggle, m_3DToggle, m_MouseToggle})
        if (toggle != nullptr)
            toggle->Unbind(wxEVT_TOGGLEBUTTON, &ToolAdjustment::OnSectionToggle, this);
    if (m_Scout != nullptr)
        m_Scout->Unbind(wxEVT_BUTTON, &ToolAdjustment::OnScoutTool, this);
    m_Counts.clear();
}

// The label is passed on as it is, while the tooltip is translated at run time. Buttons take their
// grid places in the order of the calls, so moving a call in the constructor moves its button.
ToggleButton* ToolAdjustment::AddToggle(const char* label, const char* art, const char* toolTip) {
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    auto* toggle = new ToggleButton(m_Inner, wxID_ANY, label, wxDefaultPosition, arts.GetButtonSize(), 0,
                                    wxDefaultValidator, "check");
    arts.ApplyIconToToggle(toggle, VeloDesign::OtherArt(art));
    toggle->SetToolTip(wxGetTranslation(toolTip));
    m_Grid->Add(toggle, 1, wxALIGN_CENTER | wxALL, 5);
    return toggle;
}

// Works from the toggles' state and not from the event that led here, so it can be called at any
// time and repeated without harm. Null toggles count as released. With the MPR toggle pressed and
// the other two released, the MPR section shows, the mouse section hides together with its
// separator, and the arrow is pressed.
void ToolAdjustment::UpdateLayout() {
    const auto shown = [](ToggleButton* toggle) { return toggle != nullptr && toggle->GetValue(); };
    if (m_Mpr != nullptr)
        m_Mpr->Show(shown(m_MprToggle));
    if (m_3D != nullptr)
        m_3D->Show(shown(m_3DToggle));
    if (m_Mouse != nullptr) {
        m_Mouse->Show(shown(m_MouseToggle));
        m_Separator->Show(shown(m_MouseToggle));
    }
    if (GetCollapseArrow() != nullptr)
        GetCollapseArrow()->SetValue(shown(m_MprToggle) || shown(m_3DToggle) || shown(m_MouseToggle));
    // The panel lays itself out before the page is told, so the page hears of the change when the
    // sections are already in place.
    Layout();
    if (GetToolNotificationHandler() != nullptr)
        GetToolNotificationHandler()->OnToolLayoutChanged();
}

// Copies the arrow's new state to every existing toggle, so one click opens or closes all the
// sections. The toggles must be set before UpdateLayout runs, because it computes the arrow back
// from them and would otherwise undo the click.
void ToolAdjustment::ToggleCollapse(wxCommandEvent& event) {
    const bool open = GetCollapseArrow() != nullptr && GetCollapseArrow()->GetValue();
    for (ToggleButton* toggle : {m_MprToggle, m_3DToggle, m_MouseToggle})
        if (toggle != nullptr)
            toggle->SetValue(open);
    ToolBase::ToggleCollapse(event);
    UpdateLayout();
}

void ToolAdjustment::OnScoutTool(wxCommandEvent&) {
    // The busy cursor lasts until the method returns, and so covers the whole request.
    wxBusyCursor busy;
    VeloMediator::GetInstance().Request(this, Id::ScoutTool, VeloParamScoutTool(1, m_LayoutMode));
}

// Testing whether a family has an entry is enough, because CountObject removes an entry that falls
// to zero. In layout 4100 with one resample object the button is enabled; when that object is
// deleted the entry goes and the button is greyed.
void ToolAdjustment::UpdateScoutButton(bool enable) {
    // The mode stays 0 until OnMode3D has stored one.
    if (m_Scout == nullptr || m_LayoutMode == 0)
        return;
    if (!enable) {
        m_Scout->Enable(false);
        return;
    }
    if (m_LayoutMode == Panoramic3DLayout)
        m_Scout->Enable(m_Counts.count(ResampleFamily) != 0);
    else if (m_LayoutMode == SegmentLayout)
        m_Scout->Enable(m_Counts.count(SegmentFamily) != 0);
}

// Rebuilds the whole list from the catalogue. The caller must have checked that m_3D exists, as
// both callers do.
void ToolAdjustment::FillPalettes() {
    VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
    std::vector<VeloParam3DAdjustment> palettes;
    for (const ColorSetEntry& entry : rendering.GetColorSets(true)) {
        VeloParam3DAdjustment palette;
        ColorSetEntryToAdjustment(entry, palette);
        palettes.push_back(palette);
    }
    // The context's own colour set is not part of the loop above, so it is converted separately
    // and placed last.
    if (rendering.HasContextColorSet()) {
        ColorSetEntry entry;
        rendering.GetCurrentColorSet(entry);
        VeloParam3DAdjustment palette;
        ColorSetEntryToAdjustment(entry, palette);
        palettes.push_back(palette);
    }
    m_3D->SetPalettes(palettes);
}

// An edit of the catalogue refreshes the palettes at once, without waiting for the next medical
// object.
void ToolAdjustment::OnRenderingManagerChanged() {
    if (m_3D != nullptr)
        FillPalettes();
}

// Puts back the permissions found by OnMedicalObject and does not simply enable the buttons: a
// catalogue that cannot be saved keeps its button greyed after an object has been created. Both
// flags start false, so nothing is enabled before the first own medical object.
void ToolAdjustment::RestoreManagerButtons() {
    if (m_3D != nullptr)
        m_3D->EnableManagerButton(m_3DManagerAllowed);
    if (m_Mpr != nullptr)
        m_Mpr->EnableManagerButton(m_MprManagerAllowed);
}

// Reacts only to messages marked as own. With m_SecondFlag set the panel is hidden and the method
// stops, so the stored layout remains the last one that was shown with the panel.
void ToolAdjustment::OnMode3D(const VeloParamMode3D* parameter, bool own) {
    if (!own || parameter == nullptr)
        return;
    ShowInLayout(!parameter->m_SecondFlag);
    if (parameter->m_SecondFlag)
        return;
    // Must come before UpdateScoutButton, which chooses the required object family from it.
    m_LayoutMode = parameter->m_Mode;
    UpdateScoutButton(true);
    if (m_Mouse != nullptr)
        m_Mouse->PostMouseMode();
}

void ToolAdjustment::OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) {
    if (parameter == nullptr)
        return;
    // Compared before the new object is stored, otherwise the two would be equal every time. The
    // flag is cleared for messages that are not own as well, so the next own one fills the presets
    // again. Announcing the same object twice fills them once.
    if (!(*parameter == m_MedicalObject))
        m_PresetsFilled = false;
    m_MedicalObject = *parameter;
    if (!own)
        return;
    if (m_3D != nullptr) {
        VeloRenderingManager& rendering = VeloRenderingManager::GetInstance();
        FillPalettes();
        const bool known = rendering.IsManufacturerKnown();
        const bool writable = rendering.CanSave();
        if (!known)
            AppManager::GetInstance().Log(2, "ToolAdjustment::OnMedicalObject: Unknown manufacturer and model ( %s; %s ).",
                                          rendering.GetManufacturer().c_str(), rendering.GetModel().c_str());
        if (!writable)
            AppManager::GetInstance().Log(
                1, "ToolAdjustment::OnMedicalObject: No write permission on the rendering configuration file).");
        // Both conditions are needed: an unknown manufacturer or an unwritable file is enough to
        // grey the button. The result is kept for RestoreManagerButtons.
        m_3DManagerAllowed = known && writable;
        m_3D->EnableManagerButton(m_3DManagerAllowed);
    }
    if (m_Mpr != nullptr) {
        const VeloMedicalObject3DInfo* volume = Volume(m_MedicalObject.m_ObjectName);
        // A volume that is not found leaves the row as it was; only one known to be uncalibrated
        // hides it.
        if (volume != nullptr && !volume->IsCalibrated())
            m_Mpr->ShowFilterRow(false);
        // Without a controller the presets are neither filled nor marked as filled, so a later
        // announcement of the same object can still fill them.
        if (VeloWindowingPresetsController::HasInstance()) {
            VeloWindowingPresetsController& presets = VeloWindowingPresetsController::GetInstance();
            if (!m_PresetsFilled)
                m_Mpr->FillPresets();
            m_PresetsFilled = true;
            // Asked again at every own announcement, even when the presets are already filled, so
            // the button follows the file's current state.
            m_MprManagerAllowed = presets.IsConfigFileWritable();
            if (!m_MprManagerAllowed)
                AppManager::GetInstance().Log(
                    1, "ToolAdjustmentMPR::ToolAdjustmentMPR: No write permission on the voilut configuration file.");
            m_Mpr->EnableManagerButton(m_MprManagerAllowed);
        }
    }
}

void ToolAdjustment::OnImageAdjustment(const VeloParamImageAdjustment* parameter, bool) {
    if (parameter != nullptr && m_Mpr != nullptr)
        m_Mpr->OnImageAdjustment(*parameter);
}

// An adjustment of origin 1 is also recorded as the analysis preset. That happens before the
// section is updated and does not depend on it: a panel without an MPR section still records the
// preset.
void ToolAdjustment::OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool own) {
    if (parameter == nullptr)
        return;
    if (parameter->m_Origin == 1 && VeloWindowingPresetsController::HasInstance())
        VeloWindowingPresetsController::GetInstance().SetAnalysisPreset(parameter->m_WindowCenter,
                                                                          parameter->m_WindowWidth);
    OnImageAdjustment(parameter, own);
}

void ToolAdjustment::OnImageFilter(const VeloParamImageFilter* parameter, bool) {
    if (parameter != nullptr && m_Mpr != nullptr)
        m_Mpr->ShowFilter(*parameter);
}

// Keeps one count per family, with the rule that an entry present is at least 1. Two creations
// give 1 then 2, two deletions give 1 and then remove the entry, and a third deletion finds
// nothing and is ignored, so a count cannot go below zero.
void ToolAdjustment::CountObject(const VeloParamGraphicObject* parameter, int change) {
    if (parameter == nullptr)
        return;
    const int family = GetLowestGraphicObjectFamily(parameter->m_Type);
    if (change > 0) {
        m_Counts[family] += change;
        return;
    }
    const auto found = m_Counts.find(family);
    if (found == m_Counts.end())
        return;
    found->second += change;
    if (found->second < 1)
        m_Counts.erase(found);
}

void ToolAdjustment::OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool) {
    // The count changes first, since the button is decided from it.
    CountObject(parameter, -1);
    UpdateScoutButton(true);
}

// While an object is being placed, the scout and both manager buttons are greyed.
// OnGraphicObjectCreated or OnGraphicObjectCreationEnded gives them back.
void ToolAdjustment::OnGraphicObjectCreationStarted(const VeloParamGraphicObject*, bool) {
    UpdateScoutButton(false);
    if (m_3D != nullptr)
        m_3D->EnableManagerButton(false);
    if (m_Mpr != nullptr)
        m_Mpr->EnableManagerButton(false);
}

void ToolAdjustment::OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool) {
    CountObject(parameter, 1);
    UpdateScoutButton(true);
    RestoreManagerButtons();
}

// Restores the buttons without counting, so a creation that ends with no object leaves the counts
// right, and one that also reports the object as created is not counted twice.
void ToolAdjustment::OnGraphicObjectCreationEnded(const VeloParamGraphicObject*, bool) {
    UpdateScoutButton(true);
    RestoreManagerButtons();
}

// A loaded object counts like a created one, so an analysis opened with its objects already in
// place can enable the scout button.
void ToolAdjustment::OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool own) {
    OnGraphicObjectCreated(parameter, own);
}

// A parameter equal to a default-constructed one is taken as carrying no adjustment and leaves the
// section as it is.
void ToolAdjustment::On3DAdjustment(const VeloParam3DAdjustment* parameter, bool) {
    if (parameter != nullptr && m_3D != nullptr && !(*parameter == VeloParam3DAdjustment()))
        m_3D->OnAdjustment3D(*parameter);
}

// Only modes that are not own are applied; the panel's own are dropped here and not fed back to
// the section.
void ToolAdjustment::OnMouseMode(const VeloParamMouseMode* parameter, bool own) {
    if (parameter != nullptr && !own && m_Mouse != nullptr)
        m_Mouse->ApplyMouseMode(*parameter);
}

void ToolAdjustment::On3DTools(const VeloParam3DTools* parameter, bool) {
    if (parameter != nullptr && m_3D != nullptr)
        m_3D->SetPaletteControls(parameter->m_Visible);
}

void ToolAdjustment::OnSynchronizeMode(const VeloParamSynchronizeMode* parameter, bool) {
    if (parameter == nullptr || m_Mouse == nullptr || GetTabKind() != CustomSlicingTab)
        return;
    // Looks up the object last stored by OnMedicalObject, so that notification has to come first.
    // This cast asks for VeloMedicalObject3D, a different type from the one Volume() returns,
    // because the side code is read from it.
    const auto* volume = dynamic_cast<const VeloMedicalObject3D*>(MedicalObjectRegistry::Find(m_MedicalObject.m_ObjectName));
    if (volume == nullptr)
        return;
    const int side = volume->GetTmjSideCode();
    // The section receives a yes or no: true for side codes 0 and 17, false for every other code.
    m_Mouse->ApplySynchronizeMode(*parameter, side == 0 || side == 17);
}

} // namespace Velo
