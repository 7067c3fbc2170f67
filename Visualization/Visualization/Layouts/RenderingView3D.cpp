/*
 * Draws the loaded volume in a VTK window, together with the cut planes, crop box, markers and
 * graphic objects that belong to it. The image comes from the volume's charge or from the clipper;
 * Rebind gives it to the mapper chooser, Attach installs the mapper, Crop limits it and
 * UpdateTransferFunctions colours it. Signals of the managers, the preferences and the input tools
 * end in handlers of the private part, which mostly just mark the view as changed; DoUpdate and
 * DoRender do the work later. Framing and rotation both start from GetVisibleBounds, so the crop
 * box and the clipped bounds must be current before the camera is fitted.
 */
#include "Visualization/Layouts/RenderingView3D.h"

#include "VisuCore/Diagnostics/CrashGuard.h"
#include "VisuCore/Display/VisuPreferencesColor.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Events/InputEventDispatcher.h"
#include "VisuCore/Events/WindowSystem.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/CutPlanes.h"
#include "Visualization/CutPlanes/CutPlanesOrientedManager.h"
#include "Visualization/CutPlanes/CutPlanesOrthoManager.h"
#include "Visualization/CutPlanes/CutPlanesPanoManager.h"
#include "Visualization/CutPlanes/CutPlanesSegmentManager.h"
#include "Visualization/CutPlanes/CropBoxData.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"
#include "Visualization/Layouts/Box3DRepresentation.h"
#include "Visualization/Layouts/CVisuInteractorStyle3D.h"
#include "Visualization/Layouts/ManipulatorPolyline.h"
#include "Visualization/Layouts/OriginRepresentation.h"
#include "Visualization/Layouts/OrientationWidget.h"
#include "Visualization/Layouts/RenderWindowProvider.h"
#include "Visualization/Layouts/RenderingModel.h"
#include "Visualization/Layouts/View3DManipulatorPlanes.h"
#include "Visualization/Layouts/View3DObjects.h"
#include "Visualization/Layouts/ViewPimpl.h"
#include "Visualization/Layouts/VolumeMapper.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Rendering/CPlanesRepresentation3D.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/HandleRegistration.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "Visualization/VolumeRendering/VolumeRenderingSupport.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkColorTransferFunction.h>
#include <vtkGenericRenderWindowInteractor.h>
#include <vtkImageData.h>
#include <vtkPiecewiseFunction.h>
#include <vtkPlane.h>
#include <vtkPlanes.h>
#include <vtkPropPicker.h>
#include <vtkRenderWindow.h>
#include <vtkRenderer.h>
#include <vtkRendererCollection.h>
#include <vtkSmartPointer.h>
#include <vtkUnsignedCharArray.h>
#include <vtkVolume.h>
#include <vtkVolumeMapper.h>
#include <vtkVolumeProperty.h>
#include <vtkWeakPointer.h>
#include <vtkWindowToImageFilter.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <vector>

namespace {

using Visualization::GraphicObjects::VolumeClipper;

// Only the first 3D render of the program runs under the crash guard.
bool g_GuardNextRender = true;

// Stands for "no bounds": each minimum lies above its maximum, so ValidBounds refuses it. Methods
// that fill bounds start from it and leave it in place when there is nothing to measure.
constexpr double EmptyBounds[6] = {1.0, -1.0, 1.0, -1.0, 1.0, -1.0};

// Equal ends count as valid, so a volume one voxel thick, say {5, 5, 0, 9, 0, 9}, passes, while a
// single inverted axis makes the whole box invalid.
bool ValidBounds(const double bounds[6]) {
    return bounds[0] <= bounds[1] && bounds[2] <= bounds[3] && bounds[4] <= bounds[5];
}

// What the 3D rendering draws: the charger's image of the volume (reduced to the voxel budget and
// filtered for the rendering model) once its charge has ended; nothing while it runs, so that the
// view's first render of the volume waits for the image it keeps, and the 2D views for neither.
vtkImageData* LoadedVolumeImage() {
    // A null result is an ordinary state for the callers: they leave the mapper without input and
    // try again when the volume is ready.
    if (!CVisuManager::Exists())
        return nullptr;
    return CVisuManager::Instance()->GetVolume().GetRenderedImageData();
}

// The processor ray caster's gradient tables of that image, made with the charge.
std::shared_ptr<const Visualization::RayCastGradients> LoadedVolumeGradients() {
    if (!CVisuManager::Exists())
        return nullptr;
    return CVisuManager::Instance()->GetVolume().GetRenderedRayCastGradients();
}

// The bounds of the loaded volume's own image (the charge's image spans the same), for a view that
// draws nothing of it yet; false without a volume.
bool LoadedVolumeBounds(double bounds[6]) {
    if (!CVisuManager::Exists())
        return false;
    // This is the volume's own image, not the charged one, so bounds can be had while the charge
    // still runs. On false the array is left untouched, and GetVisibleBounds relies on that to
    // keep its empty bounds.
    vtkImageData* image = CVisuManager::Instance()->GetVolume().GetImageData();
    if (image == nullptr)
        return false;
    image->GetBounds(bounds);
    return true;
}

// The cut-plane family of a layout type, as the planes representation and the planes mode name it:
// 1 orthogonal, 2 panoramic, 3 oblique, 4 segment, 0 none.
int PlanesKind(int layoutType) {
    // The first match wins. The numbers returned here are compared literally in the constructor,
    // in Crop and in LayoutCropBox, so a new family needs a case in each of them.
    if (LayoutType::IsKindOf(layoutType, LayoutType::LYT_3DACS))
        return 1;
    if (LayoutType::IsKindOf(layoutType, LayoutType::LYT_PANORAMIC))
        return 2;
    if (LayoutType::IsKindOf(layoutType, LayoutType::LYT_ORIENTED))
        return 3;
    if (LayoutType::IsKindOf(layoutType, LayoutType::LYT_SEGMENT))
        return 4;
    return 0;
}

// The camera's view angle measured across the narrower side of the window.
void FitViewAngle(vtkRenderer* renderer, int width, int height) {
    // VTK takes the view angle vertically unless this flag is set. A window of 400 x 600 gets the
    // horizontal angle and one of 600 x 400 the vertical one, so the scene fits the shorter side
    // in both. It has to be set again whenever the window's shape changes, also for a capture of
    // another size.
    if (vtkCamera* camera = renderer->GetActiveCamera())
        camera->SetUseHorizontalViewAngle(height >= width ? 1 : 0);
}

} // namespace

// Holds the VTK pipeline and receives the signals that the view connects to, so handlers here
// reach the public view only to emit its signals or to ask for its bounds and camera. As an event
// dispatcher it also passes mouse and key input on to the planes manipulator and the polyline.
class RenderingView3D::Pimpl : public ViewPimpl, public Visualization::Core::InputEventDispatcher {
public:
    Pimpl(RenderingView3D& view, const VisuViewInfo& info, VisuLayout* layout);
    ~Pimpl() override;

    vtkProp* PickProp(vtkRenderer* renderer) override;
    void DoUpdate() override;
    void DoRender() override;
    int GetModifierKeys() override;
    void OnVolumeReady() override;

    void Rebind();
    void Attach();
    void ApplyRenderingPreferences();
    void UpdateTransferFunctions(int kind);
    void ResetCamera();
    void EmitCamera();
    void Crop();
    // The crop box of the layout that limits what the view shows: the panoramic one, the oblique one
    // while the view is active, the segment one of the view's side; none otherwise.
    CropBoxData* LayoutCropBox() const;
    void OnPanoramicCrop();
    void OnObliqueCrop();
    void OnSegmentChanged(int side);
    void OnSegmentCropBox(int side);
    void OnSegmentsCreated();
    void Recentre();
    void RecomputeClippedBounds();
    void AdaptParallelScale();
    void OnClipperOutput();
    void OnPlanesChanged();
    void OnPlaneMoved(int id, double x, double y, double z);
    void OnDragStarted(int id);
    void OnDragEnded(int id);
    void OnPlanesManipulatorChanged();
    void OnStyleInteractionEnded();
    void OnPolylineStarted();
    void OnPolylineFinished(const Visualization::Entities::Line& line);
    void OnPolylineCancelled();
    void OnRenderingQuality();
    void OnShading();
    void OnBackground();
    void OnRenderingModel(int kind);
    void OnLevelWidthSwitched();
    void OnLevelWidth(int owner, double relativeLevel, double relativeWidth, double level, double width);
    bool FollowManager();
    void StopCutInput();
    void PlaceMarkers();
    void OnShowOrigin(bool shown);

    static void OnInteractorEvent(vtkObject* caller, unsigned long event, void* clientData, void* callData);

