/*
 * Carries out the operations of ICanvasLibrary by passing them to the visualization library. Most
 * methods look the facade up afresh through Answer or Do, which run a small lambda on it, or
 * report false or do nothing when there is none. Preferences, colours, mouse settings and the
 * rendering binding bypass the facade and go to singletons or free functions, and some calls that
 * depend on a loaded volume ask CVisuManager::Exists() first. The adapter holds no state, so one
 * shared instance serves callers, and CurrentCanvasLibrary puts an installed replacement before
 * it.
 */
#include "App/Views/ICanvasLibrary.h"
#include "App/Views/VeloViewServices.h"

#include "Image/NxImage.h"
#include "VisuCore/Layouts/VisuImageContainer.h"
#include "Visualization/Context/CVisuManager.h"
#include "Visualization/Context/GlobalManagerFunctions.h"
#include "Visualization/Preferences/GlobalColorFunctions.h"
#include "VisuCore/Application/GlobalFunctions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Layouts/VisuImageCollection.h"
#include "Visualization/Documents/CContextLayout.h"
#include "Visualization/Layouts/VisuLayout.h"
#include "Visualization/Preferences/CVisuPreferences.h"
#include "Visualization/Realist/Binding.h"
#include "Visualization/Volume/CVisuVolume.h"
#include "Visualization/Volume/VolumeChargingSettings.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/IDataImporter.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"

