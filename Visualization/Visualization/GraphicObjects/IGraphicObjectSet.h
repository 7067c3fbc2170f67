#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CGraphicObjectContainer;
class CMeasureObjectContainer;
class CPointsBasedObjectContainer;
class ClipSurfaceContainer;
struct ImplantInfo;
struct MeshPartInfo;
struct OrientedPlanesState;

namespace Visualization {
// The application's supplier of derived data that objects need while they are built or read.
class IDataImporter;
struct ImplantDescription;
namespace Entities {
class Color;
}
namespace GraphicObjects {
class VolumeClipper;
}
} // namespace Visualization

// What the facade uses of one set of graphic objects (the volume's or the review's): the document it
// reads and writes, the interaction mode, the descriptions it reports, and the object operations of
// its life cycle. The program installs the graphic-objects library's factory
// (Visualization::Services::GraphicObjectSets()); without one the facade holds no object sets. Failures are thrown as library exceptions. Objects are named by
// id and their kind by ObjectType rows. The signals are emitted with the set as sender. GUI thread only.
class IGraphicObjectSet : public VisuObject {
public:
    // Makes the sets.
    class Factory {
    public:
        virtual ~Factory();
        virtual std::unique_ptr<IGraphicObjectSet> Create() = 0;
    };
    using Matrix = std::array<double, 16>;

    // A clip surface of the set: a 2D surface keeps one closed contour per view (pipeline type) with an
    // inside flag, a 3D surface a sequence of cut steps with undo and redo. The 2D-only operations throw
    // Visualization::VisuException on a 3D surface.
    class ClipSurface {
    public:
        virtual ~ClipSurface();

        virtual int GetId() const = 0;
        // 0 a 2D surface, 1 a 3D surface.
        virtual int GetSurfaceKind() const = 0;
        virtual std::string GetName() const = 0;
        virtual void SetName(const std::string& name) = 0;

        // False when the view has no contour.
        virtual bool RemoveContour(int pipelineType) = 0;
        // False when the view has no contour or it is open (under three points, or the first point is
        // not the last).
        virtual bool ToggleContourInside(int pipelineType) = 0;
        // True when the view has no contour.
        virtual bool IsContourInside(int pipelineType) const = 0;
        // The views of the contours, in the surface's contour order, and a contour's plane matrix.
        virtual std::vector<int> GetContourPipelineTypes() const = 0;
        virtual void SetContourPlane(int pipelineType, const Matrix& matrix) = 0;

        virtual void Undo() = 0;
        virtual void Redo() = 0;
        virtual bool CanUndo() const = 0;
        virtual bool CanRedo() const = 0;
        virtual void Finalize() = 0;

        // Contours of a 2D surface, cut steps of a 3D one.
        virtual int GetStepCount() const = 0;
        virtual void Clear() = 0;
        virtual bool IsValid() const = 0;
        // Becomes a stored, visible surface and announces itself.
        virtual void Finish() = 0;
        // The surface's document, and the surface read back from one (throws when it cannot be read).
        virtual std::string Serialize() const = 0;
        virtual void Restore(const std::string& text) = 0;
        // The oblique planes the surface was drawn with (extent and the three plane matrices).
        virtual void GetOrientedState(OrientedPlanesState& state) const = 0;
        virtual void SetOrientedState(const OrientedPlanesState& state) = 0;
        // Millilitres removed by the surface.
        virtual double GetVolume() const = 0;
        virtual void SetVolume(double volume) = 0;
        // Contours become cut steps; false unless the surface is 2D.
        virtual bool ConvertTo3D() = 0;
        virtual ClipSurfaceContainer GetDescription() const = 0;
    };

    ~IGraphicObjectSet() override;

    // The set tag the notifications carry: 0 the volume's objects, 1 the review's.
    virtual void SetOwnerKey(int key) = 0;

