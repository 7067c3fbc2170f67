#pragma once

#include "VisuCore/Layouts/VisuImageCollection.h"

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <cstdint>

class wxWindow;
struct ImplantInfo;
namespace Visualization {
struct ImplantDescription;
}

class VeloParam3DAdjustment;
class VeloParamGraphicObject;
class VeloParam3DAngles;
class VeloParam3DClasses;
class VeloParamMode3D;
class VeloParamPlanePosition;
class VeloParamReview;
class VeloParamView;
class VeloParamViewOrientation;
class VeloParamViewSlicing;
class VeloViewToolBarNotificationHandler;

namespace VeloCore {
class IIntegratedToolsCreator;
class IIntegratedToolsNotificationHanlder;
} // namespace VeloCore

// What a view asks of its canvas, the facade over the visualization library that shows the view's
// layout. `apply` false only stores a value until ApplyPendingState; `own` is the notification's own
// flag. GUI thread.
class IVeloCanvas3D {
public:
    virtual void SetViewOption(int option) = 0;
    virtual void SetToolBarHandler(VeloViewToolBarNotificationHandler* handler) = 0;
    virtual void SetIntegratedToolsHandler(VeloCore::IIntegratedToolsNotificationHanlder* handler) = 0;
    virtual void UpdateDisplayOrientation(const VeloParamViewOrientation& orientation, bool apply) = 0;

    virtual void SetLayoutMode(const VeloParamMode3D& mode, bool apply, bool own, bool force) = 0;
    virtual int GetLayoutModeCode() const = 0;
    virtual wxString GetLayoutContext() = 0;
    virtual void SetLayoutContext(const wxString& context) = 0;
    virtual void ApplyPendingState() = 0;

    virtual void SetVoxelSize(double x, double y, double z) = 0;
    virtual void SetVolumeFlag(bool volume) = 0;
    virtual void SetImageAdjustment(double first, double second, bool relative, const wxString& preset,
                                    bool apply, bool own) = 0;
    virtual void SetImageFilter(double value, bool apply, bool own) = 0;
    virtual void SetLevels(double minimum, double maximum, bool apply, bool own) = 0;
    virtual void Set3DAngles(const VeloParam3DAngles& angles, bool apply, bool own) = 0;
    virtual void SetPlanesVisibility(bool enabled, bool planes3D, bool apply, bool own) = 0;
    virtual void ResetPlanes(bool own) = 0;
    virtual void SetCropToolVisibility(bool visible, bool apply, bool own) = 0;
    virtual void SplitView(int viewType, int rows, int columns, int spacing, bool apply, bool own) = 0;
    virtual void IntegrateView(int viewType, int thickness, int mode, bool apply, bool own) = 0;
    virtual void SetViewState(const VeloParamView& view) = 0;
    virtual void SetSlicedImagesSpacing(const VeloParamViewSlicing& slicing) = 0;
    virtual void StartInteraction() = 0;
    virtual void EndInteraction() = 0;
    virtual void UpdateColors() = 0;
    virtual void UpdateUnits() = 0;
    virtual void Update3DRendering() = 0;
    virtual void UpdateKitImplant() = 0;
    virtual void SetCutPlaneMode(int mode, bool apply, bool own) = 0;
    virtual void UpdateToolBarStates(bool enabled) = 0;
    virtual void UpdateMissingCurveState() = 0;
    virtual void Set3DAdjustment(const VeloParam3DAdjustment& adjustment, bool apply, bool own) = 0;
    virtual void Set3DClasses(const VeloParam3DClasses& classes, bool apply, bool own) = 0;
    virtual void Reset3DClasses(const VeloParam3DClasses& classes, bool apply, bool own) = 0;
    virtual void SetMouseWheelMode(bool browseSlices) = 0;
    virtual void SetMouseLeftMode(bool select) = 0;
    virtual void Set3DTools(bool visible, bool apply, bool own) = 0;
    virtual void SetPlanePosition(const VeloParamPlanePosition& position, bool apply, bool own) = 0;
    virtual void SetViewZoom(int viewType, double zoom) = 0;
    virtual void UpdateSlidingDirection() = 0;
    virtual void SetSynchronizeMode(int mode) = 0;
    // Maximises (or restores) a view in place within the layout.
    virtual void MaximiseView(int mode, int viewType, bool maximise) = 0;
    virtual void SetViewMaximised(int viewType, bool maximised) = 0;
    virtual void SetFocusViewType(int viewType) = 0;
    virtual void RestoreMaximisedView() = 0;
    // The camera text of a 3D view; empty when it has none.
    virtual wxString GetCameraParameters(int viewType) = 0;
    virtual void SetReviewColumnCount(int columns) = 0;
    virtual void SetReviewListViewPosition(double position) = 0;
    virtual void StartClipDrawing(bool start, int viewType, bool inside) = 0;
    // The 2D view state of another layout copied into the active one.
    virtual void Copy2DViewState() = 0;

