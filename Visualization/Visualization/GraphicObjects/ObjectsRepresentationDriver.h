#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/GraphicObjects/GraphicObjectsRepresentation.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

class SlicerBase;

namespace Visualization::GraphicObjects {

class ObjectView2D;

// What the 2D objects manipulator of a view list does to show a document's objects in the list's views:
// it holds the document and the list representation, hands the representation the document's new
// objects and the views as they are attached, and passes on the changes of its view list. GUI thread
// only.
class ObjectsRepresentationDriver : public VisuObject {
public:
    // The view list's pipeline and layout types (PipelineType and LayoutType rows); `source` as for
    // GraphicObjectsRepresentation.
    ObjectsRepresentationDriver(int pipelineType, int layoutType, VisuSignal<>* source = nullptr);
    ~ObjectsRepresentationDriver() override;

    GraphicObjectsRepresentation& GetRepresentation() { return m_Representation; }
    const VisuGraphicObjects& GetDocument() const { return m_Document; }

    // Nothing for the document already held. Otherwise holds it, gives it to the representation,
    // follows its new objects and its active clip surface (no longer those of the previous document) and
    // hands the representation every object it holds.
    void SetDocument(const VisuGraphicObjects& document);
    // Records the view with its description and gives it a representation of every display object of
    // the document and of its current object. The slicer (not owned) and the slice offset it shows are
    // what the objects with a surface cut. Nothing for a missing view or one without a layer-1
    // renderer.
    void AttachView(ObjectView2D* view, SlicerBase* slicer = nullptr, int cutArgument = 0);
    // The document's new active clip surface gets its representations.
    void OnActiveClipSurfaceSet(int id);

    // The view list's interaction mode as the list keeps it: 0 idle, 1 its own 2D manipulators
    // interacting, 2 the cut planes moving. A change is sent to the representations as the single-slice
    // flag: 0 idle, 2 while the list's manipulators interact, 1 while the cut planes move (the objects'
    // surfaces are then cut as one slice).
    void SetListInteractionMode(int mode);
    int GetListInteractionMode() const { return m_ListMode; }
    // The view list's slab slice count.
    void SetListSlabSliceCount(int count);
    // The zoom of the list's views changed.
    void OnListZoomChanged();

private:
    void Follow(const VisuGraphicObjects& document, bool follow);

    int m_PipelineType;
    int m_LayoutType;
    int m_ListMode = 0;
    int m_SlabSliceCount = 0;
    VisuGraphicObjects m_Document;
    GraphicObjectsRepresentation m_Representation;
};

} // namespace Visualization::GraphicObjects
