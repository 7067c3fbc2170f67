// The canvas as a window, the canvas the tabs share, and the life cycle of its library layout.
#include "App/Views/VeloCanvas3D.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Containers/VeloViewContainerRegistry.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Views/ISharedCanvas.h"
#include "App/Views/ObjectTypeVisibility.h"
#include "App/Views/VeloVisuLayout.h"
#include "App/Views/wxCanvasLayout.h"

#include "Core/Application/AppManager.h"
#include "Core/Layouts/LayoutManager.h"
#include "Core/Parameters/VeloParamApplication.h"
#include "Core/Parameters/VeloParamMode3D.h"
#include "Core/Vocabulary/KeywordSets.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "VisuCore/Enums/ObjectType.h"

#include <wx/dcclient.h>

#include <algorithm>
#include <cstdarg>

namespace {

// Neither pointer kind is owned here. The views stand in the order they joined, and that order
// decides which view inherits the canvas on a release.
struct SharedState {
    VeloCanvas3D* canvas = nullptr;
    std::vector<wxWindow*> views;
};

// A function-local static, so the state is made at the first call and every caller in the process
// gets the same one.
SharedState& Shared() {
    static SharedState state;
    return state;
}

// Puts the static functions of VeloCanvas3D behind the interface, so that views need not know the
// class.
class SharedCanvasAccess final : public ISharedCanvas {
public:
    IVeloCanvas3D* GetSharedCanvas(wxWindow* view) override { return VeloCanvas3D::GetSharedCanvas(view); }
    IVeloCanvas3D* JoinSharedCanvas(wxWindow* view) override { return VeloCanvas3D::JoinSharedCanvas(view); }
    IVeloCanvas3D* ReleaseSharedCanvas(wxWindow* view) override {
        VeloCanvas3D::ReleaseSharedCanvas(view);
        // Null after the last release, because ReleaseSharedCanvas clears the shared pointer
        // before it destroys the canvas.
        return VeloCanvas3D::PeekSharedCanvas();
    }
};

// The volume kinds the segment layouts tell apart; any other is 0.
int ReducedVolumeKind(int kind) {
    return kind == 1 || kind == 16 || kind == 17 ? kind : 0;
}

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

} // namespace

bool VeloCanvas3D::LayoutSpec::operator==(const LayoutSpec& other) const {
    return layoutMode == other.layoutMode && sliceMakerMode == other.sliceMakerMode &&
           sourceModePresent == other.sourceModePresent && mode3D == other.mode3D;
}

VeloCanvas3D::VeloCanvas3D(wxWindow* parent, const wxPoint& position, const wxSize& size, long style) {
    Create(parent, position, size, style);
}

// Leaves the object without a window; Create must follow, and only Create binds the events and
// runs Init.
VeloCanvas3D::VeloCanvas3D() = default;

bool VeloCanvas3D::Create(wxWindow* parent, const wxPoint& position, const wxSize& size, long style) {
    // Clipping the children is forced whatever style the caller gives, so that painting the panel
    // does not draw over the view containers.
    if (!wxPanel::Create(parent, wxID_ANY, position, size, style | wxCLIP_CHILDREN, "3DCanvas")) {
        return false;
    }
    Bind(wxEVT_SIZE, &VeloCanvas3D::OnSize, this);
    Bind(wxEVT_PAINT, &VeloCanvas3D::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, &VeloCanvas3D::OnEraseBackground, this);
    Init();
    return true;
}

VeloCanvas3D::~VeloCanvas3D() {
    // The canvas layout leaves the panel's handlers before the panel goes.
    m_CanvasLayout.reset();
    // The toolkit destroys the containers with their parent.
    RemoveViewContainersOf(this, false);
    // Layout mode 0 means that no spec was ever stored, so there is no layout of this canvas to
    // take out of the library.
    if (m_Spec.layoutMode != 0) {
        Library().DestroyLayout(GetLayoutKey());
    }
    // Matters when a parent window destroys the canvas without ReleaseSharedCanvas: the shared
    // pointer would dangle otherwise. With the list emptied too, the next view that joins makes a
    // new canvas. After a normal last release the pointer is already null and this is skipped.
    if (Shared().canvas == this) {
        Shared().canvas = nullptr;
        Shared().views.clear();
    }
}

