/*
 * Keeps one list representation in step with a document on one side and the views of a list on the
 * other. New objects arrive through the document's signals, views through AttachView, and each
 * arrival makes the representation create what is still to be shown. The list's mode and slab
 * count are kept here as well as passed on, because a view attached later gets them through its
 * description.
 */
#include "Visualization/GraphicObjects/ObjectsRepresentationDriver.h"

#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectView2D.h"

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <vector>

namespace Visualization::GraphicObjects {

namespace {

// The single-slice flag the representations get for an interaction mode of the list.
int SingleSliceFlag(int listMode) {
    // The two numberings are crossed: mode 1 gives flag 2 and mode 2 gives flag 1. Passing the
    // mode on unchanged would cut the surfaces as one slice while the manipulators interact, not
    // while the cut planes move.
    switch (listMode) {
    case 1:
        return 2;
    case 2:
        return 1;
    default:
        return 0;
    }
}

// The loops below walk this vector of references and not the list itself while they call the
// representation.
std::vector<GraphicObjectRef> Entries(const ObjectList& list) {
    std::vector<GraphicObjectRef> entries;
    list.GetEntries(entries);
    return entries;
}

} // namespace

ObjectsRepresentationDriver::ObjectsRepresentationDriver(int pipelineType, int layoutType,
                                                         VisuSignal<>* source)
    : m_PipelineType(pipelineType), m_LayoutType(layoutType), m_Representation(pipelineType, source) {
    // The driver follows the document it was made with from the start, so SetDocument can
    // disconnect the held document without asking whether there is one.
    m_Representation.SetDocument(m_Document);
    Follow(m_Document, true);
}

ObjectsRepresentationDriver::~ObjectsRepresentationDriver() = default;

void ObjectsRepresentationDriver::Follow(const VisuGraphicObjects& document, bool follow) {
    GraphicObjectsSignals& signals = document.GetSignals();
    if (follow) {
        signals.ObjectAdded.ConnectUnique(&m_Representation, &GraphicObjectsRepresentation::OnObjectAdded);
        signals.ActiveClipSurfaceSet.ConnectUnique(this,
                                                   &ObjectsRepresentationDriver::OnActiveClipSurfaceSet);
    } else {
        signals.ObjectAdded.Disconnect(&m_Representation, &GraphicObjectsRepresentation::OnObjectAdded);
        signals.ActiveClipSurfaceSet.Disconnect(this, &ObjectsRepresentationDriver::OnActiveClipSurfaceSet);
    }
}

void ObjectsRepresentationDriver::SetDocument(const VisuGraphicObjects& document) {
    if (document == m_Document)
        return;
    // The old document is let go while m_Document still refers to it; after the assignment its
    // signals could no longer be reached from here and would keep feeding the representation.
    Follow(m_Document, false);
    m_Document = document;
    m_Representation.SetDocument(document);
    Follow(document, true);
    // Objects the document already held were added before the connection, so no signal brings them
    // and they are handed over here.
    for (const GraphicObjectRef& object : Entries(document.GetAllObjects()))
        m_Representation.OnObjectAdded(object);
}

void ObjectsRepresentationDriver::AttachView(ObjectView2D* view, SlicerBase* slicer, int cutArgument) {
    if (view == nullptr)
        return;
    vtkRenderer* layer1 = view->GetLayerRenderer(1);
    if (layer1 == nullptr)
        return;
    // Without a camera the representation's present scale is used. With one, a parallel scale of
    // 100 gives 0.006 * 2 * 100 = 1.2.
    float labelScale = m_Representation.GetLabelScale();
    if (vtkCamera* camera = layer1->GetActiveCamera())
        labelScale = static_cast<float>(0.006 * 2.0 * camera->GetParallelScale());
    ObjectViewDescription description;
    description.layer1 = layer1;
    description.layer4 = view->GetLayerRenderer(4);
    description.view = view;
    description.pipelineType = m_PipelineType;
    description.layoutType = m_LayoutType;
    description.viewIndex = view->GetIndex();
    description.singleSlice = SingleSliceFlag(m_ListMode);
    description.slabSliceCount = m_SlabSliceCount;
    description.slicer = slicer;
    description.cutArgument = cutArgument;
    description.labelScale = labelScale;
    // The view is recorded before any representation is created, since the calls below name it
    // only by its layer-1 renderer.
    m_Representation.AddView(*view, description);
    for (const GraphicObjectRef& object : Entries(m_Document.GetDisplayObjects()))
        m_Representation.CreateRepresentation(object, layer1);
    if (m_Document.HasCurrentObject())
        m_Representation.CreateRepresentation(m_Document.GetCurrentObject(), layer1);
}

void ObjectsRepresentationDriver::OnActiveClipSurfaceSet(int id) {
    if (m_Document.Contains(id))
        m_Representation.OnObjectAdded(m_Document.GetObjectById(id));
}

void ObjectsRepresentationDriver::SetListInteractionMode(int mode) {
    if (mode == m_ListMode)
        return;
    // Stored for the views attached from now on; the signal reaches the representations that exist
    // already.
    m_ListMode = mode;
    m_Representation.SingleSliceChanged.Emit(&m_Representation, SingleSliceFlag(mode));
}

void ObjectsRepresentationDriver::SetListSlabSliceCount(int count) {
    m_SlabSliceCount = count;
    m_Representation.OnListSlabChanged(count);
}

void ObjectsRepresentationDriver::OnListZoomChanged() {
    m_Representation.ZoomChanged.Emit(&m_Representation);
}

} // namespace Visualization::GraphicObjects