    // Graphic objects, named by the application's type codes (the canvas converts them to the
    // library's).
    virtual void SetGOFlag(int typeCode, bool visible, bool apply, bool flag) = 0;
    virtual void SetInteraction(int typeCode, int action, bool apply, bool own) = 0;
    virtual void SetGraphicObjectColor(const VeloParamGraphicObject& object) = 0;
    virtual void SetGraphicObjectVisibility(const VeloParamGraphicObject& object) = 0;
    virtual void SetObjectRadius(int id, double radius) = 0;
    virtual void SetObjectMeshInfo(const VeloParamGraphicObject& object, bool own) = 0;
    virtual void SetObjectNote(int id, const wxString& label, const wxString& caption) = 0;
    virtual void CenterAtObject(int typeCode, int id) = 0;
    // The file name under which the object is stored; empty when it has none.
    virtual wxString GetSerializationID(int id) = 0;
    // The object of the id, or with id -1 every object of the family of the type (here a row of the
    // library's ObjectType table); false when `own` is not set.
    virtual bool DeleteGraphicObject(int objectType, int id, bool own) = 0;
    virtual void Refresh2DViews() = 0;
    virtual void Refresh3DViews() = 0;
    virtual void ResetZoom2D() = 0;
    // The key under which the canvas registered its layout in the library.
    virtual std::int64_t GetLayoutKey() const = 0;

    // Clip surfaces of the virtual scalpel.
    virtual int ValidateClipSurface(const wxString& name) = 0;
    virtual bool ActivateClipSurface(int id) = 0;
    virtual double GetClipSurfaceVolume() = 0;
    virtual void ClearClipSurface() = 0;
    virtual bool CancelClipSurface() = 0;
    virtual void UndoRedoClipCut(bool redo) = 0;
    virtual bool CanUndoRedoClipCut(bool& undo, bool& redo) = 0;
    virtual void EditClipSurface(int id) = 0;
    // 1: cuts are made in the 3D view; any other value: by contours in the 2D views.
    virtual void SetClipCutMode3D(int mode) = 0;
    // Starts or stops the cut or contour drawing in the view of every view container.
    virtual void SetClipDrawing(bool start, int parameter) = 0;

    // Computes the dental arch line with the library's first or second algorithm; false, after telling
    // the user, when it cannot.
    virtual bool AutoCreatePanoramicLine(bool firstAlgorithm) = 0;