    // The public view owns this object through a unique pointer, so the reference stays valid for
    // as long as this object lives.
    RenderingView3D& view;
    vtkSmartPointer<vtkRenderer> renderer = vtkSmartPointer<vtkRenderer>::New();
    vtkSmartPointer<vtkRenderWindow> renderWindow;
    vtkSmartPointer<vtkRenderWindowInteractor> interactor;
    vtkSmartPointer<vtkVolume> volume = vtkSmartPointer<vtkVolume>::New();
    // Keeps the input image and one set of settings for each mapper kind: 0 the GPU ray caster, 1
    // the processor's ray caster, 2 the texture mapper. The kind reads -1 while no mapper is
    // installed.
    Visualization::VolumeMapper chooser;
    vtkSmartPointer<vtkVolumeProperty> property = vtkSmartPointer<vtkVolumeProperty>::New();
    vtkSmartPointer<CVisuInteractorStyle3D> style;
    // One command serves all observed interactor events. Its abort flag is what keeps a plane drag
    // from reaching the interactor style.
    vtkSmartPointer<vtkCallbackCommand> observer = vtkSmartPointer<vtkCallbackCommand>::New();
    // Not just a highlight: in an oblique layout the crop box limits the volume only while this is
    // true, so a change must be followed by Crop.
    bool active = false;
    // Set by whatever changes the planes and cleared in DoUpdate, so a burst of changes costs a
    // single update of the planes.
    bool planesUpdatePending = false;
    // The side chosen in StartClipCut, kept until the outline is finished, because drawing it
    // takes many events in between.
    bool cutInside = true;
    // Null until SetClipper is called, and then the view's own VolumeClipper object. Its output
    // may be null even so, in which case the unclipped image is drawn.
    std::unique_ptr<VolumeClipper> clipper;
    // True from the start, so a clipper takes effect as soon as it is set. When false the clipper
    // and its bounds are kept but not used.
    bool clipping = true;
    std::shared_ptr<CPlanesRepresentation3D> planes;
    View3DManipulatorPlanes planesManipulator;
    std::unique_ptr<Box3DRepresentation> cropBox;
    OrientationWidget orientation;
    ManipulatorPolyline polyline;
    OriginRepresentation origin;
    std::unique_ptr<View3DObjects> objects;
    // The bounds of what the clipper leaves, cached because finding them visits every voxel of its
    // output. Refreshed through RecomputeClippedBounds when the clipper is set or its output
    // changes, and empty when there is nothing to bound.
    double clippedBounds[6] = {1.0, -1.0, 1.0, -1.0, 1.0, -1.0};
    // The result of PlanesKind for the layout, fixed in the constructor. It decides which of the
    // manager pointers below is set.
    int planesKind = 0;
    // Not owned. It points to the same object as the typed pointer of the layout's family; the
    // orthogonal family uses this one alone. It stays null without a family, and can be null for
    // the panoramic and segment families, so it is tested before use.
    CutPlanesManagerBase* manager = nullptr;
    CutPlanesPanoManager* panoramic = nullptr;
    CutPlanesOrientedManager* oblique = nullptr;
    CutPlanesSegmentManager* segments = nullptr;
    // The visibility asked for by the crop tool. The box is also shown for a while during
    // manipulations in other views, and this tells what to go back to afterwards.
    bool cropToolVisible = false;
    // Keeps the registration in the constructor and its removal in the destructor paired.
    bool registeredForVolumes = false;
    // The visualization manager whose rendering model changes the view follows.
    std::weak_ptr<CVisuManager> followedManager;
    // The loaded volume's image the view was last made ready for.
    vtkWeakPointer<vtkImageData> readyImage;
};

// Sets up just the window, interactor, style and volume prop. What needs the public view, such as
// the planes, the tools and the first camera, is added by the constructor of RenderingView3D.
RenderingView3D::Pimpl::Pimpl(RenderingView3D& owner, const VisuViewInfo& info, VisuLayout* layout)
    : ViewPimpl(info, layout), view(owner) {
    vtkRenderWindow* provided = nullptr;
    vtkRenderWindowInteractor* providedInteractor = nullptr;
    if (auto provider = Visualization::Services::RenderWindows().Acquire())
        provider->GetRenderWindow(GetWindow(), provided, providedInteractor);
    // Both are needed: a window that comes without an interactor is not used, and the view then
    // makes its own pair.
    if (provided != nullptr && providedInteractor != nullptr) {
        renderWindow = provided;
        interactor = providedInteractor;
    } else {
        // No window of the toolkit to draw in: off the screen, at the description's size.
        renderWindow = vtkSmartPointer<vtkRenderWindow>::New();
        renderWindow->SetOffScreenRendering(1);
        // A description without a size would give an empty window; the smallest one made here is 1
        // x 1 pixel.
        const int width = std::max(1, info.GetWindowWidth()), height = std::max(1, info.GetWindowHeight());
        renderWindow->SetSize(width, height);
        // The generic interactor runs no event loop of its own, but it still carries a style,
        // observers and key states, so the rest of the class need not ask whether the view is on
        // the screen.
        interactor = vtkSmartPointer<vtkGenericRenderWindowInteractor>::New();
        interactor->SetRenderWindow(renderWindow);
    }
    // On a software rasterizer every sample of a multisampled frame is cleared and resolved on the
    // processor, each frame: as much as a third of the view's render, for a volume image that gains
    // nothing from it. Lines stay smoothed on graphics hardware, where the samples cost nothing.
    if (Visualization::VolumeRenderingSupport::SoftwareRendering(renderWindow))
        renderWindow->SetMultiSamples(0);
    renderWindow->AddRenderer(renderer);
    style = vtkSmartPointer<CVisuInteractorStyle3D>::New();
    style->SetDefaultRenderer(renderer);
    interactor->SetInteractorStyle(style);
    // The normal set of buttons for the style. StartClipCut reduces it while an outline is drawn
    // and StopCutInput puts this value back, so the two places must agree.
    style->SetEnabledButtons(7);
    volume->SetProperty(property);
    renderer->AddVolume(volume);

    // The static callback gets back to this object through the client data. The destructor must
    // therefore remove the observer, as the interactor can outlive the view.
    observer->SetClientData(this);
    observer->SetCallback(&Pimpl::OnInteractorEvent);
    // VTK calls observers of higher priority first, and an interactor style observes at 0 by
    // default. With 1 the view's tools see an event before the style does and can keep it from
    // turning the camera.
    for (const unsigned long event :
         {vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, vtkCommand::LeftButtonDoubleClickEvent,
          vtkCommand::RightButtonPressEvent, vtkCommand::RightButtonReleaseEvent, vtkCommand::MouseMoveEvent,
          vtkCommand::KeyPressEvent, vtkCommand::KeyReleaseEvent})
        interactor->AddObserver(event, observer, 1.0f);
    // Only a view with a native window is registered. One without still takes its first volume,
    // through the check in DoUpdate.
    if (GetWindow() != nullptr) {
        HandleRegistration::Instance().Register(this, GetWindow());
        registeredForVolumes = true;
    }
}

// Takes everything back out of a window and an interactor that may belong to the toolkit and go on
// living. The parts leave the renderer while it still exists, and the renderer leaves the window
// last.
RenderingView3D::Pimpl::~Pimpl() {
    if (registeredForVolumes)
        HandleRegistration::Instance().Unregister(this);
    interactor->RemoveObserver(observer);
    // The style is removed only if it is still this view's own; one installed by someone else in
    // the meantime stays.
    if (interactor->GetInteractorStyle() == style)
        interactor->SetInteractorStyle(nullptr);
    polyline.SetRenderer(nullptr);
    origin.SetRenderer(nullptr);
    if (cropBox)
        cropBox->SetRenderer(nullptr);
    if (planes)
        planes->RemoveFromRenderer();
    renderer->RemoveAllViewProps();
    renderWindow->RemoveRenderer(renderer);
}

// Tries the pixel under the pointer and its eight neighbours, so thin things such as plane
// outlines are easier to hit. The first hit wins, not the nearest: with the pointer at (100, 50)
// the order is (99, 49), (99, 50), (99, 51), (100, 49) and so on. A miss costs nine picks. The
// prop returned is borrowed from the scene; the picker itself is gone after the call.
vtkProp* RenderingView3D::Pimpl::PickProp(vtkRenderer* target) {
    if (target == nullptr)
        return nullptr;
    auto picker = vtkSmartPointer<vtkPropPicker>::New();
    const int x = GetX(), y = GetY();
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (picker->Pick(x + dx, y + dy, 0.0, target) != 0 && picker->GetViewProp() != nullptr)
                return picker->GetViewProp();
    return nullptr;
}

// Reads the key states that the interactor stored with its latest event. The flags are combined,
// so Shift with Control gives both bits.
int RenderingView3D::Pimpl::GetModifierKeys() {
    int keys = 0;
    if (interactor->GetShiftKey() != 0)
        keys |= ShiftKey;
    if (interactor->GetControlKey() != 0)
        keys |= ControlKey;
    if (interactor->GetAltKey() != 0)
        keys |= AltKey;
    return keys;
}

// Turns VTK events into the dispatcher's button, pointer and key events. It runs inside the
// interactor's event call, which is why a handler can still stop that event for the style.
void RenderingView3D::Pimpl::OnInteractorEvent(vtkObject* caller, unsigned long event, void* clientData,
                                               void* /*callData*/) {
    auto* self = static_cast<Pimpl*>(clientData);
    vtkRenderWindowInteractor* source = self->interactor;
    // The interactor may have been given another window in the meantime; its positions would then
    // not belong to this view.
    if (caller != source || source->GetRenderWindow() != self->renderWindow)
        return;
    // VTK counts display positions in pixels from the lower left corner, and they are passed on
    // that way, as PickProp needs them.
    const int* position = source->GetEventPosition();
    const int x = position[0], y = position[1];
    switch (event) {
    case vtkCommand::LeftButtonPressEvent:
        // The toolkit's own double click comes as a press repeated once.
        if (source->GetRepeatCount() == 1)
            self->ButtonEvent(DoubleClick, LeftButton, x, y);
        else
            self->ButtonEvent(ButtonDown, LeftButton, x, y);
        break;
    case vtkCommand::LeftButtonDoubleClickEvent:
        self->ButtonEvent(DoubleClick, LeftButton, x, y);
        break;
    case vtkCommand::LeftButtonReleaseEvent:
        self->ButtonEvent(ButtonUp, LeftButton, x, y);
        break;
    case vtkCommand::RightButtonPressEvent:
        self->ButtonEvent(ButtonDown, RightButton, x, y);
        break;
    case vtkCommand::RightButtonReleaseEvent:
        self->ButtonEvent(ButtonUp, RightButton, x, y);
        break;
    case vtkCommand::MouseMoveEvent:
        self->PointerEvent(PointerMove, x, y);
        break;
    case vtkCommand::KeyPressEvent:
        // Through signed char a key code above 127 gives the same number whether plain char is
        // signed or not: 0xE4 always arrives as -28.
        self->KeyEvent(KeyDown, static_cast<signed char>(source->GetKeyCode()));
        break;
    case vtkCommand::KeyReleaseEvent:
        self->KeyEvent(KeyUp, static_cast<signed char>(source->GetKeyCode()));
        break;
    default:
        break;
    }
}

