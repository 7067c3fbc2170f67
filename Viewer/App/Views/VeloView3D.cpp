/*
 * Connects one graphical object's notifications to a 3D canvas, and turns what the user does in
 * the canvas's toolbars and tools into requests sent through the mediator. Handlers pass a gate,
 * Acts or ActsOwn, before they use the canvas; the gate weighs the canvas, the initialized state
 * and the own flag. Views may share one canvas: it is joined in the constructor, taken in by
 * Initialize and handed on by the destructor. Between OnBatchStart and OnBatchEnd m_ApplyNow is
 * false, and the canvas is told to hold its changes until the end. The layout is kept as context
 * text in the graphical object, so that Initialize can bring it back after Uninitialize.
 */
#include "App/Views/VeloView3D.h"

#include "App/Export/PrintManager.h"
#include "App/Export/SnapshotManager.h"
#include "App/Implants/ImplantDialogs.h"
#include "App/Views/ISharedCanvas.h"
#include "App/Views/IVeloCanvas3D.h"
#include "App/Views/MeshIdentifier.h"
#include "App/Views/VeloSlicingResultSlices.h"
#include "App/Views/VeloViewServices.h"
#include "App/Volume/VeloMedicalObject3D.h"

#include "App/Windows/VeloWndManager.h"

#include "Manager/CImplantManager.h"

#include "Core/Access/AccessController.h"
#include "Core/Application/AppManager.h"
#include "Core/MedicalObjects/MedicalObjectRegistry.h"
#include "Core/Notification/GraphicalObjectRequests.h"
#include "Core/Notification/VeloGraphicalObject.h"
#include "Core/Notification/VeloMediator.h"
#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DAngles.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParam3DTools.h"
#include "Core/Parameters/VeloParamCutPlaneMode.h"
#include "Core/Parameters/VeloParamExport.h"
#include "Core/Parameters/VeloParamFilePath.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Parameters/VeloParamImageAdjustment.h"
#include "Core/Parameters/VeloParamImageFilter.h"
#include "Core/Parameters/VeloParamImplant.h"
#include "Core/Parameters/VeloParamInteractionMode.h"
#include "Core/Parameters/VeloParamLevels.h"
#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamPrint.h"
#include "Core/Parameters/VeloParamReformat.h"
#include "Core/Parameters/VeloParamReview.h"
#include "Core/Parameters/VeloParamScalpel.h"
#include "Core/Parameters/VeloParamScoutTool.h"
#include "Core/Parameters/VeloParamShowCropTool.h"
#include "Core/Parameters/VeloParamShowPlanes.h"
#include "Core/Parameters/VeloParamSlicingResult.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"
#include "Core/Parameters/VeloParamView.h"
#include "Core/Parameters/VeloParamViewIntegration.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Parameters/VeloParamViewSplit.h"
#include "Core/Parameters/VeloParamVisibility.h"
#include "Core/Parameters/VeloParamWheelMode.h"
#include "Core/Parameters/VeloParamZoom.h"
#include "Core/Parameters/VeloParameters.h"
#include "Core/Slicing/SliceType.h"
#include "Core/Slicing/SlicingResultListing.h"
#include "Core/Slicing/SlicingRules.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "DataSources/IOWrapperBase.h"
#include "DataSources/IOWrapperManager.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/Context/VisuContext.h"

#include <wx/app.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/sstream.h>
#include <wx/toplevel.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstdio>

namespace Id = VeloNotificationId;

namespace {

// The mode in which the canvas holds reviewed images. OnMode3D, OnPrint, OnCreateScreenShot and
// SaveReview compare m_Mode with it and take a path of their own.
constexpr int ReviewMode = 4106;

// Shared by every view: set by the review notification and by Initialize, consumed when a view enters
// the review layout.
bool g_ReviewChanged = false;
// Makes the first review layout after an Initialize go to the canvas even when no review has
// changed. Other layouts leave it raised, since OnMode3D returns before clearing it.
bool g_FirstLayout = false;

// The canvas the tabs share, taken into the view (made for the first view that asks); none without an
// installed shared canvas.
IVeloCanvas3D* TakeSharedCanvas(wxWindow* view) {
    ISharedCanvas* shared = Velo::Services::SharedCanvas().Peek();
    return shared != nullptr ? shared->GetSharedCanvas(view) : nullptr;
}

// The same canvas, the view sharing it without taking it in yet.
IVeloCanvas3D* JoinSharedCanvas(wxWindow* view) {
    ISharedCanvas* shared = Velo::Services::SharedCanvas().Peek();
    return shared != nullptr ? shared->JoinSharedCanvas(view) : nullptr;
}

} // namespace

// The demands that Acts checks for each notification: a canvas, an initialized view, and own being
// true. The table is built once, on the first call, and is constant afterwards. Acts refuses an id
// without a row, so a new handler that asks Acts stays silent until its id is added here.
const std::vector<VeloView3D::Gate>& VeloView3D::Gates() {
    // id, canvas, initialized, own.
    static const std::vector<Gate> gates = [] {
        // Reading a row: ImageFilter (true, false, false) needs only a canvas, so it is accepted
        // before Initialize and with own false. Angles3D (true, true, true) needs all three. A
        // handler whose canvas column is true may use m_Canvas without testing it; clearing that
        // column means adding a test to the handler.
        std::vector<Gate> rows = {
            {Id::Mode3D, true, true, true},
            {Id::MedicalObject, true, false, false},
            {Id::CreateView, false, true, true},
            {Id::SaveContext, true, true, false},
            {Id::ImageAdjustmentValues, true, true, false},
            {Id::ImageAdjustment, true, true, false},
            {Id::ImageFilter, true, false, false},
            {Id::Levels, true, true, false},
            {Id::Angles3D, true, true, true},
            {Id::Visibility, true, true, false},
            {Id::ShowPlanes, true, true, false},
            {Id::Refresh3D, true, true, false},
            {Id::ShowCropTool, true, true, false},
            {Id::View, true, true, true},
            {Id::ViewReset, true, true, true},
            {Id::ViewSplit, true, true, true},
            {Id::ViewIntegration, true, true, true},
            {Id::VirtualSize, true, true, false},
            {Id::ViewSlicing, true, true, true},
            {Id::ParametersBegin, false, true, true},
            {Id::ParametersEnd, true, true, true},
            {Id::StartInteraction, true, true, true},
            {Id::EndInteraction, true, true, true},
            {Id::Colors, true, true, false},
            {Id::Units, true, true, false},
            {Id::Templates, true, true, false},
            {Id::Scene3D, true, true, false},
            {Id::KitImplant, true, true, false},
            {Id::InteractionMode, true, false, false},
            {Id::CutPlaneMode, true, true, false},
            {Id::GraphicObjectColor, true, true, true},
            {Id::DeleteGraphicObject, true, true, false},
            {Id::GraphicObjectVisibility, true, true, true},
            {Id::CreationStarted, true, true, false},
            {Id::GraphicObjectCreated, true, true, false},
            {Id::GraphicObjectReplaced, true, true, false},
            {Id::CreationStep, true, true, false},
            {Id::GraphicObjectRadius, true, true, true},
            {Id::GraphicObjectMeshInfo, true, true, false},
            {Id::GraphicObjectNote, true, true, true},
            {Id::CenterOnGraphicObject, true, true, false},
            {Id::AutoPanoramicLine, true, true, true},
            {Id::Adjustment3D, true, true, false},
            {Id::Classes3D, true, true, false},
            {Id::WheelMode, true, true, true},
            {Id::MouseMode, true, true, false},
            {Id::ResetZoom, true, true, true},
            {Id::Tools3D, true, true, false},
            {Id::ViewOrientation, true, true, false},
            {Id::ClassesReset3D, true, true, false},
            {Id::PlanePosition, true, true, false},
            {Id::Zoom, true, true, false},
            {Id::SlidingDirection, true, true, false},
            {Id::SynchronizeMode, true, true, false},
        };
        // Ascending by id. Acts walks the rows one by one, so its answer does not rest on this
        // order.
        std::sort(rows.begin(), rows.end(), [](const Gate& a, const Gate& b) { return a.id < b.id; });
        return rows;
    }();
    return gates;
}

// The base is given a null object on purpose: it would attach without recording m_Object.
// Construct calls this class's AttachTo, which does both.
VeloView3D::VeloView3D(wxWindow* parent, VeloGraphicalObject* object, bool sharesCanvas, int option,
                       wxWindowID id, const wxString& name)
    : VeloView(parent, nullptr, id, name), m_Canvas(nullptr), m_SharesCanvas(sharesCanvas) {
    if (m_SharesCanvas) {
        // Taken in once the view is shown (Initialize).
        m_Canvas = JoinSharedCanvas(this);
    }
    Construct(object, option);
}

// For a canvas that is not shared. Initialize then leaves the canvas's window where it is, and the
// destructor neither detaches nor releases it.
VeloView3D::VeloView3D(wxWindow* parent, VeloGraphicalObject* object, IVeloCanvas3D* canvas, int option,
                       wxWindowID id, const wxString& name)
    : VeloView(parent, nullptr, id, name), m_Canvas(canvas), m_SharesCanvas(false) {
    Construct(object, option);
}

// The common end of both constructors. The canvas can be null here, as when no shared canvas is
// installed; the view then gets only its object and its sizer, and Initialize may still find a
// canvas later.
void VeloView3D::Construct(VeloGraphicalObject* object, int option) {
    if (object != nullptr) {
        AttachTo(object);
    }
    if (m_Canvas != nullptr) {
        m_Canvas->SetViewOption(option);
        // With a shared canvas the view constructed last becomes the handler, even if another one
        // is showing. Initialize sets both handlers again for the view that really takes the
        // canvas in.
        m_Canvas->SetToolBarHandler(this);
        m_Canvas->SetIntegratedToolsHandler(this);
        VeloParamViewOrientation orientation;
        orientation.Load(wxString());
        m_Canvas->UpdateDisplayOrientation(orientation, false);
    }
    // The sizer must exist before Initialize, because TakeCanvasWindow compares with GetSizer()
    // and adds the window to it. It stays empty until then.
    SetSizer(new wxBoxSizer(wxHORIZONTAL));
}

