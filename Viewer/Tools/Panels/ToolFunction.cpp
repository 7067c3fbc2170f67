/*
 * Turns the buttons of a tab's side panel into mouse modes and lists the objects drawn in its
 * views. A pressed button passes through SelectMode and ActivateMode, which may ask, refuse or
 * post a request, and OnInteractionMode leads the mode in force to OnModeChanged, which marks the
 * buttons and picks the list to show. Created and loaded objects become rows through
 * AddObjectItem, where the object's type is reduced to a family and the family to the kind that
 * keys m_Lists. The view mode and the slice splits then decide in UpdateListItemStates which rows
 * can be used. A new volume must set the calibration and automatic arch flags before the arch
 * button is rebuilt, and it empties the lists.
 */
#include "Tools/Panels/ToolFunction.h"

#include "App/Look/Arts.h"
#include "App/Manager/AppManager.h"
#include "Core/Access/AccessController.h"
#include "Core/Config/VeloConfigPaths.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/MedicalObjects/VeloMedicalObject3DInfo.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamAdvance.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamFilePath.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamMPR.h"
#include "Core/Parameters/VeloParamMeasure.h"
#include "Core/Parameters/VeloParamMedicalObject.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Vocabulary/GraphicObjectTypes.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"
#include "Tools/Lists/ObjectsList.h"
#include "Tools/Panels/IToolNotificationHandler.h"
#include "Tools/Panels/MouseModes.h"
#include "Tools/Rows/CanalItem.h"
#include "Tools/Rows/ImplantItem.h"
#include "Tools/Rows/MeasureItem.h"
#include "Tools/Rows/MeshItem.h"
#include "Tools/Rows/NoteItem.h"
#include "Tools/Rows/ScalpelItem.h"
#include "VisuCore/Enums/ObjectType.h"

#include "Controls/ToggleButton.h"
#include "Controls/ToggleButtonMultiMode.h"
#include "Windows/PanelList.h"

#include <wx/artprov.h>
#include <wx/filedlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <utility>