    // What fills the panels of the 3D view containers of the layouts made from now on; not owned.
    virtual void SetPanelProvider(VeloCore::IIntegratedToolsCreator* provider) { (void)provider; }
    // The canvas's current width and height (0 x 0 without a window).
    virtual wxSize GetCanvasSize() { return wxSize(0, 0); }
    // Whether the canvas's layout has a view of the type.
    virtual bool HasView(int viewType) {
        (void)viewType;
        return false;
    }
    // Renders the view of the type (0 the whole layout) at width x height and writes it into the file at
    // the path (its format by the extension); false, no file written, when it cannot.
    virtual bool CreateScreenShot(const wxString& path, int width, int height, int viewType) {
        (void)path, (void)width, (void)height, (void)viewType;
        return false;
    }
    // What printing and snapshots read of the canvas. The rendered images of the current layout, of one
    // view, and the sliced images of a view type with their localizers; false when there are none.
    virtual bool GetLayoutImages(VisuImageCollection& images, int flags) {
        (void)images, (void)flags;
        return false;
    }
    virtual bool GetLayoutImage(int view, VisuImageCollection& images) {
        (void)view, (void)images;
        return false;
    }
    virtual bool CreateSlicedImages(int viewType, VisuImageCollection& images) {
        (void)viewType, (void)images;
        return false;
    }
    // The volume's voxel spacings (-1 each and false until set).
    virtual bool GetVoxelSpacing(double& x, double& y, double& z) const {
        x = y = z = -1.0;
        return false;
    }
    // Whether the sliced images are cut at angles (slicing spacing mode 2).
    virtual bool GetAngularSlicingFlag() const { return false; }
    // A view's grid (the product of the two counts is the number of images it shows), its slab
    // thickness and slice spacing as counts of voxels.
    virtual void GetViewGridCounts(int viewType, int& first, int& second) const {
        (void)viewType;
        first = second = 1;
    }
    virtual int GetViewThicknessCount(int viewType) const {
        (void)viewType;
        return 1;
    }
    virtual int GetViewSpacingCount(int viewType) const {
        (void)viewType;
        return 1;
    }
    // The images of the review layout with their annotation documents; false without them.
    virtual bool GetReviewedImages(VeloParamReview& review) {
        (void)review;
        return false;
    }
    // The scout view of the reference applied in the library, or reset.
    virtual void ApplyScoutTool(int reference) { (void)reference; }
    virtual void ResetScoutTool(int reference) { (void)reference; }
    // Whether the library shows the crop tool, the 3D cut planes; the cut-plane mode the canvas holds.
    virtual bool IsCropToolShown() { return false; }
    virtual bool ArePlanes3DShown() { return false; }
    virtual int GetCutPlaneMode() { return 3; }
    // Whether the review's entries differ from those the canvas holds (and it holds some); the review
    // loaded into the library when it differs and is not empty (true when loaded).
    virtual bool ReviewDiffers(const VeloParamReview& review) {
        (void)review;
        return false;
    }
    virtual bool SetImagesForReview(const VeloParamReview& review) {
        (void)review;
        return false;
    }
    // Destroys the library's layout of the canvas; the next layout mode builds it again.
    virtual void ResetLayout() {}
    // The layout manager's 4-views and oriented layouts again for the stored 4-views template.
    virtual void ApplyTemplates() {}
    // The layout manager's segment layouts for the sides of the library's volume.
    virtual void ApplyVolumeKindToLayouts() {}
    // The canvas's window, which a view sharing the canvas takes in; none for a canvas without one.
    virtual wxWindow* GetCanvasWindow() { return nullptr; }
    // Implants of the library, each a model with its abutment and sleeve: created from a record, replaced
    // by id, read by id; false when the library could not.
    virtual bool CreateImplant(const Visualization::ImplantDescription& implant) {
        (void)implant;
        return false;
    }
    virtual bool ReplaceImplant(int id, const Visualization::ImplantDescription& implant) {
        (void)id, (void)implant;
        return false;
    }
    virtual bool GetImplantInfo(int id, Visualization::ImplantDescription& implant) {
        (void)id, (void)implant;
        return false;
    }
    // A mesh object for the mesh of the identifier, its parts fetched through the data importer; false
    // for an empty identifier or when the library fails.
    virtual bool CreateMesh(const wxString& identifier) {
        (void)identifier;
        return false;
    }
    // The library's current window of the layout; false (both 0) without one.
    virtual bool GetBrightnessAndContrast(double& level, double& width) {
        level = 0.0;
        width = 0.0;
        return false;
    }

protected:
    ~IVeloCanvas3D() = default;
};
