#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/VisuSignal.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"

#include <map>
#include <memory>
#include <vector>

class vtkRenderer;

namespace Visualization::GraphicObjects {

class GraphicObjectRepresentation;
class ObjectView2D;

// The graphic objects of one document drawn in the 2D views of one view list (all of one pipeline
// type): one GraphicObjectRepresentation per object and view, each a dependency of this object, so that
// updating it builds every object's props that wait. A measure or an overlay is drawn only in the view
// of its own pipeline type and index, a grid in the views of its pipeline type, the active clip surface
// only in a list that draws clip surfaces; every other object in every view. The views are recorded
// under their layer-1 renderer. The owner (the 2D objects manipulator, through
// ObjectsRepresentationDriver) gives it the document and the views, and the changes of its view list.
// GUI thread only.
class GraphicObjectsRepresentation : public VisuUtils::Updatable {
public:
    // `source` (possibly none) is handed to every object representation (GraphicObjectRepresentation).
    explicit GraphicObjectsRepresentation(int pipelineType, VisuSignal<>* source = nullptr);
    // Emits Closing, then deletes the object representations (which removes their props).
    ~GraphicObjectsRepresentation() override;
    GraphicObjectsRepresentation(const GraphicObjectsRepresentation&) = delete;
    GraphicObjectsRepresentation& operator=(const GraphicObjectsRepresentation&) = delete;

    int GetPipelineType() const { return m_PipelineType; }
    const VisuGraphicObjects& GetDocument() const { return m_Document; }
    // Holds the document; the representations of the active clip surface go when it clears its
    // active clip surface.
    void SetDocument(const VisuGraphicObjects& document);
    // Clip surfaces are drawn in the views of the list only while it is set (off at construction).
    void SetClipSurfaceFlag(bool drawn) { m_ClipSurfaces = drawn; }
    bool GetClipSurfaceFlag() const { return m_ClipSurfaces; }

    // Records the view's description under its layer-1 renderer when none is recorded yet, and the view
    // when it is new; follows its removal, its camera and its slice (a new slice rebuilds the objects'
    // props in that view). Nothing for a description without a layer-1 renderer.
    void AddView(ObjectView2D& view, const ObjectViewDescription& description);
    // The description recorded for that layer-1 renderer; false when none.
    bool GetViewDescription(vtkRenderer* layer1, ObjectViewDescription& description) const;
    float GetLabelScale() const { return m_LabelScale; }

    // The view list's slab slice count changed: sent on SlabChanged and stored in every description.
    void OnListSlabChanged(int count);
    // A value of the view list changed: sent on ListValueChanged.
    void OnListValueChanged(double value);
    // A new object: a representation in every recorded view it belongs in.
    void OnObjectAdded(GraphicObjectRef object);
    // A representation of the object in the view of that layer-1 renderer, unless the view is not
    // recorded or the object does not belong in it.
    void CreateRepresentation(const GraphicObjectRef& object, vtkRenderer* layer1);

    // The representations, in creation order.
    std::vector<const GraphicObjectRepresentation*> GetRepresentations() const;

    // The signals the object representations follow, with this object as sender. SingleSliceChanged
    // and ZoomChanged are emitted by the owner; Closing at destruction and when the owner asks.
    VisuSignal<int> SlabChanged;
    VisuSignal<double> ListValueChanged;
    VisuSignal<int> SingleSliceChanged;
    VisuSignal<> ZoomChanged;
    VisuSignal<float> LabelScaleChanged;
    VisuSignal<> CameraChanged;
    VisuSignal<> Closing;

private:
    struct Entry;

    // Slots: a view goes, a view's camera or slice changed, an object representation expired, the
    // document cleared its active clip surface.
    void ForgetView();
    void UpdateLabelScale();
    void OnViewCameraChanged();
    void OnViewSliceChanged();
    void OnRepresentationExpired();
    void OnActiveClipSurfaceCleared();
    bool Belongs(const GraphicObject& object, const ObjectViewDescription& view) const;
    void Delete(const std::vector<GraphicObjectRepresentation*>& doomed);

    int m_PipelineType;
    std::map<vtkRenderer*, ObjectViewDescription> m_Descriptions;
    std::map<vtkRenderer*, ObjectView2D*> m_Views;
    VisuSignal<>* m_Source;
    VisuGraphicObjects m_Document;
    float m_LabelScale = 1.0f;
    bool m_ClipSurfaces = false;
    std::vector<Entry> m_Representations;
};

} // namespace Visualization::GraphicObjects