// Brings the view up to date with a newly loaded volume: markers, graphic objects, then the image.
// It can be reached twice for one volume, from DoUpdate and from the message, and the second call
// must not repeat the work. With no image ready it still goes on, and Rebind then stops after
// following the manager.
void RenderingView3D::Pimpl::OnVolumeReady() {
    // The view's first update may have taken the charge already, handed over before its message came.
    vtkImageData* ready = LoadedVolumeImage();
    if (ready != nullptr && ready == readyImage)
        return;
    // The pointer is weak, so it turns null when the image is deleted. A later image at the same
    // address is therefore not taken for the one already handled.
    readyImage = ready;
    PlaceMarkers();
    // A volume loaded after the view came with its own object set.
    objects->SetDocument(Visualization::GraphicObjects::GraphicObjectsSource::Instance().GetGraphicObjects());
    Rebind();
}

// The markers follow the loaded volume's placement: the cube turns by the volume's orientation, and the
// patient's axes stand at the world origin, in voxels, along the world axes as the volume sees them.
void RenderingView3D::Pimpl::PlaceMarkers() {
    // Called once from the constructor and again for each new volume. Whatever part of the
    // placement the volume does not know leaves the marker as it was.
    if (!CVisuManager::Exists())
        return;
    const CVisuVolume& loaded = CVisuManager::Instance()->GetVolume();
    if (loaded.IsOrientationValid()) {
        double orientation[9];
        loaded.GetOrientation(orientation);
        // The local array hides the member of the same name, hence the explicit this.
        this->orientation.SetOrientation(orientation);
    }
    double centre[3];
    double axes[3][3];
    // Origin and axes are used only together, since axes drawn at an unknown place would mislead.
    if (loaded.GetWorldOriginInVoxels(centre) && loaded.GetWorldAxesInVolume(axes)) {
        int dimensions[3];
        loaded.GetDimensions(dimensions);
        origin.SetOrigin(centre[0], centre[1], centre[2]);
        // Passed as one flat list, axis after axis: the three components of the first axis come
        // first.
        origin.SetAxes({{axes[0][0], axes[0][1], axes[0][2], axes[1][0], axes[1][1], axes[1][2], axes[2][0],
                         axes[2][1], axes[2][2]}});
        // Half the mean of the first two dimensions: 512 x 512 voxels give (512 + 512) / 4 = 256.
        origin.SetLength((dimensions[0] + dimensions[1]) / 4.0);
    }
}

void RenderingView3D::Pimpl::OnShowOrigin(bool shown) {
    origin.SetVisibility(shown);
}

