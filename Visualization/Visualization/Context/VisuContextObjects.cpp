// The facade's graphic-object operations: interaction mode, creation, import, deletion, visibility and
// the object queries, the centring on an implant and the layouts' window.
#include "Visualization/Context/VisuContext.h"

#include "VisuCore/Display/LUTLevelWidth.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/ObjectTypeMask.h"
#include "Visualization/Context/VisuContextPimpl.h"
#include "Visualization/Context/VisuObserver.h"
#include "Visualization/Context/VolumeData.h"
#include "Visualization/CutPlanes/ILayoutCutPlanes.h"
#include "Visualization/CutPlanes/ILayoutPlaneManager.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/GraphicObjects/IGraphicObjectSet.h"
#include "Visualization/Layouts/View3D.h"
#include "Visualization/Layouts/VisuLayout.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns the plane manager's tilt, kept in radians, into the degrees that the implant's panoramic
// position takes. A tilt of 0.1 becomes about 5.73.
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr double Pi = 3.14159265358979323846;

// SetAction gives modes of their own only to e_Edit (1) and e_Create (2). Any other value, the two
// point actions included, ends up as mode 0, the same as e_Inactive.
enum Action { e_Inactive = 0, e_Edit = 1, e_Create = 2, e_DeletePoint = 3, e_InsertPoint = 4 };

Vector3d ToVector(const std::array<double, 3>& value) {
    return Vector3d(value[0], value[1], value[2]);
}

std::array<double, 3> ToArray(const Vector3d& value) {
    return {{value.x, value.y, value.z}};
}

// Turns the oblique planes so that their Z direction lies along the implant's axis. The axis
// counts as a line without direction: an implant pointing down gives the same planes as one
// pointing up, and the turn never exceeds a quarter circle.
void CentreOblique(ILayoutPlaneManager& manager, const std::array<double, 3>& position,
                   const std::array<double, 3>& axisValue) {
    // The reset has to come first, since the centre and the rotation that follow are meant to
    // start from the manager's default position.
    manager.Reset();
    manager.SetCentre(position);
    const Vector3d axis = Normalized(ToVector(axisValue));
    const double dot = Dot(axis, Vector3d(0.0, 0.0, 1.0));
    // Rounding in the normalisation can leave the dot product just outside -1 to 1, where acos
    // returns NaN, hence the clamp.
    double angle = std::acos(std::max(-1.0, std::min(1.0, dot)));
    // For an axis pointing down, the opposite direction is the nearer one. An axis 120 degrees
    // from Z gives 120 - 180 = -60 degrees, which brings Z onto the reversed axis by the shorter
    // turn.
    if (dot < 0.0)
        angle -= Pi;
    // With the axis exactly along Z the cross product is the zero vector and gives no direction to
    // turn about, so Y stands in. The angle is 0 in both cases: acos(1) is 0, and acos(-1) less Pi
    // is 0 as well.
    const Vector3d rotationAxis =
        dot == 1.0 || dot == -1.0 ? Vector3d(0.0, 1.0, 0.0) : Cross(Vector3d(0.0, 0.0, 1.0), axis);
    manager.Rotate(angle, ToArray(rotationAxis));
}

