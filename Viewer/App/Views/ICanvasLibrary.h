#pragma once

#include "Visualization/Context/VisuContext.h"
#include "VisuCore/Layouts/VisuImageCollection.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CVisuLayoutCallbackHandler;
class NxImage;
class VisuImageContainer;
class VisuViewInfo;
struct ImplantInfo;
struct MeshPartInfo;

namespace R3D::Container {
class Rendering;
}
namespace Visualization {
class IDataImporter;
struct ImplantDescription;
}

// The visualization library as a canvas reaches it: every call the canvas makes into the library's
// facade (VisuContext), its preferences and its process-wide switches goes through this one interface,
// so that the order of the calls can be recorded. The layout key names the canvas's layout. Without a
// facade (the volume it went with is gone) the layout calls do nothing and answer false, 0 or nothing.
// GUI thread.
class ICanvasLibrary {
public:
    // How the realistic renderer's controller takes a rendering.
    enum class Binding { Adjustment, Classes, ClassesReset };

    // Layouts.
    virtual bool CreateLayout(VisuLayoutKey key, CVisuLayoutCallbackHandler* handler, const std::string& description,
                              const std::string& context, const VisuLayoutOptions& options) = 0;
    virtual void DestroyLayout(VisuLayoutKey key) = 0;
    virtual bool HasLayout(VisuLayoutKey key) = 0;
    virtual void UpdateSize(VisuLayoutKey key) = 0;
    virtual std::string GetLayoutContext(VisuLayoutKey key) = 0;
    // The loaded volume's columns, rows and slices and its volume kind; false, all 0, without a volume.
    virtual bool GetVolume(std::array<int, 3>& dimensions, int& kind) = 0;
    // The image of the layout's view of the pipeline type (into the container's image), or of all its
    // views: 0 when captured.
    virtual int CaptureViewImage(VisuLayoutKey key, VisuImageContainer& image, int pipelineType) = 0;
    virtual int CaptureLayoutImage(VisuLayoutKey key, NxImage& image) = 0;
    // The orientation code 1 to 8 of a side (0 to 3) of the layout's 2D view of the pipeline type; 0 when
    // it has none.
    virtual int GetViewOrientation(VisuLayoutKey key, int pipelineType, int side) = 0;
    // Whether a layout context's "MIP" thickness mode is taken when a layout is made from it.
    virtual void SetThicknessModeEnabled(bool enabled) = 0;

    // 2D views.
    virtual bool SplitView(VisuLayoutKey key, const VisuViewInfo& view, int format) = 0;
    virtual bool SetSplitSpacing(VisuLayoutKey key, const VisuViewInfo& view, int spacing) = 0;
    virtual bool IntegrateView(VisuLayoutKey key, const VisuViewInfo& view, int thickness, int projection) = 0;

    // Display settings.
    virtual bool SetMode(int objectType) = 0;
    virtual bool SetAction(int action) = 0;
    virtual bool SetBrightnessAndContrast(VisuLayoutKey key, double brightness, double contrast, bool relative) = 0;
    virtual bool GetBrightnessAndContrast(VisuLayoutKey key, double& width, double& level) = 0;
    virtual void SetCameraParameters(VisuLayoutKey key, int pipelineType, const std::string& text) = 0;
    virtual void SetCameraAngles(VisuLayoutKey key, int pipelineType, double first, double second, double third) = 0;
    virtual bool SetCutPlanes3DVisibility(bool visible) = 0;
    virtual bool SetCutPlanes3DMode(int mode) = 0;
    virtual bool SetCropToolVisibility(bool visible) = 0;
    virtual void SetPlanePositionRatio(VisuLayoutKey key, int pipelineType, double fraction) = 0;
    // Whether the application switched the 3D views off at start-up.
    virtual bool IsNo3D() = 0;
    // The rendering handed to the realistic renderer's controller; false without a controller.
    virtual bool BindRendering(Binding binding, R3D::Container::Rendering& rendering) = 0;
    virtual void SetKitImplantVisibility(int mask) = 0;
    // The blend of every 2D view's image filter.
    virtual void SetImageFilterValue(float value) = 0;
    // Preferences: the LengthUnit row, the measures' font size, the 3D quality row and shading.
    virtual void SetMeasureUnit(int unit) = 0;
    virtual void SetMeasureFontSize(int size) = 0;
    virtual void SetRenderingQuality(int quality) = 0;
    virtual void SetShading(bool shading) = 0;
    // The four display-orientation switches of the slices.
    virtual void SetDisplayOrientation(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual) = 0;
    // Bit 0 to 6 of the sliding directions (inverted when set).
    virtual void SetSlidingDirection(int bit, bool inverted) = 0;
    // Colours: the 3D background and the colour of the views of a pipeline type as fractions; the
    // default colour of an object colour kind (0x100, 0x1000, 0x20000, 0x80000) as bytes.
    virtual void SetBackground3DColor(double red, double green, double blue) = 0;
    virtual void SetViewColor(int pipelineType, double red, double green, double blue) = 0;
    virtual void SetObjectKindColor(int kind, unsigned char red, unsigned char green, unsigned char blue) = 0;

