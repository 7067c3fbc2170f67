#pragma once

#include "VisuCore/Layouts/VisuImageCollection.h"
#include "Visualization/Layouts/VisuLayoutOptions.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CImplantObjectContainer;
class CMeasureObjectContainer;
class CPointsBasedObjectContainer;
class CVisuLayoutCallbackHandler;
class CVisuVolume;
class NxImage;
class VisuContextPimpl;
class VisuLayout;
class VisuViewInfo;
struct ImplantInfo;
struct MeshPartInfo;

namespace Visualization {
class IDataImporter;
struct ImplantDescription;
}

// The key under which the application registers a layout: an opaque pointer-sized value (the
// application passes the address of its canvas), so that keys of different canvases never collide.
using VisuLayoutKey = std::int64_t;

// The one object through which the application drives the visualization library: it owns the loaded
// volume with its context, window and graphic objects, the review set, and every layout of views the
// application created. Operations keep the library's exceptions inside and answer false (or an empty
// text, 0, 7 as each says): the failure is logged with the operation's name and the exception's text
// (the diagnostic log) and kept as the last error (GetLastError). The library reports back through the
// notification interface. One per process, made on the first Instance.
//
// Threads. The facade, its layouts and views, the visualization manager and every signal they connect
// live on the GUI thread, the thread that makes the facade:
// - Every operation of this class is called on the GUI thread, the first Instance included (it must
//   not race with another).
// - The exception is the volume's buffer: the application's loading thread may take the CVisuVolume
//   that GetVolume answers and run its buffer operations (ResetBuffer, AllocateBuffer, CopySlice,
//   PublishBuffer, ReleaseBuffer) one after the other while the GUI thread leaves the buffer alone;
//   Setup and everything after it run on the GUI thread once publication has returned.
// - What such a loader-thread operation starts in the facade reaches the GUI thread by posting
//   (PostToGuiThread, through the installed window system): AllocateBuffer's announcement that the
//   volume changes is emitted there, in posting order, and the facade's reaction to it (a new
//   visualization manager over the volume, the old one going with its connections) runs there. The
//   set-up that follows a load, posted or called by the application after publication, therefore
//   reaches the new manager.
// - The 3D charger's finished image is handed over on the GUI thread the same way (the volume's Loaded).
// - Reports to the application's notifier come on the GUI thread, except progress (OnProgress), which
//   comes on the thread that runs the filter or the charge. Clearing the notifier waits for a report
//   in progress on another thread; none arrives afterwards.
// Builds with thread checks (Debug, the sanitizer builds) end the program when a signal or a connected
// object of the library is used on another thread than the one it belongs to.
class VisuContext {
public:
    static VisuContext& Instance();
    // Deletes the facade with its volume data, review data and the layouts still registered; the next
    // Instance builds a new one. Nothing without a facade.
    static void DestroyInstance();
    // Whether a facade exists (Instance would not make one).
    static bool HasInstance();

    virtual ~VisuContext();

    // The volume wrapper the application allocates, fills and commits its volume through.
    CVisuVolume& GetVolume();
    // The volume context document with the graphic-objects document inside it; false, with an empty
    // text, when either cannot be written.
    bool GetVolumeContext(std::string& text);
    // Reads the patient's graphic objects (with the voxel spacing x, y, z), which replace the volume's
    // objects and reslice tools, reports each to the application and makes the volume's objects the
    // process's current graphic objects; false without a visualization manager or object set, or when
    // reading fails: the document is read whole first, so a failed one leaves the objects and tools as
    // they were.
    bool LoadGraphicObjects(const double spacing[3], const std::string& document,
                            Visualization::IDataImporter* importer);
    // The smallest and largest stored value of the volume's window: 0 and 4095 until it is set.
    void GetScalarRange(double& minimum, double& maximum);

    // Builds a layout from its description and saved context and registers it under the key; false,
    // changing nothing, when the key has a layout, and false when the layout cannot be built (the key
    // can then be used again).
    bool CreateLayout(VisuLayoutKey key, CVisuLayoutCallbackHandler* handler, const std::string& description,
                      const std::string& context, const VisuLayoutOptions& options);
    // The layout under the key, or none.
    VisuLayout* GetLayout(VisuLayoutKey key);
    // Destroys the layout under the key and forgets the key; nothing for an unknown key.
    void DestroyLayout(VisuLayoutKey key);

