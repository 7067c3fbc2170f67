#pragma once

#include "VisuCore/Events/Updatable.h"
#include "VisuCore/Events/VisuSignal.h"

#include <memory>

namespace Visualization::GraphicObjects {

class GraphicObjectRef;
struct ObjectViewDescription;

// One graphic object drawn in one 2D view: it has the object build its props in the view when it is
// updated, rebuilds them lazily when the object or the view changes (a reaction removes the props or
// only marks the representation; the next update builds them again), and refreshes them in place when
// only the object's or its kind's state changes. The list representation (GraphicObjectsRepresentation)
// makes, owns and deletes it. GUI thread only.
class GraphicObjectRepresentation : public VisuUtils::Updatable {
public:
    // Follows the object in the view described. `source` (possibly none) is a signal on which the
    // representation is marked for a rebuild. It holds no handle of the object: the object's last
    // handle may go, which removes its props and emits Expired.
    GraphicObjectRepresentation(const GraphicObjectRef& object, const ObjectViewDescription& view,
                                VisuSignal<>* source);
    // Removes the object's props from both renderers of the view.
    ~GraphicObjectRepresentation() override;
    GraphicObjectRepresentation(const GraphicObjectRepresentation&) = delete;
    GraphicObjectRepresentation& operator=(const GraphicObjectRepresentation&) = delete;

    // The id of the object (kept when the object is gone).
    int GetObjectId() const;
    // The representation's copy of the view description.
    const ObjectViewDescription& GetView() const;

    // Reactions to the list representation's signals: a slab slice count and a value of the view list
    // that differ from the copy, and the single-slice flag returning to 0, remove the props and mark for
    // a rebuild; a change of zoom or camera only marks; the label scale is stored.
    void OnSlabChanged(int count);
    void OnListValueChanged(double value);
    void OnSingleSliceChanged(int flag);
    void OnZoomChanged();
    void OnLabelScaleChanged(float scale);
    void OnCameraChanged();
    // The panoramic worker's slab of an object is cut: the object's own marks for a rebuild in a view
    // of a slab.
    void OnSlabReady(int objectId);

    // The object is gone (its props removed): the owner deletes the representation. This object is the
    // sender.
    VisuSignal<> Expired;

protected:
    // Has the object build (or refresh) its props in the view.
    void DoUpdate() override;

private:
    // The geometry changed: the props go and are built again at the next update.
    void OnObjectGeometryChanged();
    // The object's last handle is going: its props are removed while it still lives.
    void OnObjectDestroyed();

    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};

} // namespace Visualization::GraphicObjects
