/*
 * Creates and deletes the resample and segment objects of the current document on behalf of the
 * cut tools. A new object takes one path for both kinds: a heap copy of its handle enters the
 * collection, the document attaches it, and the completion signal follows. Removal goes through
 * the document by id.
 */
#include "Visualization/GraphicObjects/DocumentCutToolObjects.h"

#include "Visualization/Context/VisualizationServices.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Resample.h"
#include "Visualization/GraphicObjects/Segment.h"

namespace Visualization::GraphicObjects {

namespace {

template <class Kind> void AddCompleted(GraphicObjectKind kind, const Kind& object) {
    VisuGraphicObjects document = GraphicObjectsSource::Instance().GetGraphicObjects();
    const GraphicObjectRef entry(new Kind(object));
    document.GetCollection(kind).GetList().Append(entry);
    document.AttachObject(entry);
    // Emitted last, so that a listener finds the object already listed and attached.
    object.GetSignals().Completed.Emit(&object.GetPimpl(), object.GetId());
}

void RemoveAll(GraphicObjectKind kind) {
    VisuGraphicObjects document = GraphicObjectsSource::Instance().GetGraphicObjects();
    std::vector<GraphicObjectRef> entries;
    // The loop walks its own vector of references, so it does not depend on the list staying
    // unchanged while the document deletes.
    document.GetCollection(kind).GetList().GetEntries(entries);
    for (const GraphicObjectRef& entry : entries)
        document.DeleteObject(entry->GetId());
}

} // namespace

DocumentCutToolObjects::~DocumentCutToolObjects() = default;

void DocumentCutToolObjects::RemoveResampleObjects() {
    RemoveAll(GraphicObjectKind::Resample);
}

void DocumentCutToolObjects::RemoveSegmentObjects() {
    RemoveAll(GraphicObjectKind::Segment);
}

bool DocumentCutToolObjects::CreateResampleObject(bool temporalBone) {
    AddCompleted(GraphicObjectKind::Resample, Resample::Create(temporalBone ? 1 : 0));
    return true;
}

void DocumentCutToolObjects::CreateSegmentObject() {
    const VisuGraphicObjects document = GraphicObjectsSource::Instance().GetGraphicObjects();
    if (!document.IsSegmentTypeActive())
        return;
    // The variant numbers run opposite ways: the TMJ flag selects segment variant 0, while the
    // temporal bone flag selects resample variant 1.
    AddCompleted(GraphicObjectKind::Segment, Segment::Create(document.IsSegmentTmjTypeActive() ? 0 : 1));
}

Orvane::ServiceToken InstallCutToolObjects() {
    // Outlives every token: destroyed at exit, after the program's main has dropped its tokens.
    static DocumentCutToolObjects objects;
    return Visualization::Services::CutTools().Install(&objects);
}

} // namespace Visualization::GraphicObjects
