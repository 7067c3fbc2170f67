#pragma once

#include "App/Views/IVeloCanvas3D.h"

#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Core/Parameters/VeloParam3DClasses.h"
#include "Core/Parameters/VeloParam3DScene.h"
#include "Core/Parameters/VeloParamKitImplant.h"
#include "Core/Parameters/VeloParamPlanePosition.h"
#include "Core/Parameters/VeloParamReview.h"

#include "Core/Images/PrintImageMap.h"

#include "VisuCore/Layouts/VisuImageCollection.h"
#include "VisuCore/Layouts/VisuViewInfo.h"

#include <wx/panel.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class ICanvasLibrary;
class NxImage;
namespace R3D::Container {
class Rendering;
}
class ISharedCanvas;
class VeloViewContainer;
struct MeshPartInfo;

namespace VeloCore {
class IIntegratedToolsCreator;
class ImageCollectionBuilder;
namespace CanvasLayout {
class wxCanvasLayout;
}
} // namespace VeloCore

// The panel that hosts the visualization library's layout of one main-frame tab, and the application's
// one entry into the library (ICanvasLibrary, each call named in the log at information level). The
// layout is registered under the canvas's own address. The canvas builds the layout manager's
// description of its layout specification, hosts each view in a view container that the layout asks
// for (VeloVisuLayout), places the containers at their fractions (wxCanvasLayout), and keeps every
// display setting its view hands it, with a changed flag, so that a value arriving while the layout is
// rebuilt, or inside a batch of notifications, is sent once it can be and sent again after each new
// layout. Destroying a layout flags every setting that differs from the library's defaults for the
// next one. Object types are rows of the library's ObjectType table; view types the application's.
// GUI thread only.
class VeloCanvas3D : public wxPanel, public IVeloCanvas3D {
public:
    using ViewTable = std::map<int, VisuViewInfo>;

    struct VoxelSpacing {
        double x = -1.0, y = -1.0, z = -1.0;
        // None of the three is 0.
        bool valid = false;
    };
    struct VolumeDimensions {
        double x = 0.0, y = 0.0, z = 0.0;
        bool set = false;
    };
    // What the owning view asks the layout to be. Pending until the library's layout was made for it.
    struct LayoutSpec {
        int layoutMode = 0;
        bool sliceMakerMode = false;
        bool sourceModePresent = false;
        // The mode whose layout type the library prepares the new layout's cut planes from.
        int sourceMode = 0;
        bool mode3D = false;
        bool pending = true;
        // The source mode and the pending flag take no part.
        bool operator==(const LayoutSpec& other) const;
        bool operator!=(const LayoutSpec& other) const { return !(*this == other); }
    };
    // The wanted split, split spacing and slab of one view type; changed: not yet sent.
    struct SplitEntry {
        int viewType = 0;
        int rows = 1;
        int columns = 1;
        bool changed = false;
    };
    struct SpacingEntry {
        int viewType = 0;
        int spacing = 1;
        bool changed = false;
    };
    struct IntegrationEntry {
        int viewType = 0;
        int thickness = 1;
        // 0 average, 1 maximum intensity.
        int mode = 0;
        bool changed = false;
    };
    // Whether the family of an object type is shown.
    struct ObjectTypeFlag {
        int type = 0;
        bool visible = false;
        bool changed = false;
    };

    // The panel as a child of the parent (name "3DCanvas", clipping its children), then Init.
    VeloCanvas3D(wxWindow* parent, const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL);
    // The two-step form: Create makes the panel and runs Init; true when both did.
    VeloCanvas3D();
    bool Create(wxWindow* parent, const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL);
    ~VeloCanvas3D() override;