// Moves the panoramic surface sideways until it runs through the implant, then puts the axial
// plane at its height and the cross-section at its place on the curve, tilted along its axis. It
// returns nothing, so CenterAtObject reports success even when one of the early exits is taken.
void CentrePanoramic(ILayoutPlaneManager& manager, const std::array<double, 3>& position,
                     const std::array<double, 3>& axisValue) {
    if (!manager.HasCurve())
        return;
    int sample = 0;
    std::array<double, 2> point{};
    std::array<double, 2> normal{};
    // The projection yields the curve sample for the implant, the point on the curve there and the
    // curve's normal. Nothing has been changed yet if it fails.
    if (!manager.ProjectOnCurve(position[0], position[1], sample, point, normal))
        return;
    const double dx = position[0] - point[0];
    const double dy = position[1] - point[1];
    // Distance from the curve in the axial plane, rounded to a whole number; the normal then
    // decides the side. With dx = 3, dy = 4 and normal (0.6, 0.8) the distance is 5 and the dot
    // product is 5, so the offset is +5. An implant right on the curve gets offset 0 whatever the
    // sign.
    const int distance = static_cast<int>(std::sqrt(dx * dx + dy * dy) + 0.5);
    const int sign = normal[0] * dx + normal[1] * dy > 0.0 ? 1 : -1;

    // The width of the second plane is read before the reset and written back after it, so that
    // centring does not change what the user sees of that plane.
    const double width = manager.GetSecondPlaneWidth();
    manager.Reset();
    manager.SetSecondPlaneWidth(width);
    manager.SetOffset(sign * distance);
    const double z = position[2];
    // A height that the manager does not take over unchanged ends the centring here. The reset,
    // the width and the offset remain in force, while the axial plane and the cross-section are
    // not moved to the implant.
    if (manager.TakeHeight(z) != z)
        return;
    manager.SetAxialPosition(static_cast<std::int32_t>(std::floor(z + 0.5)));
    Vector3d axis = ToVector(axisValue);
    // An axis pointing down is reversed, so the tilt is measured from the upward direction and
    // stays within a quarter turn to either side.
    if (Dot(axis, Vector3d(0.0, 0.0, 1.0)) < 0.0)
        axis = axis * -1.0;

    // The section goes to the implant's sample and upright before its axis is read below;
    // otherwise the angle would be measured against whatever plane was set before.
    manager.SetCrossSectionSample(sample);
    manager.SetTilt(0.0);
    const Vector3d up(0.0, 0.0, 1.0);
    double tilt = SignedProjectedAngle(up, ToVector(manager.GetPlaneAxis1()), axis);
    // Beyond the limit the cross-section stays upright rather than stopping at the limit.
    if (std::fabs(tilt) > manager.GetMaxTilt())
        tilt = 0.0;
    if (manager.SetTilt(tilt)) {
        const double centreZ = manager.GetPlaneCentre()[2];
        // A tilted section turns about its own centre, so at the implant's height it misses the
        // implant by tan(tilt) times the height difference. The sample is moved along the curve to
        // make up for this, one sample counting as one unit of length. With tilt 0.1, centre
        // height 60 and z = 40, the product is about 2.01 and the shift is 2.
        const int shift = static_cast<int>(std::tan(tilt) * (centreZ - z) + 0.5);
        manager.SetCrossSectionSample(sample + shift);
    }
}

} // namespace

// Chooses which kind of object the current mode works on; the mode itself is kept and only the
// mask is replaced. Guides are refused before anything changes. For measures, notes and clip
// surfaces the exact variant is stored as well, because the mask tells only the kind.
bool VisuContext::SetMode(int objectType) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        if (ObjectType::IsKindOf(objectType, ObjectType::e_Guide))
            return false;
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        if (ObjectType::IsKindOf(objectType, ObjectType::e_Measure2D))
            objects.SetMeasureVariant(objectType);
        else if (ObjectType::IsKindOf(objectType, ObjectType::e_Note))
            objects.SetNoteVariant(objectType);
        else if (ObjectType::IsKindOf(objectType, ObjectType::e_ClipSurface))
            objects.SetClipSurfaceKind(objectType == ObjectType::e_ClipSurface_3D ? 1 : 0);
        // Has to be read before SetModeAndMask overwrites the mask. It shows that clip surfaces
        // were the active kind, so the clipping can be refreshed when another kind takes over.
        const bool clipSurfacesWereActive = (objects.GetMask() & ObjectTypeMask::ClipSurfaceBit) != 0;
        objects.SetModeAndMask(objects.GetMode(), ObjectTypeMask::Of(objectType));
        if (clipSurfacesWereActive && !ObjectType::IsKindOf(objectType, ObjectType::e_ClipSurface))
            m_Pimpl->RefreshClipping();
        m_Pimpl->CopyModeToReview();
        return true;
    });
}