    // Interaction and views.
    virtual void ResetCutPlanes(int layoutType) = 0;
    virtual bool ApplyScoutTool(int layoutType) = 0;
    virtual bool ResetScoutTool(int layoutType) = 0;
    virtual bool StartInteraction() = 0;
    virtual bool EndInteraction() = 0;
    // The 2D mouse wheel browses slices (else zooms); the left button sets the window (else selects).
    virtual bool SetMouseWheel2D(bool toSlice) = 0;
    virtual bool SetMouseLeftToLut(bool lut) = 0;
    virtual bool ResetZoom2D() = 0;
    virtual void ResetZoomPan(VisuLayoutKey key) = 0;
    virtual void SetSynchronizationMode(VisuLayoutKey key, int mode) = 0;
    virtual void CopyActiveViewState() = 0;
    virtual std::string GetCameraParameters(VisuLayoutKey key, int pipelineType) = 0;
    virtual void SetRestoredSegmentView(VisuLayoutKey key, int pipelineType) = 0;
    // The 3D cut planes' and the crop tool's visibility as the library last reported them.
    virtual bool AreCutPlanes3DShown() = 0;
    virtual bool IsCropToolShown() = 0;
    virtual void MaximizeView(VisuLayoutKey key, int pipelineType, bool maximize) = 0;
    // Each view's place (x, y, width, height as fractions) by pipeline type.
    virtual void SetViewRectangles(VisuLayoutKey key, const std::map<int, std::vector<float>>& rectangles) = 0;
    virtual void SetSlicedImagesSpacing(VisuLayoutKey key, const VisuViewInfo& view, int count, double spacing,
                                        int kind, bool implants) = 0;
    virtual void SetSlicedImagesReferenceViews(VisuLayoutKey key, const VisuViewInfo& view,
                                               const std::vector<int>& pipelineTypes) = 0;

    // Images of the layout.
    virtual bool CanCaptureLayoutImages(VisuLayoutKey key) = 0;
    virtual bool GetLayoutImages(VisuLayoutKey key, VisuImageCollection& images, int option) = 0;
    virtual bool GetLayoutImage(VisuLayoutKey key, int pipelineType, VisuImageCollection& images) = 0;
    virtual bool CanCreateSlicedImages(VisuLayoutKey key, const VisuViewInfo& view) = 0;
    virtual bool CreateSlicedImages(VisuLayoutKey key, const VisuViewInfo& view, VisuImageCollection& images) = 0;
    virtual bool SetReviewColumnCount(VisuLayoutKey key, const VisuViewInfo& view, int count) = 0;
    virtual bool SetReviewListViewPosition(VisuLayoutKey key, const VisuViewInfo& view, double position) = 0;
    virtual bool SetImagesForReview(const VisuImageCollection& images) = 0;
    virtual bool GetReviewedImages(VisuImageCollection& images) = 0;
    // The dental arch found in the loaded volume by the first (false) or second algorithm.
    virtual bool AutoCreatePanoramicLine(bool secondAlgorithm) = 0;