    // The canvas the tabs share, made for the first view that joins or asks (a child of it, hidden size,
    // restoring the layout context) and moved into each view that asks; it goes with the last view that
    // releases it. The list of views is in the order of their first request. A view joins as it is made
    // and asks as it is shown: the canvas does not pass through the views of the tabs built after the
    // shown one, since the toolkit shows a window moved into a shown parent only at the next idle pass,
    // after a whole paint of the frame without the views.
    static VeloCanvas3D* GetSharedCanvas(wxWindow* view);
    static VeloCanvas3D* JoinSharedCanvas(wxWindow* view);
    static void ReleaseSharedCanvas(wxWindow* view);
    static VeloCanvas3D* PeekSharedCanvas();
    // The form the views take it through (Velo::Services::SharedCanvas); start-up installs it.
    static ISharedCanvas& SharedCanvases();

    // Layout life cycle.
    // Stores a specification made of the arguments, pending, when it differs from the stored one (or
    // force is set) and its mode is not 0; rebuilds at once when rebuildNow is set.
    void SetLayoutSpec(int layoutMode, bool sliceMakerMode, bool sourceModePresent, int sourceMode, bool mode3D,
                       bool rebuildNow, bool render, bool force);
    // With a pending specification: the layout made again and the stored state sent to it.
    void RebuildLayout();
    // When allowed and pending: the layout destroyed and created again, pending cleared whatever came of
    // it; the creation's answer (false when nothing was done).
    bool RecreateLayoutIfPending(bool allow);
    bool CreateLayout();
    void DestroyLayout();
    const LayoutSpec& GetLayoutSpec() const { return m_Spec; }
    bool HasLayout() const;

    // The GO flag table: one entry per object-type family, all hidden; a family's flag.
    void ResetObjectTypeFlags();
    void SetObjectTypeFlag(int objectType, bool visible, bool apply, bool render);
    const std::vector<ObjectTypeFlag>& GetObjectTypeFlags() const { return m_ObjectTypeFlags; }

    // Stored settings of the canvas alone, sent with the apply flag set.
    void Set3DAdjustment(const VeloParam3DAdjustment& adjustment, bool apply, bool render) override;
    void Set3DClasses(const VeloParam3DClasses& classes, bool apply, bool render, bool reset);
    void Set3DToolsFlag(bool visible, bool apply);
    void SetCutPlane3DModeValue(int mode, bool apply, bool render);
    void SetPlanePosition(const VeloParamPlanePosition& position, bool apply, bool render) override;

    // The settings the view hands over (a changed record is sent by its apply step). A setter replaces
    // its record only when the value differs; the camera is replaced in any case.
    void SetInteractionMode(int objectType, int action, bool apply, bool render);
    void SetCamera(int viewType, double first, double second, double third, const std::string& text, bool apply,
                   bool render);
    void SetCutPlanesVisibility(bool first, bool planes3D, bool apply, bool render);
    void SetCropTool(bool visible, bool apply, bool render);
    void SetViewSplit(int viewType, int rows, int columns, int spacing, bool apply, bool render);
    void SetViewIntegration(int viewType, int thickness, int mode, bool apply, bool render);

    // Apply steps: each sends what is changed when render is set.
    bool SetModeAndAction(bool render);
    void ApplySplits(bool render);
    void ApplyIntegrations(bool render);
    void SplitView(SplitEntry& split, SpacingEntry& spacing, bool render);
    void IntegrateView(IntegrationEntry& integration, bool render);
    void ApplyCamera(bool render);
    void ApplyCutPlanesVisibility(bool render);
    void ApplyCropToolVisibility(bool render);
    void SetCutPlanes3DMode(bool render);
    void SetBrightnessAndContrast(bool render);
    void ApplyImageFilter(bool render);
    void Apply3DToolsFlag();
    void ApplyPlanePosition(bool render);
    bool Do3DAdjustment(bool render);
    bool Do3DClasses(bool render);
    bool Do3DClassesReset(bool render);
    void SetGOFlag(bool apply);
    void Refresh2D();
    void Refresh3D();