    // The colour (each component limited to 0..1) of the object with that id, looked up in the
    // volume's set, then the review's; false when no object has the id.
    bool SetGraphicObjectColor(int id, double red, double green, double blue);
    // Every implant of the volume rebuilds its model, else reloads it, else re-reads its description.
    bool RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter* importer);
    // Resets the scout tool of a type that has one, then relays the reset to every 2D view.
    bool ResetScoutTool(int layoutType);
    // Gives the scout range to the cut-plane manager of a type that has a scout tool and resets the 2D
    // zoom; false without a visualization manager or for another type.
    bool ApplyScoutTool(int layoutType);

    // Graphic objects. Operations with a layout key work on the review's objects for a review layout,
    // on the volume's otherwise (also for a key without layout); operations by id look in the volume's
    // objects first, then the review's; the others work on the volume's. Each answers false (0, an empty
    // text) on a library exception.
    //
    // The kind created or edited (ObjectType row): false for a guide; the mask of the kind replaces the
    // mask, keeping the interaction mode.
    bool SetMode(int objectType);
    // e_Inactive 0, e_Edit 1, e_Create 2, e_DeletePoint 3, e_InsertPoint 4: interaction mode 1 for edit,
    // 2 for create, 0 otherwise; editing with no kind chosen applies to every kind but clip surfaces.
    bool SetAction(int action);
    // Every 2D view's slice interaction on (2) and off (0); the manipulators' interaction mode to 2, to 0.
    bool StartInteraction();
    bool EndInteraction();
    bool RelayManipulatorModeTwo();
    bool RelayManipulatorModeZero();
    // A new implant, announced to the application; then placed on the panoramic curve: false when there
    // is no curve (the implant stays).
    bool CreateImplant(const Visualization::ImplantDescription& model, const std::array<double, 16>& placement,
                       Visualization::IDataImporter* importer);
    // CreateImplant for each, in order, up to the first false.
    bool CreateImplants(const std::vector<CImplantObjectContainer>& implants,
                        Visualization::IDataImporter* importer);
    // Stored implants made again, each at its own placement (not moved onto the panoramic curve) and
    // announced like a new one; true for none, false at the first that cannot be made, the ones made
    // before it staying.
    bool ImportImplants(const std::vector<CImplantObjectContainer>& implants,
                        Visualization::IDataImporter* importer);
    bool ReplaceImplant(int id, const Visualization::ImplantDescription& model, Visualization::IDataImporter* importer);
    bool CreateMesh(const std::string& source, Visualization::IDataImporter* importer);
    bool ImportMeasures(const std::vector<CMeasureObjectContainer>& measures);
    bool ImportRootCanals(const std::map<int, CPointsBasedObjectContainer>& canals);
    bool ImportPanoramicCurve(const std::vector<CPointsBasedObjectContainer>& curve);
    bool DeleteGraphicObject(VisuLayoutKey key, int id);
    bool DeleteAllMeasures(VisuLayoutKey key);
    bool DeleteAllRootCanals(VisuLayoutKey key);
    bool DeleteAllImplants(VisuLayoutKey key);
    bool DeleteAllGuides(VisuLayoutKey key);
    bool DeleteAllMeshes(VisuLayoutKey key);
    bool DeleteAllNotes(VisuLayoutKey key);
    bool DeleteAllClipSurfaces(VisuLayoutKey key);
    // The kinds of the type deleted (measures, root canals, implants, guides, meshes, notes, clip
    // surfaces); true when none applies.
    bool DeleteAllGraphicObjects(VisuLayoutKey key, int objectType);
    // Every collection of the type's mask.
    bool SetGraphicObjectVisibility(VisuLayoutKey key, int objectType, bool visible);
    // One object; exclusive, a clip surface gives every other one the opposite flag. Without the id, the
    // kind of the type.
    bool SetGraphicObjectVisibility(VisuLayoutKey key, int id, bool visible, int objectType, bool exclusive);
    bool SetObjectNote(int id, const std::string& label, const std::string& text);
    bool SetObjectRadius(int id, double radius);
    bool SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>& parts);
    bool GetImplantInfo(int id, Visualization::ImplantDescription& model);
    bool GetSerializationID(int id, std::string& text);
    std::string GetClipSurfaceName(int id);
    bool SetClipSurfaceName(int id, const std::string& name);
    int CountGraphicObjects(VisuLayoutKey key, int objectType);
    // The layout's cut planes centred on an implant (orthogonal, panoramic and oblique layouts only).
    bool CenterAtObject(VisuLayoutKey key, int id);
    bool SetBrightnessAndContrast(VisuLayoutKey key, double first, double second, bool normalized);
    bool GetBrightnessAndContrast(VisuLayoutKey key, double& width, double& level);
    bool Refresh3DViews();
    // Every view of every layout but the review ones.
    bool SetCropToolVisibility(bool visible);
    bool SetCutPlanes3DMode(int mode);
    bool SetCutPlanes3DVisibility(bool visible);
    // Whether the 3D views show their cut planes and the views their crop tool, as the views last
    // reported it (kept in the volume's context); false without a volume.
    bool AreCutPlanes3DShown();
    bool IsCropToolShown();

    // Clip surfaces (the scalpel). The layout's option value is its scalpel mode: 0 contours drawn in 2D,
    // 1 cuts made in 3D; operations answer false when the layout, the mode or the surface under work
    // does not fit.
    bool StartClipDrawing(VisuLayoutKey key, int pipelineType, int parameter);
    bool StopClipDrawing(VisuLayoutKey key, int pipelineType);
    bool StartClipCut3D(VisuLayoutKey key, int parameter);
    bool StopClipCut3D(VisuLayoutKey key);
    bool RemoveClipContour(VisuLayoutKey key, int pipelineType);
    // Inverts the inside flag of a closed contour.
    bool ValidateClipContour(VisuLayoutKey key, int pipelineType);
    bool IsClipContourInside(int id, int pipelineType);
    bool UndoClipCut(VisuLayoutKey key);
    bool RedoClipCut(VisuLayoutKey key);
    bool CanUndoClipCut(VisuLayoutKey key);
    bool CanRedoClipCut(VisuLayoutKey key);
    bool ClearClipSurface(VisuLayoutKey key);
    // The surface under creation is abandoned; a reopened one is restored as it was reopened.
    bool CancelClipSurface(VisuLayoutKey key);
    // The surface under work named and kept (a new one only when valid; its id then written).
    bool ValidateClipSurface(VisuLayoutKey key, const std::string& name, int& id);
    // Reopens a stored surface in edit mode.
    bool EditClipSurface(VisuLayoutKey key, int id);
    // Millilitres removed by the surface under work; 0 without.
    double GetClipSurfaceVolume(VisuLayoutKey key);
    bool ConvertClipSurfaceTo3D(int id);

    // Review images: the images and their stored objects become the review set; false for none. The
    // reviewed images with their annotations rewritten, when anything changed since the last call
    // (else the collection stays empty).
    bool SetImagesForReview(const VisuImageCollection& images);
    bool GetReviewedImages(VisuImageCollection& images);

    // Layouts (nothing, false, 0 or an empty text for a key without layout).
    void UpdateSize(VisuLayoutKey key);
    std::string GetLayoutContext(VisuLayoutKey key);
    void SetSynchronizationMode(VisuLayoutKey key, int mode);
    int GetSynchronizationMode(VisuLayoutKey key);
    void ResetSegmentZoom(VisuLayoutKey key);
    // Kept for segment layouts made later, when the key's layout is exactly a segment layout.
    void SetSegmentReference(VisuLayoutKey key, int value);
    void SetViewGeometries(VisuLayoutKey key, const std::map<int, std::vector<float>>& geometries);
    void CopyViewStateToCopyOnceLayout();

    // 2D views, the change carried to the views of the same kind of every layout not making slices.
    bool IntegrateView(VisuLayoutKey key, VisuViewInfo info, int thickness, int mode);
    bool SplitView(VisuLayoutKey key, VisuViewInfo info, int format);
    bool SetSplitSpacing(VisuLayoutKey key, VisuViewInfo info, int spacing);
    void SetViewValue(VisuLayoutKey key, int pipelineType, int value);
    int QueryView2D(VisuLayoutKey key, int pipelineType, int argument, int selector);
    // PL_Z only: the axial position at that fraction of the manager's range.
    void SetPlanePosition(VisuLayoutKey key, int pipelineType, double fraction);
    void SetSlicedImagesSpacing(VisuLayoutKey key, VisuViewInfo info, int count, double spacing, int mode,
                                bool flag);
    int GetSlicedImagesMode(VisuLayoutKey key, VisuViewInfo info);
    void SetLocalizerViews(VisuLayoutKey key, VisuViewInfo info, const std::vector<int>& pipelineTypes);
    bool CanCreateSlicedImages(VisuLayoutKey key, VisuViewInfo info);
    bool CanGetLayoutImages(VisuLayoutKey key);
    bool SetReviewColumnCount(VisuLayoutKey key, VisuViewInfo info, int columns);
    bool SetReviewListViewPosition(VisuLayoutKey key, VisuViewInfo info, double position);

    // Cameras of 3D views as text.
    void SetCameraParameters(VisuLayoutKey key, int pipelineType, const std::string& text);
    std::string GetCameraParameters(VisuLayoutKey key, int pipelineType);
    void SetCameraAngles(VisuLayoutKey key, int pipelineType, double elevation, double azimuth, double roll);

    // Images: 0 on success, 7 otherwise; the collections are ordered for the application.
    int CaptureViewImage(VisuLayoutKey key, VisuImageContainer& image, int pipelineType);
    int CaptureLayoutImage(VisuLayoutKey key, NxImage& image);
    bool GetLayoutImages(VisuLayoutKey key, VisuImageCollection& images);
    bool GetLayoutImage(VisuLayoutKey key, int pipelineType, VisuImageCollection& images);
    bool CreateSlicedImages(VisuLayoutKey key, VisuViewInfo info, VisuImageCollection& images);

    // Whether produced images carry their annotation layers and their review information; both true at
    // start. The preferences' two serialisation switches hold them.
    static void SetImageAnnotationFlags(bool layers, bool reviewInformation);
    static bool GetLayersFlag();
    static bool GetReviewInformationFlag();

    // Why the latest operation that failed on an exception failed: "VisuContext::<operation>: <the
    // exception's text>"; empty when none did. An operation that answers false without an exception
    // (an unknown key or id) leaves it as it was.
    std::string GetLastError() const;

private:
    VisuContext();

    VisuContextPimpl* m_Pimpl;
};