namespace {

// The facade when one exists: a call never makes one, since a facade lives with its volume.
VisuContext* Facade() {
    // HasInstance() has to be asked first, because Instance() is reached only on the true branch.
    // The pointer is borrowed and looked up again on each call, so don't keep it in a field: the
    // facade may be gone by the next call.
    return VisuContext::HasInstance() ? &VisuContext::Instance() : nullptr;
}

// Runs the call at once, on the caller's stack, which is why the lambdas below may capture their
// arguments by reference. A false result has two meanings, no facade or a facade that answered
// false, and callers can't tell them apart.
template <class Call>
bool Answer(Call call) {
    VisuContext* facade = Facade();
    return facade != nullptr && call(*facade);
}

// The counterpart of Answer for calls without a result: with no facade the request is dropped and
// not queued, so nothing is replayed once a facade appears.
template <class Call>
void Do(Call call) {
    if (VisuContext* facade = Facade())
        call(*facade);
}

// Has no fields, so calls share nothing through this object; what persists between them lives in
// the facade, the manager or the preferences.
class VisuContextLibrary final : public ICanvasLibrary {
public:
    bool CreateLayout(VisuLayoutKey key, CVisuLayoutCallbackHandler* handler, const std::string& description,
                      const std::string& context, const VisuLayoutOptions& options) override {
        // Without a volume in the library there is nothing to lay out.
        return CVisuManager::Exists() &&
               Answer([&](VisuContext& f) { return f.CreateLayout(key, handler, description, context, options); });
    }
    // Unlike CreateLayout, this doesn't ask for the manager, so a layout can still be taken down
    // while a facade exists without one.
    void DestroyLayout(VisuLayoutKey key) override {
        Do([&](VisuContext& f) { f.DestroyLayout(key); });
    }
    // Tests the facade's lookup for null and keeps the layout pointer from the caller, who works
    // with keys alone.
    bool HasLayout(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.GetLayout(key) != nullptr; });
    }
    void UpdateSize(VisuLayoutKey key) override {
        Do([&](VisuContext& f) { f.UpdateSize(key); });
    }
    // Answer yields a bool, so methods with another result type fetch the facade themselves and
    // pick their own fallback, here an empty string.
    std::string GetLayoutContext(VisuLayoutKey key) override {
        VisuContext* facade = Facade();
        return facade != nullptr ? facade->GetLayoutContext(key) : std::string();
    }
    // Both outputs are cleared before the first test, so a false result leaves dimensions at {0,
    // 0, 0} and kind at 0 rather than at the caller's old values.
    bool GetVolume(std::array<int, 3>& dimensions, int& kind) override {
        dimensions = {0, 0, 0};
        kind = 0;
        VisuContext* facade = Facade();
        // The facade alone isn't enough: GetVolume() on it is asked for only while the manager
        // exists too.
        if (facade == nullptr || !CVisuManager::Exists())
            return false;
        const CVisuVolume& volume = facade->GetVolume();
        volume.GetDimensions(dimensions.data());
        kind = volume.GetSideCode();
        return true;
    }
    // The container must already hold an image when it is passed in. Without one, or without a
    // facade, the result is 7 and no capture is tried; otherwise the facade's own code is returned
    // unchanged.
    int CaptureViewImage(VisuLayoutKey key, VisuImageContainer& image, int pipelineType) override {
        VisuContext* facade = Facade();
        return facade != nullptr && image.GetImage() != nullptr ? facade->CaptureViewImage(key, image, pipelineType)
                                                                : 7;
    }
    // The image arrives as a reference, so the test that CaptureViewImage makes on its container
    // has no equivalent here; 7 stands for the absent facade alone.
    int CaptureLayoutImage(VisuLayoutKey key, NxImage& image) override {
        VisuContext* facade = Facade();
        return facade != nullptr ? facade->CaptureLayoutImage(key, image) : 7;
    }
    // The third argument of the query is fixed at 0, and side goes fourth. Since 0 is also the
    // answer without a facade, a caller can't read it as proof that a view was found.
    int GetViewOrientation(VisuLayoutKey key, int pipelineType, int side) override {
        VisuContext* facade = Facade();
        return facade != nullptr ? facade->QueryView2D(key, pipelineType, 0, side) : 0;
    }
    // Calls a static function of the layout class, so it names no layout and doesn't depend on a
    // facade.
    void SetThicknessModeEnabled(bool enabled) override { CContextLayout::SetRestoreMip(enabled); }

    bool SplitView(VisuLayoutKey key, const VisuViewInfo& view, int format) override {
        return Answer([&](VisuContext& f) { return f.SplitView(key, view, format); });
    }
    bool SetSplitSpacing(VisuLayoutKey key, const VisuViewInfo& view, int spacing) override {
        return Answer([&](VisuContext& f) { return f.SetSplitSpacing(key, view, spacing); });
    }
    bool IntegrateView(VisuLayoutKey key, const VisuViewInfo& view, int thickness, int projection) override {
        return Answer([&](VisuContext& f) { return f.IntegrateView(key, view, thickness, projection); });
    }

    bool SetMode(int objectType) override {
        return Answer([&](VisuContext& f) { return f.SetMode(objectType); });
    }
    bool SetAction(int action) override {
        return Answer([&](VisuContext& f) { return f.SetAction(action); });
    }
    bool SetBrightnessAndContrast(VisuLayoutKey key, double brightness, double contrast, bool relative) override {
        return Answer([&](VisuContext& f) { return f.SetBrightnessAndContrast(key, brightness, contrast, relative); });
    }
    // The outputs aren't cleared here, in contrast to GetVolume: without a facade width and level
    // keep what the caller had in them, so test the result before reading them.
    bool GetBrightnessAndContrast(VisuLayoutKey key, double& width, double& level) override {
        return Answer([&](VisuContext& f) { return f.GetBrightnessAndContrast(key, width, level); });
    }
    void SetCameraParameters(VisuLayoutKey key, int pipelineType, const std::string& text) override {
        Do([&](VisuContext& f) { f.SetCameraParameters(key, pipelineType, text); });
    }
    void SetCameraAngles(VisuLayoutKey key, int pipelineType, double first, double second, double third) override {
        Do([&](VisuContext& f) { f.SetCameraAngles(key, pipelineType, first, second, third); });
    }
    bool SetCutPlanes3DVisibility(bool visible) override {
        return Answer([&](VisuContext& f) { return f.SetCutPlanes3DVisibility(visible); });
    }
    bool SetCutPlanes3DMode(int mode) override {
        return Answer([&](VisuContext& f) { return f.SetCutPlanes3DMode(mode); });
    }
    bool SetCropToolVisibility(bool visible) override {
        return Answer([&](VisuContext& f) { return f.SetCropToolVisibility(visible); });
    }
    // The fraction is forwarded as given, with no clamping at this level.
    void SetPlanePositionRatio(VisuLayoutKey key, int pipelineType, double fraction) override {
        Do([&](VisuContext& f) { f.SetPlanePosition(key, pipelineType, fraction); });
    }
    bool IsNo3D() override { return Visualization::IsVolumeChargingOff(); }
    bool BindRendering(Binding binding, R3D::Container::Rendering& rendering) override {
        // The local shared pointer keeps the controller alive until the method returns, while the
        // binding functions work on the raw pointer taken from it.
        const std::shared_ptr<R3D::IController> controller = Visualization::GetCurrentRendering();
        if (controller == nullptr)
            return false;
        // A new Binding value needs its own case here, because true is returned after the switch
        // whichever branch ran.
        switch (binding) {
        case Binding::Adjustment:
            R3D::Binding::SetAdjustment(controller.get(), rendering);
            break;
        case Binding::Classes:
            R3D::Binding::SetLimits(controller.get(), rendering);
            break;
        case Binding::ClassesReset:
            R3D::Binding::Reset(controller.get(), rendering);
            break;
        }
        return true;
    }
    // The mask is a set of bits, and the conversion to unsigned keeps them all: -1 arrives as
    // 0xFFFFFFFF, with each of the 32 bits set.
    void SetKitImplantVisibility(int mask) override {
        CVisuPreferences::Instance().SetKitImplantVisibility(static_cast<std::uint32_t>(mask));
    }
    // Without a manager the value is discarded and not remembered here, so it has to be sent again
    // once a manager exists.
    void SetImageFilterValue(float value) override {
        // The views' filter lives with the visualization manager.
        if (CVisuManager::Exists())
            Visualization::SetMPRFilterBlend(value);
    }
    // This and the other preference setters write to the CVisuPreferences singleton without asking
    // for a facade or a manager, so they don't depend on a volume being present.
    void SetMeasureUnit(int unit) override { CVisuPreferences::Instance().SetLengthUnit(unit); }
    void SetMeasureFontSize(int size) override { CVisuPreferences::Instance().SetMeasureFontSize(size); }
    // Quality should not be negative: the cast would turn -1 into 4294967295 before the
    // preferences see it.
    void SetRenderingQuality(int quality) override {
        CVisuPreferences::Instance().SetRenderingQuality(static_cast<std::uint32_t>(quality));
    }
    void SetShading(bool shading) override { CVisuPreferences::Instance().SetShading(shading); }
    // All four flags are written on each call. To change one of them, pass the current values of
    // the other three, or they are overwritten.
    void SetDisplayOrientation(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual) override {
        CVisuPreferences& preferences = CVisuPreferences::Instance();
        preferences.SetFrontToBack(frontToBack);
        preferences.SetHeadToFeet(headToFeet);
        preferences.SetLeftToRight(leftToRight);
        preferences.SetBuccalToLingual(buccalToLingual);
    }
    // One call carries a single direction, so changing several takes a call for each, unlike
    // SetDisplayOrientation.
    void SetSlidingDirection(int bit, bool inverted) override {
        CVisuPreferences::Instance().GetSlidingDirections().SetInverted(bit, inverted);
    }
    void SetBackground3DColor(double red, double green, double blue) override {
        Visualization::SetBackground3DColor(Visualization::Entities::Color(red, green, blue));
    }
    void SetViewColor(int pipelineType, double red, double green, double blue) override {
        Visualization::SetColorByPipelineType(pipelineType, Visualization::Entities::Color(red, green, blue));
    }
    // Channels are bytes here and are passed on with 255 as their scale, while
    // SetBackground3DColor and SetViewColor hand their doubles to Color as they are.
    void SetObjectKindColor(int kind, unsigned char red, unsigned char green, unsigned char blue) override {
        const Visualization::Entities::Color color = Visualization::Entities::Color::FromScaled(red, green, blue, 255);
        // The kinds look like flags but are compared as whole values, so one call colours one
        // kind: 0x100 combined with 0x1000 gives 0x1100, which matches no case.
        switch (kind) {
        case 0x100:
            Visualization::SetObjectTypeColor(ObjectType::e_Measure2D, color);
            break;
        case 0x1000:
            Visualization::SetObjectTypeColor(ObjectType::e_RootCanal, color);
            break;
        case 0x20000:
            Visualization::SetObjectTypeColor(ObjectType::e_Note, color);
            break;
        case 0x80000:
            // Dotted measure lines draw in the colour of points and other graphic items.
            Visualization::SetDefaultItemColor(color);
            break;
        // Kinds without a case are ignored and the caller isn't told, as the method returns
        // nothing.
        default:
            break;
        }
    }

    // Depends on the manager and not on the facade, because the reset is a free function that
    // takes a layout type in place of a key.
    void ResetCutPlanes(int layoutType) override {
        if (CVisuManager::Exists())
            Visualization::ResetCutPlanes(layoutType);
    }
    bool ApplyScoutTool(int layoutType) override {
        return Answer([&](VisuContext& f) { return f.ApplyScoutTool(layoutType); });
    }
    bool ResetScoutTool(int layoutType) override {
        return Answer([&](VisuContext& f) { return f.ResetScoutTool(layoutType); });
    }
    // No count of open interactions is kept here, so pairing this with EndInteraction is up to the
    // caller and the facade.
    bool StartInteraction() override {
        return Answer([&](VisuContext& f) { return f.StartInteraction(); });
    }
    bool EndInteraction() override {
        return Answer([&](VisuContext& f) { return f.EndInteraction(); });
    }
    // The flag chooses between two separate functions, and the result is that of the one chosen;
    // false selects zooming and doesn't mean switching the wheel off.
    bool SetMouseWheel2D(bool toSlice) override {
        return toSlice ? Visualization::SetMouseWheel2DToSlice() : Visualization::SetMouseWheel2DToZoom();
    }
    bool SetMouseLeftToLut(bool lut) override { return Visualization::SetMouseLeftToLut(lut); }
    bool ResetZoom2D() override { return Visualization::ResetZoom2D(); }
    // Acts on the layout named by the key, through the facade; ResetZoom2D takes no key and goes
    // to a free function.
    void ResetZoomPan(VisuLayoutKey key) override {
        Do([&](VisuContext& f) { f.ResetSegmentZoom(key); });
    }
    void SetSynchronizationMode(VisuLayoutKey key, int mode) override {
        Do([&](VisuContext& f) { f.SetSynchronizationMode(key, mode); });
    }
    // No key is passed, so the facade decides which view's state is copied.
    void CopyActiveViewState() override {
        Do([&](VisuContext& f) { f.CopyViewStateToCopyOnceLayout(); });
    }
    // The text is passed through unread, as in SetCameraParameters. It is empty without a facade,
    // so check for that before storing it as a saved camera.
    std::string GetCameraParameters(VisuLayoutKey key, int pipelineType) override {
        VisuContext* facade = Facade();
        return facade != nullptr ? facade->GetCameraParameters(key, pipelineType) : std::string();
    }
    void SetRestoredSegmentView(VisuLayoutKey key, int pipelineType) override {
        Do([&](VisuContext& f) { f.SetSegmentReference(key, pipelineType); });
    }
    bool AreCutPlanes3DShown() override {
        return Answer([](VisuContext& f) { return f.AreCutPlanes3DShown(); });
    }
    bool IsCropToolShown() override {
        return Answer([](VisuContext& f) { return f.IsCropToolShown(); });
    }
    // The library maximises no view in place: the layout manager's rectangles of the maximised mode
    // place the views (SetViewRectangles).
    void MaximizeView(VisuLayoutKey, int, bool) override {}
    // The map is forwarded unchecked, so neither its integer keys nor the length of each float
    // vector is verified at this level.
    void SetViewRectangles(VisuLayoutKey key, const std::map<int, std::vector<float>>& rectangles) override {
        Do([&](VisuContext& f) { f.SetViewGeometries(key, rectangles); });
    }
    void SetSlicedImagesSpacing(VisuLayoutKey key, const VisuViewInfo& view, int count, double spacing, int kind,
                                bool implants) override {
        Do([&](VisuContext& f) { f.SetSlicedImagesSpacing(key, view, count, spacing, kind, implants); });
    }
    void SetSlicedImagesReferenceViews(VisuLayoutKey key, const VisuViewInfo& view,
                                       const std::vector<int>& pipelineTypes) override {
        Do([&](VisuContext& f) { f.SetLocalizerViews(key, view, pipelineTypes); });
    }

    // A separate question that GetLayoutImages doesn't ask by itself; a caller who wants to know
    // beforehand has to call this first.
    bool CanCaptureLayoutImages(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.CanGetLayoutImages(key); });
    }
    // The unnamed last argument is part of the interface but isn't used: calls that differ only in
    // it make the same request.
    bool GetLayoutImages(VisuLayoutKey key, VisuImageCollection& images, int) override {
        return Answer([&](VisuContext& f) { return f.GetLayoutImages(key, images); });
    }
    bool GetLayoutImage(VisuLayoutKey key, int pipelineType, VisuImageCollection& images) override {
        return Answer([&](VisuContext& f) { return f.GetLayoutImage(key, pipelineType, images); });
    }
    bool CanCreateSlicedImages(VisuLayoutKey key, const VisuViewInfo& view) override {
        return Answer([&](VisuContext& f) { return f.CanCreateSlicedImages(key, view); });
    }
    // Goes straight to the facade without consulting CanCreateSlicedImages, and leaves images
    // untouched when there is no facade.
    bool CreateSlicedImages(VisuLayoutKey key, const VisuViewInfo& view, VisuImageCollection& images) override {
        return Answer([&](VisuContext& f) { return f.CreateSlicedImages(key, view, images); });
    }
    bool SetReviewColumnCount(VisuLayoutKey key, const VisuViewInfo& view, int count) override {
        return Answer([&](VisuContext& f) { return f.SetReviewColumnCount(key, view, count); });
    }
    bool SetReviewListViewPosition(VisuLayoutKey key, const VisuViewInfo& view, double position) override {
        return Answer([&](VisuContext& f) { return f.SetReviewListViewPosition(key, view, position); });
    }
    bool SetImagesForReview(const VisuImageCollection& images) override {
        return Answer([&](VisuContext& f) { return f.SetImagesForReview(images); });
    }
    bool GetReviewedImages(VisuImageCollection& images) override {
        return Answer([&](VisuContext& f) { return f.GetReviewedImages(images); });
    }
    // The facade supplies the volume and a free function does the work. The order of the tests
    // matters: the facade is dereferenced only after the null test and the manager test have
    // passed.
    bool AutoCreatePanoramicLine(bool secondAlgorithm) override {
        VisuContext* facade = Facade();
        return facade != nullptr && CVisuManager::Exists() &&
               Visualization::AutoCreatePanoramicLine(facade->GetVolume(), secondAlgorithm);
    }

    bool GetSerializationID(int id, std::string& text) override {
        return Answer([&](VisuContext& f) { return f.GetSerializationID(id, text); });
    }
    bool DeleteGraphicObject(VisuLayoutKey key, int id) override {
        return Answer([&](VisuContext& f) { return f.DeleteGraphicObject(key, id); });
    }
    bool DeleteAllMeasures(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.DeleteAllMeasures(key); });
    }
    bool DeleteAllImplants(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.DeleteAllImplants(key); });
    }
    bool DeleteAllRootCanals(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.DeleteAllRootCanals(key); });
    }
    bool DeleteAllMeshes(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.DeleteAllMeshes(key); });
    }
    bool DeleteAllNotes(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.DeleteAllNotes(key); });
    }
    bool DeleteAllClipSurfaces(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.DeleteAllClipSurfaces(key); });
    }
    bool Refresh3DViews() override {
        return Answer([&](VisuContext& f) { return f.Refresh3DViews(); });
    }
    // The sixteen placement values are forwarded in the order given, with no interpretation here.
    // The importer is passed on as a raw pointer, with no null test and no transfer of ownership
    // at this level.
    bool CreateImplant(const Visualization::ImplantDescription& implant, const std::array<double, 16>& placement,
                       Visualization::IDataImporter* importer) override {
        return Answer([&](VisuContext& f) { return f.CreateImplant(implant, placement, importer); });
    }
    // Takes no placement, unlike CreateImplant: the existing object is named by its id and only a
    // description is supplied.
    bool ReplaceImplant(int id, const Visualization::ImplantDescription& implant,
                        Visualization::IDataImporter* importer) override {
        return Answer([&](VisuContext& f) { return f.ReplaceImplant(id, implant, importer); });
    }
    bool GetImplantInfo(int id, Visualization::ImplantDescription& implant) override {
        return Answer([&](VisuContext& f) { return f.GetImplantInfo(id, implant); });
    }
    bool CreateMesh(const std::string& reference, Visualization::IDataImporter* importer) override {
        return Answer([&](VisuContext& f) { return f.CreateMesh(reference, importer); });
    }
    bool UpdateImplants(bool rebuild, bool restyle, Visualization::IDataImporter* importer) override {
        // Neither rebuilt nor reloaded, an implant reads its description again, which renews its look.
        (void)restyle;
        // The second argument is fixed at false, so restyle makes no difference: (false, true) and
        // (false, false) both become RefreshImplants(false, false, importer).
        return Answer([&](VisuContext& f) { return f.RefreshImplants(rebuild, false, importer); });
    }
    bool SetGraphicObjectVisibility(VisuLayoutKey key, int objectType, bool visible) override {
        return Answer([&](VisuContext& f) { return f.SetGraphicObjectVisibility(key, objectType, visible); });
    }
    // Mind the overloads: the integer after the key is an object type in the three-argument form
    // but an id here, where the type moves to fourth place.
    bool SetGraphicObjectVisibility(VisuLayoutKey key, int id, bool visible, int objectType, bool exclusive) override {
        return Answer(
            [&](VisuContext& f) { return f.SetGraphicObjectVisibility(key, id, visible, objectType, exclusive); });
    }
    // The last argument is ignored; the three colour components alone reach the facade.
    bool SetGraphicObjectColor(int id, double red, double green, double blue, int) override {
        return Answer([&](VisuContext& f) { return f.SetGraphicObjectColor(id, red, green, blue); });
    }
    bool SetObjectRadius(int id, double radius) override {
        return Answer([&](VisuContext& f) { return f.SetObjectRadius(id, radius); });
    }
    bool SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>& parts) override {
        return Answer([&](VisuContext& f) { return f.SetObjectMeshInfo(id, parts); });
    }
    bool SetObjectNote(int id, const std::string& label, const std::string& text) override {
        return Answer([&](VisuContext& f) { return f.SetObjectNote(id, label, text); });
    }
    bool CenterAtObject(VisuLayoutKey key, int id) override {
        return Answer([&](VisuContext& f) { return f.CenterAtObject(key, id); });
    }
    // Zero covers both a layout without such objects and an absent facade.
    int CountGraphicObjects(VisuLayoutKey key, int objectType) override {
        VisuContext* facade = Facade();
        return facade != nullptr ? facade->CountGraphicObjects(key, objectType) : 0;
    }

    bool StartClipDrawing(VisuLayoutKey key, int pipelineType, int mode) override {
        return Answer([&](VisuContext& f) { return f.StartClipDrawing(key, pipelineType, mode); });
    }
    bool StopClipDrawing(VisuLayoutKey key, int pipelineType) override {
        return Answer([&](VisuContext& f) { return f.StopClipDrawing(key, pipelineType); });
    }
    bool StartClipCut3D(VisuLayoutKey key, int mode) override {
        return Answer([&](VisuContext& f) { return f.StartClipCut3D(key, mode); });
    }
    bool StopClipCut3D(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.StopClipCut3D(key); });
    }
    // The id is an output that isn't preset here, so it is worth reading only after a true result.
    bool ValidateClipSurface(VisuLayoutKey key, const std::string& name, int& id) override {
        return Answer([&](VisuContext& f) { return f.ValidateClipSurface(key, name, id); });
    }
    // Doesn't ask CanUndoClipCut first, and RedoClipCut likewise skips CanRedoClipCut; those two
    // exist for callers who need the state without changing it.
    bool UndoClipCut(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.UndoClipCut(key); });
    }
    bool RedoClipCut(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.RedoClipCut(key); });
    }
    bool CanUndoClipCut(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.CanUndoClipCut(key); });
    }
    bool CanRedoClipCut(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.CanRedoClipCut(key); });
    }
    bool RemoveClipContour(VisuLayoutKey key, int pipelineType) override {
        return Answer([&](VisuContext& f) { return f.RemoveClipContour(key, pipelineType); });
    }
    bool ClearClipSurface(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.ClearClipSurface(key); });
    }
    bool CancelClipSurface(VisuLayoutKey key) override {
        return Answer([&](VisuContext& f) { return f.CancelClipSurface(key); });
    }
    // Returns 0.0 without a facade, which a caller can't distinguish from a volume of zero.
    double GetClipSurfaceVolume(VisuLayoutKey key) override {
        VisuContext* facade = Facade();
        return facade != nullptr ? facade->GetClipSurfaceVolume(key) : 0.0;
    }
    bool EditClipSurface(VisuLayoutKey key, int id) override {
        return Answer([&](VisuContext& f) { return f.EditClipSurface(key, id); });
    }
    bool ConvertClipSurfaceTo3D(int id) override {
        return Answer([&](VisuContext& f) { return f.ConvertClipSurfaceTo3D(id); });
    }
    // False isn't proof that the contour lies outside, since it is also the answer without a
    // facade.
    bool IsClipContourInside(int id, int pipelineType) override {
        return Answer([&](VisuContext& f) { return f.IsClipContourInside(id, pipelineType); });
    }
};

} // namespace

// The instance is built on the first call, which the language makes safe against concurrent first
// calls, and lasts until the program ends. Callers receive a reference and must not delete it.
ICanvasLibrary& TheCanvasLibrary() {
    static VisuContextLibrary library;
    return library;
}

// The service slot is read on each call, so a library installed or removed later takes effect at
// the next call. Ask again rather than keep the reference, which may name an object that this
// function doesn't own.
ICanvasLibrary& CurrentCanvasLibrary() {
    ICanvasLibrary* installed = Velo::Services::CanvasLibrary().Peek();
    return installed != nullptr ? *installed : TheCanvasLibrary();
}