    // Settings sent at once.
    // The 3D scene's quality and shading when the stored section differs from the canvas's; render and
    // whether it differed.
    bool Update3DRendering(bool render);
    bool SetInteraction(bool start, bool render);
    bool SetMouseWheel2D(bool toSlice);
    bool SetMouseLeftToLut(bool lut);
    bool ResetZoom_2D(bool render);
    void ResetZoomPan();
    // Modes 1 to 9, any other as 0.
    void SetSynchronizationMode(int mode);
    void SetViewMaximized(int viewType, bool maximized);
    void UpdateSlidingDirection(const VeloParameter& section);

    // View arrangement.
    // The containers at the layout manager's rectangles of the layout mode, and the rectangles handed
    // to the library.
    void ApplyCanvasLayout();
    void ChangeLayoutMode(int layoutMode, int viewType, bool maximise);
    // Slice type 0: every slice type of the view-type list in turn.
    void SetSlicedImagesSpacing(int sliceType, double spacing, int kind, int count);
    bool UpdateDisplayOrientation(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual,
                                  bool apply);
    void GetViewStateTables(std::map<int, int>& rows, std::map<int, int>& columns, std::map<int, int>& thicknesses,
                            std::map<int, int>& spacings) const;
    // Slab thickness and split spacing in millimetres along each view's axis.
    void GetPhysicalThicknesses(std::map<int, double>& thicknesses) const;
    void GetPhysicalSpacings(std::map<int, double>& spacings) const;
    void SetSliceMakerSliceType(int sliceType) { m_SliceMakerSliceType = sliceType; }
    int GetSliceMakerSliceType() const { return m_SliceMakerSliceType; }
    // 3 idle, 0 inside a split or spacing call, 2 inside an integration call.
    int GetArrangementCallState() const { return m_ArrangementCallState; }

