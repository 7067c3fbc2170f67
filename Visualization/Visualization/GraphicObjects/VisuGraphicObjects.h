#pragma once

#include "VisuCore/Events/VisuSignal.h"
#include "VisuCore/Xml/ISerializable.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/ObjectList.h"

#include <string>
#include <vector>

class CMeasureObjectContainer;
class CPointsBasedObjectContainer;
class CVisuPoint;

namespace Visualization::GraphicObjects {

class ClipSurface;
class ClipSurfaceCollection;
class GraphicObjectCollection;
class GraphicObjectsSignals;
class Measure2DCollection;
class NoteCollection;

// The document of the graphic objects of one object set (the volume's, the review's): one collection
// per kind, the interaction mode and the mask of the kinds it applies to, the object being created or
// edited (the current object, which belongs to no collection), the active clip surface, the variants
// new measures, notes and clip surfaces are made with, and the signals through which the library and
// the application follow the objects. A handle: copies share one implementation, the last deletes it.
// Lookups of absent objects throw Visualization::VisuNullPointerException. GUI thread only.
class VisuGraphicObjects : public Visualization::ISerializable {
public:
    class Pimpl;

    // A new empty document: every collection empty and visible, mode 0, mask 0, measure variant 2
    // (segment), note variant 1 (with caption), clip-surface kind 1 (3D), owner key -1, no current
    // object, no active clip surface.
    VisuGraphicObjects();
    VisuGraphicObjects(const VisuGraphicObjects& other);
    VisuGraphicObjects& operator=(const VisuGraphicObjects& other);
    ~VisuGraphicObjects() override;

    // Same implementation.
    bool operator==(const VisuGraphicObjects& other) const { return m_Pimpl == other.m_Pimpl; }
    bool operator!=(const VisuGraphicObjects& other) const { return m_Pimpl != other.m_Pimpl; }

    // The graphic-objects document: a "GraphicObjects" element (version 2) with one child per kind that
    // wrote something, in the order measures, overlays, grids, canals, implants, guides, resamples,
    // segments, meshes, notes, clip surfaces. Reading takes the first such element at any depth (inside
    // a volume context too); a missing kind reads as none, and a text that does not parse as no object.
    // The objects read (new ids) replace the document's all at once, as ExchangeObjects does: when a
    // kind fails, Visualization::VisuException leaves the document as it was and nothing announced.
    // Implants, meshes and guides take their data from the loading context of GraphicObjectsSource.
    void Read(const std::string& text) override;
    std::string Write() const override;
    // The objects of every kind, the kinds' visibility flags and the notes' caption numbers change
    // places with the other document's; the mode, mask, variants, owner key, signals and whatever
    // holds either document stay. Both documents drop their current object; this one clears its active
    // clip surface silently, attaches every object it now holds (a guide also gets its implants) and
    // announces each (ObjectAdded) in the order of GetAllObjects.
    void ExchangeObjects(VisuGraphicObjects& other);

    GraphicObjectsSignals& GetSignals() const;
    // Emitted whenever an attached implant changes.
    VisuSignal<>& GetImplantChanged() const;

    // The document's collection of the kind; a kind's typed collection made from it shares its list.
    const GraphicObjectCollection& GetCollection(GraphicObjectKind kind) const;
    // The typed collections of measures and notes sharing the document's lists (the notes also its
    // caption numbers), each with a copy of the kind's visibility flag.
    Measure2DCollection GetMeasures2D() const;
    NoteCollection GetNotes() const;
    ClipSurfaceCollection GetClipSurfaces() const;
    // New lists sharing the objects, collection after collection in the order measures, overlays,
    // grids, root canals, implants, guides, resamples, segments, meshes, notes, clip surfaces. The
    // current object is in none of them. Display objects leave resamples and segments out; 3D objects
    // leave measures, overlays, grids, notes and clip surfaces out.
    ObjectList GetAllObjects() const;
    ObjectList GetDisplayObjects() const;
    ObjectList Get3DObjects() const;

    // In a collection, or the current object.
    bool Contains(int id) const;
    // The current object when it has the id, else the first object of GetAllObjects with it.
    GraphicObjectRef GetObjectById(int id) const;
    // The visibility of every kind whose bit is in the mask (resamples and segments have none).
    void SetVisibilityByMask(int mask, bool visible);

