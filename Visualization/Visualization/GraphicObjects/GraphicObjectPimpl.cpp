/*
 * Gives graphic objects what all kinds share: an id unique among live objects, the tags that tie
 * props to their object, the signals, and a lifetime counted by handles. Finding, updating and
 * removing actors all start from a scan of a renderer for props tagged with the object's id.
 * Changes of the object's state or of its kind's state arrive in the virtual OnStateChanged.
 * Releasing the last handle announces the destruction and deletes the object, whose destructor
 * gives the id back.
 */
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"

#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/Enums/PipelineType.h"
#include "Visualization/CutPlanes/SlicerBase.h"
#include "Visualization/GraphicObjects/IntersectionCaches.h"
#include "Visualization/GraphicObjects/ObjectIntersectorInfo.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/PropTags.h"
#include "Visualization/GraphicObjects/SurfaceCutting.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/ViewCut.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkInformation.h>
#include <vtkInformationIntegerKey.h>
#include <vtkProp.h>
#include <vtkPropCollection.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_set>
#include <utility>

namespace Visualization::GraphicObjects {

namespace {

// The ids of the live objects. A counter that skips 0, -1 and the ids still in use after it wraps.
// Never destroyed, so that objects held by static objects can still give their id back at exit.
class LiveIds {
public:
    int Take() {
        const std::lock_guard<std::mutex> guard(m_Lock);
        for (;;) {
            // Counted as unsigned, so that wrapping is well defined: 4294967295 becomes the id -1
            // and is skipped, the next value 0 is skipped too, and 1 is then taken only if no live
            // object holds it.
            const auto id = static_cast<std::int32_t>(++m_Last);
            if (id != 0 && id != -1 && m_Live.insert(id).second)
                return id;
        }
    }
    // Does not move the counter back: after 1, 2 and 3 are taken and 2 is given back, the next id
    // is 4, and 2 can return only after a wrap.
    void Give(int id) {
        const std::lock_guard<std::mutex> guard(m_Lock);
        m_Live.erase(id);
    }

private:
    std::mutex m_Lock;
    std::uint32_t m_Last = 0;
    std::unordered_set<std::int32_t> m_Live;
};

LiveIds& Ids() {
    static LiveIds* const ids = new LiveIds();
    return *ids;
}

// The three tag keys of a kind, made once per kind name; the toolkit's key lookup owns them and frees
// them at exit.
struct TagKeys {
    vtkInformationIntegerKey* objectId;
    vtkInformationIntegerKey* itemId;
    vtkInformationIntegerKey* itemType;
};

const TagKeys& KeysOf(const std::string& kindName) {
    static std::mutex* const lock = new std::mutex();
    static auto* const keys = new std::map<std::string, TagKeys>();
    const std::lock_guard<std::mutex> guard(*lock);
    // An information object finds its entries by the address of the key, so a kind name must yield
    // the same three keys at each call.
    auto found = keys->find(kindName);
    if (found == keys->end()) {
        const char* location = kindName.c_str();
        const TagKeys made{new vtkInformationIntegerKey(Visualization::Core::GraphicObjectIdTag, location),
                           new vtkInformationIntegerKey(Visualization::Core::GraphicItemIdTag, location),
                           new vtkInformationIntegerKey(Visualization::Core::GraphicItemTypeTag, location)};
        found = keys->emplace(kindName, made).first;
    }
    // The reference stays valid after the lock is released: entries are not erased, and a map does
    // not move them when others are added.
    return found->second;
}

} // namespace

GraphicObjectPimpl::GraphicObjectPimpl(std::string kindName)
    : m_KindName(std::move(kindName)), m_Id(Ids().Take()) {}

GraphicObjectPimpl::~GraphicObjectPimpl() {
    Ids().Give(m_Id);
}

void GraphicObjectPimpl::Refresh() {}

bool GraphicObjectPimpl::UpdatePropSpecial(vtkProp*) {
    return false;
}

void GraphicObjectPimpl::UpdateProp(vtkRenderer*, const ObjectViewDescription&, int, vtkProp*) {}

std::shared_ptr<ObjectIntersectorInfo> GraphicObjectPimpl::GetIntersectorInfo() {
    return nullptr;
}

void GraphicObjectPimpl::Cut(int id, const Visualization::Processing::IntersectorInfo& request,
                             vtkPolyDataMapper* mapper, bool background) {
    // Held in a local so that the description lives until the cut is done. It is null for a kind
    // that does not override GetIntersectorInfo, and is passed on as null.
    const std::shared_ptr<ObjectIntersectorInfo> description = GetIntersectorInfo();
    CutObjectSurface(description.get(), id, request, mapper, background);
}

void GraphicObjectPimpl::InvalidateCache(int id) {
    Visualization::RemoveFromIntersectionCaches(id);
}

void GraphicObjectPimpl::OnStateChanged() {
    m_Signals.Changed.Emit(this);
}

// Has to run once the object is fully built: GetTypeState is virtual, and from this class's
// constructor the derived kind's version would not be reached. Connecting the kind's state too
// lets one change of the kind reach each connected object.
void GraphicObjectPimpl::ConnectStateSignals() {
    m_State.StateChanged.ConnectUnique(this, &GraphicObjectPimpl::OnStateChanged);
    GetTypeState().StateChanged.ConnectUnique(this, &GraphicObjectPimpl::OnStateChanged);
}

void GraphicObjectPimpl::TagProp(vtkProp* prop, int itemId, int itemType) const {
    if (prop == nullptr)
        return;
    const TagKeys& keys = KeysOf(m_KindName);
    auto information = vtkSmartPointer<vtkInformation>::New();
    information->Set(keys.objectId, m_Id);
    information->Set(keys.itemId, itemId);
    information->Set(keys.itemType, itemType);
    // Replaces the prop's whole set of keys, so keys set on it earlier by other code are lost. The
    // prop keeps its own reference to the new set.
    prop->SetPropertyKeys(information);
}

int GraphicObjectPimpl::GetPropObjectId(vtkProp* prop) const {
    return Visualization::Core::GetPropTag(prop, Visualization::Core::GraphicObjectIdTag, m_KindName);
}

int GraphicObjectPimpl::GetPropItemId(vtkProp* prop) const {
    return Visualization::Core::GetPropTag(prop, Visualization::Core::GraphicItemIdTag, m_KindName);
}

int GraphicObjectPimpl::GetPropItemType(vtkProp* prop) const {
    return Visualization::Core::GetPropTag(prop, Visualization::Core::GraphicItemTypeTag, m_KindName);
}

void GraphicObjectPimpl::RemovePropIfOwned(vtkRenderer* renderer, vtkProp* prop) const {
    // The id test leaves props of other objects in place, even when a caller passes one of them.
    if (renderer != nullptr && prop != nullptr && GetPropObjectId(prop) == m_Id)
        renderer->RemoveViewProp(prop);
}

// The returned pointers hold no reference: a prop stays valid only while its renderer or another
// owner keeps it.
std::vector<vtkProp*> GraphicObjectPimpl::CollectOwnProps(vtkRenderer* renderer) const {
    std::vector<vtkProp*> own;
    vtkPropCollection* props = renderer != nullptr ? renderer->GetViewProps() : nullptr;
    if (props == nullptr)
        return own;
    // A local iterator leaves the collection's internal cursor alone, so another traversal of the
    // same props is not disturbed.
    vtkCollectionSimpleIterator position;
    props->InitTraversal(position);
    while (vtkProp* prop = props->GetNextProp(position)) {
        if (GetPropObjectId(prop) == m_Id)
            own.push_back(prop);
    }
    return own;
}

bool GraphicObjectPimpl::HasActorsIn(vtkRenderer* renderer) const {
    return !CollectOwnProps(renderer).empty();
}

void GraphicObjectPimpl::UpdateActors(const ObjectViewDescription& view) {
    if (PipelineType::IsKindOf(view.pipelineType, PipelineType::PL_3D))
        return;
    for (vtkRenderer* renderer : {view.layer1.Get(), view.layer4.Get()}) {
        // A layer without a renderer needs no test here, since a null renderer yields an empty
        // list.
        for (vtkProp* prop : CollectOwnProps(renderer)) {
            // A kind takes a prop out of the ordinary update by returning true from
            // UpdatePropSpecial.
            if (!UpdatePropSpecial(prop))
                UpdateProp(renderer, view, m_State.GetItemId(), prop);
        }
    }
}

bool GraphicObjectPimpl::RemoveActorsFrom(vtkRenderer* renderer) {
    // Gathered first: removing a prop changes the collection being walked.
    const std::vector<vtkProp*> own = CollectOwnProps(renderer);
    if (own.empty())
        return false;
    for (vtkProp* prop : own)
        RemovePropIfOwned(renderer, prop);
    m_Signals.Changed.Emit(this);
    // Scanned again after the listeners of Changed have run: the result is false if one of them
    // put actors back, and also, above, when there was nothing to remove.
    return CollectOwnProps(renderer).empty();
}

bool GraphicObjectPimpl::IsInSliceBox(const Vector3d& point, const ObjectViewDescription& view,
                                      double halfDepth) {
    if (view.slicer == nullptr)
        return true;
    const Vector2d size = view.slicer->GetImageExtent();
    // Negated so that a NaN extent, which fails every comparison, also counts as no usable image
    // and sets no limit.
    if (!(size.x > 0.0 && size.y > 0.0))
        return true;
    // A slab shows what lies across its thickness: what it shows can be grabbed there too (a thin cut
    // while the planes move keeps to the slice).
    const double slab = view.slabSliceCount > 1 && view.singleSlice != 1 ? 0.5 * view.slabSliceCount : 0.0;
    const Vector3d at = WorldToViewSlice(point, view);
    // With halfDepth 1 and a slab of 10 slices the limit is 1 + 5 = 6 on either side of the slice;
    // when singleSlice is 1 it stays 1. The borders of the image count as inside.
    return at.x >= 0.0 && at.x <= size.x && at.y >= 0.0 && at.y <= size.y &&
           std::fabs(at.z) <= halfDepth + slab;
}

// Converts two display points at depth 0, (0, 0) and (pixels, 0), and measures the distance
// between them in the world. A parallel projection gives the same length at any depth; under
// perspective the result holds for that depth only.
double GraphicObjectPimpl::DisplayLengthToWorld(vtkRenderer* renderer, double pixels) {
    if (renderer == nullptr)
        return 0.0;
    double ends[2][3];
    const double xs[2] = {0.0, pixels};
    for (int i = 0; i < 2; ++i) {
        renderer->SetDisplayPoint(xs[i], 0.0, 0.0);
        renderer->DisplayToView();
        renderer->ViewToWorld();
        double world[4];
        renderer->GetWorldPoint(world);
        // The point comes back in homogeneous coordinates: (6, 0, 0, 2) stands for x = 3. A w that
        // is not positive is replaced by 1, which also avoids dividing by zero.
        const double w = world[3] > 0.0 ? world[3] : 1.0;
        for (int axis = 0; axis < 3; ++axis)
            ends[i][axis] = world[axis] / w;
    }
    double square = 0.0;
    for (int axis = 0; axis < 3; ++axis) {
        const double d = ends[1][axis] - ends[0][axis];
        square += d * d;
    }
    // A NaN sum fails the comparison and gives 0 as well.
    return square > 0.0 ? std::sqrt(square) : 0.0;
}

Vector3d GraphicObjectPimpl::GetVoxelSpacing() {
    return CVisuPreferences::Instance().GetVoxelSpacing();
}

void GraphicObjectPimpl::AddHandle(GraphicObjectPimpl& pimpl) {
    ++pimpl.m_HandleCount;
}

void GraphicObjectPimpl::ReleaseHandle(GraphicObjectPimpl* pimpl) {
    // Each AddHandle needs one matching release: with two handles the first release leaves 1 and
    // returns, and the second reaches 0 and goes on to delete.
    if (pimpl == nullptr || --pimpl->m_HandleCount > 0)
        return;
    // Called from the handles' destructors: a listener that fails must not keep the object alive nor
    // end the program.
    try {
        // Emitted while the object is still whole, so listeners can read its id and state; the id
        // becomes free for reuse only in the destructor.
        pimpl->m_Signals.Destroyed.Emit(pimpl);
    } catch (...) {
        Visualization::LogCaughtException("graphic object destroyed");
    }
    delete pimpl;
}

} // namespace Visualization::GraphicObjects
