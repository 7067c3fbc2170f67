// The canvas's graphic-object operations: objects made, changed, shown, centred and deleted, the clip
// surface under work, and the view containers' object-dependent state.
#include "App/Views/VeloCanvas3D.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Volume/VeloDataImporter.h"

#include "Core/Parameters/GraphicObjectRecords.h"
#include "Core/Parameters/VeloParamGraphicObject.h"
#include "Core/Vocabulary/VisuConversions.h"

#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/ImplantInfo.h"
#include "Visualization/Context/IDataImporter.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"

#include <array>

namespace {

// A single bit, bit 21, marks a view type as 2D.
constexpr int View2DBits = 0x200000;

const char* TrueFalse(bool value) {
    return value ? "true" : "false";
}

// The bits outside the mask don't matter: 0x200003 counts as 2D, 0x100003 does not.
bool Is2DView(int viewType) {
    return (viewType & View2DBits) == View2DBits;
}

// The layouts whose views need the arch line, and those that need the segments.
bool NeedsArch(int mode) {
    switch (mode) {
    case 4099: case 4100: case 16387: case 16389: case 16392: case 16393:
        return true;
    default:
        return false;
    }
}

// The range includes both ends. No mode here is also in NeedsArch, so a layout calls for at most
// one of the two kinds.
bool NeedsSegments(int mode) {
    return mode == 4104 || mode == 4105 || (mode >= 16397 && mode <= 16404);
}

} // namespace

// --- Object lifetime -------------------------------------------------------------------------------------

bool VeloCanvas3D::GetSerializationID(int id, std::string& text) {
    const bool found = Library().GetSerializationID(id, text);
    Log("VisuContext::GetSerializationID : returned %s", TrueFalse(found));
    return found;
}

// An id of -1 stands for all objects of the type's family, any other id for that one object. With
// apply false the call returns false before it reaches the library or the log.
bool VeloCanvas3D::DeleteGraphicObject(int objectType, int id, bool apply) {
    if (!apply) {
        return false;
    }
    ICanvasLibrary& library = Library();
    const VisuLayoutKey key = GetLayoutKey();
    if (id != -1) {
        library.DeleteGraphicObject(key, id);
        // Only clip surfaces call for the 3D views to be refreshed, and this comes after the
        // deletion so that they are refreshed without the surface.
        if (ObjectType::IsKindOf(objectType, ObjectType::e_ClipSurface)) {
            library.Refresh3DViews();
        }
        Log("VisuContext::DeleteGraphicObject ID=%d", id);
        return true;
    }
    // The families whose objects go all at once, in the order they are tested.
    using DeleteAll = bool (ICanvasLibrary::*)(VisuLayoutKey);
    // Each row pairs a family with the library call that empties it and the text logged for it. A
    // new family needs only a new row, but its place counts, since the first match wins.
    static const struct {
        int family;
        DeleteAll deleteAll;
        const char* logged;
    } families[] = {
        {ObjectType::e_Measure2D, &ICanvasLibrary::DeleteAllMeasures, "VisuContext::DeleteAllMeasures"},
        {ObjectType::e_Implant, &ICanvasLibrary::DeleteAllImplants, "VisuContext::DeleteAllImplants"},
        {ObjectType::e_RootCanal, &ICanvasLibrary::DeleteAllRootCanals, "VisuContext::DeleteAllRootCanals"},
        {ObjectType::e_Mesh, &ICanvasLibrary::DeleteAllMeshes, "VisuContext::DeleteAllMeshes"},
        {ObjectType::e_Note, &ICanvasLibrary::DeleteAllNotes, "VisuContext::DeleteAllNotes"},
        {ObjectType::e_ClipSurface, &ICanvasLibrary::DeleteAllClipSurfaces, "VisuContext::DeleteAllClipSurfaces"},
    };
    for (const auto& family : families) {
        // The test is IsKindOf rather than equality, so a more specific type finds the row of the
        // family it belongs to.
        if (!ObjectType::IsKindOf(objectType, family.family)) {
            continue;
        }
        (library.*family.deleteAll)(key);
        Log("%s", family.logged);
        if (family.family == ObjectType::e_ClipSurface) {
            library.Refresh3DViews();
        }
        // One call empties one family at most, even if the type would also match a later row.
        break;
    }
    // The answer says the request was taken up, not that something was deleted: it is also true
    // when no row matched.
    return true;
}