    // Graphic objects (types are ObjectType rows). Each property setter does nothing with apply false.
    bool GetSerializationID(int id, std::string& text);
    bool DeleteGraphicObject(int objectType, int id, bool apply) override;
    bool CreateImplant(const Visualization::ImplantDescription& implant) override;
    bool ReplaceImplant(int id, const Visualization::ImplantDescription& implant) override;
    bool GetImplantInfo(int id, Visualization::ImplantDescription& implant) override;
    bool CreateMesh(const std::string& reference);
    void UpdateImplantKit();
    void SetGraphicObjectVisibility(int objectType, int id, bool visible, bool exclusive, bool apply);
    void SetGraphicObjectColor(int objectType, int id, int red, int green, int blue, bool apply);
    void SetObjectRadius(int id, double radius, bool apply);
    void SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>& parts, bool apply);
    void SetObjectNote(int id, const std::string& label, const std::string& text, bool apply);
    void CenterAtObject(int objectType, int id) override;
    void UpdateObjectControls(bool enable);
    // The notice strips under the 2D views show while the layout lacks its arch or segment. With
    // `keepPictures` (an object drawn or deleted) a strip that goes keeps its room, so that its view keeps
    // its size and picture: the object drawn stays under the clicks that drew it.
    void UpdateMissingObjectNotice(bool keepPictures = false);

    // The clip surface under work.
    void SetClipDrawing(bool start, int viewType, int mode);
    int ValidateClipSurface(const wxString& name) override;
    bool UndoClipCut();
    bool RedoClipCut();
    void GetClipCutUndoRedoState(bool& canUndo, bool& canRedo);
    bool RemoveClipContour(int viewType);
    bool ClearClipSurfaceAndCut();
    bool CancelClipSurface() override;
    double GetClipSurfaceVolume() override;
    void EditClipSurface(int id) override;

    // Accessors.
    void SetToolBarHandler(VeloViewToolBarNotificationHandler* handler) override;
    void SetIntegratedToolsHandler(VeloCore::IIntegratedToolsNotificationHanlder* handler) override;
    void SetPanelProvider(VeloCore::IIntegratedToolsCreator* provider) override { m_PanelProvider = provider; }
    void SetToolBarButtonMask(int mask) { m_ButtonMask = mask; }
    int GetToolBarButtonMask() const { return m_ButtonMask; }
    // The batch flag is the opposite.
    void SetRefreshEnabled(bool enabled) { m_Batch = !enabled; }
    void SetVoxelSpacing(double x, double y, double z);
    bool GetVoxelSpacing(double& x, double& y, double& z) const override;
    void SetLayoutContextText(const std::string& text) { m_LayoutContextText = text; }
    void SetContextRestore(bool restore) { m_ContextRestore = restore; }
    bool GetContextRestore() const { return m_ContextRestore; }
    // The context restore flag set and a layout-context text.
    bool UseContext() const;
    void SetVolumeFlag(bool volume) override { m_VolumeFlag = volume; }
    bool GetAngularSlicingFlag() const override { return m_AngularSlicing; }
    int GetLayoutMode() const { return m_Spec.layoutMode; }
    void SetClipToolKind(int kind) { m_ClipToolKind = kind; }
    int GetClipToolKind() const { return m_ClipToolKind; }
    const ViewTable& GetViewTable() const { return m_Views; }
    const std::vector<SplitEntry>& GetSplitTable() const { return m_Splits; }
    const std::vector<SpacingEntry>& GetSpacingTable() const { return m_Spacings; }
    const std::vector<IntegrationEntry>& GetIntegrationTable() const { return m_Integrations; }
    // The containers of the canvas, in registry order; the first of the view type, or null.
    std::vector<VeloViewContainer*> GetContainers() const;
    VeloViewContainer* FindContainer(int viewType) const;

    // Pass-through queries.
    std::string GetLibraryLayoutContext();
    // The letters of sides 1 and 3 of the view's 2D view ("RL"), "-" for a side without an orientation.
    std::string GetViewOrientationText(int viewType);
    // The library volume's kind reduced to 1, 16 or 17 (0 for any other value) handed to the layout
    // manager's segment layouts.
    void ApplyVolumeKindToLayouts() override;
    void ApplyTemplates() override;

    // IVeloCanvas3D: the view's vocabulary turned into the operations above.
    wxWindow* GetCanvasWindow() override { return this; }
    void ResetLayout() override;
    wxSize GetCanvasSize() override { return GetClientSize(); }
    bool HasView(int viewType) override;
    // The screenshot composed (each view's text band above its image), written through the codec of the
    // file's extension and copied to the export folder when the export settings ask; the outcome told
    // the user and the log. CreateScreenShot answers whether the file was written, TakeScreenshot true.
    bool CreateScreenShot(const wxString& path, int width, int height, int viewType) override;
    bool TakeScreenshot(const wxString& file, int width, int height, int viewType);
    // The whole layout at width x height: each view's text band at its place, its image below it.
    bool RenderLayoutImage(int width, int height, NxImage& image);
    // The layout's rendered images written by the builder as DICOM files into the folder, with this
    // canvas's angular slicing flag and voxel spacing.
    VeloCore::PrintImageMap BuildImageFiles(const wxString& name, const wxString& description,
                                            const std::string& folder, const VisuImageCollection& images,
                                            VeloCore::ImageCollectionBuilder& builder) const;
    void GetViewGridCounts(int viewType, int& first, int& second) const override;
    int GetViewThicknessCount(int viewType) const override;
    int GetViewSpacingCount(int viewType) const override;
    void SetViewOption(int option) override { SetToolBarButtonMask(option); }
    void UpdateDisplayOrientation(const VeloParamViewOrientation& orientation, bool apply) override;
    void SetLayoutMode(const VeloParamMode3D& mode, bool apply, bool own, bool force) override;
    int GetLayoutModeCode() const override { return m_Spec.layoutMode; }
    wxString GetLayoutContext() override;
    void SetLayoutContext(const wxString& context) override;
    void ApplyPendingState() override { RebuildLayout(); }
    void SetVoxelSize(double x, double y, double z) override;
    // Brightness and contrast (or window centre and width when not relative), each record replaced only
    // when it differs; the text is kept with them.
    void SetImageAdjustment(double brightness, double contrast, bool relative, const wxString& text, bool apply,
                            bool render) override;
    void SetImageFilter(double value, bool apply, bool render) override;
    // Kept only: no apply step reads it.
    void SetLevels(double minimum, double maximum, bool apply, bool render) override;
    void Set3DAngles(const VeloParam3DAngles& angles, bool apply, bool render) override;
    void SetPlanesVisibility(bool first, bool planes3D, bool apply, bool render) override {
        SetCutPlanesVisibility(first, planes3D, apply, render);
    }
    // With render set: in the review layout the review list back to its start, else the cut planes of
    // the layout's type reset.
    void ResetPlanes(bool render) override;
    void SetCropToolVisibility(bool visible, bool apply, bool render) override { SetCropTool(visible, apply, render); }
    void SplitView(int viewType, int rows, int columns, int spacing, bool apply, bool own) override;
    void IntegrateView(int viewType, int thickness, int mode, bool apply, bool own) override;
    // The library's report of a list view's scrolling (its column counts, position and visible share).
    void SetViewState(const VeloParamView& view) override;
    // The first container of the canvas that shows the view type takes the two counts and the two
    // fractions into its toolbar; the others are left alone.
    void SetViewSliceInfo(int viewType, int first, int second, double third, double fourth);
    void SetSlicedImagesSpacing(const VeloParamViewSlicing& slicing) override;
    void StartInteraction() override { SetInteraction(true, true); }
    void EndInteraction() override { SetInteraction(false, true); }
    void UpdateColors() override;
    void UpdateUnits() override;
    void Update3DRendering() override { Update3DRendering(true); }
    void UpdateKitImplant() override { UpdateImplantKit(); }
    void SetCutPlaneMode(int mode, bool apply, bool own) override { SetCutPlane3DModeValue(mode, apply, own); }
    void UpdateToolBarStates(bool enabled) override { UpdateObjectControls(enabled); }
    void UpdateMissingCurveState() override { UpdateMissingObjectNotice(true); }
    void Set3DClasses(const VeloParam3DClasses& classes, bool apply, bool own) override {
        Set3DClasses(classes, apply, own, false);
    }
    void Reset3DClasses(const VeloParam3DClasses& classes, bool apply, bool own) override {
        Set3DClasses(classes, apply, own, true);
    }
    void SetMouseWheelMode(bool browseSlices) override { SetMouseWheel2D(browseSlices); }
    // Selecting with the left button, else setting the window with it.
    void SetMouseLeftMode(bool select) override { SetMouseLeftToLut(!select); }
    void Set3DTools(bool visible, bool apply, bool) override { Set3DToolsFlag(visible, apply); }
    void SetViewZoom(int viewType, double zoom) override;
    // The stored sliding-direction section.
    void UpdateSlidingDirection() override;
    void SetSynchronizeMode(int mode) override { SetSynchronizationMode(mode); }
    void MaximiseView(int mode, int viewType, bool maximise) override { ChangeLayoutMode(mode, viewType, maximise); }
    void SetViewMaximised(int viewType, bool maximised) override { SetViewMaximized(viewType, maximised); }
    void SetFocusViewType(int viewType) override;
    void RestoreMaximisedView() override {}
    VeloParam3DAngles GetCameraParameters3D(int viewType);
    wxString GetCameraParameters(int viewType) override;
    void SetReviewColumnCount(int count) override;
    void SetReviewListViewPosition(double position) override;
    // Whether the review differs from the one the canvas holds while the canvas holds some image;
    // the canvas's review is left as it is.
    bool ReviewSectionChanged(const VeloParamReview& review) const;
    bool ReviewDiffers(const VeloParamReview& review) override { return ReviewSectionChanged(review); }
    // Hands the review's images with their stored annotations to the library; false for the review the
    // canvas already holds (nothing is sent again), an empty one, or a file that cannot be read.
    bool SetImagesForReview(const VeloParamReview& review) override;
    // The canvas's review with each item's overlays document rewritten from what the library holds; the
    // canvas's review unchanged when the library gives nothing.
    bool GetReviewedImages(VeloParamReview& review) override;
    bool FindView(int viewType, VisuViewInfo& view) const;

    // Images of the layout: one view's (false for view type 0), all views' (the axial-localizer box when
    // the layout cannot give them), the sliced images of a list view (the box when the library cannot
    // make them); the text band above a view's screenshot (false without a container of the type).
    bool GetLayoutImage(int viewType, VisuImageCollection& images) override;
    bool GetLayoutImages(VisuImageCollection& images, int option) override;
    bool CreateSlicedImages(int viewType, VisuImageCollection& images) override;
    bool MakeViewInfoImage(int viewType, NxImage& image);
    // The band's size and its text drawn as the band shows it, into an image only as large as the text
    // takes (none for an empty text): the rest of the band is black. False without a container of the
    // type or a band of no size.
    bool DrawViewInfoText(int viewType, wxSize& band, std::shared_ptr<NxImage>& text);
    // Why images that need the axial localizer cannot be made, for the sliced-images kind (8: implants).
    static wxString AxialLocalizerMessage(int kind);
    // The library's arch in the volume; false, after the "AutoArch" box, when it finds none; false and
    // nothing done without render.
    bool AutoCreatePanoramicLine(bool render, bool algorithm);
    void ApplyScoutTool(int layoutMode) override;
    void ResetScoutTool(int layoutMode) override;
    bool IsCropToolShown() override;
    bool ArePlanes3DShown() override;
    int GetCutPlaneMode() override { return m_CutPlane3DMode.mode; }
    void StartClipDrawing(bool start, int viewType, bool inside) override;
    void Copy2DViewState() override;
    void SetGOFlag(int typeCode, bool visible, bool apply, bool flag) override;
    void SetInteraction(int typeCode, int action, bool apply, bool own) override;
    void SetGraphicObjectColor(const VeloParamGraphicObject& object) override;
    void SetGraphicObjectVisibility(const VeloParamGraphicObject& object) override;
    void SetObjectRadius(int id, double radius) override { SetObjectRadius(id, radius, true); }
    void SetObjectMeshInfo(const VeloParamGraphicObject& object, bool own) override;
    void SetObjectNote(int id, const wxString& label, const wxString& caption) override;
    wxString GetSerializationID(int id) override;
    void Refresh2DViews() override { Refresh2D(); }
    void Refresh3DViews() override { Refresh3D(); }
    void ResetZoom2D() override { ResetZoom_2D(true); }
    std::int64_t GetLayoutKey() const override;
    bool ActivateClipSurface(int id) override;
    void ClearClipSurface() override { ClearClipSurfaceAndCut(); }
    void UndoRedoClipCut(bool redo) override;
    bool CanUndoRedoClipCut(bool& undo, bool& redo) override;
    void SetClipCutMode3D(int mode) override { SetClipToolKind(mode); }
    void SetClipDrawing(bool start, int parameter) override;
    bool AutoCreatePanoramicLine(bool algorithm) override { return AutoCreatePanoramicLine(true, algorithm); }
    bool GetBrightnessAndContrast(double& level, double& width) override;
    bool CreateMesh(const wxString& identifier) override { return CreateMesh(identifier.utf8_string()); }