// Moves the canvas's window from wherever it is into this view's sizer. When the window already
// has this parent and this sizer nothing happens, which spares a relayout and a flicker.
void VeloView3D::TakeCanvasWindow() {
    wxWindow* window = m_Canvas != nullptr ? m_Canvas->GetCanvasWindow() : nullptr;
    if (window == nullptr || (window->GetParent() == this && window->GetContainingSizer() == GetSizer())) {
        return;
    }
    // Holds back repainting while the window changes its parent and size. The early return stands
    // before this call, so Freeze and Thaw remain paired; a new return further down would have to
    // thaw first.
    Freeze();
    // Reparent does not take a window out of its sizer, and wxWidgets allows a window in one sizer
    // at a time. Detach removes the entry without destroying the window.
    if (wxSizer* previous = window->GetContainingSizer()) {
        previous->Detach(window);
    }
    if (window->GetParent() != this) {
        window->Reparent(this);
    }
    // Proportion 1 with wxEXPAND lets the canvas fill the panel in both directions.
    GetSizer()->Add(window, 1, wxEXPAND);
    window->Show();
    Layout();
    Thaw();
}

// A view with a canvas of its own has nothing to hand on. For a shared canvas the order counts:
// the window leaves its sizer first, then ReleaseSharedCanvas gives up this view's share, and only
// then can the next holder be read from the window's parent.
VeloView3D::~VeloView3D() {
    if (!m_SharesCanvas) {
        return;
    }
    ISharedCanvas* shared = Velo::Services::SharedCanvas().Peek();
    if (shared == nullptr) {
        return;
    }
    if (m_Canvas != nullptr) {
        if (wxWindow* window = m_Canvas->GetCanvasWindow(); window != nullptr && window->GetContainingSizer() != nullptr) {
            window->GetContainingSizer()->Detach(window);
        }
    }
    // The canvas moves into the first view still sharing it, which its toolbars serve from now on, or
    // goes with this last one.
    IVeloCanvas3D* canvas = shared->ReleaseSharedCanvas(this);
    // The new parent tells which view holds the canvas now. With no canvas left, or a parent of
    // another class, the cast gives null and no handler is set.
    wxWindow* window = canvas != nullptr ? canvas->GetCanvasWindow() : nullptr;
    if (auto* next = dynamic_cast<VeloView3D*>(window != nullptr ? window->GetParent() : nullptr)) {
        canvas->SetToolBarHandler(next);
        canvas->SetIntegratedToolsHandler(next);
    }
}

// The provider is not remembered by the view: one that is given while there is no canvas is
// dropped and has to be given again.
void VeloView3D::SetPanelProvider(VeloCore::IIntegratedToolsCreator* provider) {
    if (m_Canvas != nullptr) {
        m_Canvas->SetPanelProvider(provider);
    }
}

// Attaching by way of the base alone would deliver notifications but leave m_Object as it was, and
// the handlers that read the object's state would return early or work without it.
void VeloView3D::AttachTo(VeloGraphicalObject* object) {
    VeloNotificationHandlerDefault::AttachTo(object);
    m_Object = object;
}

// Each term reads as not demanded or fulfilled. ViewSplit with own false is refused because its
// own column is set; Zoom with own false passes once the view is initialized and has a canvas.
bool VeloView3D::Acts(int id, bool own) const {
    const auto& gates = Gates();
    const auto gate = std::find_if(gates.begin(), gates.end(), [id](const Gate& g) { return g.id == id; });
    if (gate == gates.end()) {
        return false;
    }
    return (!gate->canvas || m_Canvas != nullptr) && (!gate->initialized || m_Initialized) &&
           (!gate->own || own);
}

// Brings the view to life: takes the canvas, raises m_Initialized, then replays the object's
// stored state. A second call does nothing until Uninitialize has run. Without a canvas it returns
// with the flag still down, so a later call can try again.
void VeloView3D::Initialize() {
    if (m_Initialized) {
        return;
    }
    if (m_SharesCanvas) {
        m_Canvas = TakeSharedCanvas(this);
    }
    if (m_Canvas == nullptr) {
        return;
    }
    g_FirstLayout = true;
    if (m_SharesCanvas) {
        // The shared canvas moves into the view initialized last. It still holds the layout of the tab
        // shown before, which the move resizes: what that layout reports then (the review's split of its
        // list, say) is no state of this tab's, so the view takes it only once it holds the canvas.
        m_Canvas->SetToolBarHandler(this);
        m_Canvas->SetIntegratedToolsHandler(this);
        TakeCanvasWindow();
    }
    // Has to go up before the state is replayed below: the gates of Visibility, Levels, View and
    // many others refuse a view that is not initialized.
    m_Initialized = true;
    SetFocus();
    if (m_Object != nullptr) {
        VeloParameters current;
        m_Object->GetParameters(current);
        // Section 6 is the visibility. It is posted by itself ahead of the layout, which is why
        // neither of the two code lists below contains it.
        if (const VeloParameter* visibility = current.Get(6)) {
            Post(Id::Visibility, *visibility);
        }
        const wxString context = wxString::FromUTF8(m_Object->GetLayoutText());
        // Passed on whether it is empty or not, and before any section is applied.
        m_Canvas->SetLayoutContext(context);
        VeloParameters batch;
        if (!context.empty()) {
            // The layout comes back from its context; the state that the context does not hold is
            // applied again.
            for (const int code : {11, 4, 1, 2}) {
                // Sections that the object lacks are skipped. One section per code goes in here,
                // with true as the last argument; the other branch passes false, since GetAll can
                // give several sections for one code, such as a split for each view.
                if (const VeloParameter* section = current.Get(code)) {
                    batch.Add(code, *section, true);
                }
            }
            m_Object->ApplyParameters(batch, true);
        } else {
            // Without a stored context the whole state is rebuilt from sections. Codes 6 and 19
            // are left out; 6 has been posted above.
            for (const int code : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20}) {
                for (const VeloParameter* section : current.GetAll(code)) {
                    batch.Add(code, *section, false);
                }
            }
            m_Object->ApplyParameters(batch, false);
        }
        // The toolbar and curve states are read after the sections have been applied, so that they
        // match the layout now on the canvas.
        m_Canvas->UpdateToolBarStates(true);
        m_Canvas->UpdateMissingCurveState();
        m_Canvas->Copy2DViewState();
    }
    if (m_SharesCanvas && VeloWndManager::HasInstance()) {
        VeloWndManager& windows = VeloWndManager::GetInstance();
        // Uses the mode the object holds, whereas the angles below follow m_CurrentMode, the mode
        // last received by OnMode3D.
        if (m_Object != nullptr) {
            windows.SyncWithLayout(m_Object->GetMode3D().m_Mode);
        }
        const int mode = m_CurrentMode.m_Mode;
        // The view whose camera the other windows follow, by layout: mode 4100 gives 0x100004, for
        // example. These are the four modes that WithoutView3D replaces. Any other mode gives 0
        // and the windows' angles stay as they are.
        const int view = mode == 4097   ? 0x100001
                         : mode == 4100 ? 0x100004
                         : mode == 4102 ? 0x100002
                         : mode == 4104 ? 0x100008
                                        : 0;
        if (view != 0) {
            windows.UpdateAngles(GetCameraAngles(view));
        }
    }
    // The gates of Colors and Units refuse a view that is not initialized, so a change made while
    // this view was hidden has passed it by. Both are caught up here.
    m_Canvas->UpdateColors();
    m_Canvas->UpdateUnits();
}

// Stores what the view shows before it goes quiet. The order matters: a maximised view is restored
// first, so that the saved context describes the ordinary layout, and m_Initialized falls last,
// because SaveLayoutContext does nothing once it is false.
void VeloView3D::Uninitialize() {
    SaveReview();
    if (m_Canvas != nullptr && m_Maximised) {
        m_Canvas->RestoreMaximisedView();
    }
    SaveLayoutContext();
    m_Initialized = false;
}

// A size given before Initialize or without a canvas is ignored altogether, the stored copy
// included. OnMedicalObject therefore writes the members itself.
void VeloView3D::SetVoxelSize(double x, double y, double z) {
    if (m_Canvas == nullptr || !m_Initialized) {
        return;
    }
    m_Canvas->SetVoxelSize(x, y, z);
    m_VoxelSize[0] = x;
    m_VoxelSize[1] = y;
    m_VoxelSize[2] = z;
}

// Fills three values in x, y, z order; the caller provides the room. Each is -1 after a medical
// object that is not a 3D volume.
void VeloView3D::GetVoxelSize(double size[3]) const {
    std::copy(m_VoxelSize, m_VoxelSize + 3, size);
}

// Sends the request in this view's name. The canvas is not changed here: the handlers below do
// that when the notification arrives, and their gates may still refuse it.
void VeloView3D::Post(int id, const VeloParameter& parameter) {
    VeloMediator::GetInstance().Request(this, id, parameter);
}

// Only asks, with an empty parameter; the view's own state is left untouched.
void VeloView3D::RequestReset() {
    Post(Id::ViewClosed, VeloEmptyParameter);
}

// Lays out whatever m_CurrentMode holds, so a caller that wants another mode sets that member
// first, as OnMode3D does. OnTemplates and OnReformatVolume call it with the mode unchanged to
// build the same layout again. Before Initialize nothing is laid out, but the mode stays recorded.
void VeloView3D::ApplyCurrentMode(bool own, bool force) {
    if (m_Canvas == nullptr || !m_Initialized) {
        return;
    }
    m_Canvas->SetLayoutMode(m_CurrentMode, m_ApplyNow, own, force);
    SetFocus();
    // The other windows follow the layout only when the tabs share the canvas; a view with its own
    // canvas leaves them alone.
    if (m_SharesCanvas && m_Object != nullptr && VeloWndManager::HasInstance()) {
        VeloWndManager::GetInstance().SyncWithLayout(m_Object->GetMode3D().m_Mode);
    }
}

// Reads the layout from the canvas as text, gives it back as the canvas's current context, and
// stores it as UTF-8 in the object, where Initialize finds it. During a batch it does nothing: the
// canvas still has changes pending, and the text would describe a layout that is half changed.
void VeloView3D::SaveLayoutContext() {
    if (m_Canvas == nullptr || !m_Initialized || m_Object == nullptr || !m_ApplyNow) {
        return;
    }
    const wxString context = m_Canvas->GetLayoutContext();
    m_Canvas->SetLayoutContext(context);
    m_Object->SetLayoutText(std::string(context.utf8_str()));
}