// The counterpart of SetMode: it changes the mode and keeps the mask of kinds.
bool VisuContext::SetAction(int action) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        const int mode = action == e_Edit ? 1 : action == e_Create ? 2 : 0;
        int mask = objects.GetMask();
        // Editing with an empty mask would apply to no object, so it is widened to every kind but
        // clip surfaces. A mask already set by SetMode is left alone, and creation with an empty
        // mask keeps it empty.
        if (mode == 1 && mask == 0)
            mask = ObjectTypeMask::AllButClipSurfaces;
        objects.SetModeAndMask(mode, mask);
        m_Pimpl->ApplyResliceTools();
        m_Pimpl->CopyModeToReview();
        return true;
    });
}

// The relays reach every 2D view: what a view's reaction throws stays inside like any other failure.
bool VisuContext::StartInteraction() {
    return m_Pimpl->Guarded(__func__, false, [&] {
        m_Pimpl->RelayInteraction.Emit(m_Pimpl, true);
        return true;
    });
}

// Uses the same relay as StartInteraction; the flag is all that tells a receiver the end from the
// start, so the two calls belong in pairs.
bool VisuContext::EndInteraction() {
    return m_Pimpl->Guarded(__func__, false, [&] {
        m_Pimpl->RelayInteraction.Emit(m_Pimpl, false);
        return true;
    });
}

bool VisuContext::RelayManipulatorModeTwo() {
    return m_Pimpl->Guarded(__func__, false, [&] {
        m_Pimpl->RelayManipulatorModeTwo.Emit(m_Pimpl);
        return true;
    });
}

bool VisuContext::RelayManipulatorModeZero() {
    return m_Pimpl->Guarded(__func__, false, [&] {
        m_Pimpl->RelayManipulatorModeZero.Emit(m_Pimpl);
        return true;
    });
}

// Adds the implant, announces it, and then records where the panoramic view stood at that moment.
// False can therefore also mean that the implant was added but there was no panoramic curve to
// place it by.
bool VisuContext::CreateImplant(const Visualization::ImplantDescription& model, const std::array<double, 16>& placement,
                                Visualization::IDataImporter* importer) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        const int id = objects.AddImplant(model, placement, importer);
        objects.ObjectAdded.Emit(&objects, id);
        objects.ObjectInserted.Emit(&objects, id);
        // The implant is already in the set and both signals have gone out, so leaving here does
        // not take it back.
        ILayoutPlaneManager* pano = ILayoutCutPlanes::GetInstalledPanoManager();
        if (pano == nullptr || !pano->HasCurve())
            return false;
        // The recorded position is the current sample's point on the curve at the middle height of
        // the panorama, not the implant's own placement.
        const std::array<double, 2> point = pano->GetCurvePoint(pano->GetCurrentSample());
        objects.SetImplantPanoramicPosition(id, {{point[0], point[1], pano->GetMiddleHeight()}},
                                            pano->GetTilt() * DegreesPerRadian, pano->GetPlaneAxis1());
        return true;
    });
}

// Stops at the first implant for which CreateImplant returns false, which includes a missing
// panoramic curve. Implants added up to then stay. An empty list counts as success.
bool VisuContext::CreateImplants(const std::vector<CImplantObjectContainer>& implants,
                                 Visualization::IDataImporter* importer) {
    for (const CImplantObjectContainer& implant : implants) {
        if (!CreateImplant({implant.info, implant.abutment, implant.sleeve}, implant.placement, importer))
            return false;
    }
    return true;
}

// Unlike CreateImplants, this records no panoramic position and so needs no curve. Each implant
// runs in its own guarded call, and a failure ends the loop with the earlier ones still in the
// set.
bool VisuContext::ImportImplants(const std::vector<CImplantObjectContainer>& implants,
                                 Visualization::IDataImporter* importer) {
    for (const CImplantObjectContainer& implant : implants) {
        const bool made = m_Pimpl->Guarded(__func__, false, [&]() -> bool {
            IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
            const int id = objects.AddImplant({implant.info, implant.abutment, implant.sleeve}, implant.placement,
                                              importer);
            objects.ObjectAdded.Emit(&objects, id);
            objects.ObjectInserted.Emit(&objects, id);
            return true;
        });
        if (!made)
            return false;
    }
    return true;
}

