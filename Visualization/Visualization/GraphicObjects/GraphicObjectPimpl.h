#pragma once

#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "Visualization/GraphicObjects/GraphicObjectSignals.h"
#include "Visualization/GraphicObjects/ObjectState.h"

#include <memory>
#include <string>
#include <vector>

class vtkPolyDataMapper;
class vtkProp;
class vtkRenderer;

namespace Visualization::Processing {
class IntersectorInfo;
}

namespace Visualization::GraphicObjects {

class ObjectIntersectorInfo;
struct ObjectViewDescription;
class TypeState;

// The shared implementation behind the handles of one graphic object; each kind derives its own. It
// holds the count of the handles, the kind's name, the object's state and signals, and tags, finds and
// removes the toolkit props that draw the object. A prop is traced back to its object only through the
// three integer tags of PropTags.h, whose keys have the kind's name as location, so the props of two
// kinds never answer for each other. GUI thread only.
class GraphicObjectPimpl : public VisuObject {
public:
    explicit GraphicObjectPimpl(std::string kindName);
    ~GraphicObjectPimpl() override;

    // Unique among the live objects of the process, never 0 or -1, stable for the object's life; an
    // object read back from a document gets a new one.
    int GetId() const { return m_Id; }
    const std::string& GetKindName() const { return m_KindName; }

    // The kind's one TypeState.
    virtual TypeState& GetTypeState() const = 0;
    // Creates the object's props in the view's renderers, or refreshes those already there, and tags
    // them.
    virtual void BuildActors(const ObjectViewDescription& view) = 0;
    // Whether a change of the geometry builds the props again at once, in the step that removed them,
    // rather than at the views' next pass; false in the base.
    virtual bool RebuildsAtOnce() const { return false; }
    // Nothing in the base.
    virtual void Refresh();
    // True when the kind has updated the prop itself; false in the base.
    virtual bool UpdatePropSpecial(vtkProp* prop);
    // Sets the visibility and pickability of one of the object's props in the view from the object's
    // and the kind's states; `itemId` is the item being manipulated (ObjectState). Nothing in the base.
    virtual void UpdateProp(vtkRenderer* renderer, const ObjectViewDescription& view, int itemId,
                            vtkProp* prop);
    // The description of the object's surface for its cuts; none in the base (nothing to cut).
    virtual std::shared_ptr<ObjectIntersectorInfo> GetIntersectorInfo();
    // The cut of the object's surface (GetIntersectorInfo) by a view's request, into the mapper
    // (CutObjectSurface, a curved slab's slices in the background for a view that shows it);
    // nothing for an object without a surface.
    virtual void Cut(int id, const Visualization::Processing::IntersectorInfo& request,
                     vtkPolyDataMapper* mapper, bool background = false);
    // Drops every cached cut of the id.
    virtual void InvalidateCache(int id);
    // Reaction to a change of the object's or the kind's state: emits Changed.
    virtual void OnStateChanged();

    ObjectState& GetState() { return m_State; }
    const ObjectState& GetState() const { return m_State; }
    GraphicObjectSignals& GetSignals() { return m_Signals; }

    // Connects the object's and the kind's StateChanged to OnStateChanged, once each.
    void ConnectStateSignals();

    // Gives the prop new property keys holding the object's id, the item number and the item type
    // (-1: none), replacing the keys it had.
    void TagProp(vtkProp* prop, int itemId = -1, int itemType = -1) const;
    // This kind's tags of the prop; -1 for a null prop, a prop without keys or without that tag.
    int GetPropObjectId(vtkProp* prop) const;
    int GetPropItemId(vtkProp* prop) const;
    int GetPropItemType(vtkProp* prop) const;

    // Removes the prop from the renderer's view props when it is tagged with this object's id.
    void RemovePropIfOwned(vtkRenderer* renderer, vtkProp* prop) const;
    // The renderer's view props tagged with this object's id, in the renderer's order.
    std::vector<vtkProp*> CollectOwnProps(vtkRenderer* renderer) const;
    bool HasActorsIn(vtkRenderer* renderer) const;
    // Brings the object's props in both renderers of the view up to its states without rebuilding them:
    // each prop that UpdatePropSpecial leaves goes through UpdateProp. Nothing for a 3D view.
    void UpdateActors(const ObjectViewDescription& view);
    // Removes this object's props from the renderer and emits Changed; false, and nothing emitted, for
    // a null renderer or one without such props. Answers whether none is left.
    bool RemoveActorsFrom(vtkRenderer* renderer);

    // The world distance covered by that many display pixels along x in the renderer.
    static double DisplayLengthToWorld(vtkRenderer* renderer, double pixels);
    // Whether the point (world coordinates) lies in the box of the slice the view shows: on its image
    // (from 0 to its width and height in the slice's coordinates, edges included) and within the half
    // depth of the slice, widened by half the slice count of a slab that is not cut as one slice.
    // True for a view without a slicer or whose slicer has no image: nothing tells where its slice is.
    static bool IsInSliceBox(const Vector3d& point, const ObjectViewDescription& view, double halfDepth);

    // 1 while the user drags the object in a 2D view (its cuts are then a single slice), else 0.
    void SetInteractionState(int state) { m_InteractionState = state; }
    int GetInteractionState() const { return m_InteractionState; }

    // The voxel spacing of the library's preferences.
    static Vector3d GetVoxelSpacing();

    // The handles' count: a kind handle adds itself on construction and copy and releases itself when
    // it goes or is assigned over; the last release emits Destroyed and deletes the implementation.
    int GetHandleCount() const { return m_HandleCount; }
    static void AddHandle(GraphicObjectPimpl& pimpl);
    static void ReleaseHandle(GraphicObjectPimpl* pimpl);

private:
    int m_HandleCount = 0;
    std::string m_KindName;
    ObjectState m_State;
    GraphicObjectSignals m_Signals;
    int m_InteractionState = 0;
    int m_Id;
};

} // namespace Visualization::GraphicObjects