// Stores the layout once, before the first input alters it; when the object already knows its
// layout the call returns. The other conditions repeat those of SaveLayoutContext, so that
// KnowLayoutLaidOut is reached only after a context has really been stored.
void VeloView3D::KnowLayoutBeforeInput() {
    if (m_Canvas == nullptr || !m_Initialized || !m_ApplyNow || m_Object == nullptr ||
        m_Object->IsLayoutLaidOutKnown()) {
        return;
    }
    SaveLayoutContext();
    m_Object->KnowLayoutLaidOut();
}

// A test of bits, not of equality: 4104 (0x1008) and 4105 (0x1009) pass, while 4100 (0x1004) fails
// because bit 8 is missing. Further modes with these bits set pass as well.
bool VeloView3D::IsSegmentLayout(int mode) const {
    return (mode & 0x1008) == 0x1008 || (mode & 0x1009) == 0x1009;
}

// Takes the new mode and forgets any maximised view, since the layout replaces it. The mode is
// recorded even when the review branch decides not to lay anything out, because printing and
// SaveReview read it from m_CurrentMode.
void VeloView3D::OnMode3D(const VeloParamMode3D* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::Mode3D, own)) {
        return;
    }
    m_Maximised = false;
    m_CurrentMode = *parameter;
    if (m_CurrentMode.m_Mode != ReviewMode) {
        ApplyCurrentMode(own, true);
        return;
    }
    // A review already laid out is not built again when neither flag is up. The flags are common
    // to all the views, so the view that gets here first uses them up for the others.
    if (g_ReviewChanged || g_FirstLayout) {
        ApplyCurrentMode(own, true);
        g_ReviewChanged = false;
        g_FirstLayout = false;
    }
    // The wheel stops browsing slices and the left button selects instead of changing the window.
    // In the other branch, for cross-section output, only the left button is set and the wheel
    // keeps its mode.
    if (m_CurrentMode.m_SecondFlag) {
        m_Canvas->SetMouseWheelMode(false);
        m_Canvas->SetMouseLeftMode(true);
    } else if (VeloCore::AccessController::HasInstance() &&
               VeloCore::AccessController::GetInstance().IsCrossSectionOutput()) {
        m_Canvas->SetMouseLeftMode(true);
    }
}

// Adopts the volume named by the parameter. The gate asks for no initialized view, so this runs
// before Initialize too. The cast gives null both for an unknown name and for an object that is
// not 3D; the voxel size then becomes -1 on each axis.
void VeloView3D::OnMedicalObject(const VeloParamMedicalObject* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::MedicalObject, own) || !IsAvailable()) {
        return;
    }
    m_MedicalObject = *parameter;
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find(parameter->m_ObjectName));
    if (volume != nullptr) {
        const int kind = volume->GetTmjSideCode();
        // Decides how OnView and OnViewChanged work in a segment layout: for codes 0 and 17 the
        // whole layout mode is switched, for others the canvas enlarges the view in place.
        m_MaximiseByLayout = kind == 0 || kind == 17;
        volume->VeloMedicalObject3DInfo::GetVoxelSize(m_VoxelSize[0], m_VoxelSize[1], m_VoxelSize[2]);
        m_Canvas->SetVolumeFlag(!volume->IsModalityUnsupported());
        m_Canvas->ApplyVolumeKindToLayouts();
    } else {
        m_MaximiseByLayout = false;
        std::fill(m_VoxelSize, m_VoxelSize + 3, -1.0);
    }
    // Calls the canvas directly, because this class's SetVoxelSize refuses to act before
    // Initialize.
    m_Canvas->SetVoxelSize(m_VoxelSize[0], m_VoxelSize[1], m_VoxelSize[2]);
}

// Which context was selected makes no difference: the layout on show is saved into the object in
// each case.
void VeloView3D::OnContextSelected(const VeloParamContext*, bool own) {
    if (Acts(Id::SaveContext, own)) {
        SaveLayoutContext();
    }
}

// These values are a brightness and a contrast in each case, hence the fixed true, and no preset
// name goes with them. OnImageAdjustmentRefresh is the handler that can also bring a window.
void VeloView3D::OnImageAdjustment(const VeloParamImageAdjustment* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ImageAdjustmentValues, own)) {
        m_Canvas->SetImageAdjustment(parameter->m_Brightness, parameter->m_Contrast, true, wxString(),
                                     m_ApplyNow, own);
    }
}

void VeloView3D::OnImageAdjustmentRefresh(const VeloParamImageAdjustment* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::ImageAdjustment, own)) {
        return;
    }
    const wxString preset = wxString::FromUTF8(parameter->m_PresetName);
    // The third argument tells the canvas how to read the two numbers: true for brightness and
    // contrast, false for window centre and width. Swapping it would apply the right numbers on
    // the wrong scale.
    if (parameter->m_BrightnessContrastMode) {
        m_Canvas->SetImageAdjustment(parameter->m_Brightness, parameter->m_Contrast, true, preset, m_ApplyNow,
                                     own);
    } else {
        m_Canvas->SetImageAdjustment(parameter->m_WindowCenter, parameter->m_WindowWidth, false, preset,
                                     m_ApplyNow, own);
    }
}

// Needs no initialized view, so a filter that arrives before Initialize still reaches the canvas.
void VeloView3D::OnImageFilter(const VeloParamImageFilter* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ImageFilter, own)) {
        m_Canvas->SetImageFilter(parameter->m_FilterValue, m_ApplyNow, own);
    }
}

void VeloView3D::OnLevels(const VeloParamLevels* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::Levels, own)) {
        m_Canvas->SetLevels(parameter->m_LevelMin, parameter->m_LevelMax, m_ApplyNow, own);
    }
}

void VeloView3D::On3DAngles(const VeloParam3DAngles* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::Angles3D, own)) {
        m_Canvas->Set3DAngles(*parameter, m_ApplyNow, own);
    }
}

void VeloView3D::OnShowPlanes(const VeloParamShowPlanes* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ShowPlanes, own)) {
        m_Canvas->SetPlanesVisibility(parameter->m_Enabled, parameter->m_Show3DPlanes, m_ApplyNow, own);
    }
}

void VeloView3D::OnRefresh3D(bool own) {
    if (Acts(Id::Refresh3D, own)) {
        m_Canvas->ResetPlanes(own);
    }
}

void VeloView3D::OnShowCropTool(const VeloParamShowCropTool* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ShowCropTool, own)) {
        m_Canvas->SetCropToolVisibility(parameter->m_Visible, m_ApplyNow, own);
    }
}

// Enlarges one view. The context is saved first, while the canvas still shows the layout to keep.
// m_CurrentMode is deliberately not changed, since OnViewChanged goes back to it.
void VeloView3D::OnView(const VeloParamView* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::View, own)) {
        return;
    }
    SaveLayoutContext();
    const int objectMode = m_Object != nullptr ? m_Object->GetMode3D().m_Mode : m_CurrentMode.m_Mode;
    const int maximised = ViewTypeToMaximisedViewMode(parameter->m_ViewType, parameter->m_ViewMode, objectMode);
    // Only the first enlargement switches the layout mode. If a view is already maximised, the
    // next one goes through MaximiseView, whatever the layout. The flag is therefore raised after
    // this test.
    if (!m_Maximised && IsSegmentLayout(objectMode) && m_MaximiseByLayout) {
        VeloParamMode3D layout;
        layout.m_Mode = maximised;
        m_Canvas->SetLayoutMode(layout, m_ApplyNow, own, false);
        m_Canvas->SetViewMaximised(parameter->m_ViewType, true);
    } else {
        m_Canvas->MaximiseView(maximised, parameter->m_ViewType, true);
    }
    m_Maximised = true;
    m_Canvas->UpdateToolBarStates(true);
}

// The way back from OnView: returns to m_CurrentMode by the same of the two routes, a switch of
// the layout or a call to MaximiseView.
void VeloView3D::OnViewChanged(const VeloParamView* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::ViewReset, own)) {
        return;
    }
    SaveLayoutContext();
    m_Maximised = false;
    if (IsSegmentLayout(m_CurrentMode.m_Mode) && m_MaximiseByLayout) {
        // The focus type is set just for the layout change that follows and put back to 0 right
        // after it, so that it does not carry over into later layouts.
        m_Canvas->SetFocusViewType(parameter->m_ViewType);
        VeloParamMode3D layout;
        layout.m_Mode = m_CurrentMode.m_Mode;
        m_Canvas->SetLayoutMode(layout, m_ApplyNow, own, false);
        m_Canvas->SetFocusViewType(0);
        m_Canvas->SetViewMaximised(parameter->m_ViewType, false);
    } else {
        m_Canvas->MaximiseView(m_CurrentMode.m_Mode, parameter->m_ViewType, false);
    }
    m_Canvas->UpdateToolBarStates(true);
}

void VeloView3D::OnViewSplit(const VeloParamViewSplit* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ViewSplit, own)) {
        m_Canvas->SplitView(parameter->m_ViewType, parameter->m_Rows, parameter->m_Columns,
                            parameter->m_PipelineStep, m_ApplyNow, own);
        // Saved after the split, so that the stored context includes it. Inside a batch this call
        // has no effect.
        SaveLayoutContext();
    }
}

void VeloView3D::OnViewIntegration(const VeloParamViewIntegration* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ViewIntegration, own)) {
        m_Canvas->IntegrateView(parameter->m_ViewType, parameter->m_Thickness, parameter->m_Mode, m_ApplyNow,
                                own);
        SaveLayoutContext();
    }
}

void VeloView3D::OnViewState(const VeloParamView* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::VirtualSize, own)) {
        m_Canvas->SetViewState(*parameter);
    }
}

void VeloView3D::OnViewSlicing(const VeloParamViewSlicing* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ViewSlicing, own)) {
        m_Canvas->SetSlicedImagesSpacing(*parameter);
    }
}