bool VisuContext::ReplaceImplant(int id, const Visualization::ImplantDescription& model,
                                 Visualization::IDataImporter* importer) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        // The kind is checked first, so an id belonging to another kind of object never reaches
        // the replacement.
        if (!ObjectType::IsKindOf(objects.GetObjectType(id), ObjectType::e_Implant) ||
            !objects.ReplaceImplant(id, model, importer))
            return false;
        // Described after the replacement, so observers receive the new model. The local pointer
        // keeps the description alive for the length of the notification.
        const std::shared_ptr<CGraphicObjectContainer> description = m_Pimpl->Describe(id);
        VisuObserver::Instance().NotifyCreation(3, description.get());
        return true;
    });
}

bool VisuContext::CreateMesh(const std::string& source, Visualization::IDataImporter* importer) {
    if (source.empty())
        return false;
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        const int id = objects.AddMesh(source, importer);
        objects.ObjectAdded.Emit(&objects, id);
        objects.ObjectInserted.Emit(&objects, id);
        return true;
    });
}

bool VisuContext::ImportMeasures(const std::vector<CMeasureObjectContainer>& measures) {
    // An empty list is refused before the old measures are cleared, so it leaves them in place
    // rather than wiping them.
    if (measures.empty())
        return false;
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->VolumeObjects();
        // The imported measures take the place of the existing ones instead of being added to
        // them.
        objects.ClearCollection(ObjectType::e_Measure2D);
        return objects.ImportMeasures(measures);
    });
}

bool VisuContext::ImportRootCanals(const std::map<int, CPointsBasedObjectContainer>& canals) {
    if (canals.empty())
        return false;
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        return m_Pimpl->VolumeObjects().ImportRootCanals(canals);
    });
}

bool VisuContext::ImportPanoramicCurve(const std::vector<CPointsBasedObjectContainer>& curve) {
    if (curve.empty())
        return false;
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        return m_Pimpl->VolumeObjects().ImportPanoramicCurve(curve);
    });
}

// Deletes within the object set that belongs to the given layout. An id which that set does not
// hold gives false without a deletion being tried.
bool VisuContext::DeleteGraphicObject(VisuLayoutKey key, int id) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->ObjectsOf(key);
        return objects.Contains(id) && objects.DeleteObject(id);
    });
}

namespace {

// Shared body of most of the DeleteAll methods. The caller passes its own __func__, so the guard
// is given the public method's name and not this helper's.
bool DeleteKind(const char* operation, VisuContext& facade, VisuContextPimpl& pimpl, VisuLayoutKey key,
                int kind) {
    return pimpl.Guarded(operation, false, [&]() -> bool {
        bool all = true;
        // The deletion stands to the left of &&, so it runs even after an earlier one has failed.
        // With results true, false, true all three are attempted and the answer is false. With no
        // object of the kind the answer is true.
        for (const int id : pimpl.ObjectsOf(key).GetObjectIds(kind))
            all = facade.DeleteGraphicObject(key, id) && all;
        return all;
    });
}

} // namespace

bool VisuContext::DeleteAllMeasures(VisuLayoutKey key) {
    return DeleteKind(__func__, *this, *m_Pimpl, key, ObjectType::e_Measure2D);
}

bool VisuContext::DeleteAllRootCanals(VisuLayoutKey key) {
    return DeleteKind(__func__, *this, *m_Pimpl, key, ObjectType::e_RootCanal);
}

bool VisuContext::DeleteAllImplants(VisuLayoutKey key) {
    return DeleteKind(__func__, *this, *m_Pimpl, key, ObjectType::e_Implant);
}

bool VisuContext::DeleteAllGuides(VisuLayoutKey key) {
    return DeleteKind(__func__, *this, *m_Pimpl, key, ObjectType::e_Guide);
}

