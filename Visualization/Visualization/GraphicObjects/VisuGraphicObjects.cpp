/*
 * Keeps the graphic objects of one document behind a counted handle: copies share one Pimpl, so a
 * change through one handle shows in the others. Stored objects sit in one collection per kind,
 * and the object being worked on is held beside them as the current object, which lookups by id
 * also consider. Mode, mask and variants decide which kinds react and when the current object is
 * dropped. Changes go out two ways: through the document's own signals, and through the
 * VisuObserver singleton for creations, deletions and note events.
 */
#include "Visualization/GraphicObjects/VisuGraphicObjects.h"
#include "Visualization/GraphicObjects/VisuGraphicObjectsPimpl.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Diagnostics/Log.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectPimpl.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/Measure2DCollection.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <array>
#include <optional>

namespace Visualization::GraphicObjects {

namespace {

using K = GraphicObjectKind;

// The order of the collections in the object lists and the lookups.
constexpr K CollectionOrder[] = {K::Measure2D, K::Overlay, K::Grid, K::RootCanal, K::Implant,    K::Guide,
                                 K::Resample,  K::Segment, K::Mesh, K::Note,      K::ClipSurface};
// The kinds with a visibility, in the order their bits are visited.
constexpr K VisibilityOrder[] = {K::Measure2D, K::Overlay, K::Grid, K::RootCanal,  K::Implant,
                                 K::Guide,     K::Mesh,    K::Note, K::ClipSurface};
// The kinds whose type states follow the interaction mode, in the order they are set.
constexpr K ModeOrder[] = {K::Measure2D, K::Overlay, K::Grid,  K::Note,     K::ClipSurface,
                           K::RootCanal, K::Implant, K::Guide, K::Resample, K::Segment};
// The order in which a deletion looks for the collection holding the object.
constexpr K DeletionOrder[] = {K::Measure2D, K::Overlay, K::Grid,        K::RootCanal, K::Implant, K::Guide,
                               K::Mesh,      K::Note,    K::ClipSurface, K::Resample,  K::Segment};

// The mask bits that HasInteractiveType accepts. The resample and segment types are not listed, so
// a mask holding only their bits does not count as interactive.
constexpr int InteractiveBits = 2 | 16 | 32 | 64 | 128 | ObjectTypeMask::ClipSurfaceBit;

// The kind is told by the address of the type state: objects of one kind refer to the same
// TypeState, so no cast is needed.
bool IsClipSurface(const GraphicObject& object) {
    return &object.GetTypeState() == &KindTypeState(GraphicObjectKind::ClipSurface);
}

} // namespace

// The handle count is not touched here, so a new Pimpl has to start out counting this first
// handle.
VisuGraphicObjects::VisuGraphicObjects() : m_Pimpl(new Pimpl) {}

// Shares the document instead of copying its objects; the last handle to go deletes it.
VisuGraphicObjects::VisuGraphicObjects(const VisuGraphicObjects& other) : m_Pimpl(other.m_Pimpl) {
    ++m_Pimpl->handleCount;
}

VisuGraphicObjects& VisuGraphicObjects::operator=(const VisuGraphicObjects& other) {
    // Assigning a handle of the same document, itself included, leaves the count alone. Otherwise
    // the new document gains a handle before the old one loses one: with counts 1 (this) and 2
    // (other), the old document is deleted and the other ends at 3.
    if (other.m_Pimpl != m_Pimpl) {
        ++other.m_Pimpl->handleCount;
        Release();
        m_Pimpl = other.m_Pimpl;
    }
    return *this;
}

VisuGraphicObjects::~VisuGraphicObjects() {
    Release();
}

// Gives up this handle's share and leaves it null. There is no null check, so it must run once per
// share: from the destructor, or from an assignment that sets m_Pimpl again straight after.
void VisuGraphicObjects::Release() noexcept {
    Pimpl* pimpl = m_Pimpl;
    m_Pimpl = nullptr;
    if (--pimpl->handleCount == 0)
        delete pimpl;
}

// A const handle still gives out a changeable reference: constness covers the handle, not the
// shared document. The reference lasts as long as some handle keeps the document alive.
GraphicObjectsSignals& VisuGraphicObjects::GetSignals() const {
    return m_Pimpl->signals;
}

VisuSignal<>& VisuGraphicObjects::GetImplantChanged() const {
    return m_Pimpl->ImplantChanged;
}

const GraphicObjectCollection& VisuGraphicObjects::GetCollection(GraphicObjectKind kind) const {
    return m_Pimpl->Collection(kind);
}

Measure2DCollection VisuGraphicObjects::GetMeasures2D() const {
    return Measure2DCollection(m_Pimpl->Collection(K::Measure2D));
}

// The note view also gets the document's note labels, which the plain collection knows nothing of.
// DeleteObject therefore removes notes through this view.
NoteCollection VisuGraphicObjects::GetNotes() const {
    return NoteCollection(m_Pimpl->Collection(K::Note), m_Pimpl->noteLabels);
}

ClipSurfaceCollection VisuGraphicObjects::GetClipSurfaces() const {
    return ClipSurfaceCollection(m_Pimpl->Collection(K::ClipSurface));
}

// Wires an object to the document and to the preferences that affect its look. Completion and
// value changes go to the Pimpl. A measure also follows the length unit, the measure font size and
// two colours; a note follows its colour alone; other kinds follow no preference here.
void VisuGraphicObjects::AttachObject(const GraphicObjectRef& object) {
    GraphicObjectPimpl& pimpl = object->GetPimpl();
    GraphicObjectSignals& objectSignals = pimpl.GetSignals();
    objectSignals.Completed.ConnectUnique(m_Pimpl, &Pimpl::OnObjectCompleted);
    objectSignals.ValueChanged.ConnectUnique(m_Pimpl, &Pimpl::OnObjectValueChanged);
    CVisuPreferences& preferences = CVisuPreferences::Instance();
    VisuPreferencesColor::ClassSignals& colors = *preferences.GetColors().GetClassSignals();
    const TypeState* kind = &object->GetTypeState();
    if (kind == &KindTypeState(K::Measure2D)) {
        preferences.LengthUnitChanged.ConnectUnique(&pimpl, &GraphicObjectPimpl::OnStateChanged);
        preferences.MeasureFontSizeChanged.ConnectUnique(&pimpl, &GraphicObjectPimpl::OnStateChanged);
        colors.ColorChanged(VisuPreferencesColor::NoneCutTool)
            .ConnectUnique(&pimpl, &GraphicObjectPimpl::OnStateChanged);
        colors.ColorChanged(VisuPreferencesColor::Measure2DObject)
            .ConnectUnique(&pimpl, &GraphicObjectPimpl::OnStateChanged);
    } else if (kind == &KindTypeState(K::Note)) {
        colors.ColorChanged(VisuPreferencesColor::NoteObject)
            .ConnectUnique(&pimpl, &GraphicObjectPimpl::OnStateChanged);
    }
}

// Does nothing for an object the document does not know. The current object counts as known, so it
// can be attached before it is stored in a collection.
void VisuGraphicObjects::ConnectObject(const GraphicObjectRef& object) {
    if (Contains(object->GetId()))
        AttachObject(object);
}

// Lists stored objects only, grouped in CollectionOrder. A current object that is not yet in a
// collection is missing here, though Contains and GetObjectById find it.
ObjectList VisuGraphicObjects::GetAllObjects() const {
    ObjectList all;
    for (const K kind : CollectionOrder)
        m_Pimpl->Collection(kind).AppendTo(all);
    return all;
}

// Same order as GetAllObjects, without the resample and segment objects.
ObjectList VisuGraphicObjects::GetDisplayObjects() const {
    ObjectList shown;
    for (const K kind : CollectionOrder) {
        if (kind != K::Resample && kind != K::Segment)
            m_Pimpl->Collection(kind).AppendTo(shown);
    }
    return shown;
}

// What remains after the exclusions is root canals, implants, guides, resample objects, segments
// and meshes, in that order.
ObjectList VisuGraphicObjects::Get3DObjects() const {
    ObjectList objects;
    for (const K kind : CollectionOrder) {
        if (kind != K::Measure2D && kind != K::Overlay && kind != K::Grid && kind != K::Note &&
            kind != K::ClipSurface)
            m_Pimpl->Collection(kind).AppendTo(objects);
    }
    return objects;
}

bool VisuGraphicObjects::Contains(int id) const {
    for (const K kind : CollectionOrder) {
        if (m_Pimpl->Collection(kind).Contains(id))
            return true;
    }
    return m_Pimpl->current.has_value() && m_Pimpl->current->Get().GetId() == id;
}

// The current object is tried first, so it wins over a stored object with the same id. An unknown
// id throws, which is why callers in this class ask Contains beforehand. A stored id costs
// building the whole object list.
GraphicObjectRef VisuGraphicObjects::GetObjectById(int id) const {
    if (m_Pimpl->current.has_value() && m_Pimpl->current->Get().GetId() == id)
        return *m_Pimpl->current;
    const ObjectList all = GetAllObjects();
    if (all.ContainsId(id))
        return all.GetAt(all.IndexOfId(id));
    throw Visualization::VisuNullPointerException();
}

// Applies the flag to the kinds named in the mask and leaves the others as they were. Resample and
// segment objects are not in VisibilityOrder, so their bits have no effect.
void VisuGraphicObjects::SetVisibilityByMask(int mask, bool visible) {
    for (const K kind : VisibilityOrder) {
        if ((mask & MaskBitsOf(kind)) != 0)
            m_Pimpl->Collection(kind).SetVisible(visible);
    }
}

int VisuGraphicObjects::GetMode() const {
    return m_Pimpl->mode;
}

int VisuGraphicObjects::GetMask() const {
    return m_Pimpl->mask;
}

bool VisuGraphicObjects::IsEditMode() const {
    return m_Pimpl->mode == 1;
}

bool VisuGraphicObjects::IsCreateMode() const {
    return m_Pimpl->mode == 2;
}

// Mode 1 edits and mode 2 creates. The current object survives only when the mask stays the same
// and the new mode is 2; otherwise it is dropped without notice to observers.
void VisuGraphicObjects::SetModeAndMask(int mode, int mask) {
    if (mask != m_Pimpl->mask)
        ClearCurrentObject();
    m_Pimpl->mode = mode;
    m_Pimpl->mask = mask;
    if (mode != 2)
        ClearCurrentObject();
    // The type states are found by kind alone, not through this document, so the latest call on
    // any document decides them. Visibility is passed back unchanged. With mode 2, a kind chosen
    // by the mask gets (visible, true, false), with mode 1 (visible, false, true), and an unchosen
    // kind gets false for both. Meshes are not in ModeOrder and keep their state.
    for (const K kind : ModeOrder) {
        const bool chosen = (mask & MaskBitsOf(kind)) != 0;
        TypeState& state = KindTypeState(kind);
        state.SetState(state.IsVisible(), chosen && mode == 2, chosen && mode == 1);
    }
}

// Goes through SetModeAndMask even when the mode is unchanged, so the shared type states are set
// again for this document.
void VisuGraphicObjects::SetMode(int mode) {
    SetModeAndMask(mode, m_Pimpl->mask);
}

void VisuGraphicObjects::SetMask(int mask) {
    SetModeAndMask(m_Pimpl->mode, mask);
}

// Each of these queries tests its own bits, so several types can be active at once: a mask of 96
// (32 + 64) makes both root canals and implants active.
bool VisuGraphicObjects::IsMeasure2DTypeActive() const {
    return (m_Pimpl->mask & 2) != 0;
}

bool VisuGraphicObjects::IsNoteTypeActive() const {
    return (m_Pimpl->mask & 16) != 0;
}

bool VisuGraphicObjects::IsRootCanalTypeActive() const {
    return (m_Pimpl->mask & 32) != 0;
}

bool VisuGraphicObjects::IsImplantTypeActive() const {
    return (m_Pimpl->mask & 64) != 0;
}

bool VisuGraphicObjects::IsGuideTypeActive() const {
    return (m_Pimpl->mask & 128) != 0;
}

bool VisuGraphicObjects::IsClipSurfaceTypeActive() const {
    return (m_Pimpl->mask & ObjectTypeMask::ClipSurfaceBit) != 0;
}

bool VisuGraphicObjects::IsResampleArchTypeActive() const {
    return (m_Pimpl->mask & 256) != 0;
}

bool VisuGraphicObjects::IsResampleTemporalBoneTypeActive() const {
    return (m_Pimpl->mask & 512) != 0;
}

bool VisuGraphicObjects::IsSegmentTmjTypeActive() const {
    return (m_Pimpl->mask & 1024) != 0;
}

bool VisuGraphicObjects::IsSegmentEarTypeActive() const {
    return (m_Pimpl->mask & 2048) != 0;
}

// True as soon as one bit of the resample group is set, whereas the arch and temporal bone queries
// test a single bit.
bool VisuGraphicObjects::IsResampleTypeActive() const {
    return (m_Pimpl->mask & ObjectTypeMask::ResampleBits) != 0;
}

bool VisuGraphicObjects::IsSegmentTypeActive() const {
    return (m_Pimpl->mask & ObjectTypeMask::SegmentBits) != 0;
}

bool VisuGraphicObjects::HasInteractiveType() const {
    return (m_Pimpl->mask & InteractiveBits) != 0;
}

int VisuGraphicObjects::GetMeasureVariant() const {
    return m_Pimpl->measureVariant;
}

int VisuGraphicObjects::GetNoteVariant() const {
    return m_Pimpl->noteVariant;
}

int VisuGraphicObjects::GetClipSurfaceKind() const {
    return m_Pimpl->clipSurfaceKind;
}

// A new variant drops the current object, whatever its kind, so that one begun under the old
// variant is not carried on. Setting the same variant again keeps it. The note variant and the
// clip surface kind follow the same rule.
void VisuGraphicObjects::SetMeasureVariant(int variant) {
    if (variant != m_Pimpl->measureVariant)
        ClearCurrentObject();
    m_Pimpl->measureVariant = variant;
}

void VisuGraphicObjects::SetNoteVariant(int variant) {
    if (variant != m_Pimpl->noteVariant)
        ClearCurrentObject();
    m_Pimpl->noteVariant = variant;
}

void VisuGraphicObjects::SetClipSurfaceKind(int kind) {
    if (kind != m_Pimpl->clipSurfaceKind)
        ClearCurrentObject();
    m_Pimpl->clipSurfaceKind = kind;
}

int VisuGraphicObjects::GetOwnerKey() const {
    return m_Pimpl->ownerKey;
}

// The key is written into the record of an object when it becomes current and is passed with note
// events. Records already sent out are not updated here.
void VisuGraphicObjects::SetOwnerKey(int key) {
    m_Pimpl->ownerKey = key;
}

bool VisuGraphicObjects::HasCurrentObject() const {
    return m_Pimpl->current.has_value();
}

// Throws when there is no current object; ask HasCurrentObject first.
GraphicObjectRef VisuGraphicObjects::GetCurrentObject() const {
    if (!m_Pimpl->current.has_value())
        throw Visualization::VisuNullPointerException();
    return *m_Pimpl->current;
}

// Replaces the current object and tells both audiences. The order matters to listeners: the old
// object is reported with 1 while still current, then the new one is put in place, announced by
// ObjectAdded, and reported with 0.
void VisuGraphicObjects::SetCurrentObject(const GraphicObjectRef& object) {
    VisuObserver& observer = VisuObserver::Instance();
    if (m_Pimpl->current.has_value()) {
        const ObjectInfo previous = m_Pimpl->current->Get().GetObjectInfo();
        observer.NotifyCreation(1, previous.GetContainer());
        m_Pimpl->current.reset();
    }
    m_Pimpl->current = object;
    m_Pimpl->signals.ObjectAdded.Emit(&m_Pimpl->signals, object);
    // The record is taken after ObjectAdded, so it includes what the signal's receivers did to the
    // object. The owner key must be set before the observer gets the record, since it tells which
    // set the object belongs to.
    const ObjectInfo description = object->GetObjectInfo();
    description.GetContainer()->objectSet = m_Pimpl->ownerKey;
    observer.NotifyCreation(0, description.GetContainer());
}

// Drops the object silently: no signal and no observer call, unlike the replacement in
// SetCurrentObject. Harmless when there is none.
void VisuGraphicObjects::ClearCurrentObject() {
    m_Pimpl->current.reset();
}

// The stored id is only a number: it may be 0 after clearing, or name an object since deleted or
// of another kind. It is therefore checked on each request, with Contains first because
// GetObjectById throws on unknown ids.
bool VisuGraphicObjects::IsActiveClipSurfaceIdValid() const {
    const int id = m_Pimpl->activeClipSurfaceId;
    return Contains(id) && IsClipSurface(GetObjectById(id).Get());
}

// A clip surface that is still the current object counts as active, even when no valid id is set.
bool VisuGraphicObjects::HasActiveClipSurface() const {
    return (m_Pimpl->current.has_value() && IsClipSurface(m_Pimpl->current->Get())) ||
           IsActiveClipSurfaceIdValid();
}

int VisuGraphicObjects::GetActiveClipSurfaceId() const {
    return m_Pimpl->activeClipSurfaceId;
}

// A current clip surface takes precedence over the one named by the active id, matching
// HasActiveClipSurface. The result is returned by value, and the call throws when neither exists.
ClipSurface VisuGraphicObjects::GetActiveClipSurface() const {
    if (m_Pimpl->current.has_value()) {
        if (const auto* surface = dynamic_cast<const ClipSurface*>(&m_Pimpl->current->Get()))
            return *surface;
    }
    if (!IsActiveClipSurfaceIdValid())
        throw Visualization::VisuNullPointerException();
    const auto* surface =
        dynamic_cast<const ClipSurface*>(&GetObjectById(m_Pimpl->activeClipSurfaceId).Get());
    if (surface == nullptr)
        throw Visualization::VisuNullPointerException();
    return *surface;
}

// The id is stored without a check; validity is judged when it is used. Moving from valid surface
// 5 to 8 emits the cleared signal, then the set signal with 8. Setting 5 again also emits both,
// while a previous id that is no longer valid produces no cleared signal.
void VisuGraphicObjects::SetActiveClipSurface(int id) {
    if (IsActiveClipSurfaceIdValid())
        ClearActiveClipSurface();
    m_Pimpl->activeClipSurfaceId = id;
    m_Pimpl->signals.ActiveClipSurfaceSet.Emit(&m_Pimpl->signals, id);
}

void VisuGraphicObjects::ClearActiveClipSurface() {
    m_Pimpl->activeClipSurfaceId = 0;
    m_Pimpl->signals.ActiveClipSurfaceCleared.Emit(&m_Pimpl->signals);
}

// An unknown id is ignored without notifying anyone. For a stored object, the layout managers are
// reset first where the kind needs it, then the object leaves its collection, and observers hear
// of it last.
void VisuGraphicObjects::DeleteObject(int id) {
    if (!Contains(id))
        return;
    // Kept: the record outlives the object it describes.
    const ObjectInfo description = GetObjectById(id)->GetObjectInfo();
    for (const K kind : DeletionOrder) {
        StoredCollection& collection = m_Pimpl->Collection(kind);
        if (!collection.Contains(id))
            continue;
        if (kind == K::Resample) {
            // The arch goes with its object: its curve is emptied, so that the context no longer
            // stores it as the volume's arch, and the axial slice stays where the user looks.
            if (ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager())
                pano->ClearCurve();
        } else if (kind == K::Segment) {
            // The segments go with their object: none left in the views, and none stored active for
            // the volume's next opening.
            if (ILayoutPlaneManager* segments = ILayoutCutPlanes::GetInstalledSegmentManager())
                segments->ResetSegments();
        }
        // Notes leave through the note view, which has the labels at hand; the other kinds need
        // only their collection.
        if (kind == K::Note)
            GetNotes().Remove(id);
        else
            collection.Remove(id);
        // Emitted after the removal, so receivers that read the collection find the surface gone.
        if (kind == K::ClipSurface)
            m_Pimpl->signals.ClipSurfacesChanged.Emit(&m_Pimpl->signals);
        break;
    }
    // The type comes from the record kept above, as the object can no longer be looked up in its
    // collection.
    VisuObserver::Instance().NotifyDeletion(description.GetContainer()->objectType, id);
}

namespace {

// Deletes the objects of one kind whose record names the given view; 0 matches every view. The
// entries are copied out first because DeleteObject changes the collection, which would disturb a
// walk over it.
void DeleteOfPipeline(VisuGraphicObjects& document, GraphicObjectKind kind, int pipelineType) {
    std::vector<GraphicObjectRef> entries;
    document.GetCollection(kind).GetList().GetEntries(entries);
    for (const GraphicObjectRef& entry : entries) {
        if (pipelineType == 0 || entry->GetObjectInfo().GetContainer()->view == pipelineType)
            document.DeleteObject(entry->GetId());
    }
}

} // namespace

void VisuGraphicObjects::DeleteMeasuresOfPipeline(int pipelineType) {
    DeleteOfPipeline(*this, K::Measure2D, pipelineType);
}

void VisuGraphicObjects::DeleteNotesOfPipeline(int pipelineType) {
    DeleteOfPipeline(*this, K::Note, pipelineType);
}

// Passes a click on to the observer with the owner key and object type. An id that is no longer
// held is dropped quietly, and an exception, including one from the observer, is logged here and
// does not reach the caller.
void VisuGraphicObjects::NotifyNoteClicked(int id) const {
    try {
        if (!Contains(id))
            return;
        const ObjectInfo description = GetObjectById(id)->GetObjectInfo();
        VisuObserver::Instance().NotifyNoteClicked(m_Pimpl->ownerKey, description.GetContainer()->objectType,
                                                   id);
    } catch (...) {
        Visualization::LogCaughtException("VisuGraphicObjects::NotifyNoteClicked");
    }
}

// Follows the same rules as NotifyNoteClicked, for activation.
void VisuGraphicObjects::NotifyNoteActivated(int id) const {
    try {
        if (!Contains(id))
            return;
        const ObjectInfo description = GetObjectById(id)->GetObjectInfo();
        VisuObserver::Instance().NotifyNoteActivated(m_Pimpl->ownerKey,
                                                     description.GetContainer()->objectType, id);
    } catch (...) {
        Visualization::LogCaughtException("VisuGraphicObjects::NotifyNoteActivated");
    }
}

} // namespace Visualization::GraphicObjects