// From here to OnBatchEnd the setters receive m_ApplyNow as false and SaveLayoutContext stays
// idle. The row for this id asks for no canvas, and none is used.
void VeloView3D::OnBatchStart(bool own) {
    if (Acts(Id::ParametersBegin, own)) {
        m_ApplyNow = false;
    }
}

void VeloView3D::OnBatchEnd(bool own) {
    if (Acts(Id::ParametersEnd, own)) {
        // The pending state goes in while m_ApplyNow is still false, so a save set off on the way
        // does not store an unfinished layout.
        m_Canvas->ApplyPendingState();
        m_ApplyNow = true;
    }
}

void VeloView3D::OnStartInteraction(bool own) {
    if (Acts(Id::StartInteraction, own)) {
        m_Canvas->StartInteraction();
    }
}

void VeloView3D::OnEndInteraction(bool own) {
    if (Acts(Id::EndInteraction, own)) {
        m_Canvas->EndInteraction();
    }
}

void VeloView3D::OnColors(const VeloParamColors*, bool own) {
    if (Acts(Id::Colors, own)) {
        m_Canvas->UpdateColors();
    }
}

void VeloView3D::OnUnits(const VeloParamUnits*, bool own) {
    if (Acts(Id::Units, own)) {
        m_Canvas->UpdateUnits();
    }
}

void VeloView3D::On3DScene(const VeloParam3DScene*, bool own) {
    if (Acts(Id::Scene3D, own)) {
        m_Canvas->Update3DRendering();
    }
}

void VeloView3D::OnKitImplant(const VeloParamKitImplant*, bool own) {
    if (Acts(Id::KitImplant, own)) {
        m_Canvas->UpdateKitImplant();
    }
}

void VeloView3D::OnCutPlaneMode(const VeloParamCutPlaneMode* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::CutPlaneMode, own)) {
        m_Canvas->SetCutPlaneMode(parameter->m_Mode, m_ApplyNow, own);
    }
}

// The toolbars are set to false while an object is being created. The handlers for the end of a
// creation, and for objects created, replaced or deleted, set them back to true.
void VeloView3D::OnGraphicObjectCreationStarted(const VeloParamGraphicObject*, bool own) {
    if (Acts(Id::CreationStarted, own)) {
        m_Canvas->UpdateToolBarStates(false);
    }
}

void VeloView3D::OnGraphicObjectCreationEnded(const VeloParamGraphicObject*, bool own) {
    if (Acts(Id::CreationStep, own)) {
        m_Canvas->UpdateToolBarStates(true);
    }
}

void VeloView3D::On3DAdjustment(const VeloParam3DAdjustment* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::Adjustment3D, own)) {
        m_Canvas->Set3DAdjustment(*parameter, m_ApplyNow, own);
    }
}

void VeloView3D::On3DClasses(const VeloParam3DClasses* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::Classes3D, own)) {
        m_Canvas->Set3DClasses(*parameter, m_ApplyNow, own);
    }
}

void VeloView3D::OnWheelMode(const VeloParamWheelMode* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::WheelMode, own)) {
        m_Canvas->SetMouseWheelMode(parameter->m_BrowseSlices);
    }
}

void VeloView3D::OnMouseMode(const VeloParamMouseMode* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::MouseMode, own)) {
        // Left: the look-up table action (0) changes the window, any other selects; wheel: 16 browses.
        m_Canvas->SetMouseLeftMode(parameter->m_Left != 0);
        m_Canvas->SetMouseWheelMode(parameter->m_Wheel == 16);
    }
}

void VeloView3D::On3DTools(const VeloParam3DTools* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::Tools3D, own)) {
        m_Canvas->Set3DTools(parameter->m_Visible, m_ApplyNow, own);
    }
}

void VeloView3D::OnViewOrientation(const VeloParamViewOrientation* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ViewOrientation, own)) {
        m_Canvas->UpdateDisplayOrientation(*parameter, true);
    }
}

void VeloView3D::On3DClassesChanged(const VeloParam3DClasses* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::ClassesReset3D, own)) {
        m_Canvas->Reset3DClasses(*parameter, m_ApplyNow, own);
    }
}

void VeloView3D::OnPlanePosition(const VeloParamPlanePosition* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::PlanePosition, own)) {
        m_Canvas->SetPlanePosition(*parameter, m_ApplyNow, own);
    }
}

void VeloView3D::OnZoom(const VeloParamZoom* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::Zoom, own)) {
        m_Canvas->SetViewZoom(parameter->m_ViewType, parameter->m_Zoom);
    }
}

void VeloView3D::OnSlidingDirection(const VeloParamSlidingDirection*, bool own) {
    if (Acts(Id::SlidingDirection, own)) {
        m_Canvas->UpdateSlidingDirection();
    }
}

void VeloView3D::OnSynchronizeMode(const VeloParamSynchronizeMode* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::SynchronizeMode, own)) {
        m_Canvas->SetSynchronizeMode(parameter->m_Mode);
    }
}

// Answers the request that OnOpenDetachedView posts: the window manager opens the view from the
// given sections. This view's own layout is then saved, as it stands at that moment.
void VeloView3D::OnParameters(const VeloParameters* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::CreateView, own)) {
        return;
    }
    VeloWndManager::OnCreateView(*parameter);
    SaveLayoutContext();
}

void VeloView3D::OnVisibility(const VeloParamVisibility* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::Visibility, own)) {
        return;
    }
    for (const auto& [typeCode, visible] : parameter->m_Visibilities) {
        // The last argument is a fixed true here, where the other setters pass own on, so
        // visibility from any sender is treated alike.
        m_Canvas->SetGOFlag(typeCode, visible, m_ApplyNow, true);
    }
}

void VeloView3D::OnTemplates(const VeloParamTemplates*, bool own) {
    if (!Acts(Id::Templates, own)) {
        return;
    }
    VeloParam3DScene scene;
    scene.Load(wxString());
    // With this setting the templates are not applied, and neither the saved context nor the
    // layout changes.
    if (scene.m_InitNo3D) {
        return;
    }
    m_Canvas->ApplyTemplates();
    SaveLayoutContext();
    // Modes 4097 and 4102 are laid out again after the templates. With a maximised view this is
    // skipped, because ApplyCurrentMode would bring back the full layout and undo the enlargement.
    if (!m_Maximised && (m_CurrentMode.m_Mode == 4097 || m_CurrentMode.m_Mode == 4102)) {
        ApplyCurrentMode(own, true);
    }
}

void VeloView3D::OnInteractionMode(const VeloParamInteractionMode* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::InteractionMode, own)) {
        m_Canvas->SetInteraction(parameter->m_ObjectType, parameter->m_Action, m_ApplyNow, own);
    }
}

void VeloView3D::OnGraphicObjectColor(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::GraphicObjectColor, own)) {
        m_Canvas->SetGraphicObjectColor(*parameter);
    }
}

// Removes an object from the data source and then from the canvas. With no stored file, or no data
// source, only the canvas loses it.
void VeloView3D::OnGraphicObjectDeleted(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::DeleteGraphicObject, own)) {
        return;
    }
    m_Canvas->UpdateToolBarStates(true);
    // Must be asked before DeleteGraphicObject below, while the canvas still knows the object
    // behind this id.
    const wxString file = m_Canvas->GetSerializationID(parameter->m_Id);
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    if (!file.empty() && source != nullptr) {
        // A segmentation's file goes with it; a mesh only loses its link to the volume.
        wxString analysis;
        // The analysis is found from the file, and the second test runs only for the matching
        // type. If no analysis is found, the data source stays as it is and the object still
        // leaves the canvas.
        if (parameter->m_Type == 0x2000 &&
            source->GetAnalysis3DOfChild(file, IOWrapper::IOWrapperBase::ToothSegmentation, analysis)) {
            source->DeleteMesh(analysis);
        } else if (parameter->m_Type == 0x10000 &&
                   source->GetAnalysis3DOfChild(file, IOWrapper::IOWrapperBase::GenericMesh, analysis)) {
            source->UnLinkMesh(analysis);
        }
    }
    // The notification carries a kind and the canvas expects an object type, so the value is
    // converted. The curve state is updated afterwards, when the object no longer counts.
    m_Canvas->DeleteGraphicObject(GraphicObjectKindToObjectType(parameter->m_Type), parameter->m_Id, own);
    m_Canvas->UpdateMissingCurveState();
}

void VeloView3D::OnGraphicObjectVisibility(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::GraphicObjectVisibility, own)) {
        m_Canvas->SetGraphicObjectVisibility(*parameter);
    }
}

void VeloView3D::OnGraphicObjectCreated(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::GraphicObjectCreated, own)) {
        return;
    }
    m_Canvas->UpdateToolBarStates(true);
    m_Canvas->UpdateMissingCurveState();
    // Objects whose type falls under mask 0x800 also need the 2D views drawn again; for others the
    // toolbar and curve updates are enough.
    if (MaskContains(0x800, parameter->m_Type)) {
        m_Canvas->Refresh2DViews();
    }
}

void VeloView3D::OnGraphicObjectReplaced(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter == nullptr || !Acts(Id::GraphicObjectReplaced, own)) {
        return;
    }
    m_Canvas->UpdateToolBarStates(true);
    if (MaskContains(0x800, parameter->m_Type)) {
        m_Canvas->Refresh2DViews();
    }
}

void VeloView3D::OnGraphicObjectRadius(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::GraphicObjectRadius, own)) {
        m_Canvas->SetObjectRadius(parameter->m_Id, parameter->m_Radius);
    }
}

void VeloView3D::OnGraphicObjectMeshInfo(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::GraphicObjectMeshInfo, own)) {
        m_Canvas->SetObjectMeshInfo(*parameter, own);
    }
}

void VeloView3D::OnGraphicObjectNote(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::GraphicObjectNote, own)) {
        m_Canvas->SetObjectNote(parameter->m_Id, parameter->m_Label, parameter->m_Caption);
    }
}

void VeloView3D::OnCenterAtGraphicObject(const VeloParamGraphicObject* parameter, bool own) {
    if (parameter != nullptr && Acts(Id::CenterOnGraphicObject, own)) {
        m_Canvas->CenterAtObject(parameter->m_Type, parameter->m_Id);
    }
}