bool VisuContext::DeleteAllMeshes(VisuLayoutKey key) {
    return DeleteKind(__func__, *this, *m_Pimpl, key, ObjectType::e_Mesh);
}

bool VisuContext::DeleteAllNotes(VisuLayoutKey key) {
    return DeleteKind(__func__, *this, *m_Pimpl, key, ObjectType::e_Note);
}

// Clip surfaces are cleared as a whole instead of going through DeleteKind, so this method sends
// the deletion notices itself and refreshes the clipping once at the end.
bool VisuContext::DeleteAllClipSurfaces(VisuLayoutKey key) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet& objects = m_Pimpl->ObjectsOf(key);
        for (const int id : objects.GetObjectIds(ObjectType::e_ClipSurface)) {
            // The surface's kind can be looked up only while it is still in the set, so the
            // notices go out before the clearing. A surface that cannot be found is reported as
            // 2D.
            const IGraphicObjectSet::ClipSurface* surface = objects.GetClipSurface(id);
            const int kind = surface != nullptr && surface->GetSurfaceKind() == 1
                                 ? ObjectType::e_ClipSurface_3D
                                 : ObjectType::e_ClipSurface_2D;
            VisuObserver::Instance().NotifyDeletion(kind, id);
        }
        objects.ClearCollection(ObjectType::e_ClipSurface);
        // Must follow the clearing, so that the clipping is worked out without the removed
        // surfaces.
        m_Pimpl->RefreshClipping();
        return true;
    });
}

// Passes the request on to the method for the kind that the type belongs to. A narrower type still
// deletes the whole kind: e_ClipSurface_3D matches the e_ClipSurface row and removes the 2D
// surfaces too. A type matching no row deletes nothing and gives true.
bool VisuContext::DeleteAllGraphicObjects(VisuLayoutKey key, int objectType) {
    using Deletion = bool (VisuContext::*)(VisuLayoutKey);
    static const std::pair<int, Deletion> kinds[] = {
        {ObjectType::e_Measure2D, &VisuContext::DeleteAllMeasures},
        {ObjectType::e_RootCanal, &VisuContext::DeleteAllRootCanals},
        {ObjectType::e_Implant, &VisuContext::DeleteAllImplants},
        {ObjectType::e_Guide, &VisuContext::DeleteAllGuides},
        {ObjectType::e_Mesh, &VisuContext::DeleteAllMeshes},
        {ObjectType::e_Note, &VisuContext::DeleteAllNotes},
        {ObjectType::e_ClipSurface, &VisuContext::DeleteAllClipSurfaces}};
    bool all = true;
    for (const auto& [kind, deletion] : kinds) {
        if (ObjectType::IsKindOf(objectType, kind))
            all = (this->*deletion)(key) && all;
    }
    return all;
}

// Switches whole kinds within the layout's object set. Clip surfaces also need the clipping
// refreshed, since showing or hiding them changes what is cut away.
bool VisuContext::SetGraphicObjectVisibility(VisuLayoutKey key, int objectType, bool visible) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        m_Pimpl->ObjectsOf(key).SetKindsVisible(ObjectTypeMask::Of(objectType), visible);
        if (ObjectType::IsKindOf(objectType, ObjectType::e_ClipSurface))
            m_Pimpl->RefreshClipping();
        return true;
    });
}

// The id decides: when some set holds it, key and objectType are not used. Only for an unknown id
// does the call fall back to switching all objects of objectType in the layout's set.
bool VisuContext::SetGraphicObjectVisibility(VisuLayoutKey key, int id, bool visible, int objectType,
                                             bool exclusive) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet* objects = m_Pimpl->Holding(id);
        if (objects == nullptr)
            return SetGraphicObjectVisibility(key, objectType, visible);
        objects->SetObjectVisible(id, visible);
        if (ObjectType::IsKindOf(objects->GetObjectType(id), ObjectType::e_ClipSurface)) {
            // Exclusive applies to clip surfaces alone and gives the others the opposite state.
            // With surfaces 5, 6 and 7, showing 5 hides 6 and 7, while hiding 5 shows them both.
            if (exclusive) {
                IGraphicObjectSet& volume = m_Pimpl->VolumeObjects();
                for (const int other : volume.GetObjectIds(ObjectType::e_ClipSurface)) {
                    if (other != id)
                        volume.SetObjectVisible(other, !visible);
                }
            }
            // Runs once, after every surface has its final state.
            m_Pimpl->RefreshClipping();
        }
        return true;
    });
}