    // Interaction mode: 0 none, 1 edit, 2 create; the mask holds the ObjectTypeMask bits of the kinds
    // it applies to. Setting them drops the current object when the mask changes or the mode is not
    // create, and sets every kind's creating and editing flags (meshes excepted).
    int GetMode() const;
    int GetMask() const;
    bool IsEditMode() const;
    bool IsCreateMode() const;
    void SetModeAndMask(int mode, int mask);
    void SetMode(int mode);
    void SetMask(int mask);
    bool IsMeasure2DTypeActive() const;
    bool IsNoteTypeActive() const;
    bool IsRootCanalTypeActive() const;
    bool IsImplantTypeActive() const;
    bool IsGuideTypeActive() const;
    bool IsClipSurfaceTypeActive() const;
    bool IsResampleArchTypeActive() const;
    bool IsResampleTemporalBoneTypeActive() const;
    bool IsSegmentTmjTypeActive() const;
    bool IsSegmentEarTypeActive() const;
    bool IsResampleTypeActive() const;
    bool IsSegmentTypeActive() const;
    // Measures, notes, root canals, implants, guides or clip surfaces in the mask.
    bool HasInteractiveType() const;

    // The variants of new objects (GraphicObjectVariants.h); a different value drops the current
    // object first.
    int GetMeasureVariant() const;
    int GetNoteVariant() const;
    int GetClipSurfaceKind() const;
    void SetMeasureVariant(int variant);
    void SetNoteVariant(int variant);
    void SetClipSurfaceKind(int kind);

    // The set tag the application gets with the objects: 0 the volume's, 1 the review's, -1 unset.
    int GetOwnerKey() const;
    void SetOwnerKey(int key);

    bool HasCurrentObject() const;
    GraphicObjectRef GetCurrentObject() const;
    // The previous current object is reported to the application as replaced (creation state 1) and
    // released; the new one is kept, announced (ObjectAdded) and reported as current (state 0, with
    // the owner key).
    void SetCurrentObject(const GraphicObjectRef& object);
    // Releases the current object; it lives on while a collection holds it.
    void ClearCurrentObject();

    // The active clip-surface id (0: none) designates a clip surface of the document.
    bool IsActiveClipSurfaceIdValid() const;
    // The current object is a clip surface, or the active id is valid.
    bool HasActiveClipSurface() const;
    int GetActiveClipSurfaceId() const;
    // The current object when it is a clip surface, else the surface of the active id (a handle sharing
    // it); Visualization::VisuNullPointerException when there is none.
    ClipSurface GetActiveClipSurface() const;
    // Clears a valid active id first (ActiveClipSurfaceCleared), then stores the id and emits
    // ActiveClipSurfaceSet.
    void SetActiveClipSurface(int id);
    void ClearActiveClipSurface();

    // Relays the object's Completed and ValueChanged as ObjectCompleted and ObjectValueChanged, and has
    // it redrawn (Changed) when a preference it is drawn with changes: for a measure the length unit, the
    // label font size, the measure colour and the first graphic-object colour; for a note the note
    // colour. Attaching an object twice connects it once.
    void AttachObject(const GraphicObjectRef& object);
    // AttachObject when the document holds the object.
    void ConnectObject(const GraphicObjectRef& object);

    // The application's descriptions made objects. Each description of the kind on its own: fewer than
    // two points, or any failure, leaves that one out. A measure is an angle for e_Measure2D_Angle and a
    // segment for any other measure type, in the description's view (pipeline type) and view index
    // (labelOffset); a canal keeps the default radius (the descriptions carry none). Each object is
    // finished, added, attached and announced once (ObjectCompleted). True.
    bool CreateMeasures(const std::vector<CMeasureObjectContainer>& measures);
    bool CreateRootCanals(const std::vector<CPointsBasedObjectContainer>& canals);
    // A new arch curve of the installed panoramic manager through the x and y of the first curve's
    // points, at the height h: half the manager's axial range to begin with, and after each point its
    // z when h is not strictly inside the range. False without a manager, without a curve or with
    // fewer than two points; else the manager's answer.
    bool SetPanoramicCurve(const std::vector<std::vector<CVisuPoint>>& curves);

    // Removes the object from the first collection that holds it and reports the deletion to the
    // application; nothing for an id the document does not contain. A note leaves through its
    // collection's Remove, which may restart the numbering of its layout type. Deleting a clip surface emits
    // ClipSurfacesChanged; deleting a resample first clears the panoramic curve, deleting a segment
    // first resets the segments.
    void DeleteObject(int id);
    // Every measure (note) of that pipeline type, one by one; 0 for all.
    void DeleteMeasuresOfPipeline(int pipelineType);
    void DeleteNotesOfPipeline(int pipelineType);

    // Tell the application a note was clicked or activated (owner key, type, id); nothing for an
    // absent id, and no failure leaves.
    void NotifyNoteClicked(int id) const;
    void NotifyNoteActivated(int id) const;

private:
    void Release() noexcept;

    Pimpl* m_Pimpl;
};

} // namespace Visualization::GraphicObjects
