/*
 * Keeps one object's props in one view in step with the object. Signals of the object, the slab
 * cuts, the preferences and the list update the props in place, mark the representation through
 * Modified, or remove the props and then mark it; a new label scale is only stored. DoUpdate is
 * where BuildActors runs. These reactions share the raw object pointer and the view copy in the
 * nested Pimpl; the pointer turns null once the object is destroyed, so they check it before use.
 */
#include "Visualization/GraphicObjects/GraphicObjectRepresentation.h"

#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectRef.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/SlabCuts.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

namespace Visualization::GraphicObjects {

// Follows the object's signals and its states; holds the object's implementation until the object
// announces its end.
class GraphicObjectRepresentation::Pimpl : public VisuObject {
public:
    Pimpl(GraphicObjectRepresentation& owner, GraphicObjectPimpl& object, const ObjectViewDescription& view)
        : representation(owner), objectPimpl(&object), objectId(object.GetId()), view(view) {
        object.GetState().StateChanged.Connect(this, &Pimpl::OnStateChanged);
        object.GetTypeState().StateChanged.Connect(this, &Pimpl::OnStateChanged);
    }

    // Visibility and pickability follow the states without a rebuild.
    void OnStateChanged() {
        if (objectPimpl != nullptr)
            objectPimpl->UpdateActors(view);
    }

    // Removes the props from both renderers; false when the object is gone.
    bool RemoveProps() {
        if (objectPimpl == nullptr)
            return false;
        // RemoveActorsFrom emits Changed when it finds props, and Changed is connected to
        // Modified, so a removal also marks the representation.
        objectPimpl->RemoveActorsFrom(view.layer1);
        // Both layers may be the same renderer, which the first call has then already emptied.
        if (view.layer4 != view.layer1)
            objectPimpl->RemoveActorsFrom(view.layer4);
        return true;
    }

    GraphicObjectRepresentation& representation;
    GraphicObjectPimpl* objectPimpl;
    // Copied at construction, so the id can still be answered once objectPimpl is null.
    const int objectId;
    ObjectViewDescription view;
    // Starts at 0, so a first list value of 0 counts as no change and leaves the props alone.
    double listValue = 0.0;
};

GraphicObjectRepresentation::GraphicObjectRepresentation(const GraphicObjectRef& object,
                                                         const ObjectViewDescription& view,
                                                         VisuSignal<>* source)
    : m_Pimpl(std::make_unique<Pimpl>(*this, object->GetPimpl(), view)) {
    if (source != nullptr)
        source->Connect(this, &GraphicObjectRepresentation::Modified);
    GraphicObjectSignals& signals = object->GetSignals();
    signals.GeometryChanged.Connect(this, &GraphicObjectRepresentation::OnObjectGeometryChanged);
    signals.Changed.Connect(this, &GraphicObjectRepresentation::Modified);
    signals.Destroyed.Connect(this, &GraphicObjectRepresentation::OnObjectDestroyed);
    SlabCuts::Instance().Ready.Connect(this, &GraphicObjectRepresentation::OnSlabReady);
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    preferences.FrontToBackChanged.Connect(this, &GraphicObjectRepresentation::Modified);
    preferences.HeadToFeetChanged.Connect(this, &GraphicObjectRepresentation::Modified);
    preferences.LeftToRightChanged.Connect(this, &GraphicObjectRepresentation::Modified);
    preferences.BuccalToLingualChanged.Connect(this, &GraphicObjectRepresentation::Modified);
    // Nothing is drawn yet: the mark makes the first update build the props.
    Modified();
}

GraphicObjectRepresentation::~GraphicObjectRepresentation() {
    // Called from signal slots (the view's removal, the object's end): nothing may leave.
    try {
        m_Pimpl->RemoveProps();
    } catch (...) {
        Visualization::LogCaughtException("graphic object representation removed");
    }
}

int GraphicObjectRepresentation::GetObjectId() const {
    return m_Pimpl->objectId;
}

const ObjectViewDescription& GraphicObjectRepresentation::GetView() const {
    return m_Pimpl->view;
}

void GraphicObjectRepresentation::OnSlabChanged(int count) {
    if (count == m_Pimpl->view.slabSliceCount)
        return;
    // Stored before the rebuild so that BuildActors gets the new count: going from 1 to 5 slices
    // drops the props made for 1 and builds them for 5.
    m_Pimpl->view.slabSliceCount = count;
    m_Pimpl->RemoveProps();
    Modified();
}

void GraphicObjectRepresentation::OnListValueChanged(double value) {
    if (value == m_Pimpl->listValue)
        return;
    m_Pimpl->listValue = value;
    m_Pimpl->RemoveProps();
    Modified();
}

void GraphicObjectRepresentation::OnSingleSliceChanged(int flag) {
    // Not compared with the stored flag: a nonzero value leaves the props as they are, while 0
    // rebuilds them even if the flag was already 0.
    m_Pimpl->view.singleSlice = flag;
    if (flag != 0)
        return;
    m_Pimpl->RemoveProps();
    Modified();
}

void GraphicObjectRepresentation::OnZoomChanged() {
    Modified();
}

void GraphicObjectRepresentation::OnLabelScaleChanged(float scale) {
    // Does not mark for an update: the next BuildActors, for example the one that follows
    // OnCameraChanged, reads the new scale from the view copy.
    if (scale != m_Pimpl->view.labelScale)
        m_Pimpl->view.labelScale = scale;
}

void GraphicObjectRepresentation::OnCameraChanged() {
    Modified();
}

void GraphicObjectRepresentation::OnSlabReady(int objectId) {
    // Ready carries an object's id, so slabs of other objects are skipped, as is a view showing a
    // single slice (count 1).
    if (objectId == m_Pimpl->objectId && m_Pimpl->view.slabSliceCount > 1)
        Modified();
}

void GraphicObjectRepresentation::DoUpdate() {
    if (m_Pimpl->objectPimpl == nullptr)
        return;
    // One object that cannot draw itself must not keep the other objects of the view from drawing.
    try {
        m_Pimpl->objectPimpl->BuildActors(m_Pimpl->view);
    } catch (...) {
        Visualization::LogCaughtException("graphic object representation update");
    }
}

void GraphicObjectRepresentation::OnObjectGeometryChanged() {
    m_Pimpl->RemoveProps();
    if (m_Pimpl->objectPimpl != nullptr && m_Pimpl->objectPimpl->RebuildsAtOnce())
        DoUpdate();
    Modified();
}

void GraphicObjectRepresentation::OnObjectDestroyed() {
    // The order matters: RemoveProps needs the pointer, which must be null before the
    // implementation is deleted. Expired comes last because its slot in the list deletes this
    // representation, so no member may be touched after it.
    m_Pimpl->RemoveProps();
    m_Pimpl->objectPimpl = nullptr;
    Expired.Emit(this);
}

} // namespace Visualization::GraphicObjects