    // Graphic objects.
    virtual bool GetSerializationID(int id, std::string& text) = 0;
    virtual bool DeleteGraphicObject(VisuLayoutKey key, int id) = 0;
    virtual bool DeleteAllMeasures(VisuLayoutKey key) = 0;
    virtual bool DeleteAllImplants(VisuLayoutKey key) = 0;
    virtual bool DeleteAllRootCanals(VisuLayoutKey key) = 0;
    virtual bool DeleteAllMeshes(VisuLayoutKey key) = 0;
    virtual bool DeleteAllNotes(VisuLayoutKey key) = 0;
    virtual bool DeleteAllClipSurfaces(VisuLayoutKey key) = 0;
    virtual bool Refresh3DViews() = 0;
    // An implant's model with its abutment and sleeve.
    virtual bool CreateImplant(const Visualization::ImplantDescription& implant, const std::array<double, 16>& placement,
                               Visualization::IDataImporter* importer) = 0;
    virtual bool ReplaceImplant(int id, const Visualization::ImplantDescription& implant,
                                Visualization::IDataImporter* importer) = 0;
    virtual bool GetImplantInfo(int id, Visualization::ImplantDescription& implant) = 0;
    virtual bool CreateMesh(const std::string& reference, Visualization::IDataImporter* importer) = 0;
    // Every implant's model imported again (rebuild), else its appearance renewed (restyle).
    virtual bool UpdateImplants(bool rebuild, bool restyle, Visualization::IDataImporter* importer) = 0;
    virtual bool SetGraphicObjectVisibility(VisuLayoutKey key, int objectType, bool visible) = 0;
    virtual bool SetGraphicObjectVisibility(VisuLayoutKey key, int id, bool visible, int objectType,
                                            bool exclusive) = 0;
    virtual bool SetGraphicObjectColor(int id, double red, double green, double blue, int objectType) = 0;
    virtual bool SetObjectRadius(int id, double radius) = 0;
    virtual bool SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>& parts) = 0;
    virtual bool SetObjectNote(int id, const std::string& label, const std::string& text) = 0;
    virtual bool CenterAtObject(VisuLayoutKey key, int id) = 0;
    virtual int CountGraphicObjects(VisuLayoutKey key, int objectType) = 0;

    // The clip surface under work (the virtual scalpel).
    virtual bool StartClipDrawing(VisuLayoutKey key, int pipelineType, int mode) = 0;
    virtual bool StopClipDrawing(VisuLayoutKey key, int pipelineType) = 0;
    virtual bool StartClipCut3D(VisuLayoutKey key, int mode) = 0;
    virtual bool StopClipCut3D(VisuLayoutKey key) = 0;
    virtual bool ValidateClipSurface(VisuLayoutKey key, const std::string& name, int& id) = 0;
    virtual bool UndoClipCut(VisuLayoutKey key) = 0;
    virtual bool RedoClipCut(VisuLayoutKey key) = 0;
    virtual bool CanUndoClipCut(VisuLayoutKey key) = 0;
    virtual bool CanRedoClipCut(VisuLayoutKey key) = 0;
    virtual bool RemoveClipContour(VisuLayoutKey key, int pipelineType) = 0;
    virtual bool ClearClipSurface(VisuLayoutKey key) = 0;
    virtual bool CancelClipSurface(VisuLayoutKey key) = 0;
    virtual double GetClipSurfaceVolume(VisuLayoutKey key) = 0;
    virtual bool EditClipSurface(VisuLayoutKey key, int id) = 0;
    // The stored 2D clip surface made a 3D one, the active region of the 3D cuts.
    virtual bool ConvertClipSurfaceTo3D(int id) = 0;
    // Whether the 2D clip surface's contour in the view keeps the inside.
    virtual bool IsClipContourInside(int id, int pipelineType) = 0;

protected:
    ~ICanvasLibrary() = default;
};

// The visualization library's own form of the interface.
ICanvasLibrary& TheCanvasLibrary();
// The installed library (Velo::Services::CanvasLibrary), else the library's own.
ICanvasLibrary& CurrentCanvasLibrary();