void VeloCanvas3D::Init() {
    // Made once and kept when Init runs again.
    if (!m_CanvasLayout) {
        m_CanvasLayout = std::make_unique<VeloCore::CanvasLayout::wxCanvasLayout>(this);
    }
    m_ArrangementCallState = 3;
    m_LayoutContextText.clear();
    m_ContextRestore = false;
    m_ToolBarHandler = nullptr;
    m_ToolsHandler = nullptr;
    m_PanelProvider = nullptr;
    // In Easy Mode a layout context's maximum-intensity slabs are not restored.
    const VeloParamApplication application;
    Library().SetThicknessModeEnabled(!application.m_EasyMode);
    m_KitImplant.Load(wxString());
    m_Batch = false;
    ResetState();
}

// Puts the stored values back to those a new layout starts with. The defaults set here (split 1 x
// 1, thickness 1, both cut-plane flags true, cut-plane mode 3) are the ones
// FlagStoredStateForNewLayout compares with, so the two must change together.
void VeloCanvas3D::ResetState() {
    m_Brightness = ValueRecord{0.5, false, false};
    m_Contrast = ValueRecord{0.5, false, false};
    m_ImageFilter = ValueRecord{0.0, false, false};
    m_ModeRecord = ModeRecord{ObjectType::e_None, 0, true};
    m_Levels = LevelsRecord{0.0, 1.0, true};
    // The camera text keeps its value.
    m_Camera.viewType = 0;
    std::fill(std::begin(m_Camera.angles), std::end(m_Camera.angles), 0.0);
    m_Camera.changed = false;
    m_CutPlanesVisibility = CutPlanesVisibilityRecord{true, true, false};
    m_CropTool = FlagRecord{false, false};
    m_CutPlane3DMode = ModeValueRecord{3, false};
    m_Spec = LayoutSpec{};
    m_VoxelSpacing = VoxelSpacing{};
    m_ButtonMask = 479;
    ResetObjectTypeFlags();
    ResetSplitTables();
    ResetIntegrationTable();
    m_Scene.Load(wxString());
    m_3DToolsFlag = false;
    m_SliceMakerSliceType = 0;
    m_ClipToolKind = 2;
    m_VolumeFlag = false;
    m_AngularSlicing = false;
}

// Both tables get their row for a view type in the same pass, so one index means the same view
// type in each. ResetIntegrationTable walks the same list, and FlagStoredStateForNewLayout relies
// on all three tables agreeing in length and order.
void VeloCanvas3D::ResetSplitTables() {
    m_Splits.clear();
    m_Spacings.clear();
    for (const int viewType : GetAllViewTypes()) {
        m_Splits.push_back(SplitEntry{viewType, 1, 1, false});
        m_Spacings.push_back(SpacingEntry{viewType, 1, false});
    }
}

void VeloCanvas3D::ResetIntegrationTable() {
    m_Integrations.clear();
    for (const int viewType : GetAllViewTypes()) {
        m_Integrations.push_back(IntegrationEntry{viewType, 1, 0, false});
    }
}

// Asked for at each call and not kept, so a library installed later serves the calls that follow.
ICanvasLibrary& VeloCanvas3D::Library() const {
    return CurrentCanvasLibrary();
}

// Callers must pass C strings, since a std::string cannot go through the variable arguments.
void VeloCanvas3D::Log(const char* format, ...) const {
    va_list arguments;
    va_start(arguments, format);
    const std::string text = VeloCore::FormatLogText(format, arguments);
    va_end(arguments);
    // The finished text goes in as an argument of "%s": percent signs in it, for example from a
    // layout's XML, would otherwise be read as format directives.
    VeloCore::AppManager::GetInstance().Log(3, "%s", text.c_str());
}