namespace Velo {
namespace {

using VantelGUIFramework::Advanced::ToggleButtonMultiMode;
using VantelGUIFramework::Basics::ToggleButton;
using VeloDesign::ObjectsList;
namespace Id = VeloNotificationId;
namespace Modes = MouseModes;

// Each family is a single bit, and the concrete types used below add low bits to it: 0x20002 is
// handled as a note and 0x40002 as a region.
constexpr int MeasureFamily = 0x100;
constexpr int ArchFamily = 0x400;
constexpr int ImplantFamily = 0x800;
constexpr int CanalFamily = 0x1000;
constexpr int SegmentationFamily = 0x2000;
constexpr int SegmentFamily = 0x8000;
constexpr int MeshFamily = 0x10000;
constexpr int NoteFamily = 0x20000;
constexpr int RegionFamily = 0x40000;
// In this view mode UpdateListItemStates enables rows without asking whether their slice is
// displayed.
constexpr int ReviewMode = 4106;

// The type of the objects a kind's list holds; 0 for a kind without a list of its own.
int GetKindObjectType(int kind) {
    // Kinds 8 and 9 share the arch family, and 13 and 14 the segment family, with a type of their
    // own each. FamilyToKind leads back to 8 and 13 only, so rows of both types are filed under
    // those.
    switch (kind) {
    case 1:
        return MeasureFamily;
    case 7:
        return SegmentationFamily;
    case 8:
        return 0x401;
    case 9:
        return 0x402;
    case 11:
        return CanalFamily;
    case 12:
        return ImplantFamily;
    case 13:
        return 0x8001;
    case 14:
        return 0x8002;
    case 15:
        return MeshFamily;
    case 16:
        return NoteFamily;
    case 20:
        return RegionFamily;
    default:
        return 0;
    }
}

// The kind of the list that holds a family's rows; 23 (no list) for the others.
int FamilyToKind(int family) {
    // No list is created under 23, so GetObjectsList gives null for it and the callers take that
    // as "nothing to do".
    switch (family) {
    case MeasureFamily:
        return 1;
    case ArchFamily:
        return 8;
    case ImplantFamily:
        return 12;
    case CanalFamily:
        return 11;
    case SegmentationFamily:
        return 7;
    case SegmentFamily:
        return 13;
    case MeshFamily:
        return 15;
    case NoteFamily:
        return 16;
    case RegionFamily:
        return 20;
    default:
        return 23;
    }
}

int FamilyOf(int type) {
    return GetLowestGraphicObjectFamily(type);
}

// The two layout modes in which OnMode3D enables the arch and temporal bone buttons and, with an
// arch and a calibrated volume, the implant button.
bool IsPanoramic(int mode) {
    return mode == 4099 || mode == 4100;
}

// The value chooses wording: 1 gives the temporal bone and ear labels, 2 the combined ones, and
// anything else, including the 0 of a failed load, the arch and TMJ labels.
int ApplicationType() {
    VeloParamApplication application;
    return application.Load(wxString()) ? application.m_BusinessMode : 0;
}

VeloParamAdvance LoadAdvance() {
    VeloParamAdvance advance;
    advance.Load(wxString());
    return advance;
}

// A region row's name (empty for a row of another kind).
std::string RegionName(const ListItem* row) {
    const auto* region = dynamic_cast<const ScalpelItem*>(row);
    return region != nullptr ? region->GetRegionName() : std::string();
}

// A row of another class, or null, is left as it is.
void SetRegionName(ListItem* row, const std::string& name) {
    if (auto* region = dynamic_cast<ScalpelItem*>(row))
        region->SetName(name);
}

// The row is created as a child window of the list, so wxWidgets destroys it with its parent and
// the returned pointer carries no ownership. A row class used here must accept these seven
// constructor arguments.
template <class Row> ListItem* NewRow(VeloNotificationHandler* handler, wxWindow* list, const char* name) {
    return new Row(handler, list, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, name);
}

// The row of an object of the family, by the family's own row class and window name.
ListItem* MakeRow(int family, VeloNotificationHandler* handler, wxWindow* list) {
    // Arch, segment and segmentation objects have no case and get a plain ListItem, so the casts
    // to special row classes in AddObjectItem find nothing to fill for them.
    switch (family) {
    case MeasureFamily:
        return NewRow<MeasureItem>(handler, list, "MeasureItem");
    case ImplantFamily:
        return NewRow<ImplantItem>(handler, list, "ImplantItem");
    case CanalFamily:
        return NewRow<CanalItem>(handler, list, "CanalItem");
    case MeshFamily:
        return NewRow<MeshItem>(handler, list, "MeshItem");
    case NoteFamily:
        return NewRow<NoteItem>(handler, list, "NoteItem");
    case RegionFamily:
        return NewRow<ScalpelItem>(handler, list, "ScalpelItem");
    default:
        return NewRow<ListItem>(handler, list, "ListItem");
    }
}

wxString ModeLabel(int mode) {
    const Modes::ModeEntry entry = Modes::GetModeEntry(mode);
    // The mesh import keeps its own name in every language.
    return mode == Modes::Mesh ? wxString(entry.label) : wxGetTranslation(entry.label);
}

// The user's fold of a tab's Tools panel, kept among the user's settings: the tab pages are made anew
// for an analysis opened, and the viewer at its next start shows the panel as the user left it.
wxString FoldKey(int tabKind) {
    // The tab kind is part of the key, so tabs of different kinds fold independently: kind 2 is
    // kept under "ToolsPanelFolded2".
    return wxString::Format("ToolsPanelFolded%d", tabKind);
}

// A missing entry, or a text other than "1", counts as unfolded. The path has to be set first
// because the key is only a name below it.
bool StoredFold(int tabKind) {
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath("/Application", false);
    wxString text;
    return paths.ReadString(FoldKey(tabKind), text, true) && text == "1";
}

void StoreFold(int tabKind, bool folded) {
    // An unchanged fold ends here, which spares the settings a write and a Sync.
    if (StoredFold(tabKind) == folded)
        return;
    VeloConfigPaths& paths = VeloConfigPaths::GetInstance();
    paths.SetPath("/Application", false);
    // Not kept, the fold holds in this panel alone.
    if (!paths.WriteString(FoldKey(tabKind), folded ? "1" : "0", true) || !paths.Sync(true))
        AppManager::GetInstance().Log(2, "The Tools panel's fold could not be kept in the user's settings");
}

// The sender may be either of two button classes, each asked through its own type. Null or another
// control counts as released.
bool PressedState(wxWindow* control) {
    if (auto* multi = dynamic_cast<ToggleButtonMultiMode*>(control))
        return multi->GetValue();
    if (auto* toggle = dynamic_cast<ToggleButton*>(control))
        return toggle->GetValue();
    return false;
}

// The replacement question's first sentence with the measures that go too: the views lose their
// measures with the curve or the segments they cut along (the library deletes them then).
wxString WithMeasures(const wxString& message, int count, const wxString& measures) {
    // With a count of 2, "This will delete previous arch." becomes "This will delete previous arch
    // and the 2 measures drawn on its panoramic view and cross-sections." The plural text passed
    // in must therefore hold one %d.
    if (count == 0)
        return message;
    wxString sentence = message;
    // The full stop moves to the end of the longer sentence. A translation that ends without one
    // is extended as it stands.
    if (sentence.EndsWith("."))
        sentence.RemoveLast();
    return sentence + " " + wxString::Format(measures, count) + ".";
}

} // namespace

// Builds the buttons and lists that the tab's tools, the settings and the stand-alone state allow.
// Lists are created hidden, and ShowObjectsList brings one up later.
ToolFunction::ToolFunction(wxWindow* parent, wxWindowID id, const int& tabKind, const wxPoint& position,
                           const wxSize& size, long style)
    : ToolBase(parent, id, tabKind, _("Tools"), true, position, size, style) {
    m_Grid = new wxGridSizer(3, 3, 0, 0);
    m_ListColumn = new wxBoxSizer(wxVERTICAL);
    // A starting value until OnMode3D reports the real layout. AddObjectItem compares notes with
    // it.
    m_OwnLayoutMode = TabKindToLayoutMode(GetTabKind());
    // Read before a list can be shown, because OnModeChanged and OnGraphicObjectLoaded ask
    // m_Folded whether they may unfold the panel.
    m_Folded = StoredFold(GetTabKind());

    const VeloCore::AccessController& access = VeloCore::AccessController::GetInstance();
    const bool standAlone = access.IsStandAlone();
    const VeloParamAdvance advance = LoadAdvance();
    // A mode's button entry exists when its tool is on for the tab, with the mode's own condition.
    const auto offered = [&](std::initializer_list<int> modes) {
        // The order of the modes is kept, so the first one left becomes the face of the button. If
        // only the second of {16, 17} is on, the result is {17} and AddModeButton makes a plain
        // toggle; an empty result makes no button.
        std::vector<int> list;
        for (int mode : modes) {
            bool on = IsToolEnabled(Modes::GetModeEntry(mode).toolId);
            if (mode == 7)
                on = on && advance.m_SegmentationTool;
            else if (mode == Modes::AutoArch)
                on = on && m_AutoArch;
            else if (mode == Modes::Implant || mode == Modes::Scalpel2D || mode == Modes::Scalpel3D)
                on = on && !standAlone;
            else if (mode == Modes::Mesh)
                on = on && advance.m_MeshImportTool;
            if (on)
                list.push_back(mode);
        }
        return list;
    };

    // The order of these calls sets the order of the buttons in the grid and of the lists in
    // m_ListColumn. The latter matters beyond looks: m_ShownList is an index into that column,
    // ToggleCollapse falls back to its first entry, and OnModeChanged searches it from the front.
    AddModeButton(offered({0}), -1);
    AddModeButton(offered({1, 2, 3, 4}), -1);
    if (IsToolEnabled(42))
        CreateObjectsList(1);
    AddModeButton(offered({5, 6}), -1);
    AddModeButton(offered({7}), -1);
    if (IsToolEnabled(43))
        CreateObjectsList(7);
    // The arch modes have their own function because RebuildArchButton needs to make this button
    // again without a second list.
    CreateArchButton(-1, true);
    AddModeButton(offered({13, 14}), -1);
    if (IsToolEnabled(44))
        CreateObjectsList(13);
    AddModeButton(offered({11}), -1);
    if (IsToolEnabled(40))
        CreateObjectsList(11);
    AddModeButton(offered({12}), -1);
    if (IsToolEnabled(41))
        CreateObjectsList(12);
    // The result is kept because the mesh list depends on both the tool and the import setting,
    // exactly as its button does.
    const std::vector<int> mesh = offered({15});
    AddModeButton(mesh, -1);
    if (!mesh.empty())
        CreateObjectsList(15);
    AddModeButton(offered({16, 17}), -1);
    AddModeButton(offered({18, 19}), -1);
    if (IsToolEnabled(46))
        CreateObjectsList(16);

    // A scene set to start without 3D gets neither the scalpel button nor the region list.
    VeloParam3DScene scene;
    scene.Load(wxString());
    if (!scene.m_InitNo3D) {
        AddModeButton(offered({21, 22}), -1);
        if (IsToolEnabled(47))
            CreateObjectsList(20);
    }
    CreateCropBoxButton();

    GetMainSizer()->Add(m_Grid, 0, wxEXPAND, 5);
    GetMainSizer()->Add(m_ListColumn, 0, wxEXPAND, 5);
    GetMainSizer()->Add(15, 15);
    Layout();

    // Command events travel from a child to its parent, so one handler on the panel serves the
    // mode buttons, the choice within a multi-mode button and the kind selector of the lists. The
    // handlers tell the senders apart by looking them up or by the event's data.
    Bind(wxEVT_TOGGLEBUTTON, &ToolFunction::OnModeButton, this);
    Bind(wxEVT_LISTBOX, &ToolFunction::OnModeListSelected, this);
    Bind(wxEVT_COMBOBOX, &ToolFunction::OnObjectKindSelected, this);
}

// The crop box is a child window and is destroyed only by the base class destructor, so it still
// exists here and can be unbound.
ToolFunction::~ToolFunction() {
    Unbind(wxEVT_TOGGLEBUTTON, &ToolFunction::OnModeButton, this);
    Unbind(wxEVT_LISTBOX, &ToolFunction::OnModeListSelected, this);
    Unbind(wxEVT_COMBOBOX, &ToolFunction::OnObjectKindSelected, this);
    if (m_CropBox != nullptr)
        m_CropBox->Unbind(wxEVT_TOGGLEBUTTON, &ToolFunction::OnCropBox, this);
}

// A negative tool number stands for no tool and is refused before the access controller is asked.
bool ToolFunction::IsToolEnabled(int tool) const {
    return tool >= 0 && VeloCore::AccessController::GetInstance().IsToolEnabled(GetTabKind(), tool);
}

// Makes a toggle for one mode and a multi-mode button for several. A negative position appends to
// the grid; otherwise the button goes in at that index, as RebuildArchButton needs.
void ToolFunction::AddModeButton(const std::vector<int>& modes, int position) {
    if (modes.empty())
        return;
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    const Modes::ModeEntry first = Modes::GetModeEntry(modes.front());
    const wxBitmap firstArt = wxArtProvider::GetBitmap(first.art, "wxART_OTHER_C");
    wxWindow* button = nullptr;
    if (modes.size() == 1) {
        auto* toggle = new ToggleButton(this, wxID_ANY, ModeLabel(modes.front()), wxDefaultPosition,
                                        arts.GetButtonSize(), 0, wxDefaultValidator, "check");
        arts.ApplyIconToToggle(toggle, firstArt);
        toggle->SetToolTip(wxGetTranslation(first.toolTip));
        button = toggle;
    } else {
        auto* multi = new ToggleButtonMultiMode(this, wxID_ANY, firstArt, ModeLabel(modes.front()),
                                                wxGetTranslation(first.toolTip), wxDefaultPosition,
                                                arts.GetButtonSize(), 0, wxDefaultValidator, "ToggleButtonMultiMode");
        for (std::size_t i = 1; i < modes.size(); ++i) {
            const Modes::ModeEntry entry = Modes::GetModeEntry(modes[i]);
            multi->AddMode(ModeLabel(modes[i]), wxArtProvider::GetBitmap(entry.art, "wxART_OTHER_C"),
                           wxGetTranslation(entry.toolTip));
        }
        // The vector has the order in which the modes were added, the constructor's mode being
        // index 0. An index from the control can thus be used directly: with {1, 2, 3, 4}, index 2
        // is mode 3.
        m_MultiModes[multi] = modes;
        button = multi;
    }
    if (position < 0)
        m_Grid->Add(button, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    else
        m_Grid->Insert(position, button, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // Only the first mode is registered here. UpdateModeButtons adds another mode of the same
    // button once it is in force, so until then GetModeButton gives null for it.
    m_ButtonOfMode[modes.front()] = button;
    m_ModeOfButton[button] = modes.front();
}

void ToolFunction::CreateArchButton(int position, bool createList) {
    std::vector<int> modes;
    // The automatic arch is left out while the volume does not support it, so m_AutoArch has to be
    // up to date before this runs.
    for (int mode : {Modes::Arch, Modes::AutoArch, Modes::TemporalBone}) {
        if (IsToolEnabled(Modes::GetModeEntry(mode).toolId) && (mode != Modes::AutoArch || m_AutoArch))
            modes.push_back(mode);
    }
    AddModeButton(modes, position);
    // A rebuild passes false: the existing list stays in the column, and a second one would take
    // its place in m_Lists.
    if (createList && IsToolEnabled(39))
        CreateObjectsList(8);
}

// Makes the arch button anew in the same grid cell, because the set of modes it offers changes
// with m_AutoArch. Without a button registered for the arch or the automatic arch, nothing
// happens.
void ToolFunction::RebuildArchButton() {
    wxWindow* button = GetModeButton(Modes::Arch);
    if (button == nullptr)
        button = GetModeButton(Modes::AutoArch);
    if (button == nullptr)
        return;
    int index = -1;
    const wxSizerItemList& items = m_Grid->GetChildren();
    // Finds the button's place among the grid items, so that the new one can be inserted there. If
    // it is the fourth item, the index is 3.
    int position = 0;
    for (const wxSizerItem* item : items) {
        if (item->GetWindow() == button) {
            index = position;
            break;
        }
        ++position;
    }
    if (index < 0)
        return;
    // A window that is already frozen is left to whoever froze it, so that each Freeze made here
    // has exactly one Thaw.
    const bool freeze = !IsFrozen();
    if (freeze)
        Freeze();
    // Several modes may point to the same button, so the whole map is searched. All three maps
    // must forget the pointer before the window is destroyed, or later lookups and the loop in
    // UpdateModeButtons would reach a dead button.
    for (auto it = m_ButtonOfMode.begin(); it != m_ButtonOfMode.end();)
        it = it->second == button ? m_ButtonOfMode.erase(it) : std::next(it);
    m_ModeOfButton.erase(button);
    m_MultiModes.erase(button);
    // Detach takes the window out of the sizer without deleting it; Destroy does that.
    m_Grid->Detach(button);
    button->Destroy();
    CreateArchButton(index, false);
    m_Grid->Layout();
    Layout();
    if (freeze)
        Thaw();
}

void ToolFunction::CreateCropBoxButton() {
    if (!IsToolEnabled(36))
        return;
    const VeloDesign::Arts& arts = VeloDesign::Arts::GetInstance();
    m_CropBox = new ToggleButton(this, wxID_ANY, "CropBox", wxDefaultPosition, arts.GetButtonSize(), 0,
                                 wxDefaultValidator, "check");
    m_CropBox->SetToolTip(_("Display cropping box"));
    arts.ApplyIconToToggle(m_CropBox, wxArtProvider::GetBitmap("wxART_FUNCTIONCROPBOX", "wxART_OTHER_C"));
    m_Grid->Add(m_CropBox, 1, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // This handler sits on the button itself and does not skip the event, so the click never
    // travels up to OnModeButton. The button is not a mouse mode and is in none of the mode maps.
    m_CropBox->Bind(wxEVT_TOGGLEBUTTON, &ToolFunction::OnCropBox, this);
    // Hidden until OnMode3D reports a layout accepted by IsCropBoxLayout.
    m_CropBox->Hide();
}

// Only asks for the change. OnShowCropTool sets the button to the state that is then announced.
void ToolFunction::OnCropBox(wxCommandEvent&) {
    VeloMediator::GetInstance().Request(this, Id::ShowCropTool, VeloParamShowCropTool(m_CropBox->GetValue()));
}

// Judges m_CurrentViewMode, so OnMode3D has to store the new mode before it calls this.
bool ToolFunction::IsCropBoxLayout() const {
    return m_CurrentViewMode == 4102 || m_CurrentViewMode == 8194 ||
           (m_CurrentViewMode >= 8203 && m_CurrentViewMode <= 8205);
}

wxWindow* ToolFunction::GetModeButton(int mode) const {
    const auto found = m_ButtonOfMode.find(mode);
    return found != m_ButtonOfMode.end() ? found->second : nullptr;
}

// Empty for a button with a single mode, as only multi-mode buttons are entered in the map.
std::vector<int> ToolFunction::GetButtonModes(wxWindow* button) const {
    const auto found = m_MultiModes.find(button);
    return found != m_MultiModes.end() ? found->second : std::vector<int>();
}

// Null when the tab has no list of this kind, which is normal: lists exist only for enabled tools.
// Callers have to test for it.
ObjectsList* ToolFunction::GetObjectsList(int kind) const {
    const auto found = m_Lists.find(kind);
    return found != m_Lists.end() ? found->second : nullptr;
}

// Handles toggles from the buttons in m_ModeOfButton only; other senders are skipped so that their
// event can go on.
void ToolFunction::OnModeButton(wxCommandEvent& event) {
    auto* control = dynamic_cast<wxWindow*>(event.GetEventObject());
    const auto found = m_ModeOfButton.find(control);
    if (found == m_ModeOfButton.end()) {
        event.Skip();
        return;
    }
    // Releasing the pressed button selects the None mode rather than the button's own. The mode is
    // copied first, since UpdateModeButtons may rewrite the map entry.
    const int mode = PressedState(control) ? found->second : Modes::None;
    // Marks the buttons at once, before the request is answered, so that two of them do not appear
    // pressed while a question or file dialog is open.
    UpdateModeButtons(mode);
    SelectMode(mode, true);
}

// The index is that of the modes stored for the button. A negative or too large index is dropped,
// as is a list event from another control.
void ToolFunction::OnModeListSelected(wxCommandEvent& event) {
    event.Skip();
    const auto found = m_MultiModes.find(dynamic_cast<wxWindow*>(event.GetEventObject()));
    if (found == m_MultiModes.end() || event.GetInt() < 0 ||
        static_cast<std::size_t>(event.GetInt()) >= found->second.size())
        return;
    SelectMode(found->second[event.GetInt()], true);
}

// The list's selector sends the kind itself as the client data pointer, not an address. Zero means
// no kind, and a kind without a list is ignored by Unfold.
void ToolFunction::OnObjectKindSelected(wxCommandEvent& event) {
    const int kind = static_cast<int>(reinterpret_cast<intptr_t>(event.GetClientData()));
    if (kind != 0)
        Unfold(GetObjectsList(kind));
}

void ToolFunction::PostInteraction(int mode, bool multi, bool active) {
    // These values are sent for a mode that ModeToInteraction leaves without an interaction of its
    // own.
    int type = 0;
    int action = 4;
    Modes::ModeToInteraction(mode, type, action);
    RequestInteractionMode(this, type, action, multi, active);
}

// With activate false the bare interaction is requested: no question, no limit check, no file
// dialog and no object inserted.
void ToolFunction::SelectMode(int mode, bool activate) {
    const bool multi = Modes::IsMultiMode(mode);
    if (activate)
        ActivateMode(mode, multi);
    else
        PostInteraction(mode, multi, true);
}

// Does what picking a tool involves besides the mouse mode. Tools that replace an object ask
// first, tools with a limited number check it, and tools that insert in one step go back to Select
// themselves.
void ToolFunction::ActivateMode(int mode, bool multi) {
    const bool imagingCenter = ApplicationType() == 2;
    switch (mode) {
    case Modes::Arch:
    case Modes::AutoArch: {
        const wxString message = imagingCenter ? _("This will delete previous arch/temporal bone.")
                                               : _("This will delete previous arch.");
        // Both arch tools ask about, and switch to, the Arch mode. The automatic one then requests
        // the computed curve, but only after a Yes or when there was nothing to replace.
        if (ConfirmReplace(Modes::Arch, WithCurveMeasures(message), multi) && mode == Modes::AutoArch)
            RequestAutoPanoramicLine(this);
        break;
    }
    case Modes::TemporalBone:
        ConfirmReplace(mode,
                       WithCurveMeasures(imagingCenter ? _("This will delete previous arch/temporal bone.")
                                                       : _("This will delete previous temporal bone.")),
                       multi);
        break;
    case Modes::Tmj:
        ConfirmReplace(mode,
                       WithSegmentMeasures(imagingCenter ? _("This will delete previous ear/TMJ.")
                                                         : _("This will delete previous TMJ.")),
                       multi);
        break;
    case Modes::Ear:
        ConfirmReplace(mode,
                       WithSegmentMeasures(imagingCenter ? _("This will delete previous ear/TMJ.")
                                                         : _("This will delete previous ear.")),
                       multi);
        break;
    case Modes::Canal:
        // The mode is posted before the limit is checked. When ten canals exist already, the
        // message appears and Select takes the mode back.
        PostInteraction(mode, multi, true);
        if (CheckObjectLimit(mode, 10))
            SelectMode(Modes::Select, true);
        break;
    case Modes::Implant:
        PostInteraction(mode, multi, true);
        // The implant is inserted by a request of its own, below the limit of 40. Select follows
        // in both cases, so the tool does not stay pressed.
        if (!CheckObjectLimit(mode, 40))
            VeloMediator::GetInstance().Request(this, Id::InsertImplant, VeloParamImplant());
        SelectMode(Modes::Select, true);
        break;
    case Modes::Mesh: {
        wxFileDialog dialog(this, _("Open mesh file"), wxString(), wxString(), "mesh files (*.dcm)|*.dcm",
                            wxFD_OPEN | wxFD_FILE_MUST_EXIST, wxDefaultPosition, wxDefaultSize, "filedlg");
        // Cancelling the dialog posts no mesh mode and no import, but Select below still releases
        // the button that was pressed.
        if (dialog.ShowModal() == wxID_OK) {
            PostInteraction(mode, multi, true);
            VeloMediator::GetInstance().Request(this, Id::ImportMesh,
                                                VeloParamFilePath(std::string(dialog.GetPath().utf8_str())));
        }
        SelectMode(Modes::Select, true);
        break;
    }
    case 16:
    case 17:
    case 18:
    case 19:
        PostInteraction(mode, multi, true);
        if (CheckObjectLimit(mode, 10))
            SelectMode(Modes::Select, true);
        break;
    case Modes::Scalpel2D:
    case Modes::Scalpel3D:
        // The scalpel posts no interaction for its own mode. The panel switches its buttons and
        // list directly, then asks for the cut with a free region name and 0 for the 2D or 1 for
        // the 3D scalpel.
        OnModeChanged(mode, true);
        if (!CheckObjectLimit(mode, 3))
            VeloMediator::GetInstance().Request(
                this, Id::Scalpel, VeloParamScalpel(0, NextRegionName(), mode == Modes::Scalpel2D ? 0 : 1));
        SelectMode(Modes::Select, true);
        break;
    default:
        PostInteraction(mode, multi, true);
        break;
    }
}

// Asks only if the list of the mode holds something; otherwise the answer counts as Yes. An
// interaction is posted either way: after a No it is Select, which releases the tool. The result
// tells the caller whether to go on.
bool ToolFunction::ConfirmReplace(int mode, const wxString& message, bool multi) {
    bool kept = true;
    if (HasObjects(mode)) {
        wxMessageDialog box(this, wxString::Format("%s\n%s", message, _("Do you want to continue?")), "Message",
                            wxYES_NO | wxCENTRE);
        kept = box.ShowModal() == wxID_YES;
        // The log keeps what the user was asked to delete and the answer.
        AppManager::GetInstance().Log(3, "Asked \"%s\": %s", static_cast<const char*>(message.utf8_str()),
                                      kept ? "Yes" : "No");
    }
    PostInteraction(kept ? mode : Modes::Select, multi, true);
    return kept;
}

// Counts the rows of the measure list whose owner view is one of the given types. Without a
// measure list the count is 0 and the question stays as it was.
int ToolFunction::CountMeasuresOn(std::initializer_list<int> viewTypes) const {
    const std::vector<ListItem*> rows = Items(1);
    return static_cast<int>(std::count_if(rows.begin(), rows.end(), [&viewTypes](const ListItem* row) {
        return std::find(viewTypes.begin(), viewTypes.end(), row->GetOwnerViewType()) != viewTypes.end();
    }));
}

// Manual, automatic and temporal bone curves all use this text, since their measures lie on the
// same two view types. The count picks singular or plural and is then filled in by WithMeasures.
wxString ToolFunction::WithCurveMeasures(const wxString& message) const {
    const int count = CountMeasuresOn({VeloViewType::Panoramic, VeloViewType::Oblique});
    return WithMeasures(message, count,
                        wxPLURAL("and the %d measure drawn on its panoramic view and cross-sections",
                                 "and the %d measures drawn on its panoramic view and cross-sections", count));
}

wxString ToolFunction::WithSegmentMeasures(const wxString& message) const {
    const int count = CountMeasuresOn(
        {VeloViewType::Segment1, VeloViewType::Segment2, VeloViewType::Oblique1, VeloViewType::Oblique2});
    return WithMeasures(message, count,
                        wxPLURAL("and the %d measure drawn on its PA and lateral views",
                                 "and the %d measures drawn on its PA and lateral views", count));
}

// True means that the limit is reached and the user has been told. With a limit of 10, nine rows
// return false, so a tenth object may be made, and ten rows return true. A tab without the list
// has nothing to count and returns false.
bool ToolFunction::CheckObjectLimit(int mode, unsigned limit) {
    const ObjectsList* list = GetObjectsList(Modes::GetModeKind(mode));
    if (list == nullptr)
        return false;
    if (static_cast<unsigned>(list->GetList()->GetItemCount()) < limit)
        return false;
    wxMessageDialog box(this,
                        wxString::Format("%s (%u).", _("The maximum number of objects has been reached"), limit),
                        "Message", wxOK | wxCENTRE);
    box.ShowModal();
    return true;
}

// Gives the lowest free number: beside "ROI #1" and "ROI #3" the next region is "ROI #2". A
// deleted region's number is therefore used again. The loop ends because the rows are finite.
std::string ToolFunction::NextRegionName() const {
    const std::vector<ListItem*> rows = Items(20);
    for (int n = 1;; ++n) {
        const std::string name = "ROI #" + std::to_string(n);
        if (std::none_of(rows.begin(), rows.end(), [&](const ListItem* row) { return RegionName(row) == name; }))
            return name;
    }
}

void ToolFunction::OnModeChanged(int mode, bool active) {
    // Done before the test for an unchanged mode, because a click may have altered a button while
    // the mode stayed the same.
    UpdateModeButtons(mode);
    if (mode == m_CurrentMode)
        return;
    // A tool shows the list of its kind, while Select and None keep the list shown last. A mode
    // without a list leaves this null, and ShowObjectsList then changes nothing.
    ObjectsList* list = nullptr;
    if (mode != Modes::Select && mode != Modes::None) {
        list = GetObjectsList(Modes::GetModeKind(mode));
    } else if (m_ShownList >= 0 && static_cast<std::size_t>(m_ShownList) < m_ListColumn->GetItemCount()) {
        list = dynamic_cast<ObjectsList*>(m_ListColumn->GetItem(static_cast<std::size_t>(m_ShownList))->GetWindow());
    } else if (m_ListColumn != nullptr) {
        // None shown yet, but rows there (a reopened analysis's objects, each of which returns to the
        // selection mode as it is listed): the list that holds some, that of the first object listed, as
        // a new analysis shows the list of the object it drew.
        for (std::size_t i = 0; i < m_ListColumn->GetItemCount() && list == nullptr; ++i) {
            auto* filled = dynamic_cast<ObjectsList*>(m_ListColumn->GetItem(i)->GetWindow());
            if (filled != nullptr && filled->GetList()->GetItemCount() > 0)
                list = filled;
        }
    }
    // The inactive mode the views go back to on their own, once an analysis is loaded or while a dialog
    // is open, hides no list: the objects the analysis brought stay listed. The user's release of a tool
    // (an active change) hides it, as a fold does. A panel the user folded stays folded, its list the
    // one its arrow shows again: the selection mode that an analysis switch or a reopen brings back,
    // or a tool picked, had unfolded it.
    if (mode != Modes::None || active)
        ShowObjectsList(list, mode != Modes::None && active && !m_Folded);
    // Logged before m_CurrentMode is overwritten, since the message names the old mode as well.
    AppManager::GetInstance().Log(3, "Mouse mode switch from %s to %s", Modes::GetModeName(m_CurrentMode),
                                  Modes::GetModeName(mode));
    m_CurrentMode = mode;
}

// Presses the button that holds the mode and releases the others. The loop variable is a
// reference, so writing buttonMode changes the entry in m_ModeOfButton.
void ToolFunction::UpdateModeButtons(int mode) {
    for (auto& [control, buttonMode] : m_ModeOfButton) {
        const auto multi = m_MultiModes.find(control);
        if (multi == m_MultiModes.end()) {
            auto* toggle = dynamic_cast<ToggleButton*>(control);
            if (toggle == nullptr)
                continue;
            // The state is only ever narrowed here: a button that EnableModeButton turned off
            // stays off.
            const int tool = Modes::ModeToToolId(buttonMode);
            if (tool >= 0)
                // Its own state: a panel disabled during a creation must not disable it for good.
                toggle->Enable(toggle->IsThisEnabled() && IsToolEnabled(tool));
            toggle->SetValue(buttonMode == mode);
            continue;
        }
        auto* button = static_cast<ToggleButtonMultiMode*>(control);
        const std::vector<int>& modes = multi->second;
        const auto at = std::find(modes.begin(), modes.end(), mode);
        // A multi-mode button without the mode is released but keeps its face, so its next press
        // brings back the mode used last.
        if (at == modes.end()) {
            button->SetValue(false);
            continue;
        }
        // For a button with {1, 2, 3, 4} and mode 3, index 2 is selected, mode 3 is registered to
        // the button, and the button now stands for mode 3 when it is pressed again.
        button->SelectMode(static_cast<int>(at - modes.begin()));
        m_ButtonOfMode[mode] = button;
        buttonMode = mode;
        button->SetValue(true);
    }
}

void ToolFunction::ToggleCollapse(wxCommandEvent& event) {
    if (m_ListColumn == nullptr)
        return;
    // No list has been shown yet, so the arrow opens the first one in the column.
    if (m_ShownList == -1)
        m_ShownList = 0;
    // The arrow already has its new value here; ShowObjectsList sets the same value when a list is
    // shown or hidden by other means.
    const bool unfolded = GetCollapseArrow()->GetValue();
    m_Folded = !unfolded;
    StoreFold(GetTabKind(), m_Folded);
    if (static_cast<std::size_t>(m_ShownList) < m_ListColumn->GetItemCount())
        ShowObjectsList(
            dynamic_cast<ObjectsList*>(m_ListColumn->GetItem(static_cast<std::size_t>(m_ShownList))->GetWindow()),
            unfolded);
    // The mode stays the same and is posted again with the fold as its active flag: unfolding
    // makes it active, folding inactive.
    PostInteraction(m_CurrentMode, m_Multi, unfolded);
    ToolBase::ToggleCollapse(event);
}

// Deletes the rows but keeps the list windows, so pointers in m_Lists and the index in m_ShownList
// stay valid.
void ToolFunction::ResetContent() {
    for (auto& entry : m_Lists)
        entry.second->DeleteAllItems();
}

// Each list carries a selector with all kinds the tab offers, so the user can move from one list
// to another. The new list is registered under its kind and remains hidden.
ObjectsList* ToolFunction::CreateObjectsList(int kind) {
    const VeloParamAdvance advance = LoadAdvance();
    const int application = ApplicationType();
    wxArrayString labels;
    std::vector<int> kinds;
    // Labels and kinds grow together, so an index in one is valid in the other. With only tools
    // 42, 40 and 46 on, the kinds are {1, 11, 16}, and the canal list finds itself at index 1.
    const auto add = [&](bool condition, const wxString& label, int listKind) {
        if (condition) {
            labels.Add(label);
            kinds.push_back(listKind);
        }
    };
    add(IsToolEnabled(42), _("Measurement"), 1);
    add(IsToolEnabled(41), _("Implant"), 12);
    add(IsToolEnabled(40), _("Canal"), 11);
    add(IsToolEnabled(43) && advance.m_SegmentationTool, _("Segmentation"), 7);
    add(IsToolEnabled(47), _("Region of interest"), 20);
    add(IsToolEnabled(39),
        application == 1 ? _("TemporalBone") : application == 2 ? _("Arch/TemporalBone") : _("Arch"), 8);
    add(IsToolEnabled(44), application == 1 ? _("Ear") : application == 2 ? _("TMJ/Ear") : _("TMJ"), 13);
    add(advance.m_MeshImportTool && IsToolEnabled(45), _("Mesh"), 15);
    add(IsToolEnabled(46), _("Annotation"), 16);
    const auto own = std::find(kinds.begin(), kinds.end(), kind);
    // -1 when the list's own kind is not among those offered.
    const int ownIndex = own != kinds.end() ? static_cast<int>(own - kinds.begin()) : -1;

    auto* list = new ObjectsList(this, GetKindObjectType(kind), this, wxID_ANY, labels, ownIndex, kinds,
                                 wxDefaultPosition, wxSize(-1, 150), wxTAB_TRAVERSAL, "ObjectsList");
    list->Hide();
    m_ListColumn->Add(list, 0, wxEXPAND | wxALL, 1);
    // Arch and segment lists have no button to hide or to remove everything at once.
    if (kind == 8 || kind == 9 || kind == 13 || kind == 14) {
        list->ShowVisibilityToggle(false);
        list->ShowRemoveAllButton(false);
    }
    m_Lists[kind] = list;
    return list;
}

// Shows at most one list. With show false all of them are hidden, but the list is still
// remembered, so the arrow can bring back the right one.
void ToolFunction::ShowObjectsList(ObjectsList* list, bool show) {
    if (m_ListColumn == nullptr || list == nullptr)
        return;
    int index = -1;
    // Looks up the list's place in the column, since m_ShownList holds an index. A list that is
    // not in the column changes nothing.
    for (std::size_t i = 0; i < m_ListColumn->GetItemCount(); ++i) {
        if (m_ListColumn->GetItem(i)->GetWindow() == list)
            index = static_cast<int>(i);
    }
    if (index < 0)
        return;
    m_ShownList = index;
    for (std::size_t i = 0; i < m_ListColumn->GetItemCount(); ++i) {
        // Sizer items without a window are passed over.
        if (wxWindow* child = m_ListColumn->GetItem(i)->GetWindow())
            child->Show(child == list && show);
    }
    m_ListColumn->Layout();
    Layout();
    if (GetToolNotificationHandler() != nullptr)
        GetToolNotificationHandler()->OnToolLayoutChanged();
    // The arrow follows the list even when the change did not come from a click on it. It is
    // enabled also for a hidden list, because there is now something for it to show.
    if (GetCollapseArrow() != nullptr) {
        GetCollapseArrow()->SetValue(show);
        GetCollapseArrow()->Enable(true);
    }
}

// For a direct wish of the user, such as a chosen kind or a clicked note: it overrides the fold
// and clears the stored one. Without a list the panel stays folded.
void ToolFunction::Unfold(ObjectsList* list) {
    if (list == nullptr)
        return;
    if (m_Folded)
        StoreFold(GetTabKind(), false);
    m_Folded = false;
    ShowObjectsList(list, true);
}

ObjectsList* ToolFunction::FindObjectsList(int objectType) const {
    return GetObjectsList(FamilyToKind(FamilyOf(objectType)));
}

// A snapshot of pointers to rows the list owns. It must not be kept across a deletion. A missing
// list gives an empty vector, so callers can loop without a test.
std::vector<ListItem*> ToolFunction::Items(int kind) const {
    std::vector<ListItem*> rows;
    const ObjectsList* list = GetObjectsList(kind);
    if (list == nullptr)
        return rows;
    for (int i = 0; i < list->GetList()->GetItemCount(); ++i) {
        if (auto* row = dynamic_cast<ListItem*>(list->GetList()->GetItem(i)))
            rows.push_back(row);
    }
    return rows;
}

// The type only selects the list; within it the id alone decides. Callers that need the exact type
// compare it themselves, as AddObjectItem and OnNoteClicked do.
ListItem* ToolFunction::FindListItem(int id, int objectType) const {
    for (ListItem* row : Items(FamilyToKind(FamilyOf(objectType)))) {
        if (row->GetObjectId() == id)
            return row;
    }
    return nullptr;
}

bool ToolFunction::HasObjects(int mode) const {
    const ObjectsList* list = GetObjectsList(Modes::GetModeKind(mode));
    return list != nullptr && list->GetList()->GetItemCount() > 0;
}

bool ToolFunction::IsListShowingAll(int objectType) const {
    const ObjectsList* list = FindObjectsList(objectType);
    return list != nullptr && list->IsAllVisible();
}

void ToolFunction::EnableModeButton(int mode, bool enable) {
    if (wxWindow* button = GetModeButton(mode))
        button->Enable(enable);
}

// Lists an object, whether drawn or loaded. It may end without a row, for a note of another layout
// or a family without a list, so callers look the row up again instead of assuming it.
void ToolFunction::AddObjectItem(const VeloParamGraphicObject& parameter) {
    // The start of a creation disabled the whole panel. It is enabled again before any early
    // return, and Update repaints it without waiting for the event loop.
    Enable(true);
    Update();
    const int family = FamilyOf(parameter.m_Type);
    const ListItem* existing = FindListItem(parameter.m_Id, parameter.m_Type);
    // An object announced twice keeps its one row. The same id with another type is a different
    // object and gets its own.
    if (existing != nullptr && existing->GetObjectType() == parameter.m_Type)
        return;
    if (family == NoteFamily && parameter.m_LayoutType != m_OwnLayoutMode)
        return;
    // An implant needs an arch and a calibrated volume. This comes before the list lookup, so it
    // holds also on a tab that has no arch list.
    if (family == ArchFamily)
        EnableModeButton(Modes::Implant, m_Calibrated);
    ObjectsList* list = FindObjectsList(parameter.m_Type);
    if (list == nullptr)
        return;
    ListItem* row = MakeRow(family, this, list->GetList()->GetContent());
    list->AddItem(row);
    // Arches, segments and regions have no colour to choose in their row.
    row->ShowColourSwatch(family != ArchFamily && family != SegmentFamily && family != RegionFamily);
    const wxColour colour(parameter.m_Red, parameter.m_Green, parameter.m_Blue, 255);
    row->SetObjectId(parameter.m_Id);
    row->SetSwatchColour(colour);
    row->SetVisibilityState(parameter.m_Visible);
    row->SetObjectType(parameter.m_Type);
    row->SetOwnerViewType(parameter.m_OwnerType);
    row->SetOffset(parameter.m_Offset);
    if (family == RegionFamily) {
        SetRegionName(row, std::string(parameter.m_Label.utf8_str()));
    } else if (auto* canal = dynamic_cast<CanalItem*>(row)) {
        // The object carries a radius while the row shows a diameter: 1.5 becomes 3.0.
        canal->SetDiameter(2.0 * parameter.m_Radius);
    } else if (auto* implant = dynamic_cast<ImplantItem*>(row)) {
        implant->SetCreationColour(colour);
        const VeloParamImplant& record = parameter.m_Implant;
        // The catalogue data is passed on under the object's id, which the row has received above.
        RequestImplantAdded(this, row->GetObjectId(), record.m_ManufacturerName, record.m_BrandName,
                            record.m_ModelName, record.m_Dimensions.m_DiameterApical, record.m_Dimensions.m_Diameter,
                            record.m_Dimensions.m_CatalogLength);
    } else if (auto* mesh = dynamic_cast<MeshItem*>(row)) {
        mesh->SetParts(parameter.m_MeshParts);
    } else if (auto* note = dynamic_cast<NoteItem*>(row)) {
        note->SetLabel(parameter.m_Label);
        note->SetCaption(parameter.m_Caption);
    }
    row->Layout();
    list->Layout();
    AppManager::GetInstance().Log(3, "Insert %s object (%d)",
                                  ObjectType::ToString(GraphicObjectKindToObjectType(parameter.m_Type)).c_str(),
                                  parameter.m_Id);
    // Without repeat, the tool is released after one object. Regions are excepted because the
    // scalpel tools have already returned to Select in ActivateMode. With repeat on, notes still
    // stop when the tenth is listed.
    if ((!m_Multi && family != RegionFamily) || (family == NoteFamily && CheckObjectLimit(16, 10)))
        SelectMode(Modes::Select, true);
    // The list is switched to hidden as a whole, yet the new object is to be seen. This mark lets
    // UpdateListItemStates keep its row enabled on its own.
    if (!IsListShowingAll(parameter.m_Type))
        row->SetShownWhileHidden(true);
}

// Tells whether a slice lies within the displayed slices around the centre, on either side. With a
// half width of 4, offsets -3 and 4 are visible and 5 is not. Without a split the half width is 0,
// leaving only the central slice.
bool ToolFunction::SliceOffsetVisible(int ownerType, int offset) const {
    if (offset == 0)
        return true;
    const auto half = [ownerType](const std::map<int, int>& splits) {
        const auto found = splits.find(ownerType);
        return found != splits.end() ? found->second : 0;
    };
    const int magnitude = std::abs(offset);
    // Either grid is enough: the one of this tab's own views or the one of the layout from
    // OnParameters.
    return half(m_OwnSplits) >= magnitude || half(m_LayoutSplits) >= magnitude;
}

// A measure or note row can be used only if it is not hidden, its view is displayed and its slice
// is among those shown. To be called after a change to the view modes, the splits or the overall
// visibility.
void ToolFunction::UpdateListItemStates() {
    for (int kind : {1, 16}) {
        const ObjectsList* list = GetObjectsList(kind);
        if (list == nullptr)
            continue;
        const bool all = list->IsAllVisible();
        for (ListItem* row : Items(kind)) {
            const int owner = row->GetOwnerViewType();
            const bool shown = all || row->IsShownWhileHidden();
            // The view counts as displayed if it belongs to the current mode, or if it belongs to
            // the layout's mode and the current mode is a single view of that layout.
            const bool inView = IsViewTypeInViewMode(m_CurrentViewMode, owner) ||
                                (IsViewTypeInViewMode(m_LayoutViewMode, owner) &&
                                 IsSingleViewOfViewMode(m_LayoutViewMode, m_CurrentViewMode));
            const bool onSlice = m_CurrentViewMode == ReviewMode || SliceOffsetVisible(owner, row->GetOffset());
            row->Enable(shown && inView && onSlice);
        }
    }
    // Arch and segment rows ignore views and slices: they are enabled as long as the current mode
    // belongs to this panel's tab kind.
    const bool ownTab = LayoutModeToTabKind(m_CurrentViewMode) == GetTabKind();
    for (int kind : {8, 13}) {
        for (ListItem* row : Items(kind))
            row->Enable(ownTab);
    }
}

wxString ToolFunction::BuildImplantDescription(const VeloParamImplant& implant) const {
    return ImplantItem::BuildImplantDescription(implant, m_Calibrated);
}

// Takes in a new layout of the panel's own tab. With m_SecondFlag set the panel only learns that
// it is not in the layout, and the stored modes stay as they were.
void ToolFunction::OnMode3D(const VeloParamMode3D* parameter, bool own) {
    if (parameter == nullptr || !own)
        return;
    ShowInLayout(!parameter->m_SecondFlag);
    if (parameter->m_SecondFlag)
        return;
    // The splits belong to the views of the previous layout and would make slices count as visible
    // that are no longer shown.
    m_OwnSplits.clear();
    m_CurrentViewMode = parameter->m_Mode;
    // Both modes start equal. OnView changes only the current one, and OnViewChanged restores it
    // from this one.
    m_OwnLayoutMode = parameter->m_Mode;
    const bool panoramic = IsPanoramic(parameter->m_Mode);
    EnableModeButton(Modes::Arch, panoramic);
    EnableModeButton(Modes::TemporalBone, panoramic);
    EnableModeButton(Modes::Implant, panoramic && HasObjects(Modes::Arch) && m_Calibrated);
    EnableModeButton(Modes::Canal, m_Calibrated);
    if (m_CropBox != nullptr) {
        // The button's visibility changes the grid, hence the layout pass right after it.
        m_CropBox->Show(IsCropBoxLayout());
        Layout();
    }
    UpdateListItemStates();
    // The curve is requested automatically only if the volume supports it, none is listed yet and
    // the setting asks for it, so an existing arch is never replaced from here.
    if (m_AutoArch && panoramic && !HasObjects(Modes::Arch)) {
        VeloParamMPR mpr;
        mpr.Load(wxString());
        if (mpr.m_AutoComputeArch)
            RequestAutoPanoramicLine(this);
    }
}

void ToolFunction::OnMedicalObject(const VeloParamMedicalObject* parameter, bool) {
    // A repeated announcement of the same volume must end here, because the rest of the method
    // empties the lists.
    if (parameter == nullptr || parameter->m_ObjectName == m_MedicalObject)
        return;
    m_MedicalObject = parameter->m_ObjectName;
    // Null for an unknown name or an object that is not a volume; calibration and automatic arch
    // are then both off.
    const auto* volume = dynamic_cast<const VeloMedicalObject3DInfo*>(MedicalObjectRegistry::Find(m_MedicalObject));
    int variant = 0;
    m_Calibrated = volume != nullptr && volume->IsVoxelSizeValid();
    m_AutoArch = volume != nullptr && volume->SupportsAutomaticArch(variant);
    // Comes after m_AutoArch is set, since that flag decides which modes the new button offers.
    RebuildArchButton();
    // The rows belong to the former volume. Objects of the new one have to be listed after this,
    // or their rows would go too.
    ResetContent();
}

// Takes the mode (entry 4) and the split (entry 10) out of a layout's parameter set. Mode 0 means
// that there is no layout, and OnViewSplit ignores foreign splits while it stands.
void ToolFunction::OnParameters(const VeloParameters* parameter, bool own) {
    if (parameter == nullptr)
        return;
    const auto* mode = dynamic_cast<const VeloParamMode3D*>(parameter->Get(4));
    if (mode == nullptr) {
        m_LayoutViewMode = 0;
        return;
    }
    // Set before the call to OnViewSplit, which would otherwise drop the split. Passing false
    // there files it under the layout rather than under the panel's own views.
    m_LayoutViewMode = mode->m_Mode;
    m_LayoutSplits.clear();
    if (const auto* split = dynamic_cast<const VeloParamViewSplit*>(parameter->Get(10)))
        OnViewSplit(split, false);
    (void)own;
}

void ToolFunction::OnReset(bool) {
    m_LayoutSplits.clear();
    m_LayoutViewMode = 0;
    UpdateListItemStates();
}

void ToolFunction::OnShowCropTool(const VeloParamShowCropTool* parameter, bool) {
    if (parameter != nullptr && m_CropBox != nullptr)
        m_CropBox->SetValue(parameter->m_Visible);
}

void ToolFunction::OnView(const VeloParamView* parameter, bool own) {
    if (parameter == nullptr || !own)
        return;
    // A view filling the layout gives a view mode of its own, so rows of the other views become
    // disabled. m_OwnLayoutMode stays as the mode to return to.
    m_CurrentViewMode = ViewTypeToMaximisedViewMode(parameter->m_ViewType, m_OwnLayoutMode, m_OwnLayoutMode);
    UpdateListItemStates();
}

void ToolFunction::OnViewChanged(const VeloParamView*, bool own) {
    if (!own)
        return;
    m_CurrentViewMode = m_OwnLayoutMode;
    UpdateListItemStates();
}

void ToolFunction::OnViewSplit(const VeloParamViewSplit* parameter, bool own) {
    if (parameter == nullptr || parameter->m_Rows < 0 || parameter->m_Columns < 0)
        return;
    // The number of slices on each side of the central one: 3 x 3 gives (9 - 1) / 2 = 4, 1 x 1
    // gives 0 and 2 x 2 gives 1 by integer division. With zero rows, -1 / 2 is also 0.
    const int half = (parameter->m_Rows * parameter->m_Columns - 1) / 2;
    if (own)
        m_OwnSplits[parameter->m_ViewType] = half;
    else if (m_LayoutViewMode != 0)
        m_LayoutSplits[parameter->m_ViewType] = half;
    UpdateListItemStates();
}

void ToolFunction::OnInteractionMode(const VeloParamInteractionMode* parameter, bool) {
    if (parameter == nullptr)
        return;
    const int mode = Modes::InteractionToMode(parameter->m_ObjectType, parameter->m_Action, parameter->m_Repeat);
    OnModeChanged(mode, parameter->m_FromTool);
    // Kept for AddObjectItem, which releases the tool after one object unless repeat is on, and
    // for ToggleCollapse, which posts the mode again.
    m_Multi = parameter->m_Repeat;
}

void ToolFunction::OnMeasure(const VeloParamMeasure* parameter, bool) {
    if (parameter == nullptr)
        return;
    for (ListItem* row : Items(1)) {
        if (row->GetObjectId() == parameter->m_Id) {
            if (auto* measure = dynamic_cast<MeasureItem*>(row))
                measure->SetValueText(parameter->m_Label);
            return;
        }
    }
}

void ToolFunction::OnImplantInfo(const VeloParamImplant* parameter, bool) {
    if (parameter == nullptr)
        return;
    // The record names no object type, so the family itself is used to reach the implant list.
    if (auto* row = dynamic_cast<ImplantItem*>(FindListItem(parameter->m_Id, ImplantFamily)))
        row->SetImplant(*parameter, m_Calibrated);
}

void ToolFunction::OnNoteClicked(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    ListItem* row = FindListItem(parameter->m_Id, parameter->m_Type);
    if (row == nullptr || row->GetObjectType() != parameter->m_Type)
        return;
    ObjectsList* list = FindObjectsList(parameter->m_Type);
    // A note clicked in a view opens its list even in a folded panel. The list cannot be null
    // here, since the row was found in it.
    Unfold(list);
    const int index = list->GetList()->GetItemIndex(row);
    list->GetList()->Select(index);
    list->GetList()->EnsureVisible(row);
}

// Of the note types, only 0x20002 has its caption edited from here.
void ToolFunction::OnNoteActivated(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr || parameter->m_Type != 0x20002)
        return;
    if (auto* note = dynamic_cast<NoteItem*>(FindListItem(parameter->m_Id, parameter->m_Type)))
        note->EditCaption();
}

void ToolFunction::OnGraphicObjectColor(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    if (ListItem* row = FindListItem(parameter->m_Id, parameter->m_Type))
        row->SetSwatchColour(wxColour(parameter->m_Red, parameter->m_Green, parameter->m_Blue, parameter->m_Alpha));
}

void ToolFunction::OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    // Without an arch no implant can be placed. This also comes before the list lookup, for tabs
    // that have no arch list.
    if (FamilyOf(parameter->m_Type) == ArchFamily)
        EnableModeButton(Modes::Implant, false);
    ObjectsList* list = FindObjectsList(parameter->m_Type);
    if (list == nullptr)
        return;
    // The id -1 stands for all objects of the list; OnGraphicObjectVisibility uses it in the same
    // way.
    if (parameter->m_Id == -1) {
        list->DeleteAllItems();
    } else if (ListItem* row = FindListItem(parameter->m_Id, parameter->m_Type)) {
        list->DeleteItem(row);
    }
}

void ToolFunction::OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    ObjectsList* list = FindObjectsList(parameter->m_Type);
    if (list == nullptr)
        return;
    if (parameter->m_Id != -1) {
        if (ListItem* row = FindListItem(parameter->m_Id, parameter->m_Type)) {
            row->SetVisibilityState(parameter->m_Visible);
            // While the list as a whole is hidden, the row is disabled, and clearing its mark
            // below keeps it so at the next UpdateListItemStates.
            if (!list->IsAllVisible())
                row->Enable(false);
            row->SetShownWhileHidden(false);
        }
        return;
    }
    list->ApplyAllVisible(parameter->m_Visible);
    // Measures and notes are shown by their views and slices as well.
    const int family = FamilyOf(parameter->m_Type);
    if (family == MeasureFamily || family == NoteFamily)
        UpdateListItemStates();
}

// No other tool or row may be used while an object is being drawn. The panel comes back with
// OnGraphicObjectCreationEnded or as soon as AddObjectItem lists an object.
void ToolFunction::OnGraphicObjectCreationStarted(const VeloParamGraphicObject*, bool) {
    Enable(false);
}

void ToolFunction::OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    AddObjectItem(*parameter);
    // A note just drawn opens its caption for typing. Loaded notes come through
    // OnGraphicObjectLoaded and do not.
    if (parameter->m_Type == 0x20002) {
        if (auto* note = dynamic_cast<NoteItem*>(FindListItem(parameter->m_Id, parameter->m_Type)))
            note->EditCaption();
    }
    // A new region is shown alone: the rows of the other regions are marked hidden, then the
    // visibility of the new one is requested. While the list is hidden as a whole, this is left
    // out.
    if (FamilyOf(parameter->m_Type) == RegionFamily && IsListShowingAll(parameter->m_Type)) {
        for (ListItem* row : Items(20)) {
            if (row->GetObjectId() == parameter->m_Id)
                continue;
            row->SetVisibilityState(false);
        }
        RequestGraphicObjectVisibility(this, parameter->m_Id, parameter->m_Type, true, true);
    }
}