void VeloView3D::OnAutoCreatePanoramicLine(bool own) {
    if (!Acts(Id::AutoPanoramicLine, own)) {
        return;
    }
    // The arch algorithm comes from the medical object last received. If it is no longer
    // registered, 0 is used and the canvas gets false, just as for any algorithm other than 1.
    const VeloMedicalObject* object = MedicalObjectRegistry::Find(m_MedicalObject.m_ObjectName);
    const int algorithm = object != nullptr ? object->GetArchAlgorithm() : 0;
    m_Canvas->AutoCreatePanoramicLine(algorithm == 1);
}

void VeloView3D::OnResetZoom2D(bool own) {
    if (Acts(Id::ResetZoom, own)) {
        m_Canvas->ResetZoom2D();
        VeloCore::AppManager::GetInstance().Log(3, "CVisuInterface::ResetZoom_2D");
    }
}

bool VeloView3D::ServesClipSurfaces() const {
    // The condition for the clip surface calls below. They come as direct calls and not as
    // notifications, so no gate row covers them; when it fails they do nothing and give 0, 0.0 or
    // false.
    return m_Canvas != nullptr && m_Initialized && m_Object != nullptr;
}

int VeloView3D::ValidateClipSurface(const wxString& name) {
    if (!ServesClipSurfaces()) {
        return 0;
    }
    const int id = m_Canvas->ValidateClipSurface(name);
    // The 3D views are refreshed whatever id came back, so a validation that gave no surface is
    // drawn too.
    m_Canvas->Refresh3DViews();
    return id;
}

bool VeloView3D::ActivateClipSurface(int id) {
    return ServesClipSurfaces() && m_Canvas->ActivateClipSurface(id);
}

double VeloView3D::GetClipSurfaceVolume() {
    return ServesClipSurfaces() ? m_Canvas->GetClipSurfaceVolume() : 0.0;
}

void VeloView3D::ClearClipSurface() {
    if (ServesClipSurfaces()) {
        m_Canvas->ClearClipSurface();
    }
}

bool VeloView3D::CancelClipSurface() {
    return ServesClipSurfaces() && m_Canvas->CancelClipSurface();
}

void VeloView3D::UndoRedoClipCut(bool redo) {
    if (ServesClipSurfaces()) {
        m_Canvas->UndoRedoClipCut(redo);
    }
}

bool VeloView3D::CanUndoRedoClipCut(bool& undo, bool& redo) {
    // Cleared first, so that a caller that ignores the result does not read old values when the
    // view cannot serve the request.
    undo = false;
    redo = false;
    return ServesClipSurfaces() && m_Canvas->CanUndoRedoClipCut(undo, redo);
}

void VeloView3D::EditClipSurface(int id) {
    if (ServesClipSurfaces()) {
        m_Canvas->EditClipSurface(id);
    }
}

void VeloView3D::SetClipCutMode3D(int mode) {
    if (ServesClipSurfaces()) {
        m_Canvas->SetClipCutMode3D(mode);
    }
}

void VeloView3D::SetClipDrawing(bool start, int parameter) {
    if (ServesClipSurfaces()) {
        m_Canvas->SetClipDrawing(start, parameter);
    }
}

// Toolbar and integrated tools: requests to the mediator, which reach every view of the volume.

void VeloView3D::OnMaximizeView(const VeloParamView& view) {
    Post(Id::View, view);
}
void VeloView3D::OnRestoreView(const VeloParamView& view) {
    Post(Id::ViewReset, view);
}
void VeloView3D::OnViewSplitChanged(const VeloParamViewSplit& split) {
    Post(Id::ViewSplit, split);
}
void VeloView3D::OnThicknessChanged(const VeloParamViewIntegration& integration) {
    Post(Id::ViewIntegration, integration);
}
void VeloView3D::OnSlicingChanged(const VeloParamViewSlicing& slicing) {
    Post(Id::ViewSlicing, slicing);
}
// Uses the same request as OnThicknessChanged, because one section carries both the thickness and
// the mode of a view. A sender has to fill in both, or the value left out is overwritten.
void VeloView3D::OnIntegrationModeChanged(const VeloParamViewIntegration& integration) {
    Post(Id::ViewIntegration, integration);
}
void VeloView3D::OnOrientationPreset(const VeloParam3DAngles& angles) {
    Post(Id::Angles3D, angles);
}

// Puts together a complete parameter set for a window that shows one view of this layout, and
// posts it as a request. Nothing is opened here directly.
void VeloView3D::OnOpenDetachedView(const int& viewType, const int& rows, const int& columns,
                                    const int& spacing, const int& thickness, const int& integrationMode) {
    if (m_Object == nullptr) {
        return;
    }
    VeloParameters current;
    m_Object->GetParameters(current);
    const VeloParameter* medical = current.Get(11);
    // Without a volume section a detached view would have nothing to show, so no request goes out.
    if (medical == nullptr) {
        return;
    }
    VeloParameters detached;
    detached.Add(11, *medical, true);
    if (const VeloParameter* visibility = current.Get(6)) {
        detached.Add(6, *visibility, true);
    }
    VeloParamMode3D mode;
    // The single-view mode depends on both the view type and the present layout, so the same type
    // can lead to different modes.
    mode.m_Mode = ViewTypeToSingleViewMode(viewType, m_CurrentMode.m_Mode);
    mode.m_SecondMode = 0;
    mode.m_Flag = true;
    detached.Add(4, mode, true);
    detached.Add(10, VeloParamViewSplit(viewType, rows, columns, spacing), true);
    detached.Add(13, VeloParamViewIntegration(viewType, thickness, integrationMode), true);
    // The image adjustment travels too: the detached view's own state starts at the defaults, and the
    // grey-level window it applies is the volume's, which the layout's views share.
    for (const int code : {3, 17, 1, 2, 0}) {
        // A section that the object does not hold is left out, and the new view keeps its default
        // for it.
        if (const VeloParameter* section = current.Get(code)) {
            detached.Add(code, *section, true);
        }
    }
    // Passes the camera on, so that the detached view starts from the same orientation as the view
    // it was opened from.
    detached.Add(5, GetCameraAngles(viewType), true);
    Post(Id::CreateView, detached);
}

void VeloView3D::OnExtractSlices(const VeloParamPrint& print) {
    VeloParamPrint extract(print);
    // This flag sends OnPrint into its extraction branch, where the images are collected and
    // nothing is printed. The name is the volume's, whatever the caller had put there.
    extract.m_Extract = true;
    extract.m_Name = m_MedicalObject.m_ObjectName;
    Post(Id::Print, extract);
}

// Goes straight to the canvas, like the list position below, so no notification is sent. It also
// works before Initialize.
void VeloView3D::OnReviewColumnCount(const int& columns) {
    if (m_Canvas != nullptr) {
        m_Canvas->SetReviewColumnCount(columns);
    }
}

void VeloView3D::OnReviewListPosition(const double& position) {
    if (m_Canvas != nullptr) {
        m_Canvas->SetReviewListViewPosition(position);
    }
}

void VeloView3D::OnScreenshot(const int& viewType) {
    if (m_Canvas != nullptr && m_Initialized) {
        OnCreateScreenShot(viewType);
    }
}

void VeloView3D::OnCutPlaneMode(int mode) {
    // Mode 3 keeps the planes enabled but hides them in 3D: it posts (true, false), while mode 1
    // posts (true, true). OnScalpel likewise uses 3 for planes that are not shown in 3D. The
    // visibility is requested before the mode.
    Post(Id::ShowPlanes, VeloParamShowPlanes(true, mode != 3));
    VeloParamCutPlaneMode cutPlaneMode;
    cutPlaneMode.m_Mode = mode;
    Post(Id::CutPlaneMode, cutPlaneMode);
}

void VeloView3D::OnRemoveClipContour(const int& viewType) {
    if (m_Canvas != nullptr) {
        // The visualisation context finds the contour by the canvas's layout key and a pipeline
        // type, so the view type has to be converted first. Validation below works the same way.
        VisuContext::Instance().RemoveClipContour(m_Canvas->GetLayoutKey(), ViewTypeToPipelineType(viewType));
    }
}

void VeloView3D::OnValidateClipContour(const int& viewType) {
    if (m_Canvas != nullptr) {
        VisuContext::Instance().ValidateClipContour(m_Canvas->GetLayoutKey(),
                                                    ViewTypeToPipelineType(viewType));
    }
}

void VeloView3D::OnClipDrawing(const int& viewType, const bool& inside) {
    if (m_Canvas != nullptr) {
        m_Canvas->StartClipDrawing(true, viewType, inside);
    }
}

void VeloView3D::On3DClassesChanged(const VeloParam3DClasses& classes) {
    Post(Id::Classes3D, classes);
}

void VeloView3D::OnInteraction(bool started) {
    // Post needs some parameter; the handlers for these two ids take none, so an empty one will
    // do.
    const VeloParameter empty{wxString()};
    Post(started ? Id::StartInteraction : Id::EndInteraction, empty);
}

void VeloView3D::On3DClassesReset(const VeloParam3DClasses& classes) {
    Post(Id::ClassesReset3D, classes);
}

void VeloView3D::OnPlanePositionChanged(const VeloParamPlanePosition& position) {
    Post(Id::PlanePosition, position);
}

// Without a canvas only the view type is filled in and the position stays at its default.
VeloParam3DAngles VeloView3D::GetCameraAngles(int viewType) {
    VeloParam3DAngles angles;
    angles.m_ViewType = viewType;
    if (m_Canvas != nullptr) {
        angles.m_Position3D = std::string(m_Canvas->GetCameraParameters(viewType).utf8_str());
    }
    return angles;
}

// Reactions that open tools and dialogs or change data.

bool VeloView3D::ActsOwn(bool own, bool needsObject) const {
    // The gate of the handlers that open dialogs, print or change data. They demand own in each
    // case, as otherwise a dialog could open once for each view that hears the notification. A
    // handler that passes needsObject as true may use m_Object without testing it, so the argument
    // has to match what the handler does.
    return own && m_Canvas != nullptr && m_Initialized && (!needsObject || m_Object != nullptr);
}

// Gives the layout to use in the slicing dialog. The pairs follow no single step: 4097, 4102 and
// 4104 go up by one while 4100 goes down to 4099, so they are listed. Other modes come back
// unchanged.
int VeloView3D::WithoutView3D(int mode) {
    switch (mode) {
    case 4097:
        return 4098;
    case 4100:
        return 4099;
    case 4102:
        return 4103;
    case 4104:
        return 4105;
    default:
        return mode;
    }
}