    // The graphic-objects document with every object of the set.
    virtual std::string Serialize() const = 0;
    // The objects of the document replace the set's, all at once; the importer (possibly none) supplies
    // their derived data while they are read. A document that fails leaves the set as it was.
    virtual void Deserialize(const std::string& text, Visualization::IDataImporter* importer) = 0;
    // An empty set of the same library, to read a document into before its objects replace this set's.
    virtual std::unique_ptr<IGraphicObjectSet> CreateEmpty() const = 0;
    // Exchanges the objects, and the visibility of their kinds' collections read with them, with the
    // other set's; the interaction mode and mask, the variants, the owner key and the connections stay
    // with each set.
    virtual void SwapObjects(IGraphicObjectSet& other) = 0;
    // The set's document becomes the current one of the process, which code given no document reaches.
    virtual void PublishAsCurrent() = 0;
    // The clipper clips by the set's clip surfaces from now on (and again at each ClippingChanged).
    virtual void GiveToClipper(Visualization::GraphicObjects::VolumeClipper& clipper) = 0;

    // Interaction mode (0 none, 1 edit, 2 create) and the mask of object kinds it applies to; setting
    // them recomputes each kind's creation and edit flags.
    virtual int GetMode() const = 0;
    virtual int GetMask() const = 0;
    virtual void SetModeAndMask(int mode, int mask) = 0;
    // The variants objects are created with (ObjectType rows of the measure and note kinds) and the kind
    // of clip surface (0 2D, 1 3D). Changing one to a different value drops the object under creation.
    virtual int GetMeasureVariant() const = 0;
    virtual void SetMeasureVariant(int objectType) = 0;
    virtual int GetNoteVariant() const = 0;
    virtual void SetNoteVariant(int objectType) = 0;
    virtual int GetClipSurfaceKind() const = 0;
    virtual void SetClipSurfaceKind(int kind) = 0;

    // The descriptions of every object, in the set's order.
    virtual std::vector<std::shared_ptr<CGraphicObjectContainer>> GetObjectDescriptions() const = 0;
    // The description of one object; none when absent.
    virtual std::shared_ptr<CGraphicObjectContainer> GetObjectDescription(int id) const = 0;
    // The ObjectType row of an object; e_None when absent.
    virtual int GetObjectType(int id) const = 0;
    // The value and value text of a 2D measure; false for any other object.
    virtual bool GetMeasureValue(int id, double& value, std::string& text) const = 0;
    // A 2D measure's kind: 0 angle, 1 polyline, 2 segment (others are not reported); -1 for any other
    // object.
    virtual int GetMeasureKind(int id) const = 0;
    // The visibility flag of a kind's collection (ObjectType row of the kind).
    virtual bool IsKindVisible(int objectType) const = 0;
    // Sets the process-wide display state of a kind: whether objects of that kind are drawn.
    virtual void SetKindShown(int objectType, bool shown) = 0;
    // The process-wide display state of a kind.
    virtual bool IsKindShown(int objectType) const = 0;
    // The visibility flag of every collection whose bit is in the object-type mask.
    virtual void SetKindsVisible(int mask, bool visible) = 0;

    virtual bool Contains(int id) const = 0;
    virtual void SetObjectColor(int id, const Visualization::Entities::Color& color) = 0;
    virtual void SetObjectVisible(int id, bool visible) = 0;
    // The ids of a kind's collection (ObjectType row of the kind), in its order.
    virtual std::vector<int> GetObjectIds(int objectKind) const = 0;
    // Empties a kind's collection without reporting anything.
    virtual void ClearCollection(int objectKind) = 0;
    // Removes the object from its collection and reports it through OnDeletion; false when absent.
    virtual bool DeleteObject(int id) = 0;