// The importer is a local whose address goes to the library, so that pointer is good only until
// the call returns. The same holds wherever an importer is passed in this class's implant and mesh
// calls.
bool VeloCanvas3D::CreateImplant(const Visualization::ImplantDescription& implant) {
    // The new implant is handed over with an identity 4x4 matrix, ones at indices 0, 5, 10 and 15.
    // It reads the same by rows or by columns.
    constexpr std::array<double, 16> Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    VeloDataImporter importer;
    const bool created = Library().CreateImplant(implant, Identity, &importer);
    Log("VisuContext::CreateImplant : returned %s", TrueFalse(created));
    return created;
}

// Unlike CreateImplant, this passes no matrix, only the id of the implant to replace and its new
// description.
bool VeloCanvas3D::ReplaceImplant(int id, const Visualization::ImplantDescription& implant) {
    VeloDataImporter importer;
    const bool replaced = Library().ReplaceImplant(id, implant, &importer);
    Log("VisuContext::ReplaceImplant : returned %s", TrueFalse(replaced));
    return replaced;
}

bool VeloCanvas3D::GetImplantInfo(int id, Visualization::ImplantDescription& implant) {
    const bool found = Library().GetImplantInfo(id, implant);
    // The template id is read after the call, so when nothing was found the log shows whatever the
    // description holds at that point.
    Log("VisuContext::GetImplantInfo : id %s returned %s", implant.info.templateId.c_str(), TrueFalse(found));
    return found;
}

bool VeloCanvas3D::CreateMesh(const std::string& reference) {
    // An empty reference is refused before an importer is made, and leaves no line in the log.
    if (reference.empty()) {
        return false;
    }
    VeloDataImporter importer;
    const bool created = Library().CreateMesh(reference, &importer);
    Log("VisuContext::CreateMesh : returned %s", TrueFalse(created));
    return created;
}

// Compares the freshly loaded kit parameters with m_KitImplant, the ones last applied, and updates
// the implants only when they differ.
void VeloCanvas3D::UpdateImplantKit() {
    VeloParamKitImplant kit;
    kit.Load(wxString());
    // Sent before the comparison, so the library gets the visibility on every call, even when the
    // kit is unchanged.
    Library().SetKitImplantVisibility(kit.m_Visibility);
    if (kit == m_KitImplant) {
        return;
    }
    // A new restorative space changes the models; anything else only their look.
    const bool rebuild = kit.m_RestorativeSpaceLength != m_KitImplant.m_RestorativeSpaceLength;
    VeloDataImporter importer;
    // Exactly one of the two flags is true. A length going from 5 to 6 gives true, false; a change
    // that leaves the length alone gives false, true.
    Library().UpdateImplants(rebuild, !rebuild, &importer);
    // Stored last, because the rebuild test above still needs the previous length.
    m_KitImplant = kit;
}

// --- Object properties ---------------------------------------------------------------------------------

void VeloCanvas3D::SetGraphicObjectVisibility(int objectType, int id, bool visible, bool exclusive, bool apply) {
    if (!apply) {
        return;
    }
    // For a whole type the exclusive flag plays no part; it reaches the library only with a single
    // object's id.
    if (id == -1) {
        Library().SetGraphicObjectVisibility(GetLayoutKey(), objectType, visible);
        Log("VisuContext::SetGraphicObjectVisibility visible=%s", TrueFalse(visible));
    } else {
        Library().SetGraphicObjectVisibility(GetLayoutKey(), id, visible, objectType, exclusive);
        Log("VisuContext::SetGraphicObjectVisibility ID=%d visible=%s", id, TrueFalse(visible));
    }
}

void VeloCanvas3D::SetGraphicObjectColor(int objectType, int id, int red, int green, int blue, bool apply) {
    if (!apply) {
        return;
    }
    // Channels of 0 to 255 become fractions of 1: 51 gives 0.2 and 255 gives 1.0. The divisor must
    // stay a double, as integer division would turn everything below 255 into 0. Values are not
    // clamped.
    Library().SetGraphicObjectColor(id, red / 255.0, green / 255.0, blue / 255.0, objectType);
    Log("VisuContext::SetGraphicObjectColor ID=%d RGB=(%d,%d,%d)", id, red, green, blue);
}