// Opens the slicing dialog on a parameter set copied from the object, with the interaction
// switched off meanwhile. The restoring lines at the end count on ShowSlicingDialog returning only
// after the dialog is closed.
void VeloView3D::OnPrintLayout(const VeloParamPrint* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, true)) {
        return;
    }
    VeloParameters current;
    m_Object->GetParameters(current);
    const VeloParameter* medical = current.Get(11);
    VeloParamVisibility visibility;
    if (const VeloParameter* shown = current.Get(6)) {
        visibility = VeloParamVisibility(*shown);
    }
    const VeloParameter* interactionSection = current.Get(3);
    // Kept from before the switch below, since this is what gets restored. If the object has no
    // such section, the default interaction is restored.
    const VeloParamInteractionMode interaction = interactionSection != nullptr
                                                     ? VeloParamInteractionMode(*interactionSection)
                                                     : VeloParamInteractionMode();
    const VeloParameter* cropSection = current.Get(16);
    const VeloParamShowCropTool cropTool =
        cropSection != nullptr ? VeloParamShowCropTool(*cropSection) : VeloParamShowCropTool();
    // The sliced images show no 2D measure.
    visibility.m_Visibilities[0x100] = false;

    VeloParameters dialogSet;
    if (medical != nullptr) {
        dialogSet.Add(11, *medical, true);
        dialogSet.Add(6, visibility, true);
        dialogSet.Add(4, VeloParamMode3D(WithoutView3D(m_CurrentMode.m_Mode), 0, false, false), true);
        for (const VeloParameter* integration : current.GetAll(13)) {
            dialogSet.Add(13, *integration, false);
        }
        for (const VeloParameter* section : current.GetAll(10)) {
            VeloParamViewSplit split(*section);
            // The dialog receives -1 in place of the layout's own row and column counts; the view
            // type and step of each split stay. There can be one split per view, hence GetAll and
            // false as the last argument.
            split.m_Rows = -1;
            split.m_Columns = -1;
            dialogSet.Add(10, split, false);
        }
        // The image adjustment travels too: the dialog's own state starts at the defaults, and the
        // grey-level window its views apply is the volume's, which every view of the volume shares.
        if (const VeloParameter* adjustment = current.Get(0)) {
            dialogSet.Add(0, *adjustment, true);
        }
    }
    const bool orient = m_CurrentMode.m_Mode == 4102;
    // No object is created while the dialog is open; the oriented layout's crop tool is hidden.
    RequestInteractionMode(this, 0, 4, false, false);
    if (orient) {
        Post(Id::ShowCropTool, VeloParamShowCropTool(false));
    }
    VeloParamPrint slicing(*parameter);
    VeloCore::AppManager::GetInstance().ShowSlicingDialog(dialogSet, slicing);
    // All four values go back, including the repeat and tool flags, so that a tool that was active
    // before the dialog goes on as it was.
    RequestInteractionMode(this, interaction.m_ObjectType, interaction.m_Action, interaction.m_Repeat,
                           interaction.m_FromTool);
    // Puts back the state read at the start, which may itself have been hidden. Other layouts
    // never had the tool hidden here, so nothing is sent for them.
    if (orient) {
        Post(Id::ShowCropTool, cropTool);
    }
}

// Works out the settings that describe the extracted slices and builds the listing from them and
// the images. Only the first view type of the result is used, which is why an empty list is turned
// away.
void VeloView3D::OnSlicingResult(const VeloParamSlicingResult* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, false) || parameter->m_ViewTypes.empty()) {
        return;
    }
    // The slices are counted in the library's volume: without one there is nothing to store.
    const auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find3D());
    if (volume == nullptr) {
        return;
    }
    const int sizes[3] = {volume->GetDimensionX(), volume->GetDimensionY(), volume->GetDimensionZ()};
    const int viewType = parameter->m_ViewTypes.front();
    double spacing = 0.0;
    int count = 0;
    // Fills the spacing and the count for this layout and slice type. When they cannot be
    // determined the call fails and no listing is built.
    if (!GetSlicingResultSlices(m_CurrentMode.m_Mode, ViewTypeToSliceType(viewType), m_VoxelSize, sizes,
                                spacing, count)) {
        return;
    }
    // The slices' settings as the slicing tool would offer them for this volume: the spacing and the
    // slab snapped to its choices.
    const int sliceType = ViewTypeToSliceType(viewType);
    VeloCore::SlicingTool::SliceType preset;
    preset.m_SliceType = sliceType;
    preset.m_SlicingMode = 0;
    preset.m_UnitThickness = spacing;
    preset.m_MaximumCount = count;
    // These are the values for a view without a split or without an object: every slice, at the
    // volume's own spacing. The block below narrows them.
    preset.SetValue(VeloCore::SlicingTool::NearestSpacing(spacing, spacing));
    preset.m_SliceCount = count;
    if (m_Object != nullptr) {
        const VeloParamViewSplit split = m_Object->GetViewSplit(viewType);
        const VeloParamViewIntegration integration = m_Object->GetViewIntegration(viewType);
        // A split view's images are the extracted slices when it shows more than one.
        if (split.m_Rows * split.m_Columns > 1) {
            // A 3 by 4 split gives 12 slices, or 10 if the volume has no more than 10 in this
            // direction. A 1 by 1 split never gets here and keeps the full count.
            preset.m_SliceCount = std::min(count, split.m_Rows * split.m_Columns);
            // With a spacing of 0.3 and a step of 2, the choice nearest to 0.6 is taken. A step
            // below 1 counts as 1, so the distance cannot become zero or negative.
            preset.SetValue(VeloCore::SlicingTool::NearestSpacing(spacing, spacing * std::max(split.m_PipelineStep, 1)));
        }
        // Turns the view's thickness into a slab the tool offers: 5 images at 0.3 ask for 1.5, and
        // the result is a number of slices, multiplied by the spacing again below. The count is
        // held at 0 or more before the cast, because a negative one would turn into a huge
        // unsigned limit.
        const unsigned slab = VeloCore::SlicingTool::NearestSliceCount(
            integration.m_Thickness * spacing, spacing, sliceType, static_cast<unsigned>(std::max(count, 0)));
        preset.m_Integration.thickness = slab * spacing;
        // A slab of one image has nothing to combine, so mode 2 is recorded whatever mode the view
        // has set.
        preset.m_Integration.mode = integration.m_Thickness > 1 ? integration.m_Mode : 2;
    }
    VeloCore::SlicingTool::BuildSlicingResultListing(*parameter, preset.GetKeyText());
}

// Replaces the volume by a resampled one and lays the view out again. The message starts with a
// general text, so that the box at the end has something to say even when no volume is found.
void VeloView3D::OnReformatVolume(const VeloParamReformat* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, false)) {
        return;
    }
    VeloCore::AppManager& manager = VeloCore::AppManager::GetInstance();
    wxString message = wxGetTranslation("Unable to apply reformat.");
    bool done = false;
    auto* volume = dynamic_cast<VeloMedicalObject3D*>(MedicalObjectRegistry::Find(parameter->m_SourceName));
    if (volume == nullptr) {
        manager.Log(1, "OnReformatVolume: Invalid 3D object.");
    } else {
        double level = 0.0;
        double width = 0.0;
        // Read while the layout still exists; ResetLayout comes next, and the values go on into
        // the new volume.
        m_Canvas->GetBrightnessAndContrast(level, width);
        // The layout goes with the volume it shows.
        m_Canvas->ResetLayout();
        wxString volumeId;
        done = volume->Reformat(parameter->m_VoxelSize, parameter->m_VolumeName, parameter->m_Description,
                                level, width, volumeId, message);
        if (done) {
            // Registers the object under the identifier of the new volume. It happens only on
            // success, so after a failure the old name still leads to the old volume.
            MedicalObjectRegistry::Rename(parameter->m_SourceName, volumeId);
        } else {
            manager.Log(1, "OnReformatVolume: Can't apply reformat: %s", message.utf8_str().data());
        }
        // Whatever the outcome, the view keeps a working canvas: its layout is built again for the volume
        // now in the library.
        ApplyCurrentMode(own, true);
    }
    // Reached by both failures, an unknown volume and a refused reformat. In the first case the
    // layout was never reset, so it needs no rebuilding.
    if (!done) {
        manager.ShowMessageBox(message, wxGetTranslation("Error while reformating volume"),
                               wxOK | wxICON_EXCLAMATION | wxCENTRE, true);
    }
}

// Lets the user choose an implant, then creates it or replaces an existing one. An id of 0 or more
// names the implant to replace; a negative id asks for a new one. The library can be opened
// without a canvas, so the canvas is tested only where it is used.
void VeloView3D::OnImplant(const VeloParamImplant* parameter, bool own) {
    IImplantDialogs* dialogs = Velo::Services::ImplantDialogs().Peek();
    if (parameter == nullptr || !own || dialogs == nullptr) {
        return;
    }
    wxWindow* top = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
    const std::unique_ptr<IKitImplantDialog> dialog =
        dialogs->CreateKitImplantDialog(top, wxGetTranslation("Implant Library"), wxSize(800, 600));
    if (!dialog) {
        return;
    }
    if (top != nullptr) {
        const wxSize area = top->GetSize();
        // Eighty percent of the main window: 1600 by 1000 gives 1280 by 800. With no main window
        // the dialog keeps its 800 by 600.
        dialog->SetSize(wxSize(static_cast<int>(area.x * 0.8), static_cast<int>(area.y * 0.8)));
    }
    dialog->Centre();
    dialog->SetImplantManager(ImplantLibrary::CImplantManager::GetInstance());
    Visualization::ImplantDescription current;
    // The current implant is preselected only if there is one and the canvas can describe it;
    // otherwise the dialog opens without a selection.
    if (parameter->m_Id >= 0 && m_Canvas != nullptr && m_Canvas->GetImplantInfo(parameter->m_Id, current)) {
        dialog->SelectImplant(current);
    }
    if (dialog->ShowModal() != wxID_OK) {
        return;
    }
    // The dialog was closed to update the library, not to choose: the wizard opens and no implant
    // is placed or changed.
    if (dialog->IsUpdateAsked()) {
        ShowImplantLibraryWizard(top);
        return;
    }
    Visualization::ImplantDescription chosen;
    if (!dialog->GetChosenImplant(chosen)) {
        VeloCore::AppManager::GetInstance().ShowMessageBox(wxGetTranslation("Error while creating implant"),
                                                           wxGetTranslation("Implant"),
                                                           wxOK | wxICON_EXCLAMATION | wxCENTRE, true);
        return;
    }
    if (m_Canvas == nullptr) {
        return;
    }
    const bool placed =
        parameter->m_Id < 0 ? m_Canvas->CreateImplant(chosen) : m_Canvas->ReplaceImplant(parameter->m_Id, chosen);
    if (!placed) {
        VeloCore::AppManager::GetInstance().ShowMessageBox(wxGetTranslation("Error while creating implant"),
                                                           wxGetTranslation("Implant"),
                                                           wxOK | wxICON_EXCLAMATION | wxCENTRE, true);
    }
}