void ToolFunction::OnGraphicObjectReplaced(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    ListItem* row = FindListItem(parameter->m_Id, parameter->m_Type);
    if (row == nullptr)
        return;
    const wxColour colour(parameter->m_Red, parameter->m_Green, parameter->m_Blue, 255);
    // The row stays in place under the same id. An implant row also holds its creation colour and
    // so takes the new colour through its own method.
    if (auto* implant = dynamic_cast<ImplantItem*>(row))
        implant->ApplyReplacementColour(colour);
    else
        row->SetSwatchColour(colour);
    row->Layout();
}

void ToolFunction::OnGraphicObjectCreationEnded(const VeloParamGraphicObject*, bool) {
    Enable(true);
}

void ToolFunction::OnGraphicObjectRadius(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    // The same conversion as at creation: the row shows twice the radius. An id that is not in the
    // canal list is ignored.
    if (auto* canal = dynamic_cast<CanalItem*>(FindListItem(parameter->m_Id, CanalFamily)))
        canal->SetDiameter(2.0 * parameter->m_Radius);
}

void ToolFunction::OnGraphicObjectMeshInfo(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    if (auto* mesh = dynamic_cast<MeshItem*>(FindListItem(parameter->m_Id, MeshFamily)))
        mesh->SetParts(parameter->m_MeshParts);
}