// Like the two setters below, this searches by id across the sets and so needs no layout key. An
// id that no set holds gives false.
bool VisuContext::SetObjectNote(int id, const std::string& label, const std::string& text) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet* objects = m_Pimpl->Holding(id);
        return objects != nullptr && objects->SetNote(id, label, text);
    });
}

bool VisuContext::SetObjectRadius(int id, double radius) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet* objects = m_Pimpl->Holding(id);
        return objects != nullptr && objects->SetRootCanalRadius(id, radius);
    });
}

bool VisuContext::SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>& parts) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet* objects = m_Pimpl->Holding(id);
        return objects != nullptr && objects->SetMeshParts(id, parts);
    });
}

bool VisuContext::GetImplantInfo(int id, Visualization::ImplantDescription& model) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        return m_Pimpl->VolumeObjects().GetImplantInfo(id, model);
    });
}

// The text is emptied before the lookup, so a caller never finds an old value in it after a
// failure. An object without an identifier also gives false.
bool VisuContext::GetSerializationID(int id, std::string& text) {
    text.clear();
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        text = m_Pimpl->VolumeObjects().GetSerializationId(id);
        return !text.empty();
    });
}

// An empty result can mean an unknown id as well as a surface without a name.
std::string VisuContext::GetClipSurfaceName(int id) {
    return m_Pimpl->Guarded(__func__, std::string(), [&]() -> std::string {
        const IGraphicObjectSet::ClipSurface* surface = m_Pimpl->VolumeObjects().GetClipSurface(id);
        return surface != nullptr ? surface->GetName() : std::string();
    });
}

bool VisuContext::SetClipSurfaceName(int id, const std::string& name) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        IGraphicObjectSet::ClipSurface* surface = m_Pimpl->VolumeObjects().GetClipSurface(id);
        if (surface == nullptr)
            return false;
        surface->SetName(name);
        // Taken after the renaming so that it carries the new name. It lives on the stack, so the
        // pointer given to the observer is valid only during the call.
        const ClipSurfaceContainer description = surface->GetDescription();
        VisuObserver::Instance().NotifyObjectInfo(4, &description);
        return true;
    });
}

// Objects are matched by mask, so types that share a mask bit are counted together.
int VisuContext::CountGraphicObjects(VisuLayoutKey key, int objectType) {
    return m_Pimpl->Guarded(__func__, 0, [&]() -> int {
        const int mask = ObjectTypeMask::Of(objectType);
        int count = 0;
        for (const auto& description : m_Pimpl->ObjectsOf(key).GetObjectDescriptions()) {
            if (ObjectTypeMask::Matches(description->objectType, mask))
                ++count;
        }
        return count;
    });
}