// Adds a mesh file to the patient's data and then to the canvas. The link comes first, and a link
// that is refused leaves the canvas alone; if the canvas then fails, the link is undone.
void VeloView3D::OnFilePath(const VeloParamFilePath* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, false)) {
        return;
    }
    IOWrapper::IOWrapperBase* source = IOWrapperManager::Instance().GetWrapper();
    if (source == nullptr) {
        return;
    }
    wxString analysis;
    source->GetDefaultAnalysis3D(analysis);
    const wxString path = wxString::FromUTF8(parameter->m_Path);
    if (!source->LinkMesh(analysis, IOWrapper::IOWrapperBase::GenericMesh, path)) {
        return;
    }
    wxString identifier;
    ReadMeshIdentifier(path, identifier);
    if (m_Canvas->CreateMesh(identifier)) {
        return;
    }
    // A mesh the library cannot show stays out of the patient's data too.
    wxString linked;
    // The link is looked up from the file's path, and only what is found there is removed.
    if (source->GetAnalysis3DOfChild(path, IOWrapper::IOWrapperBase::GenericMesh, linked)) {
        source->UnLinkMesh(linked);
    }
}

// Opens the colour set manager on a set of its own: the same volume, but mode 8193 in place of
// this view's layout. The log line stands ahead of the tests, so a request that is turned down
// still appears in the log.
void VeloView3D::OnQuery3dAdjustementManager(const VeloParam3DAdjustment* parameter, bool own) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloView3D::OnQuery3dAdjustementManager is requested");
    if (parameter == nullptr || !own || m_Canvas == nullptr || m_Object == nullptr) {
        return;
    }
    VeloParameters current;
    m_Object->GetParameters(current);
    const VeloParameter* medical = current.Get(11);
    if (medical == nullptr) {
        return;
    }
    VeloParameters managerSet;
    managerSet.Add(11, *medical, true);
    managerSet.Add(4, VeloParamMode3D(8193, 0, false, false), true);
    // The manager's preview shares the library's grey-level window with the views: it starts from
    // the one they show, so that opening it changes none of them.
    if (const VeloParameter* windowing = current.Get(0)) {
        managerSet.Add(0, *windowing, true);
    }
    // The manager works on a copy, as the notification's parameter is constant and belongs to the
    // sender.
    VeloParam3DAdjustment adjustment(*parameter);
    VeloCore::AppManager::GetInstance().ShowColourSetManager(managerSet, adjustment);
}

// Follows the same steps as OnQuery3dAdjustementManager, with mode 8198 and the windowing preset
// manager. A section added to one set may be needed in the other.
void VeloView3D::OnQueryMPRAdjustementManager(const VeloParamImageAdjustment* parameter, bool own) {
    VeloCore::AppManager::GetInstance().Log(3, "VeloView3D::OnQueryMPRAdjustementManager is requested");
    if (parameter == nullptr || !own || m_Canvas == nullptr || m_Object == nullptr) {
        return;
    }
    VeloParameters current;
    m_Object->GetParameters(current);
    const VeloParameter* medical = current.Get(11);
    if (medical == nullptr) {
        return;
    }
    VeloParameters managerSet;
    managerSet.Add(11, *medical, true);
    managerSet.Add(4, VeloParamMode3D(8198, 0, false, false), true);
    if (const VeloParameter* windowing = current.Get(0)) {
        managerSet.Add(0, *windowing, true);
    }
    VeloParamImageAdjustment adjustment(*parameter);
    VeloCore::AppManager::GetInstance().ShowWindowingPresetManager(managerSet, adjustment);
}

// Printing, slice extraction, screenshots and review storing.

namespace {

// A print section's template is set unless it is an empty file name.
bool IsTemplateSet(const wxFileName& file) {
    // Every part has to be empty. HasExt is asked besides GetExt because wxFileName tells an
    // extension that is empty, as after a final dot, from none at all.
    return !(file.GetPath().empty() && file.GetName().empty() && file.GetExt().empty() && file.IsRelative() &&
             !file.HasExt());
}

} // namespace

// Takes one of three ways: the review goes to the print application, an extraction collects images
// and posts them, and anything else is printed in process. The review comes first, so in that mode
// the extract flag has no effect.
void VeloView3D::OnPrint(const VeloParamPrint* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, false)) {
        return;
    }
    if (m_CurrentMode.m_Mode == ReviewMode) {
        // The review is stored before it is printed. If the canvas then reports no images, nothing
        // is launched and no message appears.
        SaveReview();
        VeloParamReview review;
        m_Canvas->GetReviewedImages(review);
        if (review.m_Entries.empty()) {
            return;
        }
        VeloCore::PrintManager printer;
        const std::string templatePath(printer.GetPrintTemplate("Review").GetFullPath().utf8_str());
        wxString message;
        if (!printer.CanPrint(templatePath, message)) {
            VeloCore::PrintManager::ShowCannotPrint(this, message);
            return;
        }
        VeloCore::PrintImageMap images;
        for (const VeloParamReview::Entry& entry : review.m_Entries) {
            VeloCore::PrintImageEntry image;
            image.overlay = Portability::XmlStream(entry.document);
            image.viewType = entry.viewType;
            // Marks the images of these two view types as references, unlike the 0x201000 image.
            image.reference = entry.viewType == 0x202000 || entry.viewType == 0x204000;
            images.emplace(entry.imagePath, image);
        }
        printer.LaunchPrintApplication(images, templatePath, false);
        return;
    }
    if (parameter->m_Extract) {
        VeloCore::PrintImageMap images;
        const bool status = VeloCore::PrintManager().SnapshotViewImage(
            parameter->m_Name, parameter->m_Description, m_Canvas, parameter->m_ViewType, images);
        // The result is posted even when the snapshot failed, with the status inside it. One view
        // type goes with it, which is the one OnSlicingResult reads.
        VeloParamSlicingResult result(status);
        result.m_Images = images;
        result.m_Source = 1;
        result.m_Name = parameter->m_Name;
        result.m_ViewTypes = {parameter->m_ViewType};
        Post(Id::SlicingPreset, result);
        VeloCore::AppManager::GetInstance().Log(
            1, "VeloView3D::OnPrint called for %s view",
            static_cast<const char*>(ViewTypeToString(parameter->m_ViewType).utf8_str()));
        return;
    }
    // In process even where a print application is installed: the page follows the layout and the
    // sheet chosen, carries the views' slab and spacing and, for the true-size print, its two pages,
    // which no print template gives. The print application prints series of slices and the review.
    VeloCore::PrintManager().PrintInProcess(parameter->m_Name, parameter->m_Description, m_Canvas,
                                            parameter->m_Direct);
}

void VeloView3D::OnPrintGraphicObject(const VeloParamPrint* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, false)) {
        return;
    }
    // Tested apart from ActsOwn, which is not asked for an object here, so that a missing one
    // leaves a line in the log.
    if (m_Object == nullptr) {
        VeloCore::AppManager::GetInstance().Log(2, "Warning incorrect graphic object");
        return;
    }
    PrintLayout(*parameter, m_Object->m_LayoutName);
}

// Prints series of slices or the whole layout with a template. The template named in the print
// section wins; if none is set, the one for the given title is used.
void VeloView3D::PrintLayout(const VeloParamPrint& print, const wxString& title) {
    VeloCore::PrintManager printer;
    const std::string templatePath(
        (IsTemplateSet(print.m_File) ? print.m_File.GetFullPath() : printer.GetPrintTemplate(title).GetFullPath())
            .utf8_str());
    bool ok = true;
    wxString message;
    // Whether printing is possible is checked only for a final print. If it is not, the user is
    // told, no images are made and no result is posted.
    if (print.m_Final && !printer.CanPrint(templatePath, message)) {
        VeloCore::PrintManager::ShowCannotPrint(this, message);
        ok = false;
    } else if (print.m_Count != 0) {
        VeloCore::PrintImageMap images;
        // m_Count is used as a slice type and not as a number of images: the same value is turned
        // into view types below. Zero leads to the other branch, which prints the layout and posts
        // no result.
        ok = printer.PrintSlicedImages(print.m_Name, print.m_Description, m_Canvas, print.m_Count,
                                       templatePath, images, print.m_Final) &&
             ok;
        // The result goes out whatever became of the print.
        VeloParamSlicingResult result(ok);
        result.m_Images = images;
        result.m_Source = 0;
        result.m_ViewTypes = SliceTypeToViewTypes(print.m_Count);
        result.m_Name = print.m_Name;
        Post(Id::SlicingPreset, result);
    } else {
        VeloCore::PrintImageMap images;
        ok = printer.PrintLayoutImages(print.m_Name, print.m_Description, m_Canvas, templatePath, images) &&
             ok;
    }
    if (!ok) {
        VeloCore::AppManager::GetInstance().Log(
            1, "Warning VeloCore::PrintManager::PrintLayoutImages return false");
    }
}

void VeloView3D::OnScreenShot(bool own) {
    if (ActsOwn(own, false)) {
        OnCreateScreenShot(0);
    }
}