void ToolFunction::OnGraphicObjectLoaded(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr)
        return;
    AddObjectItem(*parameter);
    // The objects a reopened analysis (or another one chosen) brings are listed as a drawn object is:
    // the list of the first one listed shows while none does, unless the user folded the panel. Left to
    // the mode change that each listed object asks for, the list stayed hidden, as the views may well
    // be in the selection mode already, until a tool was picked.
    if (m_Folded || m_ListColumn == nullptr || FindListItem(parameter->m_Id, parameter->m_Type) == nullptr)
        return;
    // One visible list is enough to stop. An analysis with many objects thus opens only the list
    // of the first and does not jump from list to list as the others arrive.
    for (std::size_t i = 0; i < m_ListColumn->GetItemCount(); ++i) {
        const wxWindow* child = m_ListColumn->GetItem(i)->GetWindow();
        if (child != nullptr && child->IsShown())
            return;
    }
    ShowObjectsList(FindObjectsList(parameter->m_Type), true);
}

// Only a notice with one of the two flags is of interest here. Both flags rename the region's row,
// while m_Flag3 also changes its type to 0x40002. The row is found by the region family, so the
// lookup works whichever region type it has.
void ToolFunction::OnGraphicObjectInfo(const VeloParamGraphicObject* parameter, bool) {
    if (parameter == nullptr || !(parameter->m_Notice.m_Flag3 || parameter->m_Notice.m_Flag4))
        return;
    ListItem* row = FindListItem(parameter->m_Id, RegionFamily);
    if (row == nullptr)
        return;
    if (parameter->m_Notice.m_Flag3)
        row->SetObjectType(0x40002);
    SetRegionName(row, parameter->m_Notice.m_Name);
}

} // namespace Velo