private:
    // Every 3D view container's cut-plane chooser takes the stored mode and planes' visibility.
    void ShowCutPlaneModeInContainers();
    void Init();
    void ResetState();
    void ResetSplitTables();
    void ResetIntegrationTable();
    // After a destruction: every setting that differs from the library's defaults is changed again.
    void FlagStoredStateForNewLayout();
    void PlaceViewContainers();
    bool ComposeScreenshot(int width, int height, int viewType, NxImage& image);
    bool WriteScreenshot(const wxString& file, int width, int height, int viewType);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event);
    ICanvasLibrary& Library() const;
    // The rendering handed to the realistic renderer's controller (ICanvasLibrary::Binding) when render
    // is set, logged with the text's "%s" when there is a controller; the section handed to every
    // container's integrated tools in any case.
    void BindAndForward(int binding, bool render, R3D::Container::Rendering& rendering, const VeloParameter& section,
                        const char* logged);
    void Log(const char* format, ...) const;

    struct ValueRecord {
        double value = 0.5;
        bool changed = false;
        bool relative = false;
    };
    struct ModeRecord {
        int type = 0;
        int action = 0;
        bool changed = true;
    };
    struct LevelsRecord {
        double minimum = 0.0;
        double maximum = 1.0;
        bool changed = true;
    };
    struct CameraRecord {
        int viewType = 0;
        double angles[3] = {0.0, 0.0, 0.0};
        std::string text;
        bool changed = false;
    };
    struct CutPlanesVisibilityRecord {
        bool first = true;
        bool planes3D = true;
        bool changed = false;
    };
    struct FlagRecord {
        bool value = false;
        bool changed = false;
    };
    struct ModeValueRecord {
        int mode = 3;
        bool changed = false;
    };

    ViewTable m_Views;
    VeloViewToolBarNotificationHandler* m_ToolBarHandler = nullptr;
    VeloCore::IIntegratedToolsCreator* m_PanelProvider = nullptr;
    VeloCore::IIntegratedToolsNotificationHanlder* m_ToolsHandler = nullptr;
    int m_ButtonMask = 479;
    bool m_SizeUpdatePending = false;
    std::unique_ptr<VeloCore::CanvasLayout::wxCanvasLayout> m_CanvasLayout;
    VoxelSpacing m_VoxelSpacing;
    LayoutSpec m_Spec;
    ValueRecord m_Brightness;
    ValueRecord m_Contrast;
    ValueRecord m_ImageFilter;
    std::string m_AdjustmentText;
    ModeRecord m_ModeRecord;
    LevelsRecord m_Levels;
    CameraRecord m_Camera;
    CutPlanesVisibilityRecord m_CutPlanesVisibility;
    FlagRecord m_CropTool;
    ModeValueRecord m_CutPlane3DMode;
    std::vector<ObjectTypeFlag> m_ObjectTypeFlags;
    std::vector<SplitEntry> m_Splits;
    std::vector<SpacingEntry> m_Spacings;
    std::vector<IntegrationEntry> m_Integrations;
    VeloParam3DScene m_Scene;
    VeloParamReview m_Review;
    // Per image handed to the library for review, in order: whether it went in with its rows reversed,
    // and its annotation layers, objects and window as they went in or last came back.
    std::vector<bool> m_ReviewRowsReversed;
    std::vector<std::array<std::string, 3>> m_ReviewTexts;
    bool m_3DToolsFlag = false;
    std::string m_LayoutContextText;
    bool m_ContextRestore = false;
    bool m_Batch = false;
    VeloParam3DAdjustment m_3DAdjustment;
    VeloParam3DClasses m_3DClasses;
    VeloParamPlanePosition m_PlanePosition;
    VeloParamKitImplant m_KitImplant;
    int m_SliceMakerSliceType = 0;
    // The last screenshot's pixels, whose buffer the next one of its size reuses.
    std::shared_ptr<NxImage> m_ScreenshotImage;
    // The extents of the band texts drawn so far, in the band's font.
    std::map<wxString, wxSize> m_BandTextExtents;
    // While a layout screenshot is composed: the band texts drawn for it, by text and band size.
    bool m_ComposingLayout = false;
    std::map<std::pair<wxString, std::pair<int, int>>, std::shared_ptr<NxImage>> m_LayoutBands;
    int m_ClipToolKind = 2;
    // 3 idle, 0 inside a split or spacing call, 2 inside an integration call.
    int m_ArrangementCallState = 3;
    // An integration was asked while the library integrated a view (it may notify the canvas back): it
    // goes out once that call is over.
    bool m_IntegrationAskedDuringCall = false;
    bool m_VolumeFlag = false;
    bool m_AngularSlicing = false;
};