void VeloCanvas3D::SetObjectRadius(int id, double radius, bool apply) {
    if (!apply) {
        return;
    }
    Library().SetObjectRadius(id, radius);
    Log("VisuContext::SetObjectRadius ID=%d Radius=%0.3f", id, radius);
}

void VeloCanvas3D::SetObjectMeshInfo(int id, const std::vector<MeshPartInfo>& parts, bool apply) {
    if (!apply) {
        return;
    }
    Library().SetObjectMeshInfo(id, parts);
    Log("VisuContext::SetObjectMeshInfo ID=%d", id);
}

void VeloCanvas3D::SetObjectNote(int id, const std::string& label, const std::string& text, bool apply) {
    if (!apply) {
        return;
    }
    Library().SetObjectNote(id, label, text);
    Log("VisuContext::SetObjectNote ID=%d Label=%s", id, label.c_str());
}

// The object type is accepted but not used; the id alone picks the object.
void VeloCanvas3D::CenterAtObject(int, int id) {
    Library().CenterAtObject(GetLayoutKey(), id);
    Log("VisuContext::CenterAtObject ID=%d", id);
}

// --- View-container state ------------------------------------------------------------------------------

void VeloCanvas3D::UpdateObjectControls(bool enable) {
    for (VeloViewContainer* container : GetContainers()) {
        bool segments = Library().CountGraphicObjects(GetLayoutKey(), ObjectType::e_Segment) > 0;
        bool arches = Library().CountGraphicObjects(GetLayoutKey(), ObjectType::e_Resample) > 0;
        // Arches go first and segments second, the reverse of the order in which they are counted
        // above. Both are bools, so a swap would compile unnoticed.
        container->SetCurvesAvailable(arches, segments);
        bool enabled = enable;
        container->EnableToolBar(enabled);
    }
}

void VeloCanvas3D::UpdateMissingObjectNotice(bool keepPictures) {
    const int segments = Library().CountGraphicObjects(GetLayoutKey(), ObjectType::e_Segment);
    const int arches = Library().CountGraphicObjects(GetLayoutKey(), ObjectType::e_Resample);
    const int mode = m_Spec.layoutMode;
    // Mode 4104 without a segment shows the notice, while mode 4099 with one arch hides it however
    // many segments there are. A mode in neither list never shows it.
    const bool show = (NeedsArch(mode) && arches == 0) || (NeedsSegments(mode) && segments == 0);
    for (VeloViewContainer* container : GetContainers()) {
        // An object just drawn leaves the strip's room under its view: taking it back, the view grew and
        // centred its picture anew, which moved half the strip's height under the clicks that drew it.
        if (Is2DView(container->GetViewType()))
            container->ShowIntegratedTools(show, keepPictures);
    }
}

// --- The clip surface under work --------------------------------------------------------------------------

void VeloCanvas3D::SetClipDrawing(bool start, int viewType, int mode) {
    const VisuLayoutKey key = GetLayoutKey();
    if (m_ClipToolKind == 1) {
        start ? Library().StartClipCut3D(key, mode) : Library().StopClipCut3D(key);
        return;
    }
    const int pipeline = ViewTypeToPipelineType(viewType);
    start ? Library().StartClipDrawing(key, pipeline, mode) : Library().StopClipDrawing(key, pipeline);
}

// Returns the id the library gave the surface, or 0 when validation failed, in which case the 3D
// views are not refreshed.
int VeloCanvas3D::ValidateClipSurface(const wxString& name) {
    int id = 0;
    if (!Library().ValidateClipSurface(GetLayoutKey(), name.utf8_string(), id)) {
        return 0;
    }
    Library().Refresh3DViews();
    return id;
}

bool VeloCanvas3D::UndoClipCut() {
    return Library().UndoClipCut(GetLayoutKey());
}

bool VeloCanvas3D::RedoClipCut() {
    return Library().RedoClipCut(GetLayoutKey());
}

void VeloCanvas3D::GetClipCutUndoRedoState(bool& canUndo, bool& canRedo) {
    canUndo = Library().CanUndoClipCut(GetLayoutKey());
    canRedo = Library().CanRedoClipCut(GetLayoutKey());
}

bool VeloCanvas3D::RemoveClipContour(int viewType) {
    return Library().RemoveClipContour(GetLayoutKey(), ViewTypeToPipelineType(viewType));
}

