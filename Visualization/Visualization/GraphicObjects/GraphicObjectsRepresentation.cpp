/*
 * Makes and owns the representations of the document's objects, one per object and view it belongs
 * to. AddView records a view under its layer 1 renderer, and OnObjectAdded then tries the object
 * against each recorded view through Belongs. Slab, list, camera and label scale changes are
 * passed on as signals to which CreateRepresentation connects each new representation, whereas a
 * slice change marks just those of the view concerned. Removals of a view, an object or the active
 * clip surface all end in Delete, which takes the entry out before destroying it.
 */
#include "Visualization/GraphicObjects/GraphicObjectsRepresentation.h"

#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectRepresentation.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectList.h"
#include "Visualization/GraphicObjects/ObjectView2D.h"

#include <vtkCamera.h>
#include <vtkRenderer.h>

#include <algorithm>

namespace Visualization::GraphicObjects {

namespace {

// Compares addresses, which is enough because each kind has a single TypeState.
bool IsOfKind(const GraphicObject& object, GraphicObjectKind kind) {
    return &object.GetTypeState() == &KindTypeState(kind);
}

// The id of the clip surface the document draws: the one being made, else the active one; 0 for none.
int DrawnClipSurfaceId(const VisuGraphicObjects& document) {
    // A current object of another kind does not hide the active clip surface: the code falls
    // through to the active id.
    if (document.HasCurrentObject()) {
        const GraphicObjectRef current = document.GetCurrentObject();
        if (IsOfKind(current.Get(), GraphicObjectKind::ClipSurface))
            return current->GetId();
    }
    return document.IsActiveClipSurfaceIdValid() ? document.GetActiveClipSurfaceId() : 0;
}

} // namespace

struct GraphicObjectsRepresentation::Entry {
    std::unique_ptr<GraphicObjectRepresentation> representation;
    // The key of the view in m_Views and m_Descriptions, by which the entries of one view are
    // found.
    vtkRenderer* layer1;
    // Recorded at creation, so OnActiveClipSurfaceCleared can pick its entries without asking the
    // object for its kind.
    bool clipSurface;
};

GraphicObjectsRepresentation::GraphicObjectsRepresentation(int pipelineType, VisuSignal<>* source)
    : m_PipelineType(pipelineType), m_Source(source) {
    Modified();
}

GraphicObjectsRepresentation::~GraphicObjectsRepresentation() {
    // Emitted while the views and representations are all still in place, so listeners can still
    // query them.
    Closing.Emit(this);
    m_Document.GetSignals().ActiveClipSurfaceCleared.Disconnect(
        this, &GraphicObjectsRepresentation::OnActiveClipSurfaceCleared);
    // The views are forgotten before the representations go: destroying those removes props and
    // emits signals, and a slot reached that way finds no view to work on.
    m_Descriptions.clear();
    m_Views.clear();
    m_Representations.clear();
}

void GraphicObjectsRepresentation::SetDocument(const VisuGraphicObjects& document) {
    if (document == m_Document)
        return;
    // Disconnected while m_Document is still the old document; after the assignment its signals
    // could no longer be reached here.
    m_Document.GetSignals().ActiveClipSurfaceCleared.Disconnect(
        this, &GraphicObjectsRepresentation::OnActiveClipSurfaceCleared);
    m_Document = document;
    m_Document.GetSignals().ActiveClipSurfaceCleared.ConnectUnique(
        this, &GraphicObjectsRepresentation::OnActiveClipSurfaceCleared);
}

void GraphicObjectsRepresentation::AddView(ObjectView2D& view, const ObjectViewDescription& description) {
    vtkRenderer* layer1 = description.layer1;
    if (layer1 == nullptr)
        return;
    // emplace keeps an existing entry, so adding the same renderer again does not overwrite its
    // description, including the slab count and label scale updated since.
    m_Descriptions.emplace(layer1, description);
    if (m_Views.emplace(layer1, &view).second)
        view.Removed.Connect(this, &GraphicObjectsRepresentation::ForgetView);
    // AddView may run repeatedly for one view; the unique connections keep each slot from being
    // called several times per change.
    view.CameraChanged.ConnectUnique(this, &GraphicObjectsRepresentation::UpdateLabelScale);
    view.CameraChanged.ConnectUnique(this, &GraphicObjectsRepresentation::OnViewCameraChanged);
    view.SliceChanged.ConnectUnique(this, &GraphicObjectsRepresentation::OnViewSliceChanged);
}

bool GraphicObjectsRepresentation::GetViewDescription(vtkRenderer* layer1,
                                                      ObjectViewDescription& description) const {
    const auto found = m_Descriptions.find(layer1);
    if (found == m_Descriptions.end())
        return false;
    description = found->second;
    return true;
}

void GraphicObjectsRepresentation::OnListSlabChanged(int count) {
    SlabChanged.Emit(this, count);
    // The representations hold their own copies, updated by the signal above. These are the
    // descriptions given to later ones, so an object added after a change to 5 slices starts with
    // 5.
    for (auto& entry : m_Descriptions)
        entry.second.slabSliceCount = count;
}

void GraphicObjectsRepresentation::OnListValueChanged(double value) {
    ListValueChanged.Emit(this, value);
}

void GraphicObjectsRepresentation::OnObjectAdded(GraphicObjectRef object) {
    // The renderers are copied first, so the loop does not depend on the map staying unchanged
    // while representations are made.
    std::vector<vtkRenderer*> views;
    for (const auto& entry : m_Descriptions)
        views.push_back(entry.first);
    for (vtkRenderer* layer1 : views)
        CreateRepresentation(object, layer1);
    Modified();
}

bool GraphicObjectsRepresentation::Belongs(const GraphicObject& object,
                                           const ObjectViewDescription& view) const {
    // Resamples and segments draw nothing of their own (their cuts are the cut-plane managers') and
    // answer no question about props.
    if (IsOfKind(object, GraphicObjectKind::Resample) || IsOfKind(object, GraphicObjectKind::Segment))
        return false;
    const bool measureOrOverlay =
        IsOfKind(object, GraphicObjectKind::Measure2D) || IsOfKind(object, GraphicObjectKind::Overlay);
    if (measureOrOverlay || IsOfKind(object, GraphicObjectKind::Grid)) {
        const ObjectInfo description = object.GetObjectInfo();
        if (description.GetContainer()->view != view.pipelineType)
            return false;
        if (measureOrOverlay)
            return object.GetViewIndex() == view.viewIndex;
        const auto* grid = dynamic_cast<const Grid*>(&object);
        // A grid without a view index belongs to every view of its pipeline type; one with an
        // index only to the view of that index.
        return grid == nullptr || !grid->HasViewIndex() || grid->GetViewIndex() == view.viewIndex;
    }
    // An active clip surface is required even while another is being made. With none to draw the
    // id is 0, which no object has, so the comparison fails.
    if (IsOfKind(object, GraphicObjectKind::ClipSurface))
        return m_ClipSurfaces && m_Document.HasActiveClipSurface() &&
               DrawnClipSurfaceId(m_Document) == object.GetId();
    return true;
}

void GraphicObjectsRepresentation::CreateRepresentation(const GraphicObjectRef& object, vtkRenderer* layer1) {
    const auto description = m_Descriptions.find(layer1);
    if (description == m_Descriptions.end() || m_Views.count(layer1) == 0)
        return;
    const GraphicObject& target = object.Get();
    if (!Belongs(target, description->second))
        return;
    Entry entry{std::make_unique<GraphicObjectRepresentation>(object, description->second, m_Source), layer1,
                IsOfKind(target, GraphicObjectKind::ClipSurface)};
    // Taken before the entry is moved into the list; the move transfers ownership but leaves the
    // representation at the same address.
    GraphicObjectRepresentation* made = entry.representation.get();
    m_Representations.push_back(std::move(entry));
    // Paired with RemoveDependency in Delete; both are needed for the update chain to match the
    // list.
    AddDependency(made);
    SlabChanged.Connect(made, &GraphicObjectRepresentation::OnSlabChanged);
    ListValueChanged.Connect(made, &GraphicObjectRepresentation::OnListValueChanged);
    SingleSliceChanged.Connect(made, &GraphicObjectRepresentation::OnSingleSliceChanged);
    if (IsOfKind(target, GraphicObjectKind::Note) || IsOfKind(target, GraphicObjectKind::Measure2D) ||
        IsOfKind(target, GraphicObjectKind::Implant) || IsOfKind(target, GraphicObjectKind::RootCanal))
        ZoomChanged.Connect(made, &GraphicObjectRepresentation::OnZoomChanged);
    LabelScaleChanged.Connect(made, &GraphicObjectRepresentation::OnLabelScaleChanged);
    CameraChanged.Connect(made, &GraphicObjectRepresentation::OnCameraChanged);
    made->Expired.Connect(this, &GraphicObjectsRepresentation::OnRepresentationExpired);
}

std::vector<const GraphicObjectRepresentation*> GraphicObjectsRepresentation::GetRepresentations() const {
    std::vector<const GraphicObjectRepresentation*> representations;
    for (const Entry& entry : m_Representations)
        representations.push_back(entry.representation.get());
    return representations;
}

void GraphicObjectsRepresentation::ForgetView() {
    auto* view = dynamic_cast<ObjectView2D*>(GetSender());
    if (view == nullptr)
        return;
    // Collected first, because erasing from m_Views inside the loop over it would invalidate the
    // iterator.
    std::vector<vtkRenderer*> forgotten;
    for (const auto& entry : m_Views) {
        if (entry.second == view)
            forgotten.push_back(entry.first);
    }
    std::vector<GraphicObjectRepresentation*> doomed;
    for (vtkRenderer* layer1 : forgotten) {
        for (const Entry& entry : m_Representations) {
            if (entry.layer1 == layer1)
                doomed.push_back(entry.representation.get());
        }
        m_Descriptions.erase(layer1);
        m_Views.erase(layer1);
    }
    // Runs after both maps have dropped the view, so signals emitted by the destructors cannot
    // lead back to it.
    Delete(doomed);
}

void GraphicObjectsRepresentation::UpdateLabelScale() {
    auto* view = dynamic_cast<ObjectView2D*>(GetSender());
    vtkRenderer* layer1 = view != nullptr ? view->GetLayerRenderer(1) : nullptr;
    // A sender that is not a 2D view gives a null key, which is never found because AddView
    // refuses null renderers. Past this check layer1 can be dereferenced.
    const auto description = m_Descriptions.find(layer1);
    if (description == m_Descriptions.end())
        return;
    vtkCamera* camera = layer1->GetActiveCamera();
    if (camera == nullptr)
        return;
    // The parallel scale is half the height of the viewport in world units, so the label scale is
    // 0.6 % of the visible height: a parallel scale of 100 gives 0.006 * 2 * 100 = 1.2.
    m_LabelScale = static_cast<float>(0.006 * 2.0 * camera->GetParallelScale());
    if (m_LabelScale == description->second.labelScale)
        return;
    description->second.labelScale = m_LabelScale;
    LabelScaleChanged.Emit(this, m_LabelScale);
}

void GraphicObjectsRepresentation::OnViewCameraChanged() {
    CameraChanged.Emit(this);
}

void GraphicObjectsRepresentation::OnViewSliceChanged() {
    auto* view = dynamic_cast<ObjectView2D*>(GetSender());
    // Each object is cut again, and told what lies near the slice, in the views of that one only.
    for (const auto& recorded : m_Views) {
        if (recorded.second != view)
            continue;
        for (const Entry& entry : m_Representations)
            if (entry.layer1 == recorded.first)
                entry.representation->Modified();
    }
}

void GraphicObjectsRepresentation::OnRepresentationExpired() {
    // The representation is deleted from within its own signal, which works because
    // OnObjectDestroyed emits Expired as its last step.
    if (auto* expired = dynamic_cast<GraphicObjectRepresentation*>(GetSender()))
        Delete({expired});
}

void GraphicObjectsRepresentation::OnActiveClipSurfaceCleared() {
    // Gathered before deleting, since Delete erases from the list being walked here.
    std::vector<GraphicObjectRepresentation*> doomed;
    for (const Entry& entry : m_Representations) {
        if (entry.clipSurface)
            doomed.push_back(entry.representation.get());
    }
    Delete(doomed);
}

void GraphicObjectsRepresentation::Delete(const std::vector<GraphicObjectRepresentation*>& doomed) {
    for (GraphicObjectRepresentation* representation : doomed) {
        // Looked up afresh for each pointer: destroying an earlier one may already have removed a
        // later one, which is then skipped without being dereferenced.
        const auto found =
            std::find_if(m_Representations.begin(), m_Representations.end(),
                         [&](const Entry& entry) { return entry.representation.get() == representation; });
        if (found == m_Representations.end())
            continue;
        // Taken out of the list before it goes: its destructor emits signals that may reach this object.
        std::unique_ptr<GraphicObjectRepresentation> going = std::move(found->representation);
        m_Representations.erase(found);
        // Must precede the end of this block, where `going` destroys the representation; otherwise
        // the dependency would point to a deleted object.
        RemoveDependency(going.get());
    }
}

} // namespace Visualization::GraphicObjects