// Moves the cut planes of the given layout to an implant; other kinds of object are refused. How
// the planes move depends on the layout type, and a layout of any other type gives false with
// nothing moved.
bool VisuContext::CenterAtObject(VisuLayoutKey key, int id) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        const VisuLayout* layout = m_Pimpl->FindLayout(key);
        if (layout == nullptr)
            return false;
        IGraphicObjectSet& objects = m_Pimpl->ObjectsOf(key);
        std::array<double, 3> position{};
        std::array<double, 3> axis{};
        // The checks run in this order so that the type and the pose are asked for only when the
        // set holds the id.
        if (!objects.Contains(id) ||
            !ObjectType::IsKindOf(objects.GetObjectType(id), ObjectType::e_Implant) ||
            !objects.GetImplantPose(id, position, axis))
            return false;
        const int layoutType = layout->GetLayoutType();
        ILayoutCutPlanes& cutPlanes = ILayoutCutPlanes::GetRequired();
        if (layoutType == LayoutType::LYT_3DACS) {
            // Plane positions are whole numbers. Adding 0.5 and taking the floor rounds halves
            // upwards on both sides of zero: 10.5 becomes 11 and -2.5 becomes -2, where a plain
            // cast would drop the fraction towards zero.
            cutPlanes.GetManager(layoutType)
                .SetPlanePositions(static_cast<std::int32_t>(std::floor(position[0] + 0.5)),
                                   static_cast<std::int32_t>(std::floor(position[1] + 0.5)),
                                   static_cast<std::int32_t>(std::floor(position[2] + 0.5)));
        } else if (layoutType == LayoutType::LYT_PANORAMIC) {
            CentrePanoramic(cutPlanes.GetManager(layoutType), position, axis);
        } else if (layoutType == LayoutType::LYT_ORIENTED) {
            CentreOblique(cutPlanes.GetManager(layoutType), position, axis);
        } else {
            return false;
        }
        // Sent after the planes have moved, so that receivers refresh from the new positions.
        m_Pimpl->RelayManipulatorRefresh.Emit(m_Pimpl);
        return true;
    });
}

// The two values are passed on in the order given; normalized only chooses whether they are taken
// as relative or as direct level and width values.
bool VisuContext::SetBrightnessAndContrast(VisuLayoutKey key, double first, double second, bool normalized) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        Visualization::Core::LUTLevelWidth& levelWidth = m_Pimpl->LevelWidthOf(key);
        if (normalized)
            levelWidth.SetRelativeLevelWidth(first, second);
        else
            levelWidth.SetLevelWidth(first, second);
        return true;
    });
}

bool VisuContext::GetBrightnessAndContrast(VisuLayoutKey key, double& width, double& level) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        const Visualization::Core::LUTLevelWidth& levelWidth = m_Pimpl->LevelWidthOf(key);
        width = levelWidth.GetWidth();
        level = levelWidth.GetLevel();
        return true;
    });
}

bool VisuContext::Refresh3DViews() {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        // The views of all layouts are visited, and the cast picks out the 3D ones; for any other
        // view it gives null and the view is skipped.
        m_Pimpl->ForEachView([](VisuLayout&, View& view) {
            if (auto* view3D = dynamic_cast<View3D*>(&view))
                view3D->ResetCameraToScene();
        });
        return true;
    });
}

bool VisuContext::SetCropToolVisibility(bool visible) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        m_Pimpl->ForEachView([visible](VisuLayout& layout, View& view) {
            // Views of the review layout are left as they are, whether the tool is being shown or
            // hidden.
            if (layout.GetLayoutType() != LayoutType::LYT_REVIEW)
                view.SetCropToolVisible(visible);
        });
        return true;
    });
}

bool VisuContext::SetCutPlanes3DMode(int mode) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        m_Pimpl->ForEachView([mode](VisuLayout&, View& view) {
            if (auto* view3D = dynamic_cast<View3D*>(&view))
                view3D->SetCutPlanesDisplayMode(mode);
        });
        return true;
    });
}

// Answers from the state kept with the volume data and not from the views. Without volume data the
// answer is false.
bool VisuContext::AreCutPlanes3DShown() {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        return m_Pimpl->volumeData != nullptr && m_Pimpl->volumeData->context.planes.planes3D;
    });
}

bool VisuContext::IsCropToolShown() {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        return m_Pimpl->volumeData != nullptr && m_Pimpl->volumeData->context.cropBox.enabled;
    });
}

// Sets only whether the planes are shown; which way they are drawn is set separately through
// SetCutPlanes3DMode.
bool VisuContext::SetCutPlanes3DVisibility(bool visible) {
    return m_Pimpl->Guarded(__func__, false, [&]() -> bool {
        m_Pimpl->ForEachView([visible](VisuLayout&, View& view) {
            if (auto* view3D = dynamic_cast<View3D*>(&view))
                view3D->SetCutPlanesDisplayVisible(visible);
        });
        return true;
    });
}