// The 3D cut is stopped first, whatever the current tool kind, so that the surface is not cleared
// with a cut still running. The answer is that of the clearing alone.
bool VeloCanvas3D::ClearClipSurfaceAndCut() {
    Library().StopClipCut3D(GetLayoutKey());
    return Library().ClearClipSurface(GetLayoutKey());
}

bool VeloCanvas3D::CancelClipSurface() {
    return Library().CancelClipSurface(GetLayoutKey());
}

bool VeloCanvas3D::ActivateClipSurface(int id) {
    return Library().ConvertClipSurfaceTo3D(id);
}

double VeloCanvas3D::GetClipSurfaceVolume() {
    return Library().GetClipSurfaceVolume(GetLayoutKey());
}

void VeloCanvas3D::EditClipSurface(int id) {
    Library().EditClipSurface(GetLayoutKey(), id);
    for (VeloViewContainer* container : GetContainers()) {
        if (Is2DView(container->GetViewType())) {
            // Asked for each 2D view separately, since the answer depends on the view's pipeline;
            // each scalpel then follows the contour in its own view.
            bool inside = Library().IsClipContourInside(id, ViewTypeToPipelineType(container->GetViewType()));
            container->SetScalpelInside(inside);
        }
    }
}

// --- The view's vocabulary ---------------------------------------------------------------------------------

void VeloCanvas3D::SetGOFlag(int typeCode, bool visible, bool apply, bool flag) {
    // This code goes through the family conversion, while the overloads below use the kind
    // conversion. The two are separate functions, so a code meant for one should not be passed to
    // the other.
    SetObjectTypeFlag(GraphicObjectFamilyToObjectType(typeCode), visible, apply, flag);
}

void VeloCanvas3D::SetInteraction(int typeCode, int action, bool apply, bool own) {
    SetInteractionMode(GraphicObjectKindToObjectType(typeCode), InteractionActionToVisu(action), apply, own);
}

void VeloCanvas3D::SetGraphicObjectColor(const VeloParamGraphicObject& object) {
    SetGraphicObjectColor(GraphicObjectKindToObjectType(object.m_Type), object.m_Id, object.m_Red, object.m_Green,
                          object.m_Blue, true);
}

// An m_Id of -1 carries through to the overload above and so applies to every object of the type,
// without m_Exclusive.
void VeloCanvas3D::SetGraphicObjectVisibility(const VeloParamGraphicObject& object) {
    SetGraphicObjectVisibility(GraphicObjectKindToObjectType(object.m_Type), object.m_Id, object.m_Visible,
                               object.m_Exclusive, true);
}

void VeloCanvas3D::SetObjectMeshInfo(const VeloParamGraphicObject& object, bool own) {
    std::vector<MeshPartInfo> parts;
    MeshItemsToMeshParts(object.m_MeshParts, parts);
    // The flag is passed on as apply: when it is false the parts are converted but nothing is
    // sent.
    SetObjectMeshInfo(object.m_Id, parts, own);
}

void VeloCanvas3D::SetObjectNote(int id, const wxString& label, const wxString& caption) {
    SetObjectNote(id, label.utf8_string(), caption.utf8_string(), true);
}

// Gives an empty string when the library finds nothing. The text is taken as UTF-8, matching how
// names and notes are sent.
wxString VeloCanvas3D::GetSerializationID(int id) {
    std::string text;
    return GetSerializationID(id, text) ? wxString::FromUTF8(text) : wxString();
}

// The mode handed on is 1 for inside and 0 for outside.
void VeloCanvas3D::StartClipDrawing(bool start, int viewType, bool inside) {
    SetClipDrawing(start, viewType, inside ? 1 : 0);
}

void VeloCanvas3D::SetClipDrawing(bool start, int parameter) {
    for (VeloViewContainer* container : GetContainers()) {
        SetClipDrawing(start, container->GetViewType(), parameter);
    }
}

// The result of the step is dropped here; a caller that needs it calls UndoClipCut or RedoClipCut
// directly.
void VeloCanvas3D::UndoRedoClipCut(bool redo) {
    redo ? RedoClipCut() : UndoClipCut();
}

bool VeloCanvas3D::CanUndoRedoClipCut(bool& undo, bool& redo) {
    GetClipCutUndoRedoState(undo, redo);
    return redo;
}