// The key is the canvas's address, unique among living canvases only. A later canvas can get the
// same address, which is why the destructor must take the layout out of the library.
std::int64_t VeloCanvas3D::GetLayoutKey() const {
    return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(this));
}

bool VeloCanvas3D::HasLayout() const {
    return Library().HasLayout(GetLayoutKey());
}

// --- The shared canvas ------------------------------------------------------------------------------

VeloCanvas3D* VeloCanvas3D::GetSharedCanvas(wxWindow* view) {
    SharedState& shared = Shared();
    // Moves the window only when the canvas exists and sits in another view. Freezing holds back
    // the repaints during the move.
    if (shared.canvas != nullptr && shared.canvas->GetParent() != view) {
        shared.canvas->Freeze();
        shared.canvas->Reparent(view);
        shared.canvas->Thaw();
    }
    // Also covers the first call, when there is no canvas yet: it is then made as a child of this
    // very view and needs no move.
    return JoinSharedCanvas(view);
}

VeloCanvas3D* VeloCanvas3D::JoinSharedCanvas(wxWindow* view) {
    SharedState& shared = Shared();
    if (shared.canvas == nullptr) {
        // The parent window owns the canvas, as the toolkit does with child windows, so the
        // pointer kept here is only a reference.
        shared.canvas = new VeloCanvas3D(view, wxDefaultPosition, wxSize(0, 0), wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
        // Must come after the construction, because Init switches context restoring off.
        shared.canvas->SetContextRestore(true);
    }
    // A view is listed once however often it asks, so a single release removes it.
    if (std::find(shared.views.begin(), shared.views.end(), view) == shared.views.end()) {
        shared.views.push_back(view);
    }
    return shared.canvas;
}

void VeloCanvas3D::ReleaseSharedCanvas(wxWindow* view) {
    SharedState& shared = Shared();
    // A view that never joined changes nothing in the list.
    shared.views.erase(std::remove(shared.views.begin(), shared.views.end(), view), shared.views.end());
    if (shared.canvas == nullptr) {
        return;
    }
    // The canvas must leave the released view before that window is destroyed, or it would be
    // destroyed as its child. With views A, B and C, releasing A moves the canvas into B,
    // releasing B moves it into C, and releasing C destroys it.
    if (!shared.views.empty()) {
        shared.canvas->Freeze();
        shared.canvas->Reparent(shared.views.front());
        shared.canvas->Thaw();
        return;
    }
    VeloCanvas3D* canvas = shared.canvas;
    // Cleared before Destroy, so that the destructor does not take the canvas for the shared one
    // and a view joining from now on gets a new canvas.
    shared.canvas = nullptr;
    canvas->Destroy();
}

// Never makes a canvas; null when there is none.
VeloCanvas3D* VeloCanvas3D::PeekSharedCanvas() {
    return Shared().canvas;
}

ISharedCanvas& VeloCanvas3D::SharedCanvases() {
    static SharedCanvasAccess access;
    return access;
}

// --- Layout life cycle ------------------------------------------------------------------------------

void VeloCanvas3D::SetLayoutSpec(int layoutMode, bool sliceMakerMode, bool sourceModePresent, int sourceMode,
                                 bool mode3D, bool rebuildNow, bool, bool force) {
    // The final true is the pending mark: storing the spec is what makes the next RebuildLayout
    // build a layout.
    const LayoutSpec spec{layoutMode, sliceMakerMode, sourceModePresent, sourceMode, mode3D, true};
    // Mode 0 never replaces the stored spec, not even when forced. A spec equal to the stored one
    // is dropped unless forced, so that repeating a mode does not rebuild a layout that stands.
    if ((force || spec != m_Spec) && spec.layoutMode != 0) {
        m_Spec = spec;
    }
    if (rebuildNow) {
        RebuildLayout();
    }
}

void VeloCanvas3D::RebuildLayout() {
    // Stops both when nothing is pending and when the library refused the layout, so the stored
    // state is sent only to a layout just made.
    if (!RecreateLayoutIfPending(true)) {
        return;
    }
    Apply3DToolsFlag();
    Do3DAdjustment(false);
    Do3DClasses(false);
    ApplyPlanePosition(false);
    SetCutPlanes3DMode(false);
    SetModeAndAction(true);
    if (UseContext()) {
        // The context holds the view state already.
        SetGOFlag(true);
        return;
    }
    ApplySplits(true);
    ApplyIntegrations(true);
    // With restoring switched on this point is reached only when the context text is empty; the
    // stored camera is then not applied.
    if (!m_ContextRestore) {
        ApplyCamera(true);
    }
    SetGOFlag(true);
    ApplyCutPlanesVisibility(true);
    SetBrightnessAndContrast(true);
    ApplyImageFilter(true);
    SetCutPlanes3DMode(true);
    ApplyCropToolVisibility(true);
}

bool VeloCanvas3D::RecreateLayoutIfPending(bool allow) {
    if (!allow || !m_Spec.pending) {
        return false;
    }
    // The old layout goes first because the new one is registered under the same key. This step
    // also flags the stored state that the new layout has to be given again.
    DestroyLayout();
    const bool created = CreateLayout();
    // Cleared even when the creation failed, so a refused layout is not tried again until a new
    // spec is stored or ResetLayout asks for it.
    m_Spec.pending = false;
    if (created) {
        // Lets the next paint report the size to the library.
        m_SizeUpdatePending = true;
    }
    return created;
}

bool VeloCanvas3D::CreateLayout() {
    const wxString description =
        VeloCore::CanvasLayout::LayoutManager::GetInstance().GetLayoutDescription(m_Spec.layoutMode);
    // Without a description the library is not called. The previous layout is already gone by
    // then, as RecreateLayoutIfPending destroyed it before.
    if (description.empty()) {
        return false;
    }
    SetBackgroundColour(*wxBLACK);
    Refresh(true);

    ICanvasLibrary& library = Library();
    std::array<int, 3> dimensions{};
    int kind = 0;
    VolumeDimensions volume;
    // Without a volume the dimensions keep their default record and the kind stays 0, so the
    // layout can still be made.
    if (library.GetVolume(dimensions, kind)) {
        volume = VolumeDimensions{double(dimensions[0]), double(dimensions[1]), double(dimensions[2]), true};
    }
    // The handler is a local object, valid only until this function returns. It gets the address
    // of m_Views, the map the rest of the class reads to learn which views the layout has.
    VeloVisuLayout handler(m_ToolBarHandler, m_PanelProvider, m_ToolsHandler, this, m_Spec.layoutMode,
                           ReducedVolumeKind(kind), &m_Views, m_VoxelSpacing, volume, m_ButtonMask, m_VolumeFlag);
    const bool fromContext = UseContext();
    const std::string context = fromContext ? m_LayoutContextText : std::string();
    // The three tables are copied before the library call and put back after it when no context
    // was used, so that nothing done to them during the build replaces the user's splits, spacings
    // and slabs. With a context the tables keep what the build left in them.
    const std::vector<SplitEntry> splits = m_Splits;
    const std::vector<SpacingEntry> spacings = m_Spacings;
    const std::vector<IntegrationEntry> integrations = m_Integrations;

    VisuLayoutOptions options;
    options.layoutFlag = m_Spec.sourceModePresent;
    // The source mode is a layout mode of the application and has to be translated into the
    // library's layout type.
    options.relatedLayoutType = ViewModeToLayoutType(m_Spec.sourceMode);
    options.sliceMakerFlag = m_Spec.sliceMakerMode;
    options.copyOnceFlag = m_Spec.mode3D;
    options.optionValue = m_ClipToolKind;
    const std::string text = description.utf8_string();
    const bool created = library.CreateLayout(GetLayoutKey(), &handler, text, context, options);
    Log("CVisuLayout::CreateLayout");
    Log("\t- SliceMakerMode %s", m_Spec.sliceMakerMode ? "Activated" : "Deactivated");
    Log("\t- xml layout : %s", text.c_str());
    Log("\t- xml context : %s", context.c_str());
    if (created) {
        // The containers are placed before the splits and slabs are applied to their views.
        PlaceViewContainers();
        if (!fromContext) {
            m_Splits = splits;
            m_Spacings = spacings;
            m_Integrations = integrations;
        }
        ApplySplits(!fromContext);
        ApplyIntegrations(!fromContext);
        UpdateMissingObjectNotice();
    } else {
        // The containers the refused layout asked for go with it.
        m_Views.clear();
        RemoveViewContainersOf(this, true);
    }
    return created;
}

void VeloCanvas3D::DestroyLayout() {
    // Emptied first, so that a size or paint event arriving during the teardown finds no views and
    // leaves the library alone.
    m_Views.clear();
    Library().DestroyLayout(GetLayoutKey());
    VeloCore::AppManager::GetInstance().Log(3, "CVisuLayout::DestroyLayout %lld",
                                            static_cast<long long>(GetLayoutKey()));
    // The canvas layout keeps no window that goes now.
    if (m_CanvasLayout) {
        m_CanvasLayout->Clear();
    }
    Freeze();
    RemoveViewContainersOf(this, true);
    Thaw();
    // Comes last: the stored values outlive the layout and are marked here for the next one.
    FlagStoredStateForNewLayout();
}

// A new layout starts with the defaults, so only values that differ from them need sending. A
// stored split of 2 x 3 is flagged, one of 1 x 1 is not.
void VeloCanvas3D::FlagStoredStateForNewLayout() {
    for (std::size_t i = 0; i < m_Splits.size(); ++i) {
        const SplitEntry& split = m_Splits[i];
        // Assigned, not merely raised: a split back at 1 x 1 loses an older mark. The integrations
        // below only gain marks.
        m_Splits[i].changed = split.rows != 1 || split.columns != 1;
        m_Spacings[i].changed = m_Spacings[i].spacing != 1;
        const IntegrationEntry& integration = m_Integrations[i];
        if (integration.thickness != 1 || integration.mode != 0) {
            m_Integrations[i].changed = true;
        }
    }
    // A new visitor is needed for each walk, since its running index starts at entry 0.
    ObjectType::ForEachKind(ObjectTypeVisibility(this, &m_ObjectTypeFlags));
    if (!m_CutPlanesVisibility.first || !m_CutPlanesVisibility.planes3D) {
        m_CutPlanesVisibility.changed = true;
    }
    if (m_CutPlane3DMode.mode != 3) {
        m_CutPlane3DMode.changed = true;
    }
    // The text counts on its own, because ResetState leaves it in place while it zeroes the view
    // type and the angles.
    const bool cameraDefault = m_Camera.viewType == 0 && m_Camera.text.empty() && m_Camera.angles[0] == 0.0 &&
                               m_Camera.angles[1] == 0.0 && m_Camera.angles[2] == 0.0;
    if (!cameraDefault) {
        m_Camera.changed = true;
    }
}

void VeloCanvas3D::PlaceViewContainers() {
    if (!m_CanvasLayout) {
        return;
    }
    // Emptied first, so that no container is listed twice when the placing is repeated.
    m_CanvasLayout->Clear();
    for (VeloViewContainer* container : GetContainers()) {
        double left = 0, top = 0, right = 0, bottom = 0;
        container->GetViewport(left, top, right, bottom);
        // The viewport comes as edges but the layout takes a size: a left edge of 0.25 and a right
        // edge of 1 give a width of 0.75.
        m_CanvasLayout->AddComponent(container, left, top, right - left, bottom - top);
    }
    m_CanvasLayout->Layout();
}

// --- The GO flag table --------------------------------------------------------------------------------

void VeloCanvas3D::ResetObjectTypeFlags() {
    // The table must be empty before the walk, as the visitor appends and the later walk finds
    // entries by position.
    m_ObjectTypeFlags.clear();
    ObjectType::ForEachKind(ObjectTypeDefaultVisibility(&m_ObjectTypeFlags));
}

void VeloCanvas3D::SetObjectTypeFlag(int objectType, bool visible, bool apply, bool render) {
    if (objectType == 0) {
        return;
    }
    for (ObjectTypeFlag& flag : m_ObjectTypeFlags) {
        // Only a real change marks an entry. Hiding and showing a type again before it is applied
        // leaves it visible but still marked. A type that is not in the table is passed over.
        if (flag.type == objectType && flag.visible != visible) {
            flag = ObjectTypeFlag{objectType, visible, true};
        }
    }
    if (apply) {
        SetGOFlag(render);
    }
}

// Works through the marked entries and redraws the 2D views at most once, however many there are.
// With apply false the marks stay for a later call.
void VeloCanvas3D::SetGOFlag(bool apply) {
    bool refresh = false;
    for (ObjectTypeFlag& flag : m_ObjectTypeFlags) {
        if (!flag.changed) {
            continue;
        }
        if (apply) {
            Log("CVisuLayout::SetGOFlag %s %s", ObjectType::ToString(flag.type).c_str(), TrueFalse(flag.visible));
            flag.changed = false;
        }
        // Batch mode holds back the redraw only; the marks are cleared all the same.
        refresh = refresh || !m_Batch;
    }
    if (refresh) {
        Refresh2D();
    }
}

// --- Accessors -----------------------------------------------------------------------------------------

void VeloCanvas3D::SetToolBarHandler(VeloViewToolBarNotificationHandler* handler) {
    // Null is ignored, so a handler once set can be replaced but not removed.
    if (handler == nullptr) {
        return;
    }
    // Kept for the layouts made later, to which CreateLayout passes it; the next call hands it on
    // for this canvas now.
    m_ToolBarHandler = handler;
    SetCanvasToolBarHandler(this, handler);
}

void VeloCanvas3D::SetIntegratedToolsHandler(VeloCore::IIntegratedToolsNotificationHanlder* handler) {
    if (handler != nullptr) {
        // Takes effect with the next CreateLayout; nothing is passed on here.
        m_ToolsHandler = handler;
    }
}

void VeloCanvas3D::SetVoxelSpacing(double x, double y, double z) {
    // The three values are stored even when one is 0, but the spacing is then invalid: 0.2, 0.2
    // and 0 are kept and GetVoxelSpacing answers false.
    m_VoxelSpacing = VoxelSpacing{x, y, z, x != 0.0 && y != 0.0 && z != 0.0};
}

bool VeloCanvas3D::GetVoxelSpacing(double& x, double& y, double& z) const {
    x = m_VoxelSpacing.x;
    y = m_VoxelSpacing.y;
    z = m_VoxelSpacing.z;
    return m_VoxelSpacing.valid;
}

bool VeloCanvas3D::UseContext() const {
    // Both are needed. The shared canvas has restoring on from its start, yet is built from the
    // stored tables as long as no context text was given.
    return m_ContextRestore && !m_LayoutContextText.empty();
}

std::vector<VeloViewContainer*> VeloCanvas3D::GetContainers() const {
    return GetViewContainersOf(this);
}

VeloViewContainer* VeloCanvas3D::FindContainer(int viewType) const {
    for (VeloViewContainer* container : GetContainers()) {
        if (container->GetViewType() == viewType) {
            return container;
        }
    }
    return nullptr;
}

std::string VeloCanvas3D::GetLibraryLayoutContext() {
    return Library().GetLayoutContext(GetLayoutKey());
}

std::string VeloCanvas3D::GetViewOrientationText(int viewType) {
    std::string text;
    for (const int side : {1, 3}) {
        // Sides 1 and 3 give one part each, in that order. Codes 1 to 8 become the letter indexes
        // 0 to 7 and anything else a dash, so codes 3 and 0 give the letter of index 2 followed by
        // "-".
        const int code = Library().GetViewOrientation(GetLayoutKey(), ViewTypeToPipelineType(viewType), side);
        text += code >= 1 && code <= 8 ? OrientationCodeToLetter(code - 1) : "-";
    }
    return text;
}

void VeloCanvas3D::ApplyVolumeKindToLayouts() {
    std::array<int, 3> dimensions{};
    int kind = 0;
    // The result can be ignored: without a volume the kind is 0, which ReducedVolumeKind passes on
    // as 0.
    Library().GetVolume(dimensions, kind);
    VeloCore::CanvasLayout::LayoutManager::GetInstance().ApplySegmentLayout(ReducedVolumeKind(kind));
}

void VeloCanvas3D::ApplyTemplates() {
    VeloCore::CanvasLayout::LayoutManager::GetInstance().ApplyFourViewsTemplate();
}

// --- The view's vocabulary -------------------------------------------------------------------------------

void VeloCanvas3D::SetLayoutMode(const VeloParamMode3D& mode, bool apply, bool own, bool force) {
    // The auxiliary number names the layout this one is made from; the second mode the slice maker's.
    SetLayoutSpec(mode.m_Mode, mode.m_SecondMode != 0, mode.m_Auxiliary != 0, mode.m_Auxiliary, mode.m_Flag, apply,
                  own, force);
}

void VeloCanvas3D::ResetLayout() {
    DestroyLayout();
    // The next rebuild makes the layout again, for whatever volume the library then holds.
    m_Spec.pending = true;
}

wxString VeloCanvas3D::GetLayoutContext() {
    // Without a layout the text kept for the next one stands.
    if (!HasLayout()) {
        return wxString::FromUTF8(m_LayoutContextText);
    }
    return wxString::FromUTF8(GetLibraryLayoutContext());
}

void VeloCanvas3D::SetLayoutContext(const wxString& context) {
    SetLayoutContextText(context.utf8_string());
}

void VeloCanvas3D::SetVoxelSize(double x, double y, double z) {
    SetVoxelSpacing(x, y, z);
    for (VeloViewContainer* container : GetContainers()) {
        // Fresh copies for each container, so a value altered in one call cannot reach the next
        // container.
        double sx = x, sy = y, sz = z;
        // An invalid spacing is stored, but the containers keep the one they have.
        if (m_VoxelSpacing.valid) {
            container->SetPixelSpacing(sx, sy, sz);
        }
    }
}

bool VeloCanvas3D::HasView(int viewType) {
    return m_Views.count(viewType) != 0;
}

bool VeloCanvas3D::GetBrightnessAndContrast(double& level, double& width) {
    level = 0.0;
    width = 0.0;
    // The library gives the width before the level, the reverse of this method's own order.
    // Without a layout both stay 0.
    return HasLayout() && Library().GetBrightnessAndContrast(GetLayoutKey(), width, level);
}

// --- Events -------------------------------------------------------------------------------------------

void VeloCanvas3D::OnSize(wxSizeEvent& event) {
    if (!m_Views.empty()) {
        Refresh3D();
        // Makes the next paint call UpdateSize once more, after the call below.
        m_SizeUpdatePending = true;
        if (HasLayout()) {
            Library().UpdateSize(GetLayoutKey());
            Log("CVisuLayout::UpdateSize");
        }
        Refresh(true);
    }
    // The canvas layout places the containers as well.
    event.Skip();
}

void VeloCanvas3D::OnPaint(wxPaintEvent& event) {
    if (m_Views.empty()) {
        event.Skip();
        return;
    }
    // A paint handler must create this object even though nothing is drawn with it, else the
    // window's area stays invalid and on Windows paint events keep coming.
    wxPaintDC dc(this);
    // Without a layout the mark stays set until a paint finds one.
    if (m_SizeUpdatePending && HasLayout()) {
        Library().UpdateSize(GetLayoutKey());
        Log("CVisuLayout::UpdateSize");
        m_SizeUpdatePending = false;
    }
}

void VeloCanvas3D::OnEraseBackground(wxEraseEvent& event) {
    // Leaves the erasing to the toolkit, which fills the panel with the black background
    // CreateLayout set.
    event.Skip();
}