// Chooses the image to draw, the clipper's output if clipping is on and there is one, else the
// charge's image, and brings everything that depends on it in line. It does nothing more than
// follow the manager while no charged image exists, even if a clipper is set.
void RenderingView3D::Pimpl::Rebind() {
    // A volume loaded after the view came with a manager of its own.
    FollowManager();
    vtkImageData* image = LoadedVolumeImage();
    if (image == nullptr)
        return;
    if (clipping && clipper)
        if (vtkImageData* clipped = clipper->GetOutput())
            image = clipped;
    // A new mapper input is set only when the image is another object. The steps after this block
    // run in either case, because the contents or the crop may have changed with the same image.
    if (image != chooser.GetInput()) {
        chooser.SetInput(image);
        // The gradient tables belong to the charge's image. For a clipped image they are cleared,
        // or the ray caster would shade it with the gradients of voxels that are no longer there.
        chooser.SetPrecomputedGradients(image == LoadedVolumeImage() ? LoadedVolumeGradients() : nullptr);
        // Read before Attach, which is what changes the kind. Without the earlier value the first
        // installation could not be told from a later one.
        const int before = chooser.GetVolumeMapperKind();
        Attach();
        // The first volume the view draws: the application hears which mapper draws it.
        if (before == -1 && chooser.GetVolumeMapperKind() != -1)
            view.MapperSelected.Emit(&view, View3D::SelectedMapperOfKind(chooser.GetVolumeMapperKind()));
    }
    // The input changed: crop again, take the transfer functions and turn about its middle.
    Crop();
    UpdateTransferFunctions(0);
    double bounds[6];
    view.GetVisibleBounds(bounds);
    // With empty bounds the style keeps its former centre instead of getting the meaningless
    // middle of an inverted box.
    if (ValidBounds(bounds))
        style->SetRotationCenter((bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2, (bounds[4] + bounds[5]) / 2);
    RenderModified();
}

// Takes all rendering preferences at once: property, preferred mapper and the settings of all
// three kinds. Kind and settings are stored in the chooser first and take effect with Attach; Crop
// follows because a newly made mapper has no clipping planes yet.
void RenderingView3D::Pimpl::ApplyRenderingPreferences() {
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    const std::uint32_t quality = preferences.GetRenderingQuality();
    property->SetInterpolationType(quality != 0 ? VTK_LINEAR_INTERPOLATION : VTK_NEAREST_INTERPOLATION);
    property->SetShade(0, preferences.GetShading() ? 1 : 0);
    UpdateTransferFunctions(0);
    chooser.SetKind(View3D::KindOfPreferredMapper(preferences.GetPreferredVolumeMapper()));

    // Each kind starts from the default settings, so what a quality level does not mention falls
    // back to the default and not to the value of the previous level.
    Visualization::VolumeMapperSettings gpu = Visualization::VolumeMapper::GetDefaultSettings();
    gpu.AutoAdjustSampleDistances = true;
    gpu.MinimumImageSampleDistance = 1.0;
    Visualization::VolumeMapperSettings texture = Visualization::VolumeMapper::GetDefaultSettings();
    texture.LimitTextureSize = true;
    Visualization::VolumeMapperSettings fixedPoint = Visualization::VolumeMapper::GetDefaultSettings();
    fixedPoint.AutoAdjustSampleDistances = true;
    switch (quality) {
    // Levels 0 and 1 share all settings but one: the GPU image distance is 2.0 at level 0, one ray
    // for a block of 2 x 2 pixels and so a quarter of the rays, and 1.0 at level 1. The texture
    // limit 16777216 is 256 x 256 x 256 voxels.
    case 0:
    case 1:
        gpu.ImageSampleDistance = quality == 0 ? 2.0 : 1.0;
        gpu.SampleDistance = 1.0;
        gpu.MaximumImageSampleDistance = 2.5;
        texture.MaximumTextureVoxels = 16777216;
        fixedPoint.ImageSampleDistance = 2.0;
        fixedPoint.MinimumImageSampleDistance = 2.0;
        fixedPoint.MaximumImageSampleDistance = 5.0;
        break;
    // Half the step along the ray of the lower levels, which is about twice the samples, and twice
    // the texture voxels: 33554432 is 2 x 16777216.
    case 2:
        gpu.ImageSampleDistance = 1.0;
        gpu.SampleDistance = 0.5;
        gpu.MaximumImageSampleDistance = 1.5;
        texture.MaximumTextureVoxels = 33554432;
        fixedPoint.ImageSampleDistance = 1.0;
        fixedPoint.MinimumImageSampleDistance = 1.0;
        fixedPoint.MaximumImageSampleDistance = 2.0;
        break;
    // Any other level keeps the default distances and limits, apart from the flags and the GPU
    // minimum set above the switch.
    default:
        break;
    }
    // The first argument is the mapper kind, the same number that GetVolumeMapperKind returns, not
    // a running index.
    chooser.SetSettings(0, gpu);
    chooser.SetSettings(2, texture);
    chooser.SetSettings(1, fixedPoint);
    Attach();
    Crop();
    // Without a volume to draw yet no mapper is installed: the choice is told when the volume comes.
    if (chooser.GetVolumeMapperKind() != -1)
        view.MapperSelected.Emit(&view, View3D::SelectedMapperOfKind(chooser.GetVolumeMapperKind()));
}

void RenderingView3D::Pimpl::Attach() {
    // Installs the mapper for the chooser's present input and kind on the volume prop. Callers set
    // both beforehand, and call Crop afterwards, as clipping planes belong to the mapper and not
    // to the volume.
    chooser.AttachMapper(volume, renderer);
    // Only the processor's ray caster uses the gradient tables that charges make for it.
    const int kind = chooser.GetVolumeMapperKind();
    // With no mapper installed the setting is left as it is. It is not kept per view: the view
    // that attached a mapper last decides for the charges to come.
    if (kind != -1)
        Visualization::SetRayCastGradientsMade(kind == 1);
}

// Rebuilds the parts of the volume property named by kind: 0 everything, 1 colours and opacity, 2
// gradient opacity, 3 opacity alone, 4 lighting. Functions are made new and then swapped in, so no
// points of the former model remain. Without a rendering model, colours and opacity become grey
// ramps over the image's scalar range, while gradient opacity and lighting keep what they had.
void RenderingView3D::Pimpl::UpdateTransferFunctions(int kind) {
    vtkImageData* input = chooser.GetInput();
    // The range the grey ramps span when there is no image; with one, its true scalar range
    // replaces it.
    double range[2] = {0.0, 1.0};
    if (input != nullptr)
        input->GetScalarRange(range);
    const auto installed = Visualization::Services::RenderingModels().Acquire();
    // The plain pointer is valid only as long as the acquired handle beside it, so it must not
    // leave this method.
    const RenderingModel* model = installed && installed->IsAvailable() ? installed.Get() : nullptr;
    const bool all = kind == 0;
    if (all || kind == 1) {
        auto colours = vtkSmartPointer<vtkColorTransferFunction>::New();
        for (const auto& point : model ? model->GetColorPoints() : RenderingModel::GreyColorRamp(range[0], range[1]))
            colours->AddRGBPoint(point[0], point[1], point[2], point[3]);
        property->SetColor(0, colours);
    }
    if (all || kind == 1 || kind == 3) {
        auto opacity = vtkSmartPointer<vtkPiecewiseFunction>::New();
        for (const auto& point :
             model ? model->GetOpacityPoints() : RenderingModel::GreyOpacityRamp(range[0], range[1]))
            opacity->AddPoint(point[0], point[1]);
        property->SetScalarOpacity(0, opacity);
        double spacing[3] = {1.0, 1.0, 1.0};
        if (input != nullptr)
            input->GetSpacing(spacing);
        // The opacity points hold for a path as long as the first voxel spacing. A point of
        // opacity 0.2 thus lets 0.8 through in one such step and 0.8 x 0.8 = 0.64 in two, whatever
        // the sampling distance of the mapper is.
        property->SetScalarOpacityUnitDistance(0, spacing[0]);
    }
    if ((all || kind == 2) && model) {
        auto gradient = vtkSmartPointer<vtkPiecewiseFunction>::New();
        for (const auto& point : model->GetGradientOpacityPoints())
            gradient->AddPoint(point[0], point[1]);
        property->SetGradientOpacity(0, gradient);
    }
    if ((all || kind == 4) && model) {
        // A parameter that the model does not define returns false, and the property then keeps
        // its present value for it.
        double value = 0.0;
        if (model->GetLightParameter(0, value))
            property->SetAmbient(0, value);
        if (model->GetLightParameter(1, value))
            property->SetDiffuse(0, value);
        if (model->GetLightParameter(2, value))
            property->SetSpecular(0, value);
        if (model->GetLightParameter(4, value))
            property->SetSpecularPower(0, value);
    }
    RenderModified();
}

void RenderingView3D::Pimpl::EmitCamera() {
    view.CameraChanged.Emit(&view, view.GetCamera());
}

// Frames what is visible of the volume, or all props when that is unknown, keeping the viewing
// direction. The result goes out as a camera change, so views following this one move too.
void RenderingView3D::Pimpl::ResetCamera() {
    double bounds[6];
    view.GetVisibleBounds(bounds);
    if (ValidBounds(bounds))
        renderer->ResetCamera(bounds);
    else
        renderer->ResetCamera();
    vtkCamera* camera = renderer->GetActiveCamera();
    // Comes 4/3 closer than VTK's own framing, in both projections alike: a parallel scale of 200
    // becomes 150, and the dolly takes a distance of 400 to 300. If one factor is changed, the
    // other must follow, or switching the projection would change the size of the picture.
    camera->SetParallelScale(camera->GetParallelScale() * 0.75);
    camera->Dolly(1.3333333333333333);
    // The camera has moved nearer, so the old near plane could cut into the volume.
    renderer->ResetCameraClippingRange();
    EmitCamera();
    RenderModified();
}

// Puts the layout's crop box on the current mapper. It rebuilds the state from nothing, so it can
// be called at any time and as often as needed, and must be called after every change of the box,
// the input, the active state or the mapper.
void RenderingView3D::Pimpl::Crop() {
    vtkVolumeMapper* mapper = chooser.GetMapper();
    // Nothing to crop yet, but the caller expects a frame: the box may also have changed what else
    // is drawn.
    if (mapper == nullptr) {
        RenderModified();
        return;
    }
    // Must come first: planes are added below, and those of the previous box would otherwise go on
    // cutting.
    mapper->RemoveAllClippingPlanes();
    if (const CropBoxData* box = LayoutCropBox()) {
        vtkPlanes* planes = box->GetPlanes();
        for (int face = 0; face < planes->GetNumberOfPlanes(); ++face) {
            // A plane object for each face, because the mapper keeps a reference to every plane
            // added; one shared object would end up as the last face six times.
            auto plane = vtkSmartPointer<vtkPlane>::New();
            planes->GetPlane(face, plane);
            mapper->AddClippingPlane(plane);
        }
    }
    // Cropping to an axis-aligned region is a step on top of the clipping planes, used only in
    // oblique layouts and not with the GPU kind.
    if (planesKind == 3 && oblique != nullptr && chooser.GetVolumeMapperKind() != 0) {
        // The mapper crops to the box's bounds exactly when the box cuts the volume or the view is active.
        const std::array<double, 6> box = oblique->GetCropBox().GetBounds();
        double bounds[6] = {1.0, -1.0, 1.0, -1.0, 1.0, -1.0};
        if (vtkImageData* input = chooser.GetInput())
            input->GetBounds(bounds);
        bool cuts = false;
        double region[6];
        for (int axis = 0; axis < 3; ++axis) {
            // With the volume at 0 to 100 on an axis and the box at 20 to 130, the box cuts
            // because 20 > 0, and the region becomes 20 to 100. A box that encloses the volume on
            // all axes does not cut, and then only the active view turns cropping on.
            cuts = cuts || box[2 * axis] > bounds[2 * axis] || box[2 * axis + 1] < bounds[2 * axis + 1];
            region[2 * axis] = std::max(box[2 * axis], bounds[2 * axis]);
            region[2 * axis + 1] = std::min(box[2 * axis + 1], bounds[2 * axis + 1]);
        }
        const bool cropping = ValidBounds(bounds) && (cuts || active);
        mapper->SetCropping(cropping ? 1 : 0);
        if (cropping && ValidBounds(region)) {
            mapper->SetCroppingRegionPlanes(region);
            mapper->SetCroppingRegionFlagsToSubVolume();
        }
    }
    RenderModified();
}

// Returns a box owned by its manager, or null for no limit. Crop and GetVisibleBounds both ask
// here, which keeps the drawn part and the part the camera frames the same.
CropBoxData* RenderingView3D::Pimpl::LayoutCropBox() const {
    CropBoxData* box = nullptr;
    switch (planesKind) {
    case 2:
        box = panoramic != nullptr ? &panoramic->GetCropBox() : nullptr;
        break;
    case 3:
        box = oblique != nullptr && active ? &oblique->GetCropBox() : nullptr;
        break;
    case 4: {
        const int side = view.IsSecondView() ? 1 : 0;
        try {
            // GetCropBox throws when the side has no segment. That is a normal state before the
            // first segment is drawn, so it ends as no box.
            box = segments != nullptr ? &segments->GetCropBox(side) : nullptr;
        } catch (const std::exception&) {
            // No segments yet: nothing to crop to.
        }
        break;
    }
    default:
        break;
    }
    if (box == nullptr)
        return nullptr;
    // A box not placed yet (all its faces at one point) limits nothing.
    const std::array<double, 3> sizes = box->GetSizes();
    // All three sizes must be above zero; a box that is flat in one direction counts as not placed
    // as well.
    return sizes[0] > 0.0 && sizes[1] > 0.0 && sizes[2] > 0.0 ? box : nullptr;
}

// The camera is framed anew because this box takes part in the visible bounds.
void RenderingView3D::Pimpl::OnPanoramicCrop() {
    Crop();
    ResetCamera();
}

// Unlike the panoramic case, the camera stays where it is, so the picture does not jump while the
// box is being dragged; only the clipping range is fitted to the moved box.
void RenderingView3D::Pimpl::OnObliqueCrop() {
    if (cropBox && oblique != nullptr)
        cropBox->SetPoints(oblique->GetCropBox().GetPoints());
    renderer->ResetCameraClippingRange();
    Crop();
}

// The signal comes for both sides, and each 3D view answers only for its own: 1 in the second
// view, 0 in the other.
void RenderingView3D::Pimpl::OnSegmentChanged(int side) {
    if (side != (view.IsSecondView() ? 1 : 0))
        return;
    Crop();
    ResetCamera();
}

// The crop box of a segment changes without a segment move too (a new segment, its cross width, the
// range): the volume follows it, or the view kept showing what the old box let through.
void RenderingView3D::Pimpl::OnSegmentCropBox(int side) {
    if (side == (view.IsSecondView() ? 1 : 0))
        Crop();
}

// New segments: the view frames its segment, as a view made for it does.
void RenderingView3D::Pimpl::OnSegmentsCreated() {
    Crop();
    ResetCamera();
}

// Moves the camera sideways to the middle of the visible part, keeping its direction and distance.
// With the position at (0, 0, 500), the focal point at (0, 0, 0) and a centre of (10, 20, 30), the
// position becomes (10, 20, 530). With nothing visible the camera is left alone.
void RenderingView3D::Pimpl::Recentre() {
    double bounds[6];
    view.GetVisibleBounds(bounds);
    vtkCamera* camera = renderer->GetActiveCamera();
    if (!ValidBounds(bounds) || camera == nullptr)
        return;
    double position[3], focal[3];
    camera->GetPosition(position);
    camera->GetFocalPoint(focal);
    const double centre[3] = {(bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2, (bounds[4] + bounds[5]) / 2};
    camera->SetFocalPoint(centre);
    camera->SetPosition(centre[0] + position[0] - focal[0], centre[1] + position[1] - focal[1],
                        centre[2] + position[2] - focal[2]);
    renderer->ResetCameraClippingRange();
    EmitCamera();
    RenderModified();
}

// Gives the parallel projection the size that the perspective one shows. It reverses VTK's
// framing, which places the camera at radius / sin(angle / 2): at a distance of 400 and an angle
// of 30 degrees the scale is 400 x sin(15) = 103.5. It reads the window's size, so a new size has
// to be set before.
void RenderingView3D::Pimpl::AdaptParallelScale() {
    vtkCamera* camera = renderer->GetActiveCamera();
    const int* size = renderWindow->GetSize();
    const double angle = camera->GetViewAngle() * 3.14159265358979323846 / 180.0;
    double scale = camera->GetDistance() * std::sin(angle / 2.0);
    if (size[1] > 0) {
        const double aspect = static_cast<double>(size[0]) / size[1];
        // The parallel scale is half the visible height. In a window narrower than high the width
        // is what limits, so the height must grow: at 400 x 800 the aspect is 0.5 and 103.5
        // becomes 207.
        if (aspect < 1.0)
            scale /= aspect;
    }
    camera->SetParallelScale(scale);
}

// Starting from empty bounds covers the case without a clipper, where nothing is computed.
void RenderingView3D::Pimpl::RecomputeClippedBounds() {
    std::copy(EmptyBounds, EmptyBounds + 6, clippedBounds);
    if (clipper)
        RenderingView3D::ComputeClippedBounds(clipper->GetOutput(), clippedBounds);
}

void RenderingView3D::Pimpl::OnClipperOutput() {
    // Done even while clipping is off, so that switching it on later finds current bounds, and
    // before Rebind, which reads them for the rotation centre.
    RecomputeClippedBounds();
    if (clipping)
        Rebind();
}

// Only notes the change. Managers can signal many times during one drag, and the planes are
// rebuilt once, in DoUpdate.
void RenderingView3D::Pimpl::OnPlanesChanged() {
    planesUpdatePending = true;
    Modified();
}

// A drag in 3D moves the plane in the manager, not the drawn one. The picture follows along the
// same way as for changes made elsewhere, through the manager's Changed signal and
// OnPlanesChanged.
void RenderingView3D::Pimpl::OnPlaneMoved(int id, double x, double y, double z) {
    if (manager != nullptr)
        manager->MovePlaneThrough(id, Vector3d(x, y, z));
}

void RenderingView3D::Pimpl::OnDragStarted(int id) {
    view.PlaneManipulationStarted.Emit(&view, id);
}

void RenderingView3D::Pimpl::OnDragEnded(int id) {
    view.PlaneManipulationEnded.Emit(&view, id);
}

void RenderingView3D::Pimpl::OnPlanesManipulatorChanged() {
    // A dragged plane does not also turn the camera.
    observer->SetAbortFlag(1);
}

void RenderingView3D::Pimpl::OnStyleInteractionEnded() {
    EmitCamera();
}

// The common end of an outline, whether finished, cancelled or stopped from outside. It is
// harmless when no outline is being drawn.
void RenderingView3D::Pimpl::StopCutInput() {
    style->SetEnabledButtons(7);
    polyline.SetEnabled(false);
    polyline.Clear();
}

// Makes sure that there is a surface for the cut before the outline is complete. An active clip
// surface is reused, so several cuts gather on it; only without one is a new surface made the
// current object.
void RenderingView3D::Pimpl::OnPolylineStarted() {
    Visualization::GraphicObjects::VisuGraphicObjects document =
        Visualization::GraphicObjects::GraphicObjectsSource::Instance().GetGraphicObjects();
    if (!document.HasActiveClipSurface()) {
        // The reference owns a handle of its own on the new surface.
        document.SetCurrentObject(
            Visualization::GraphicObjects::GraphicObjectRef(new Visualization::GraphicObjects::ClipSurface(1)));
    }
    const Visualization::GraphicObjects::ObjectInfo info = document.GetActiveClipSurface().GetObjectInfo();
    // The three polyline handlers tell the observer how far the cut is by the first argument: 0
    // started, 1 finished, 2 cancelled.
    VisuObserver::Instance().NotifyObjectInfo(0, info.GetContainer());
}

// Turns the drawn outline into a cut of the active clip surface, extruded along the camera's
// present direction. The surface can have been removed while the user was drawing; the outline is
// then dropped.
void RenderingView3D::Pimpl::OnPolylineFinished(const Visualization::Entities::Line& finished) {
    StopCutInput();
    Visualization::GraphicObjects::VisuGraphicObjects document =
        Visualization::GraphicObjects::GraphicObjectsSource::Instance().GetGraphicObjects();
    if (!document.HasActiveClipSurface())
        return;
    Visualization::GraphicObjects::ClipSurface surface = document.GetActiveClipSurface();
    double direction[3];
    renderer->GetActiveCamera()->GetDirectionOfProjection(direction);
    const Vector3d normal(direction[0], direction[1], direction[2]);
    // The line belongs to the sender of the signal, so the shift below is made on a clone.
    Visualization::Entities::Line line = finished.Clone();
    if (!line.IsEmpty()) {
        // Along the view, through the middle of the input: where the outline is drawn does not matter
        // to the extruded cut, but its numbers stay near the volume.
        double bounds[6] = {0, 0, 0, 0, 0, 0};
        if (vtkImageData* input = chooser.GetInput())
            input->GetBounds(bounds);
        const Vector3d centre((bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2, (bounds[4] + bounds[5]) / 2);
        // The distance along the view from the outline to the middle. With the normal (0, 0, -1),
        // the centre at z = 50 and the first point at z = 300, the shift is (50 - 300) x -1 = 250,
        // and moving 250 along the normal brings the outline to z = 50. Sideways nothing moves, so
        // the outline covers the same part of the picture in a parallel view.
        const double shift = Dot(centre - line.GetPoint(0), normal);
        line.Translate(shift * normal);
    }
    surface.AddCut(line, normal, cutInside);
    // Sent after the cut is in the surface, so that receivers already find it there.
    view.ClipCutApplied.Emit(&view);
    const Visualization::GraphicObjects::ObjectInfo info = surface.GetObjectInfo();
    VisuObserver::Instance().NotifyObjectInfo(1, info.GetContainer());
}

// Ends the input without touching the surface: cuts made earlier stay, and so does a surface made
// when this outline was started.
void RenderingView3D::Pimpl::OnPolylineCancelled() {
    StopCutInput();
    Visualization::GraphicObjects::VisuGraphicObjects document =
        Visualization::GraphicObjects::GraphicObjectsSource::Instance().GetGraphicObjects();
    if (document.HasActiveClipSurface()) {
        const Visualization::GraphicObjects::ObjectInfo info = document.GetActiveClipSurface().GetObjectInfo();
        VisuObserver::Instance().NotifyObjectInfo(2, info.GetContainer());
    }
}

void RenderingView3D::Pimpl::OnRenderingQuality() {
    ApplyRenderingPreferences();
    // The texture mapper's voxel limit has changed. Marking the mapper as modified raises the time
    // stamp by which VTK tells that earlier work is out of date.
    if (chooser.GetVolumeMapperKind() == 2 && chooser.GetMapper() != nullptr)
        chooser.GetMapper()->Modified();
    RenderModified();
}

void RenderingView3D::Pimpl::OnShading() {
    property->SetShade(0, CVisuPreferences::Instance().GetShading() ? 1 : 0);
    RenderModified();
}

void RenderingView3D::Pimpl::OnBackground() {
    const Visualization::Entities::Color colour =
        CVisuPreferences::Instance().GetColors().GetColor(VisuPreferencesColor::Background3D);
    renderer->SetBackground(colour.GetRed(), colour.GetGreen(), colour.GetBlue());
    RenderModified();
}

void RenderingView3D::Pimpl::OnRenderingModel(int kind) {
    UpdateTransferFunctions(kind);
}

// A manager replaced takes its connections with it: the current one is followed, and its model read,
// whenever it is another one than the view follows.
bool RenderingView3D::Pimpl::FollowManager() {
    // Must be called wherever the manager may have been replaced; the constructor and Rebind do
    // so. The comparison also keeps the connections single, since a manager already followed is
    // not connected again.
    if (!CVisuManager::Exists())
        return false;
    const std::shared_ptr<CVisuManager> current = CVisuManager::Instance();
    if (current == followedManager.lock())
        return false;
    // Held weakly, so that the view does not keep a replaced manager, and the volume in it, alive.
    followedManager = current;
    current->RenderingModelChanged.Connect(this, &Pimpl::OnRenderingModel);
    current->LevelWidthSwitched.Connect(this, &Pimpl::OnLevelWidthSwitched);
    // The signals tell only of later changes, so the present window and model are read once here.
    OnLevelWidthSwitched();
    UpdateTransferFunctions(0);
    return true;
}

// The planes textured with their slices show them through the grey levels of the plane views: the
// volume's window, followed as it changes (the planes' own grey ramp kept the range of no image and
// drew every sample above 1 white).
void RenderingView3D::Pimpl::OnLevelWidthSwitched() {
    const std::shared_ptr<CVisuManager> current = followedManager.lock();
    if (!current)
        return;
    const Visualization::Core::LUTLevelWidth levelWidth = current->GetCurrentLevelWidth();
    if (planes)
        planes->SetLookupTable(&levelWidth);
    // The same window can become current again after a switch away and back. A plain connection
    // would then be made twice and call the handler twice for each change.
    levelWidth.GetSignals()->LevelWidthChanged.ConnectUnique(this, &Pimpl::OnLevelWidth);
    RenderModified();
}

// Only textured planes draw the window: the volume's rendering does not change with it.
void RenderingView3D::Pimpl::OnLevelWidth(int, double, double, double, double) {
    if (planes && planes->GetDisplayMode() == 2)
        RenderModified();
}

namespace {

// The private part's deferred work, kept out of the class so that the two phases read as the rules.
class RenderPass {
public:
    // Renders the window, the first time with a volume mapper under a guard that turns toolkit
    // errors into exceptions. Frames drawn before there is a mapper do not use up the guard; it
    // waits for the first volume.
    static void Run(vtkRenderWindow* window, const Visualization::VolumeMapper& chooser) {
        // The guard is for the first render through a volume mapper.
        if (!g_GuardNextRender || chooser.GetMapper() == nullptr) {
            window->Render();
            return;
        }
        // Cleared before the attempt, so a render that fails is not guarded again until
        // GuardNextRender asks for it.
        g_GuardNextRender = false;
        try {
            Visualization::CrashGuard guard("3D rendering");
            guard.Watch(window);
            if (vtkRendererCollection* renderers = window->GetRenderers()) {
                renderers->InitTraversal();
                while (vtkRenderer* renderer = renderers->GetNextItem())
                    guard.Watch(renderer);
            }
            if (vtkVolumeMapper* mapper = chooser.GetMapper())
                guard.Watch(mapper);
            window->Render();
            // VTK reports errors through events and does not throw, so a failed render looks
            // normal until the guard is asked.
            guard.ThrowOnToolkitError();
        } catch (const std::exception&) {
            // Only for the mapper that the application knows as 0 is the observer told that it
            // does not fit this system. For the other mappers the exception ends here without a
            // notice.
            if (View3D::SelectedMapperOfKind(chooser.GetVolumeMapperKind()) == 0)
                VisuObserver::Instance().NotifyIncompatibleVolumeMapper(0);
        }
    }
};

} // namespace

// Builds the view in an order that matters: managers and planes first, then the tools, then the
// preferences with the image and its mapper, and the camera last, as it is fitted to bounds that
// the earlier steps supply.
RenderingView3D::RenderingView3D(const VisuViewInfo& info, VisuLayout* layout)
    : View3D(info, layout), m_Pimpl(std::make_unique<Pimpl>(*this, info, layout)) {
    Pimpl& p = *m_Pimpl;
    p.SetOwner(this);
    const int layoutType = info.GetLayoutType();
    p.planesKind = PlanesKind(layoutType);
    if (p.planesKind != 0) {
        CutPlanes& cutPlanes = CutPlanes::Instance();
        switch (p.planesKind) {
        case 1:
            p.manager = &cutPlanes.GetOrthoManager();
            break;
        case 2:
            // The general and the typed pointer are set together, so code that moves planes and
            // code that reads the crop box work on the same manager. This getter can return null,
            // unlike the ones that return a reference.
            p.manager = p.panoramic = cutPlanes.GetPanoManager();
            if (p.panoramic != nullptr)
                p.panoramic->CropBoxChanged.Connect(m_Pimpl.get(), &Pimpl::OnPanoramicCrop);
            break;
        case 3:
            p.manager = p.oblique = &cutPlanes.GetOrientedManager();
            p.oblique->CropBoxChanged.Connect(m_Pimpl.get(), &Pimpl::OnObliqueCrop);
            break;
        // Only kind 4 gets here, since 0 is excluded above and the other kinds have their cases.
        default:
            p.manager = p.segments = cutPlanes.GetSegmentManager();
            if (p.segments != nullptr) {
                p.segments->GetSegmentChanged()->Connect(m_Pimpl.get(), &Pimpl::OnSegmentChanged);
                p.segments->CropBoxChanged.Connect(m_Pimpl.get(), &Pimpl::OnSegmentCropBox);
                p.segments->SegmentsCreated.Connect(m_Pimpl.get(), &Pimpl::OnSegmentsCreated);
            }
            break;
        }
        if (p.manager != nullptr)
            p.manager->Changed.Connect(m_Pimpl.get(), &Pimpl::OnPlanesChanged);
        p.planesManipulator.PlaneMoved.Connect(m_Pimpl.get(), &Pimpl::OnPlaneMoved);
    }
    // There may be no representation for a kind. The pointer is therefore tested at each use, and
    // without it the manipulator gets no pickable props.
    p.planes = CreatePlanesRepresentation3D(static_cast<unsigned>(p.planesKind), info.GetPipelineType());
    if (p.planes) {
        p.planes->SetRenderer(p.renderer);
        p.planes->Update();
        p.planes->ColorsChanged.Connect(m_Pimpl.get(), &Pimpl::RenderModified);
        // Maps each drawn prop to its plane id. This is how the manipulator turns a picked prop
        // into the id that its drag signals carry.
        std::map<vtkProp*, int> ids;
        p.planes->RegisterPickIds(ids);
        p.planesManipulator.SetPickableProps(ids);
    }
    p.planesManipulator.SetRenderer(p.renderer);
    p.planesManipulator.PlaneDragStarted.Connect(m_Pimpl.get(), &Pimpl::OnDragStarted);
    p.planesManipulator.PlaneDragEnded.Connect(m_Pimpl.get(), &Pimpl::OnDragEnded);
    p.planesManipulator.Changed.Connect(m_Pimpl.get(), &Pimpl::OnPlanesManipulatorChanged);
    p.AddHandler(&p.planesManipulator, 0);

    if (p.planesKind == 3) {
        p.cropBox = std::make_unique<Box3DRepresentation>();
        p.cropBox->SetRenderer(p.renderer);
        p.cropBox->SetPoints(p.oblique->GetCropBox().GetPoints());
        // Hidden until the crop tool is shown or a slicer manipulation starts in another view.
        p.cropBox->SetVisibility(false);
        p.AddDependency(p.cropBox.get());
    }

    // The widget renders the window when an enabled one changes: the view's first frame waits for its
    // first deferred update all the same.
    const bool rendering = p.interactor->GetEnableRender();
    p.interactor->EnableRenderOff();
    p.orientation.SetInteractor(p.interactor);
    p.orientation.SetEnabled(true);
    // The usual letters for the patient's sides: right, left, anterior, posterior, feet, head.
    p.orientation.SetFaceLabels("R", "L", "A", "P", "F", "H");
    // The cube keeps its corner and its size: the toolkit's widget is interactive at first, which would
    // let the mouse move it and leave the fixed size aside.
    p.orientation.SetInteractive(false);
    p.orientation.SetFixedSize(true);
    p.interactor->SetEnableRender(rendering);

    p.polyline.SetRenderer(p.renderer);
    // It must not take clicks until StartClipCut enables it.
    p.polyline.SetEnabled(false);
    p.AddHandler(&p.polyline, 0);
    p.AddDependency(&p.polyline);
    p.polyline.PolylineStarted.Connect(m_Pimpl.get(), &Pimpl::OnPolylineStarted);
    p.polyline.PolylineFinished.Connect(m_Pimpl.get(), &Pimpl::OnPolylineFinished);
    p.polyline.PolylineCancelled.Connect(m_Pimpl.get(), &Pimpl::OnPolylineCancelled);

    p.origin.SetRenderer(p.renderer);
    p.PlaceMarkers();
    p.origin.SetVisibility(CVisuPreferences::Instance().GetShowEquipmentOrigin());
    CVisuPreferences::Instance().ShowEquipmentOriginChanged.Connect(m_Pimpl.get(), &Pimpl::OnShowOrigin);
    p.AddDependency(&p.origin);

    p.objects = std::make_unique<View3DObjects>(p.renderer, info.GetPipelineType(), layoutType);
    p.objects->SetDocument(Visualization::GraphicObjects::GraphicObjectsSource::Instance().GetGraphicObjects());
    p.AddDependency(p.objects.get());

    p.FollowManager();
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    p.OnBackground();
    preferences.GetColors()
        .GetClassSignals()
        ->ColorChanged(VisuPreferencesColor::Background3D)
        .Connect(m_Pimpl.get(), &Pimpl::OnBackground);
    preferences.RenderingQualityChanged.Connect(m_Pimpl.get(), &Pimpl::OnRenderingQuality);
    preferences.ShadingChanged.Connect(m_Pimpl.get(), &Pimpl::OnShading);

    if (vtkImageData* image = LoadedVolumeImage()) {
        // Recorded here so that the charge's message, if it is still to come for this same image,
        // finds nothing left to do. Rebind is not needed, as no clipper can be set yet.
        p.readyImage = image;
        p.chooser.SetInput(image);
        p.chooser.SetPrecomputedGradients(LoadedVolumeGradients());
    }
    // After the input, because it installs the mapper for that image and reads the image's range
    // for the transfer functions.
    p.ApplyRenderingPreferences();
    p.ResetCamera();
    p.style->InteractionEnded.Connect(m_Pimpl.get(), &Pimpl::OnStyleInteractionEnded);
    // In an oblique layout the active state decides whether the box limits the volume, so each
    // change of it crops again.
    ActiveChanged.Connect(m_Pimpl.get(), &Pimpl::Crop);
    // The first update and render come with the first deferred-update message.
    p.Modified();
}

// Undoes what refers to members of the private part before those are destroyed. Its base classes
// outlive its members and would otherwise be left with pointers to handlers that no longer exist.
RenderingView3D::~RenderingView3D() {
    // The objects' props leave the renderer with their representations, first.
    m_Pimpl->RemoveDependency(m_Pimpl->objects.get());
    m_Pimpl->objects.reset();
    m_Pimpl->RemoveHandler(&m_Pimpl->planesManipulator);
    m_Pimpl->RemoveHandler(&m_Pimpl->polyline);
}

// The first half of the deferred work, done before rendering. It takes up a volume that became
// ready unnoticed and rebuilds the planes if any change was noted.
void RenderingView3D::Pimpl::DoUpdate() {
    // A charge handed over since the view was made is drawn in its first render, not in one more after
    // the charge's message reaches it.
    if (readyImage == nullptr && LoadedVolumeImage() != nullptr)
        OnVolumeReady();
    if (!planesUpdatePending)
        return;
    // Cleared before the update, so a change signalled while the planes are rebuilt is kept for
    // the next round.
    planesUpdatePending = false;
    if (planes)
        planes->Update();
}

void RenderingView3D::Pimpl::DoRender() {
    RenderPass::Run(renderWindow, chooser);
}

// Follows the native window's client area. Without a readable rectangle, as for a view with no
// window, the size from the description stays.
void RenderingView3D::UpdateSize() {
    int left = 0, top = 0, width = 0, height = 0;
    if (!VisuUtils::GetWindowClientRect(m_Pimpl->GetWindow(), left, top, width, height))
        return;
    // The description carries the size, as a plane view's does: a layout's images capture the view at it.
    VisuViewInfo info = GetViewInfo();
    info.SetWindowWidth(width);
    info.SetWindowHeight(height);
    m_Pimpl->renderWindow->SetPosition(left, top);
    m_Pimpl->renderWindow->SetSize(width, height);
    FitViewAngle(m_Pimpl->renderer, width, height);
    // Must follow SetSize, since the scale depends on the window's aspect. It also discards a
    // parallel zoom set before the resize.
    m_Pimpl->AdaptParallelScale();
    m_Pimpl->RenderModified();
}

void RenderingView3D::SetActive(bool active) {
    if (active == m_Pimpl->active)
        return;
    // Stored before the signal goes out: Crop is connected to it and reads this flag.
    m_Pimpl->active = active;
    ActiveChanged.Emit(this, active);
    m_Pimpl->RenderModified();
}

// Draws the scene at any size by lending the renderers to an off-screen window, and then gives
// them back. The same renderers are used, so camera, props and crop are those on the screen. A
// size that is not positive gives null. The window on the screen has no renderers in between, so
// nothing may render it during the call.
vtkSmartPointer<vtkImageData> RenderingView3D::CaptureImage(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    Pimpl& p = *m_Pimpl;
    auto offscreen = vtkSmartPointer<vtkRenderWindow>::New();
    offscreen->SetOffScreenRendering(1);
    offscreen->SetSize(width, height);
    // Taken from the view's window so that the picture is composed as on the screen; renderers on
    // higher layers need the same number of layers.
    offscreen->SetAlphaBitPlanes(p.renderWindow->GetAlphaBitPlanes());
    offscreen->SetMultiSamples(p.renderWindow->GetMultiSamples());
    offscreen->SetNumberOfLayers(p.renderWindow->GetNumberOfLayers());

    // Collected first, because removing renderers changes the collection being walked. The smart
    // pointers also keep a renderer alive while it is in neither window.
    std::vector<vtkSmartPointer<vtkRenderer>> renderers;
    vtkRendererCollection* collection = p.renderWindow->GetRenderers();
    collection->InitTraversal();
    while (vtkRenderer* renderer = collection->GetNextItem())
        renderers.emplace_back(renderer);
    // The GPU mapper belongs to one window: it is made again in the other one, and back.
    const bool gpu = p.chooser.GetVolumeMapperKind() == 0;
    for (const auto& renderer : renderers) {
        p.renderWindow->RemoveRenderer(renderer);
        offscreen->AddRenderer(renderer);
        FitViewAngle(renderer, width, height);
    }
    if (gpu) {
        // After the renderers have moved, so that the mapper is made for the window in which its
        // renderer now is. The new mapper has no clipping planes, hence the crop.
        p.chooser.AttachMapper(p.volume, p.renderer);
        p.Crop();
    }
    offscreen->Render();
    auto grab = vtkSmartPointer<vtkWindowToImageFilter>::New();
    grab->SetInput(offscreen);
    grab->SetInputBufferTypeToRGB();
    // Read from the back buffer, where the frame just rendered is, rather than from what a window
    // shows.
    grab->ReadFrontBufferOff();
    grab->Update();
    vtkSmartPointer<vtkImageData> result;
    if (grab->GetOutput()->GetNumberOfPoints() > 0) {
        result = vtkSmartPointer<vtkImageData>::New();
        // A copy of its own, independent of the filter and the window, which are both gone when
        // the caller gets the image.
        result->DeepCopy(grab->GetOutput());
    }
    // The filter refers to the window and is let go before the window's resources are released.
    grab = nullptr;
    // What the renderers made in the capture's context goes with it, while it is current.
    offscreen->MakeCurrent();
    for (const auto& renderer : renderers) {
        renderer->ReleaseGraphicsResources(offscreen);
        offscreen->RemoveRenderer(renderer);
        p.renderWindow->AddRenderer(renderer);
    }
    if (gpu) {
        p.chooser.AttachMapper(p.volume, p.renderer);
        p.Crop();
    }
    // The view angle was set for the shape of the capture and is put back to that of the window.
    const int* size = p.renderWindow->GetSize();
    for (const auto& renderer : renderers)
        FitViewAngle(renderer, size[0], size[1]);
    return result;
}

void RenderingView3D::SetCropToolVisible(bool visible) {
    // Remembered even without a box, and the signal is sent in any case, so tools can follow the
    // state in every layout.
    m_Pimpl->cropToolVisible = visible;
    if (m_Pimpl->cropBox) {
        m_Pimpl->cropBox->SetVisibility(visible);
        // Shown or hidden at once, not at the view's next frame for another reason.
        m_Pimpl->RenderModified();
    }
    CropToolVisibilityChanged.Emit(this, visible);
}

View3D::Camera RenderingView3D::GetCamera() const {
    // The record holds no view angle. Without a camera it is returned with its default values.
    Camera record;
    vtkCamera* camera = m_Pimpl->renderer->GetActiveCamera();
    if (camera == nullptr)
        return record;
    camera->GetPosition(record.position.data());
    camera->GetFocalPoint(record.focalPoint.data());
    camera->GetViewUp(record.viewUp.data());
    record.parallelScale = camera->GetParallelScale();
    record.parallelProjection = camera->GetParallelProjection() != 0;
    return record;
}

void RenderingView3D::SetCamera(const Camera& record) {
    vtkCamera* camera = m_Pimpl->renderer->GetActiveCamera();
    if (camera == nullptr)
        return;
    camera->SetPosition(record.position.data());
    camera->SetFocalPoint(record.focalPoint.data());
    camera->SetViewUp(record.viewUp.data());
    camera->SetParallelScale(record.parallelScale);
    camera->SetParallelProjection(record.parallelProjection ? 1 : 0);
    // The orientation cube has its own camera and would otherwise keep the other projection.
    m_Pimpl->orientation.SetParallelProjection(record.parallelProjection);
    m_Pimpl->renderer->ResetCameraClippingRange();
    m_Pimpl->EmitCamera();
    m_Pimpl->RenderModified();
}

// Sets a view by angles that count from a fixed pose, looking along -z with y up, so the result
// does not depend on the camera's former position. The camera is fitted to the scene in that pose
// and then turned about its focal point.
void RenderingView3D::SetCameraAngles(double elevation, double azimuth, double roll) {
    vtkCamera* camera = m_Pimpl->renderer->GetActiveCamera();
    if (camera == nullptr)
        return;
    camera->SetPosition(0.0, 0.0, 1.0);
    camera->SetFocalPoint(0.0, 0.0, 0.0);
    camera->SetViewUp(0.0, 1.0, 0.0);
    // A volume the view does not draw yet counts among what the camera is fitted to, as once drawn.
    double shown[6], loaded[6];
    if (m_Pimpl->volume->GetMapper() == nullptr && LoadedVolumeBounds(loaded)) {
        m_Pimpl->renderer->ComputeVisiblePropBounds(shown);
        for (int axis = 0; axis < 3; ++axis) {
            // Inverted limits mean that no prop was visible, and the volume's limits are then
            // taken alone. Otherwise the two are joined: props at 40 to 120 and a volume at 0 to
            // 100 give 0 to 120.
            const bool none = !(shown[2 * axis] <= shown[2 * axis + 1]);
            shown[2 * axis] = none ? loaded[2 * axis] : std::min(shown[2 * axis], loaded[2 * axis]);
            shown[2 * axis + 1] = none ? loaded[2 * axis + 1] : std::max(shown[2 * axis + 1], loaded[2 * axis + 1]);
        }
        m_Pimpl->renderer->ResetCamera(shown);
    } else {
        m_Pimpl->renderer->ResetCamera();
    }
    // The order is part of the meaning: each turn starts from the pose the one before has left, so
    // exchanging azimuth and elevation gives another view for the same angles.
    camera->Azimuth(azimuth);
    camera->Elevation(elevation);
    camera->Roll(roll);
    // Elevation moves the camera without its view-up vector, which is then no longer at a right
    // angle to the direction. It is straightened before the camera is reported.
    camera->OrthogonalizeViewUp();
    m_Pimpl->renderer->ResetCameraClippingRange();
    m_Pimpl->EmitCamera();
    m_Pimpl->RenderModified();
}

void RenderingView3D::ResetCameraToScene() {
    m_Pimpl->ResetCamera();
}

void RenderingView3D::SetParallelProjection(bool parallel) {
    vtkCamera* camera = m_Pimpl->renderer->GetActiveCamera();
    // Setting the present projection again does nothing and sends no signal, which also ends a
    // chain of views that copy it from each other.
    if (camera == nullptr || (camera->GetParallelProjection() != 0) == parallel)
        return;
    camera->SetParallelProjection(parallel ? 1 : 0);
    m_Pimpl->orientation.SetParallelProjection(parallel);
    // Only on the way to parallel: a perspective view takes its size from the distance and the
    // angle and ignores the parallel scale.
    if (parallel)
        m_Pimpl->AdaptParallelScale();
    m_Pimpl->renderer->ResetCameraClippingRange();
    m_Pimpl->EmitCamera();
    m_Pimpl->RenderModified();
}

bool RenderingView3D::IsParallelProjection() const {
    vtkCamera* camera = m_Pimpl->renderer->GetActiveCamera();
    return camera != nullptr && camera->GetParallelProjection() != 0;
}

void RenderingView3D::SetRotationAtCenter(bool atCenter) {
    if (m_Pimpl->style->GetUseRotationCenter() == atCenter)
        return;
    m_Pimpl->style->SetUseRotationCenter(atCenter);
    // The centre is taken at the time of the switch, and again by Rebind with each new input.
    // Empty bounds leave the former centre.
    double bounds[6];
    GetVisibleBounds(bounds);
    if (ValidBounds(bounds))
        m_Pimpl->style->SetRotationCenter((bounds[0] + bounds[1]) / 2, (bounds[2] + bounds[3]) / 2,
                                          (bounds[4] + bounds[5]) / 2);
}

int RenderingView3D::GetSelectedMapper() const {
    return View3D::SelectedMapperOfKind(m_Pimpl->chooser.GetVolumeMapperKind());
}

// The planes' mode is an int there, and 2 is the textured one that OnLevelWidth looks for. The
// signal goes out also in a layout without planes, so controls stay in step.
void RenderingView3D::SetPlanesMode(unsigned mode) {
    if (m_Pimpl->planes)
        m_Pimpl->planes->SetDisplayMode(static_cast<int>(mode));
    PlanesModeChanged.Emit(this, mode);
    m_Pimpl->planesUpdatePending = true;
    m_Pimpl->Modified();
}

void RenderingView3D::SetPlanesVisibility(int visibility) {
    if (m_Pimpl->planes)
        m_Pimpl->planes->SetVisibility(visibility != 0);
    PlanesVisibilityChanged.Emit(this, visibility);
    m_Pimpl->planesUpdatePending = true;
    m_Pimpl->Modified();
}

void RenderingView3D::SetClipSurfaceCutShown(bool /*shown*/) {}

void RenderingView3D::SetCutPlanesDisplayMode(int mode) {
    SetPlanesMode(static_cast<unsigned>(mode));
}

void RenderingView3D::SetCutPlanesDisplayVisible(bool visible) {
    SetPlanesVisibility(visible ? 1 : 0);
}

// Goes back and forth between the clipped and the full image without losing the clipper. Rebind
// then also moves the rotation centre, as the visible bounds differ.
void RenderingView3D::SetClipping(bool clipping) {
    m_Pimpl->clipping = clipping;
    m_Pimpl->Rebind();
}

// Begins the drawing of an outline; the cut itself is made in OnPolylineFinished. A parameter
// other than 0 selects the inside.
void RenderingView3D::StartClipCut(int parameter) {
    Pimpl& p = *m_Pimpl;
    p.cutInside = parameter != 0;
    // The style works with fewer buttons while the polyline takes its points, until StopCutInput
    // restores the full set.
    p.style->SetEnabledButtons(6);
    p.polyline.SetEnabled(true);
    VisuPreferencesColor& colours = CVisuPreferences::Instance().GetColors();
    // The colour shows while drawing which side the cut is for.
    p.polyline.SetColor(p.cutInside ? colours.GetClipInsideColor() : colours.GetClipOutsideColor());
}

void RenderingView3D::StopClipCut() {
    m_Pimpl->StopCutInput();
}

void RenderingView3D::OnSlicerManipulationStarted() {
    // The crop box shows while the oblique planes or their box are moved in a 2D view.
    if (m_Pimpl->cropBox) {
        m_Pimpl->cropBox->SetVisibility(true);
        m_Pimpl->RenderModified();
    }
}

void RenderingView3D::OnSlicerManipulationEnded() {
    Pimpl& p = *m_Pimpl;
    if (!p.cropBox)
        return;
    // Back to what the crop tool asked for, so a box the user had opened stays open.
    p.cropBox->SetVisibility(p.cropToolVisible);
    // Only the active view is limited by the box, so only there has the visible middle moved with
    // it.
    if (p.active)
        p.Recentre();
    p.RenderModified();
}

void RenderingView3D::SetClipper(const VolumeClipper& clipper) {
    Pimpl& p = *m_Pimpl;
    // The old clipper is disconnected before it is replaced, so a change of its output no longer
    // reaches this view.
    if (p.clipper)
        p.clipper->GetSignals().OutputChanged.Disconnect(m_Pimpl.get(), &Pimpl::OnClipperOutput);
    p.clipper = std::make_unique<VolumeClipper>(clipper);
    p.clipper->GetSignals().OutputChanged.Connect(m_Pimpl.get(), &Pimpl::OnClipperOutput);
    // Before Rebind, which takes the rotation centre from bounds that these limit. It is done with
    // clipping off too, for a later SetClipping.
    p.RecomputeClippedBounds();
    if (p.clipping)
        p.Rebind();
}

vtkSmartPointer<vtkImageData> RenderingView3D::CaptureWindowImage() {
    const int* size = m_Pimpl->renderWindow->GetSize();
    return CaptureImage(size[0], size[1]);
}

// In segment layouts this view shows side 1, and the other 3D view side 0.
bool RenderingView3D::IsSecondView() const {
    return GetPipelineType() == PipelineType::PL_3D2;
}

bool RenderingView3D::IsActive() const {
    return m_Pimpl->active;
}

// Intersects the image, the layout's crop box and the clipper's remainder, axis by axis: an image
// at 0 to 100, a box at 20 to 80 and a remainder at 50 to 120 give 50 to 80. When nothing is left
// the result is exactly the empty bounds, so callers must test it before taking a middle.
void RenderingView3D::GetVisibleBounds(double bounds[6]) const {
    std::copy(EmptyBounds, EmptyBounds + 6, bounds);
    if (vtkImageData* input = m_Pimpl->chooser.GetInput())
        input->GetBounds(bounds);
    else
        LoadedVolumeBounds(bounds);
    if (const CropBoxData* box = m_Pimpl->LayoutCropBox()) {
        const std::array<double, 6> cropped = box->GetBounds();
        for (int axis = 0; axis < 3; ++axis) {
            // Empty bounds stay empty here: the lower limit cannot fall below 1, nor the upper one
            // rise above -1.
            bounds[2 * axis] = std::max(bounds[2 * axis], cropped[2 * axis]);
            bounds[2 * axis + 1] = std::min(bounds[2 * axis + 1], cropped[2 * axis + 1]);
        }
        if (!ValidBounds(bounds)) {
            std::copy(EmptyBounds, EmptyBounds + 6, bounds);
            // Returns at once, or the step below would take the empty result for a missing image
            // and put the clipped bounds in its place.
            return;
        }
    }
    const double* clipped = m_Pimpl->clippedBounds;
    if (!m_Pimpl->clipping || !ValidBounds(clipped))
        return;
    // No image is known at all, so the clipper's remainder is the only thing to go by.
    if (!ValidBounds(bounds)) {
        std::copy(clipped, clipped + 6, bounds);
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        bounds[2 * axis] = std::max(bounds[2 * axis], clipped[2 * axis]);
        bounds[2 * axis + 1] = std::min(bounds[2 * axis + 1], clipped[2 * axis + 1]);
    }
    if (!ValidBounds(bounds))
        std::copy(EmptyBounds, EmptyBounds + 6, bounds);
}

// This getter and the ones after it lend their objects; the view keeps its references, and the
// window and interactor may be shared with the toolkit.
vtkRenderer* RenderingView3D::GetRenderer() const {
    return m_Pimpl->renderer;
}

vtkRenderWindow* RenderingView3D::GetRenderWindow() const {
    return m_Pimpl->renderWindow;
}

vtkRenderWindowInteractor* RenderingView3D::GetInteractor() const {
    return m_Pimpl->interactor;
}

vtkVolume* RenderingView3D::GetVolumeProp() const {
    return m_Pimpl->volume;
}

// Finds the box around the voxels of the image that are not 0, in the image's coordinates. It
// returns false with empty bounds for null, for another scalar type and for an image that is 0
// throughout.
bool RenderingView3D::ComputeClippedBounds(vtkImageData* mask, double bounds[6]) {
    std::copy(EmptyBounds, EmptyBounds + 6, bounds);
    // The rows below are read as 16-bit values one after another, which holds only for this type
    // with a single component.
    if (mask == nullptr || mask->GetScalarType() != VTK_UNSIGNED_SHORT || mask->GetNumberOfScalarComponents() != 1)
        return false;
    int extent[6];
    mask->GetExtent(extent);
    double origin[3], spacing[3];
    mask->GetOrigin(origin);
    mask->GetSpacing(spacing);
    // Start just outside the extent on the wrong sides, so the first voxel found sets both ends.
    // For an extent of 0 to 9 they are 10 and -1; voxels at 3 and 7 make them 3 and 7.
    int low[3] = {extent[1] + 1, extent[3] + 1, extent[5] + 1};
    int high[3] = {extent[0] - 1, extent[2] - 1, extent[4] - 1};
    for (int z = extent[4]; z <= extent[5]; ++z)
        for (int y = extent[2]; y <= extent[3]; ++y) {
            // Fetched once for each row: VTK stores x contiguously, so stepping the pointer is
            // enough and much cheaper than a call for each voxel.
            const auto* row = static_cast<const std::uint16_t*>(mask->GetScalarPointer(extent[0], y, z));
            for (int x = extent[0]; x <= extent[1]; ++x, ++row) {
                if (*row == 0)
                    continue;
                const int index[3] = {x, y, z};
                for (int axis = 0; axis < 3; ++axis) {
                    low[axis] = std::min(low[axis], index[axis]);
                    high[axis] = std::max(high[axis], index[axis]);
                }
            }
        }
    // One axis is enough to test, since a voxel that is found updates all three together.
    if (low[0] > high[0])
        return false;
    for (int axis = 0; axis < 3; ++axis) {
        // The limits run through the voxels' centres, as those of vtkImageData do, so the two can
        // be intersected. With the origin at 10 and a spacing of 0.5, the indices 3 to 7 give 11.5
        // to 13.5.
        bounds[2 * axis] = origin[axis] + low[axis] * spacing[axis];
        bounds[2 * axis + 1] = origin[axis] + high[axis] * spacing[axis];
    }
    return true;
}

// The flag is shared by all 3D views: the next one to render a volume uses it up, whichever that
// is.
void RenderingView3D::GuardNextRender() {
    g_GuardNextRender = true;
}
