#pragma once

#include "Visualization/Context/VisuContext.h"

#include <array>
#include <cstdint>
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
    virtual bool CreateImplant(const ImplantInfo& implant, const std::array<double, 16>& placement,
                               Visualization::IDataImporter* importer) = 0;
    virtual bool ReplaceImplant(int id, const ImplantInfo& implant, Visualization::IDataImporter* importer) = 0;
    virtual bool GetImplantInfo(int id, ImplantInfo& implant) = 0;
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
    // Whether the 2D clip surface's contour in the view keeps the inside.
    virtual bool IsClipContourInside(int id, int pipelineType) = 0;

protected:
    ~ICanvasLibrary() = default;
};

// The visualization library's own form of the interface.
ICanvasLibrary& TheCanvasLibrary();
// The installed library (Velo::Services::CanvasLibrary), else the library's own.
ICanvasLibrary& CurrentCanvasLibrary();