// Writes a picture of the canvas and hands it to the snapshot manager. In the review layout it
// also logs which images were on show.
void VeloView3D::OnCreateScreenShot(int viewType) {
    wxSize size(800, 600);
    if (m_Canvas != nullptr && m_Initialized) {
        size = m_Canvas->GetCanvasSize();
    }
    VeloParamExport exportSection;
    exportSection.Load(wxString());
    wxString format = wxString::FromUTF8(exportSection.m_ScreenshotFormat);
    if (format.empty()) {
        format = "tif";
    }
    // The name comes from a new file of the private folder, which only this process can reach; the
    // screenshot goes there under that name followed by the date and time.
    const std::string reserved = VeloCore::PrintManager::NewPrivateFile("ScreenShot_", "");
    if (reserved.empty() || m_Canvas == nullptr) {
        return;
    }
    wxFileName file(wxString::FromUTF8(reserved));
    // Only the unique name is wanted. The empty file is removed, because the picture is written
    // under a longer name and the reserved one would be left behind.
    std::remove(reserved.c_str());
    file.SetName(file.GetName() + wxDateTime::Now().Format("%Y-%m-%d_%H-%M-%S"));
    file.SetExt(format);
    if (!file.IsOk() || !m_Canvas->CreateScreenShot(file.GetFullPath(), size.x, size.y, viewType)) {
        return;
    }
    // Called only once the picture has been written; a failed screenshot returns above and leaves
    // no snapshot.
    VeloCore::SnapshotManager::GetInstance().CreateSnapshot(file, true);
    if (m_CurrentMode.m_Mode != ReviewMode) {
        return;
    }
    VeloParamReview review;
    m_Canvas->GetReviewedImages(review);
    wxString stack, first, second;
    for (const VeloParamReview::Entry& entry : review.m_Entries) {
        wxFileName image(wxString::FromUTF8(entry.imagePath));
        image.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        (entry.viewType == 0x202000 ? first : entry.viewType == 0x204000 ? second : stack) = image.GetName();
    }
    wxString path = file.GetFullPath();
    path.Replace("\\", "/");
    const wxString line = stack + "|" + first + "|" + second + "|" + path + "\n";
    VeloCore::AppManager::GetInstance().Log(3, "OnCreateScreenShot %s",
                                            static_cast<const char*>(line.utf8_str()));
}

// Stores the reviewed images and their documents as a cross-section snapshot. It does nothing in
// other layouts, so callers need not check the mode. It has to run before the canvas receives
// other images, as OnReview takes care of.
void VeloView3D::SaveReview() {
    if (m_CurrentMode.m_Mode != ReviewMode || m_Canvas == nullptr) {
        return;
    }
    VeloParamReview review;
    if (!m_Canvas->GetReviewedImages(review)) {
        return;
    }
    wxFileName files[3];
    Portability::XmlStream documents[3];
    for (const VeloParamReview::Entry& entry : review.m_Entries) {
        // Gives each image a fixed place: 0x201000 goes to 0, 0x202000 to 1 and the rest to 2. A
        // place without an entry keeps an empty file name and document, and a second entry for the
        // same place replaces the first.
        const int kind = entry.viewType == 0x201000 ? 0 : entry.viewType == 0x202000 ? 1 : 2;
        files[kind] = wxFileName(wxString::FromUTF8(entry.imagePath));
        documents[kind] = Portability::XmlStream(entry.document);
    }
    // With the second flag set the review is not written back, although the images have been read.
    if (!m_CurrentMode.m_SecondFlag) {
        VeloCore::SnapshotManager::GetInstance().UpdateCrossSection(files[0], documents[0], files[1], documents[1],
                                                                    files[2], documents[2]);
    }
}

// Action 1 opens the scout dialog, 2 applies the given reference and 3 resets it; other values are
// ignored. Only the first needs the object's sections.
void VeloView3D::OnScoutTool(const VeloParamScoutTool* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, true)) {
        return;
    }
    switch (parameter->m_Action) {
    case 1: {
        VeloParameters current;
        m_Object->GetParameters(current);
        const VeloParameter* medical = current.Get(11);
        // This return stands before the interaction is switched off, so there is nothing to
        // restore. A return added further down would leave the view without its interaction.
        if (medical == nullptr) {
            return;
        }
        const VeloParameter* interactionSection = current.Get(3);
        const VeloParamInteractionMode interaction = interactionSection != nullptr
                                                         ? VeloParamInteractionMode(*interactionSection)
                                                         : VeloParamInteractionMode();
        VeloParameters dialogSet;
        dialogSet.Add(11, *medical, true);
        VeloParamMode3D sagittal(8200, 0, false, false);
        sagittal.m_Auxiliary = parameter->m_Reference;
        dialogSet.Add(4, sagittal, true);
        RequestInteractionMode(this, 0, 4, false, false);
        int mode = 0;
        // Takes the mode of the first integration stored for this view type, and 0 if the object
        // has none.
        for (const VeloParameter* section : current.GetAll(13)) {
            const VeloParamViewIntegration integration(*section);
            if (integration.m_ViewType == 0x200004) {
                mode = integration.m_Mode;
                break;
            }
        }
        // A slab as thick as the volume is wide.
        const auto* volume = dynamic_cast<VeloMedicalObject3D*>(
            MedicalObjectRegistry::Find(VeloParamMedicalObject(*medical).m_ObjectName));
        // A volume 512 voxels wide gives a thickness of 512, so one slab covers it from side to
        // side. If the volume is not found, 1 is used.
        const int width = volume != nullptr ? volume->GetDimensionX() : 1;
        dialogSet.Add(13, VeloParamViewIntegration(0x200004, width, mode), false);
        // The scout's sagittal view windows the volume the layout's views share: it starts from theirs.
        if (const VeloParameter* adjustment = current.Get(0)) {
            dialogSet.Add(0, *adjustment, true);
        }
        VeloParamScoutTool scout(*parameter);
        VeloCore::AppManager::GetInstance().ShowScoutDialog(dialogSet, scout);
        RequestInteractionMode(this, interaction.m_ObjectType, interaction.m_Action, interaction.m_Repeat,
                               interaction.m_FromTool);
        break;
    }
    case 2:
        m_Canvas->ApplyScoutTool(parameter->m_Reference);
        break;
    case 3:
        m_Canvas->ResetScoutTool(parameter->m_Reference);
        break;
    default:
        break;
    }
}

// Opens the scalpel dialog with the crop tool and the 3D planes hidden, then shows again just
// those that were visible. It talks to the canvas directly with apply set to true, so no
// notification goes out and a batch does not delay it.
void VeloView3D::OnScalpel(const VeloParamScalpel* parameter, bool own) {
    if (parameter == nullptr || !ActsOwn(own, true)) {
        return;
    }
    const bool cropTool = m_Canvas->IsCropToolShown();
    if (cropTool) {
        m_Canvas->SetCropToolVisibility(false, true, own);
    }
    const bool planes = m_Canvas->ArePlanes3DShown();
    // Asked for while the planes are still shown. The value 3 only fills in when they are not, and
    // nothing is restored in that case.
    const int cutPlaneMode = planes ? m_Canvas->GetCutPlaneMode() : 3;
    if (planes) {
        m_Canvas->SetPlanesVisibility(true, false, true, own);
    }
    VeloParameters current;
    m_Object->GetParameters(current);
    // Read before the dialog opens, so the angles are those of the view as the user left it.
    const VeloParam3DAngles camera = GetCameraAngles(0x100001);
    VeloParameters dialogSet;
    if (const VeloParameter* medical = current.Get(11)) {
        dialogSet.Add(11, *medical, true);
        const auto* volume = dynamic_cast<VeloMedicalObject3D*>(
            MedicalObjectRegistry::Find(VeloParamMedicalObject(*medical).m_ObjectName));
        // The largest of the three dimensions covers the volume along any axis: 400 by 400 by 300
        // gives 400. The same slab is used for all three views. Without a volume it is 0.
        const int thickness =
            volume != nullptr
                ? std::max({volume->GetDimensionX(), volume->GetDimensionY(), volume->GetDimensionZ()})
                : 0;
        for (const int viewType : {0x200020, 0x200040, 0x200080}) {
            dialogSet.Add(13, VeloParamViewIntegration(viewType, thickness, 1), false);
        }
    }
    // The image adjustment travels too: the dialog's own state starts at the defaults, and the grey-level
    // window its views apply is the volume's, which every view of the volume shares.
    if (const VeloParameter* adjustment = current.Get(0)) {
        dialogSet.Add(0, *adjustment, true);
    }
    dialogSet.Add(20, *parameter, true);
    // The camera goes along only for an id above 0; otherwise the dialog starts with its own.
    if (parameter->m_Id > 0) {
        dialogSet.Add(5, camera, true);
    }
    VeloCore::AppManager::GetInstance().ShowScalpelDialog(dialogSet);
    if (cropTool) {
        m_Canvas->SetCropToolVisibility(true, true, own);
    }
    if (planes) {
        // The mode is set before the planes appear again, so they come back in the position mode
        // they had.
        m_Canvas->SetCutPlaneMode(cutPlaneMode, true, own);
        m_Canvas->SetPlanesVisibility(true, true, true, own);
    }
}

// Takes the images to review from any sender, and before Initialize too, since only a canvas is
// needed. The canvas compares the new set with its own before anything is dropped.
void VeloView3D::OnReview(const VeloParamReview* parameter, bool) {
    if (parameter == nullptr || m_Canvas == nullptr) {
        return;
    }
    if (m_Canvas->ReviewDiffers(*parameter)) {
        // Stores the work on the old images while the canvas still holds them; SetImagesForReview
        // below replaces them.
        SaveReview();
        if (m_Object != nullptr) {
            // The saved layout belongs to the old images, so it is cleared both on the canvas and
            // in the object, and the object is told of the replacement. Otherwise Initialize would
            // bring the old layout back.
            m_Canvas->SetLayoutContext(wxString());
            m_Object->SetLayoutText(std::string());
            m_Object->KnowLayoutReplaced();
        }
    }
    // Remembered for the next review layout, which OnMode3D then applies even if the mode is the
    // same as before.
    g_ReviewChanged = m_Canvas->SetImagesForReview(*parameter);
}

bool VeloView3D::IsReviewChanged() {
    // Reads the flag without using it up; the layout it stands for is still due.
    return g_ReviewChanged;
}