    // Every implant rebuilds its model (rebuild), else reloads it (reload), else re-reads its
    // description; the importer supplies their data meanwhile.
    virtual void RefreshImplants(bool rebuild, bool reload, Visualization::IDataImporter* importer) = 0;
    // A new implant of that model (with its abutment and sleeve) and placement, added to the implant
    // collection with the importer lent meanwhile; its id. Nothing is announced.
    virtual int AddImplant(const Visualization::ImplantDescription& model, const Matrix& placement,
                           Visualization::IDataImporter* importer) = 0;
    // Places the implant on the panoramic cut: it moves to the position (voxel coordinates), then turns by
    // the angle (degrees) about the direction through its position. Nothing for an id that is not an
    // implant.
    virtual void SetImplantPanoramicPosition(int id, const std::array<double, 3>& position, double angle,
                                             const std::array<double, 3>& direction) = 0;
    // The implant takes the new model, its abutment and sleeve too, keeping its placement, is selected
    // and emits its own change; false when the id is not an implant.
    virtual bool ReplaceImplant(int id, const Visualization::ImplantDescription& model,
                                Visualization::IDataImporter* importer) = 0;
    // The implant's model with its abutment and sleeve. False, the output untouched, when the id is not
    // an implant.
    virtual bool GetImplantInfo(int id, Visualization::ImplantDescription& model) const = 0;
    virtual bool GetImplantPose(int id, std::array<double, 3>& position,
                                std::array<double, 3>& axis) const = 0;
    // A new mesh loaded from the source text, added to the mesh collection; its id. Nothing is announced.
    virtual int AddMesh(const std::string& source, Visualization::IDataImporter* importer) = 0;
    // The application's measures (e_Measure2D kind, two points at least), root canals (e_RootCanal kind)
    // and panoramic curve (the x and y of the first container's points, handed to the panoramic
    // manager); the answer of the build.
    virtual bool ImportMeasures(const std::vector<CMeasureObjectContainer>& measures) = 0;
    virtual bool ImportRootCanals(const std::map<int, CPointsBasedObjectContainer>& canals) = 0;
    virtual bool ImportPanoramicCurve(const std::vector<CPointsBasedObjectContainer>& curve) = 0;
    // False when the id is not of that class.
    virtual bool SetNote(int id, const std::string& label, const std::string& text) = 0;
    virtual bool SetRootCanalRadius(int id, double radius) = 0;
    virtual bool SetMeshParts(int id, const std::vector<MeshPartInfo>& parts) = 0;
    // The serialisation identifier of a guide or a mesh; empty for other ids.
    virtual std::string GetSerializationId(int id) const = 0;

    // The object under creation.
    virtual bool HasCurrentObject() const = 0;
    // Drops it, reporting nothing.
    virtual void ClearCurrentObject() = 0;
    // Adds a shared handle of the clip surface under creation to the clip-surface collection.
    virtual void StoreCurrentClipSurface() = 0;
    // The clip surface under creation, else the one of the active id; none without.
    virtual ClipSurface* GetActiveClipSurface() = 0;
    // The clip surface of that id; none when the id names none.
    virtual ClipSurface* GetClipSurface(int id) = 0;
    // -1 when none. Setting clears an earlier id first (ActiveCleared), then emits ActiveSet.
    virtual int GetActiveClipSurfaceId() const = 0;
    virtual void SetActiveClipSurfaceId(int id) = 0;
    virtual void ClearActiveClipSurfaceId() = 0;
    // Some clip surface is visible while clip surfaces are, or some clip surface is selected.
    virtual bool HasShownClipSurface() const = 0;

    // Review images: an overlay holding an image's annotation layers; the measures, notes, overlays and
    // grids of an image's graphic-objects document, each given the image's view type and stack position
    // (notes also the review layout type, grids the size value); the document of the objects of one
    // image (grids only at stack position 0) with the kinds' visibility; the "Layers" document of the
    // image's measures or notes ("measures", "notes") as the slicing overlays draw them.
    virtual void AddReviewOverlay(const std::string& layers, int sizeValue, int viewType,
                                  int stackPosition) = 0;
    virtual void AddReviewObjects(const std::string& document, int viewType, int stackPosition,
                                  int sizeValue) = 0;
    virtual std::string SerializeImageObjects(int viewType, int stackPosition) const = 0;
    virtual std::string WriteImageLayer(const std::string& layerName, int viewType, int stackPosition,
                                        int sizeValue) const = 0;
    // Sorts the notes into collection order.
    virtual void SortNotes() = 0;
    // Hands the object to the set's object-added handling again: the document's views take it as a new
    // object (ObjectInserted), the application is told nothing. Nothing for an absent id.
    virtual void AnnounceObject(int id) = 0;

    // A new set from the installed factory; none without factory.
    static std::unique_ptr<IGraphicObjectSet> Create();

    VisuSignal<int> ObjectInserted;
    VisuSignal<int> ObjectAdded;
    VisuSignal<int> MeasureChanged;
    VisuSignal<> ContoursChanged;
    VisuSignal<> ObjectsChanged;
    VisuSignal<> ClippingChanged;
    VisuSignal<int> ActiveSet;
    VisuSignal<> ActiveCleared;
};
