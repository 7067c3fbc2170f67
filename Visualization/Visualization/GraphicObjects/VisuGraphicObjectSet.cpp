/*
 * Puts one document of graphic objects behind the IGraphicObjectSet interface: ids, object types
 * and plain descriptions come in, are turned into handles and kinds, and act on m_Document.
 * Handles share the object they stand for, so a change made through a temporary handle reaches the
 * document. New objects are filled first, then put into their collection and attached to the
 * document's relays. Signals run both ways between the document and the facade. Operations that
 * may need the application's importer lend it to the process-wide source while they run.
 */
#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/CMeasureObjectContainer.h"
#include "VisuCore/GraphicObjects/CPointsBasedObjectContainer.h"
#include "VisuCore/GraphicObjects/ClipSurfaceContainer.h"
#include "VisuCore/GraphicObjects/MeshPartInfo.h"
#include "Visualization/CutPlanes/OrientedPlanesState.h"
#include "Visualization/CutPlanes/SliceOverlay.h"
#include "Visualization/GraphicObjects/ClipSurface.h"
#include "Visualization/GraphicObjects/ClipSurfaceCollection.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Grid.h"
#include "Visualization/GraphicObjects/Guide.h"
#include "Visualization/GraphicObjects/ImplantCollection.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Mesh.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/Overlay.h"
#include "Visualization/GraphicObjects/RootCanal.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/GraphicObjects/VolumeClipper.h"

#include <cstring>

namespace Visualization::GraphicObjects {

namespace {

// The description shares the record with the object's ObjectInfo, which it keeps alive.
std::shared_ptr<CGraphicObjectContainer> Share(const ObjectInfo& info) {
    // The returned pointer points at the container but owns the holder, a copy of the ObjectInfo.
    // The record therefore lives as long as the caller keeps the description, even after the
    // object has left the document.
    auto holder = std::make_shared<ObjectInfo>(info);
    return std::shared_ptr<CGraphicObjectContainer>(holder, holder->GetContainer());
}

// The object of that id when the document holds it and it is of that class (the object under creation
// included); none otherwise.
template <class Kind> Kind* Find(const VisuGraphicObjects& document, int id) {
    // Membership is asked first, so an unknown id ends as a null pointer here. The cast does the
    // same for an object of another class, and callers need only one test for both cases.
    if (!document.Contains(id))
        return nullptr;
    return dynamic_cast<Kind*>(&document.GetObjectById(id).Get());
}

// The application's importer lent to the process's source for one operation; the one lent before
// is lent again afterwards.
class LentImporter {
public:
    // With A lent and B lent inside that operation, the source holds B until the inner object is
    // destroyed and A afterwards. Where nothing was lent before, null is put back.
    explicit LentImporter(Visualization::IDataImporter* importer)
        : m_Source(GraphicObjectsSource::Instance()),
          m_Previous(m_Source.HasLoadingContext() ? &m_Source.GetLoadingContext() : nullptr) {
        m_Source.SetLoadingContext(importer);
    }
    // Runs on an exception as well, so a failed read or load does not leave the importer behind in
    // the source.
    ~LentImporter() { m_Source.SetLoadingContext(m_Previous); }
    LentImporter(const LentImporter&) = delete;
    LentImporter& operator=(const LentImporter&) = delete;

private:
    // Declared before m_Previous because the constructor reads the previous importer through it,
    // and members are initialised in the order of their declaration.
    GraphicObjectsSource& m_Source;
    Visualization::IDataImporter* m_Previous;
};

// Handles sharing the objects of a kind's collection, in its order.
template <class Kind>
std::vector<Kind> ObjectsOf(const VisuGraphicObjects& document, GraphicObjectKind kind) {
    // The entries are copied out first, so the caller can change the document while it walks
    // through the result. Entries of another class than Kind are left out.
    std::vector<GraphicObjectRef> entries;
    document.GetCollection(kind).GetList().GetEntries(entries);
    std::vector<Kind> objects;
    for (const GraphicObjectRef& entry : entries) {
        if (const auto* object = dynamic_cast<const Kind*>(&entry.Get()))
            objects.push_back(*object);
    }
    return objects;
}

// Adds a handle sharing the object to the document's collection of the kind and connects it to the
// document's relays.
template <class Kind>
int AddToDocument(VisuGraphicObjects& document, GraphicObjectKind kind, const Kind& object) {
    // The reference gets its own handle, made from the caller's, which may be a local variable.
    // The object is in the list before it is attached, so whatever a relay reports can be found in
    // the document by id.
    const GraphicObjectRef entry(new Kind(object));
    document.GetCollection(kind).GetList().Append(entry);
    document.AttachObject(entry);
    return object.GetId();
}

} // namespace

// The facade's operations on one clip surface, as the surface itself names them. The entry holds no
// share of the surface: it finds it in the document by id at each call, so that a surface the document
// lets go is released at once (an entry of a surface gone throws VisuNullPointerException). The 2D
// surface's planes block holds the oblique planes' state: their six extent values stand, byte for
// byte, where the block keeps the planes' centre, and their three matrices follow.
class VisuGraphicObjectSet::SurfaceEntry final : public IGraphicObjectSet::ClipSurface {
public:
    // Keeps a reference to the document, so an entry must not outlive the facade that owns both.
    SurfaceEntry(const VisuGraphicObjects& document, int id) : m_Document(document), m_Id(id) {}

    int GetId() const override { return m_Id; }
    int GetSurfaceKind() const override { return Surface().GetSurfaceKind(); }
    std::string GetName() const override { return Surface().GetName(); }
    void SetName(const std::string& name) override { Surface().SetName(name); }

    bool RemoveContour(int pipelineType) override { return Surface().RemoveContour(pipelineType); }
    bool ToggleContourInside(int pipelineType) override {
        return Surface().ToggleContourInside(pipelineType);
    }
    bool IsContourInside(int pipelineType) const override { return Surface().IsContourInside(pipelineType); }
    std::vector<int> GetContourPipelineTypes() const override {
        // The types come in outline order, so a position in the result is the outline's index. The
        // surface is looked up again at each call.
        std::vector<int> types;
        for (unsigned i = 0; i < Surface().GetOutlineCount(); ++i)
            types.push_back(Surface().GetOutlinePipelineType(i));
        return types;
    }
    void SetContourPlane(int pipelineType, const Matrix& matrix) override {
        Surface().UpdateContourFromPlane(pipelineType, matrix);
    }

    void Undo() override { Surface().UndoCut(); }
    void Redo() override { Surface().RedoCut(); }
    bool CanUndo() const override { return Surface().CanUndoCut(); }
    bool CanRedo() const override { return Surface().CanRedoCut(); }
    // Finalize purges the undone cuts, while Finish below completes the surface; the two do not
    // replace each other.
    void Finalize() override { Surface().PurgeUndoneCuts(); }

    int GetStepCount() const override { return static_cast<int>(Surface().GetOutlineCount()); }
    void Clear() override { Surface().Clear(); }
    bool IsValid() const override { return Surface().IsValid(); }
    void Finish() override { Surface().Complete(); }
    std::string Serialize() const override { return Surface().Write(); }
    void Restore(const std::string& text) override { Surface().ReadInPlace(text); }
    void GetOrientedState(OrientedPlanesState& state) const override {
        // The centre serves only as a carrier: its 24 bytes are copied unchanged into the six
        // extent values and mean nothing as three doubles. SetOrientedState makes the same copy
        // the other way, so a state written and read back keeps its extent bit for bit. Converting
        // the values instead of copying the bytes would break that.
        std::array<double, 3> centre{};
        Surface().GetPlanes(centre, state.matrices);
        static_assert(sizeof(state.extent) == sizeof(centre), "the extent takes the place of the centre");
        std::memcpy(state.extent.data(), centre.data(), sizeof(centre));
    }
    void SetOrientedState(const OrientedPlanesState& state) override {
        std::array<double, 3> centre{};
        std::memcpy(centre.data(), state.extent.data(), sizeof(centre));
        Surface().SetPlanes(centre, state.matrices);
    }
    double GetVolume() const override { return Surface().GetVolumeMeasure(); }
    void SetVolume(double volume) override { Surface().SetVolumeMeasure(volume); }
    bool ConvertTo3D() override { return Surface().ConvertTo3D(1); }
    ClipSurfaceContainer GetDescription() const override {
        // The info is kept in a local so that the record stays alive until the container has been
        // copied into the result. A record of another class makes the reference cast throw
        // std::bad_cast.
        const ObjectInfo info = Surface().GetObjectInfo();
        return dynamic_cast<const ClipSurfaceContainer&>(*info.GetContainer());
    }

private:
    // Returns a handle by value that shares the surface, which is why the setters above can work
    // on a temporary. An object of the id that is not a clip surface throws here too.
    GraphicObjects::ClipSurface Surface() const {
        const auto* surface =
            dynamic_cast<const GraphicObjects::ClipSurface*>(&m_Document.GetObjectById(m_Id).Get());
        if (surface == nullptr)
            throw Visualization::VisuNullPointerException();
        return *surface;
    }

    const VisuGraphicObjects& m_Document;
    int m_Id;
};

VisuGraphicObjectSet::VisuGraphicObjectSet() {
    // The first five connections carry the document's events out to the facade's listeners; the
    // last three carry signals raised on the facade into the document. The document's
    // ObjectCompleted becomes the facade's ObjectAdded, whereas the facade's ObjectInserted
    // becomes the document's ObjectAdded. The two signals of the same name are therefore not
    // connected to each other, and no event goes round in a circle here.
    GraphicObjectsSignals& signals = m_Document.GetSignals();
    signals.ObjectCompleted.Connect(this, &VisuGraphicObjectSet::OnObjectCompleted);
    signals.ObjectValueChanged.Connect(this, &VisuGraphicObjectSet::OnObjectValueChanged);
    signals.ClipSurfacesChanged.Connect(this, &VisuGraphicObjectSet::OnClipSurfacesChanged);
    signals.ActiveClipSurfaceSet.Connect(this, &VisuGraphicObjectSet::OnActiveClipSurfaceSet);
    signals.ActiveClipSurfaceCleared.Connect(this, &VisuGraphicObjectSet::OnActiveClipSurfaceCleared);
    ObjectInserted.Connect(this, &VisuGraphicObjectSet::OnObjectInserted);
    ContoursChanged.Connect(this, &VisuGraphicObjectSet::OnContoursChanged);
    ClippingChanged.Connect(this, &VisuGraphicObjectSet::OnClippingChanged);
}

VisuGraphicObjectSet::~VisuGraphicObjectSet() = default;

void VisuGraphicObjectSet::SetOwnerKey(int key) {
    m_Document.SetOwnerKey(key);
}

std::string VisuGraphicObjectSet::Serialize() const {
    return m_Document.Write();
}

void VisuGraphicObjectSet::Deserialize(const std::string& text, Visualization::IDataImporter* importer) {
    // Has to stay a named local: as a temporary it would give the importer back before the
    // document is read.
    const LentImporter lent(importer);
    m_Document.Read(text);
}

std::unique_ptr<IGraphicObjectSet> VisuGraphicObjectSet::CreateEmpty() const {
    return std::make_unique<VisuGraphicObjectSet>();
}

void VisuGraphicObjectSet::SwapObjects(IGraphicObjectSet& other) {
    // Only the objects change places. Both documents stay where they are, so the signal
    // connections and the references held by surface entries remain valid. Another implementation
    // of the interface makes the cast throw std::bad_cast.
    m_Document.ExchangeObjects(dynamic_cast<VisuGraphicObjectSet&>(other).m_Document);
}

void VisuGraphicObjectSet::PublishAsCurrent() {
    // The source is given this document itself, so what it works on afterwards is the facade's
    // live content.
    GraphicObjectsSource::Instance().SetGraphicObjects(m_Document);
}

void VisuGraphicObjectSet::GiveToClipper(VolumeClipper& clipper) {
    clipper.SetGraphicObjects(m_Document);
}

int VisuGraphicObjectSet::GetMode() const {
    return m_Document.GetMode();
}

int VisuGraphicObjectSet::GetMask() const {
    return m_Document.GetMask();
}

void VisuGraphicObjectSet::SetModeAndMask(int mode, int mask) {
    m_Document.SetModeAndMask(mode, mask);
}

// Callers speak in object types and the document in its own variants; this getter and its setter
// convert in opposite directions, as the pair for notes does.
int VisuGraphicObjectSet::GetMeasureVariant() const {
    return MeasureVariantToObjectType(m_Document.GetMeasureVariant());
}

void VisuGraphicObjectSet::SetMeasureVariant(int objectType) {
    m_Document.SetMeasureVariant(ObjectTypeToMeasureVariant(objectType));
}

int VisuGraphicObjectSet::GetNoteVariant() const {
    return NoteVariantToObjectType(m_Document.GetNoteVariant());
}

void VisuGraphicObjectSet::SetNoteVariant(int objectType) {
    m_Document.SetNoteVariant(ObjectTypeToNoteVariant(objectType));
}

int VisuGraphicObjectSet::GetClipSurfaceKind() const {
    return m_Document.GetClipSurfaceKind();
}

void VisuGraphicObjectSet::SetClipSurfaceKind(int kind) {
    m_Document.SetClipSurfaceKind(kind);
}

std::vector<std::shared_ptr<CGraphicObjectContainer>> VisuGraphicObjectSet::GetObjectDescriptions() const {
    std::vector<GraphicObjectRef> objects;
    m_Document.GetAllObjects().GetEntries(objects);
    // The descriptions follow the order of the document's full object list and own their records,
    // so the vector stays usable after objects are deleted.
    std::vector<std::shared_ptr<CGraphicObjectContainer>> descriptions;
    descriptions.reserve(objects.size());
    for (const GraphicObjectRef& object : objects)
        descriptions.push_back(Share(object->GetObjectInfo()));
    return descriptions;
}

std::shared_ptr<CGraphicObjectContainer> VisuGraphicObjectSet::GetObjectDescription(int id) const {
    if (!m_Document.Contains(id))
        return nullptr;
    return Share(m_Document.GetObjectById(id)->GetObjectInfo());
}

// Goes through the description, so an id the document does not hold gives e_None.
int VisuGraphicObjectSet::GetObjectType(int id) const {
    const std::shared_ptr<CGraphicObjectContainer> description = GetObjectDescription(id);
    return description != nullptr ? description->objectType : ObjectType::e_None;
}

bool VisuGraphicObjectSet::GetMeasureValue(int id, double& value, std::string& text) const {
    // An unknown id and an object that is not a 2D measure both return false and leave value and
    // text untouched. The text is formatted from the very value returned, so the two agree.
    const Measure2D* measure = Find<Measure2D>(m_Document, id);
    if (measure == nullptr)
        return false;
    value = measure->GetValue(0);
    text = measure->FormatValue(value, true);
    return true;
}

int VisuGraphicObjectSet::GetMeasureKind(int id) const {
    const Measure2D* measure = Find<Measure2D>(m_Document, id);
    // -1 stands for no such measure, which keeps it apart from a variant numbered 0.
    return measure != nullptr ? measure->GetVariant() : -1;
}

bool VisuGraphicObjectSet::IsKindVisible(int objectType) const {
    // The kind has no value until the conversion succeeds; the order of the && keeps it from being
    // read before that. This asks the document's own collection, while IsKindShown asks the state
    // shared by the whole run.
    GraphicObjectKind kind;
    return KindOfObjectType(objectType, kind) && m_Document.GetCollection(kind).IsVisible();
}

void VisuGraphicObjectSet::SetKindShown(int objectType, bool shown) {
    GraphicObjectKind kind;
    // The state set here is one per kind for the whole run, so the change is seen through other
    // documents too. An object type without a kind is ignored.
    if (KindOfObjectType(objectType, kind))
        KindTypeState(kind).SetVisible(shown);
}

bool VisuGraphicObjectSet::IsKindShown(int objectType) const {
    GraphicObjectKind kind;
    return KindOfObjectType(objectType, kind) && KindTypeState(kind).IsVisible();
}

void VisuGraphicObjectSet::SetKindsVisible(int mask, bool visible) {
    m_Document.SetVisibilityByMask(mask, visible);
}

bool VisuGraphicObjectSet::Contains(int id) const {
    return m_Document.Contains(id);
}

// An id the document no longer holds is ignored, as in SetObjectVisible, so a caller may pass an
// id it kept from earlier.
void VisuGraphicObjectSet::SetObjectColor(int id, const Visualization::Entities::Color& color) {
    if (m_Document.Contains(id))
        m_Document.GetObjectById(id)->SetColor(color);
}

void VisuGraphicObjectSet::SetObjectVisible(int id, bool visible) {
    if (m_Document.Contains(id))
        m_Document.GetObjectById(id)->GetState().SetVisible(visible);
}

std::vector<int> VisuGraphicObjectSet::GetObjectIds(int objectKind) const {
    std::vector<int> ids;
    GraphicObjectKind kind;
    // An object type without a kind gives an empty list, the same answer as a kind without
    // objects.
    if (!KindOfObjectType(objectKind, kind))
        return ids;
    std::vector<GraphicObjectRef> objects;
    m_Document.GetCollection(kind).GetList().GetEntries(objects);
    for (const GraphicObjectRef& object : objects)
        ids.push_back(object->GetId());
    return ids;
}

void VisuGraphicObjectSet::ClearCollection(int objectKind) {
    GraphicObjectKind kind;
    if (KindOfObjectType(objectKind, kind))
        m_Document.GetCollection(kind).GetList().Clear();
}

bool VisuGraphicObjectSet::DeleteObject(int id) {
    if (!m_Document.Contains(id))
        return false;
    m_Document.DeleteObject(id);
    return true;
}

// A rebuild calls RefreshKit(true, false), a reload alone (false, false), and neither of them
// (false, true). With both flags set the rebuild decides. The loop works on handles, so the
// document's own implants are refreshed.
void VisuGraphicObjectSet::RefreshImplants(bool rebuild, bool reload,
                                           Visualization::IDataImporter* importer) {
    const LentImporter lent(importer);
    // A new kit value changes the parts the importer builds; other kit settings change which parts
    // show and their colours.
    for (Implant& implant : ObjectsOf<Implant>(m_Document, GraphicObjectKind::Implant))
        implant.RefreshKit(rebuild, !rebuild && !reload);
}

int VisuGraphicObjectSet::AddImplant(const ImplantDescription& model, const Matrix& placement,
                                     Visualization::IDataImporter* importer) {
    const LentImporter lent(importer);
    // The description is set while the importer is lent and before the implant joins the document,
    // so the relays are connected to a complete implant.
    Implant implant = Implant::Create();
    implant.SetDescription(model, placement);
    return AddToDocument(m_Document, GraphicObjectKind::Implant, implant);
}

void VisuGraphicObjectSet::SetImplantPanoramicPosition(int id, const std::array<double, 3>& position, double angle,
                                                       const std::array<double, 3>& direction) {
    // The position is set before the rotation is applied. An id that is not an implant leaves the
    // document as it is.
    Implant* implant = Find<Implant>(m_Document, id);
    if (implant == nullptr)
        return;
    implant->SetPosition(Vector3d(position[0], position[1], position[2]));
    implant->Rotate(angle, Vector3d(direction[0], direction[1], direction[2]));
}

bool VisuGraphicObjectSet::ReplaceImplant(int id, const ImplantDescription& model,
                                          Visualization::IDataImporter* importer) {
    Implant* implant = Find<Implant>(m_Document, id);
    if (implant == nullptr)
        return false;
    // The placement is read before the new description goes in and is passed back with it, so the
    // new model stands where the old one stood. The implant object itself is kept, and its id with
    // it.
    const Implant::Matrix placement = implant->GetMatrix();
    const LentImporter lent(importer);
    implant->SetDescription(model, placement);
    implant->GetState().SetSelected(true);
    // Sent last, so listeners find the new model, its placement and the selection already in
    // effect.
    implant->GetSignals().Changed.Emit(&implant->GetPimpl());
    return true;
}

bool VisuGraphicObjectSet::GetImplantInfo(int id, ImplantDescription& model) const {
    // On false the caller's model is left as it was; GetImplantPose treats its two arrays in the
    // same way.
    const Implant* implant = Find<Implant>(m_Document, id);
    if (implant == nullptr)
        return false;
    model = implant->GetDescription();
    return true;
}

bool VisuGraphicObjectSet::GetImplantPose(int id, std::array<double, 3>& position,
                                          std::array<double, 3>& axis) const {
    const Implant* implant = Find<Implant>(m_Document, id);
    if (implant == nullptr)
        return false;
    const Vector3d at = implant->GetPosition();
    const Vector3d direction = implant->GetAxis();
    position = {{at.x, at.y, at.z}};
    axis = {{direction.x, direction.y, direction.z}};
    return true;
}

int VisuGraphicObjectSet::AddMesh(const std::string& source, Visualization::IDataImporter* importer) {
    const LentImporter lent(importer);
    Mesh mesh = Mesh::Create();
    // The mesh is loaded before it is added, so a load that throws leaves no empty mesh in the
    // document.
    mesh.Load(source);
    return AddToDocument(m_Document, GraphicObjectKind::Mesh, mesh);
}

bool VisuGraphicObjectSet::ImportMeasures(const std::vector<CMeasureObjectContainer>& measures) {
    return m_Document.CreateMeasures(measures);
}

bool VisuGraphicObjectSet::ImportRootCanals(const std::map<int, CPointsBasedObjectContainer>& canals) {
    // The map's keys are dropped: they only decide the order of the descriptions, from the
    // smallest key up.
    std::vector<CPointsBasedObjectContainer> descriptions;
    for (const auto& canal : canals)
        descriptions.push_back(canal.second);
    return m_Document.CreateRootCanals(descriptions);
}

bool VisuGraphicObjectSet::ImportPanoramicCurve(const std::vector<CPointsBasedObjectContainer>& curve) {
    // Each container becomes one point list, empty ones included, in the given order; nothing but
    // its points is passed on.
    std::vector<std::vector<CVisuPoint>> curves;
    for (const CPointsBasedObjectContainer& part : curve)
        curves.push_back(part.points);
    return m_Document.SetPanoramicCurve(curves);
}

bool VisuGraphicObjectSet::SetNote(int id, const std::string& label, const std::string& text) {
    Note* note = Find<Note>(m_Document, id);
    if (note == nullptr)
        return false;
    note->SetLabel(label);
    note->SetText(text);
    return true;
}

bool VisuGraphicObjectSet::SetRootCanalRadius(int id, double radius) {
    RootCanal* canal = Find<RootCanal>(m_Document, id);
    if (canal == nullptr)
        return false;
    canal->SetRadius(radius);
    return true;
}

bool VisuGraphicObjectSet::SetMeshParts(int id, const std::vector<MeshPartInfo>& parts) {
    Mesh* mesh = Find<Mesh>(m_Document, id);
    if (mesh == nullptr)
        return false;
    // Parts are addressed by their id, and this loop does not touch parts missing from the list.
    // An empty list therefore changes nothing and still returns true for a mesh.
    for (const MeshPartInfo& part : parts) {
        mesh->SetPartColor(part.id, part.red, part.green, part.blue);
        mesh->SetPartVisibility(part.id, part.visible);
        mesh->SetPartName(part.id, part.name);
    }
    return true;
}

std::string VisuGraphicObjectSet::GetSerializationId(int id) const {
    // A guide answers with its key and a mesh with its mesh id. Other objects and unknown ids give
    // an empty string.
    if (const Guide* guide = Find<Guide>(m_Document, id))
        return guide->GetKey();
    if (const Mesh* mesh = Find<Mesh>(m_Document, id))
        return mesh->GetMeshId();
    return std::string();
}

bool VisuGraphicObjectSet::HasCurrentObject() const {
    return m_Document.HasCurrentObject();
}

void VisuGraphicObjectSet::ClearCurrentObject() {
    m_Document.ClearCurrentObject();
}

void VisuGraphicObjectSet::StoreCurrentClipSurface() {
    if (!m_Document.HasCurrentObject())
        return;
    // Held by value so that the surface stays alive while it is being added, whatever the document
    // does with its current object meanwhile.
    const GraphicObjectRef current = m_Document.GetCurrentObject();
    const auto* surface = dynamic_cast<const GraphicObjects::ClipSurface*>(&current.Get());
    if (surface == nullptr)
        return;
    m_Document.GetClipSurfaces().Add(*surface);
    // Its completion, which follows, reports the new region as every other new object is reported.
    m_Document.AttachObject(m_Document.GetObjectById(surface->GetId()));
}

IGraphicObjectSet::ClipSurface* VisuGraphicObjectSet::EntryOf(const GraphicObjects::ClipSurface& surface) {
    // Entries of surfaces that have left the document are dropped first; erase returns the next
    // position, so the loop moves on only when it keeps an entry. A pointer given out earlier thus
    // stays good while its surface is in the document, and can dangle after the next call once the
    // surface is gone.
    for (auto entry = m_Surfaces.begin(); entry != m_Surfaces.end();) {
        if (m_Document.Contains(entry->first))
            ++entry;
        else
            entry = m_Surfaces.erase(entry);
    }
    // The lookup creates an empty slot for a new id, which is filled just below. A known surface
    // gets the same pointer again, so callers may compare entries by address.
    std::unique_ptr<SurfaceEntry>& entry = m_Surfaces[surface.GetId()];
    if (entry == nullptr)
        entry = std::make_unique<SurfaceEntry>(m_Document, surface.GetId());
    return entry.get();
}

IGraphicObjectSet::ClipSurface* VisuGraphicObjectSet::GetActiveClipSurface() {
    if (!m_Document.HasActiveClipSurface())
        return nullptr;
    return EntryOf(m_Document.GetActiveClipSurface());
}

IGraphicObjectSet::ClipSurface* VisuGraphicObjectSet::GetClipSurface(int id) {
    // The search is limited to the clip surfaces, so the id of another kind of object gives null.
    const ClipSurfaceCollection surfaces = m_Document.GetClipSurfaces();
    if (!surfaces.Contains(id))
        return nullptr;
    const ObjectList list = surfaces.GetList();
    const auto* surface =
        dynamic_cast<const GraphicObjects::ClipSurface*>(&list.GetAt(list.IndexOfId(id)).Get());
    return surface != nullptr ? EntryOf(*surface) : nullptr;
}

int VisuGraphicObjectSet::GetActiveClipSurfaceId() const {
    const int id = m_Document.GetActiveClipSurfaceId();
    // The document says 0 for no active surface and callers of the facade are told -1: 0 becomes
    // -1, 7 stays 7.
    return id != 0 ? id : -1;
}

void VisuGraphicObjectSet::SetActiveClipSurfaceId(int id) {
    m_Document.SetActiveClipSurface(id);
}

void VisuGraphicObjectSet::ClearActiveClipSurfaceId() {
    m_Document.ClearActiveClipSurface();
}

bool VisuGraphicObjectSet::HasShownClipSurface() const {
    const GraphicObjectCollection& surfaces = m_Document.GetCollection(GraphicObjectKind::ClipSurface);
    std::vector<GraphicObjectRef> objects;
    surfaces.GetList().GetEntries(objects);
    for (const GraphicObjectRef& object : objects) {
        // A selected surface counts even when it or its whole collection is hidden. One that is
        // not selected needs both its own visibility and the collection's.
        const ObjectState& state = object->GetState();
        if ((state.IsVisible() && surfaces.IsVisible()) || state.IsSelected())
            return true;
    }
    return false;
}

void VisuGraphicObjectSet::AddReviewOverlay(const std::string& layers, int sizeValue, int viewType,
                                            int stackPosition) {
    // Its place, size, layers and visibility are set before it is added, so the document never
    // holds it half filled.
    Overlay overlay;
    overlay.SetPipelineType(viewType);
    overlay.SetViewIndex(stackPosition);
    overlay.SetImageHeight(sizeValue);
    overlay.SetLayerXml(layers);
    overlay.GetState().SetVisible(true);
    AddToDocument(m_Document, GraphicObjectKind::Overlay, overlay);
}

void VisuGraphicObjectSet::AddReviewObjects(const std::string& document, int viewType, int stackPosition,
                                            int sizeValue) {
    // A temporary document takes the text. Measures, notes, overlays and grids are moved on from
    // it, and other kinds in the text are dropped with it. The handles keep the chosen objects
    // alive once it is gone.
    VisuGraphicObjects read;
    read.Read(document);
    for (Measure2D& measure : ObjectsOf<Measure2D>(read, GraphicObjectKind::Measure2D)) {
        // The text's own view and position are replaced by the caller's, before the object is
        // attached, so that it belongs to the image it is added to. The loops below do the same
        // for their kinds.
        measure.SetReviewPipeline(viewType);
        measure.SetReviewViewIndex(stackPosition);
        AddToDocument(m_Document, GraphicObjectKind::Measure2D, measure);
    }
    for (Note& note : ObjectsOf<Note>(read, GraphicObjectKind::Note)) {
        note.SetPipelineType(viewType);
        note.SetViewIndex(stackPosition);
        note.SetLayoutType(LayoutType::LYT_REVIEW);
        // Added through the notes, so that a note with a caption keeps its number or gets the next one.
        m_Document.GetNotes().Add(note);
        // Fetched by id so that the object attached is the one the document holds after the notes
        // collection has taken it.
        m_Document.AttachObject(m_Document.GetObjectById(note.GetId()));
    }
    for (Overlay& overlay : ObjectsOf<Overlay>(read, GraphicObjectKind::Overlay)) {
        overlay.SetPipelineType(viewType);
        overlay.SetViewIndex(stackPosition);
        AddToDocument(m_Document, GraphicObjectKind::Overlay, overlay);
    }
    for (Grid& grid : ObjectsOf<Grid>(read, GraphicObjectKind::Grid)) {
        grid.SetPipelineType(viewType);
        grid.SetViewIndex(stackPosition);
        // Only grids take the size; the measures, notes and overlays above are added without it.
        grid.SetImageHeight(sizeValue);
        AddToDocument(m_Document, GraphicObjectKind::Grid, grid);
    }
}

std::string VisuGraphicObjectSet::SerializeImageObjects(int viewType, int stackPosition) const {
    // A temporary document gathers the image's objects so that the ordinary Write can produce the
    // text; AddReviewObjects reads such a text back.
    VisuGraphicObjects image;
    for (const GraphicObjectKind kind : {GraphicObjectKind::Measure2D, GraphicObjectKind::Overlay,
                                         GraphicObjectKind::Grid, GraphicObjectKind::Note}) {
        const GraphicObjectCollection& mine = m_Document.GetCollection(kind);
        // The kinds' visibility goes with the image; the kind's shared state stays as it is.
        const bool shown = KindTypeState(kind).IsVisible();
        // A handle to the temporary document's list, so appending to it below fills that document.
        ObjectList list = image.GetCollection(kind).GetList();
        if (!mine.IsVisible())
            image.SetVisibilityByMask(MaskBitsOf(kind), false);
        // Puts back the value read before the image's collection was touched. The state is shared
        // by the whole run, so a change left behind would show in the live document as well.
        KindTypeState(kind).SetVisible(shown);
        std::vector<GraphicObjectRef> entries;
        mine.GetList().GetEntries(entries);
        for (const GraphicObjectRef& entry : entries) {
            // The view is compared first; the position below matters only among objects of the
            // same view.
            if (entry->GetObjectInfo().GetContainer()->view != viewType)
                continue;
            // A grid stored with an image goes back to it; one of no image, to the middle one.
            const auto* grid = dynamic_cast<const Grid*>(&entry.Get());
            // A grid without a view index is written for position 0 and skipped for position 2.
            // Other objects, and grids with an index, need exactly the position asked for: index 2
            // goes with position 2 only.
            const bool here = grid != nullptr && !grid->HasViewIndex() ? stackPosition == 0
                                                                       : entry->GetViewIndex() == stackPosition;
            if (here)
                list.Append(entry);
        }
    }
    return image.Write();
}

std::string VisuGraphicObjectSet::WriteImageLayer(const std::string& layerName, int viewType,
                                                  int stackPosition, int /*sizeValue*/) const {
    // The objects lie in the image's pixels as its stored overlay counts them: its height changes nothing.
    if (layerName == "measures")
        return Slicing::MakeMeasuresLayer(viewType, stackPosition, m_Document);
    // The layout type limits this layer to review notes, the type AddReviewObjects gives to the
    // notes it adds. A layer name other than these two gives an empty string.
    if (layerName == "notes")
        return Slicing::MakeNotesLayer(viewType, stackPosition, LayoutType::LYT_REVIEW, m_Document);
    return std::string();
}

void VisuGraphicObjectSet::SortNotes() {
    m_Document.GetNotes().SortByLabel();
}

void VisuGraphicObjectSet::AnnounceObject(int id) {
    // Calls the handler directly, so the document's listeners hear of the object while the
    // facade's ObjectInserted signal is not raised.
    OnObjectInserted(id);
}

void VisuGraphicObjectSet::OnObjectCompleted(int id) {
    ObjectAdded.Emit(this, id);
}

void VisuGraphicObjectSet::OnObjectValueChanged(int id) {
    MeasureChanged.Emit(this, id);
}

void VisuGraphicObjectSet::OnClipSurfacesChanged() {
    ObjectsChanged.Emit(this);
}

void VisuGraphicObjectSet::OnActiveClipSurfaceSet(int id) {
    ActiveSet.Emit(this, id);
}

void VisuGraphicObjectSet::OnActiveClipSurfaceCleared() {
    ActiveCleared.Emit(this);
}

void VisuGraphicObjectSet::OnObjectInserted(int id) {
    // The id comes from outside and may name an object already deleted; the announcement is then
    // dropped, since the signal carries the object itself.
    if (m_Document.Contains(id)) {
        GraphicObjectsSignals& signals = m_Document.GetSignals();
        signals.ObjectAdded.Emit(&signals, m_Document.GetObjectById(id));
    }
}

// A change of contours announced on the facade reaches the document's listeners as
// ClipSurfaceCleared, and a change of clipping as ClipApplied. Neither carries an id, so listeners
// have to read the current state themselves.
void VisuGraphicObjectSet::OnContoursChanged() {
    GraphicObjectsSignals& signals = m_Document.GetSignals();
    signals.ClipSurfaceCleared.Emit(&signals);
}

void VisuGraphicObjectSet::OnClippingChanged() {
    GraphicObjectsSignals& signals = m_Document.GetSignals();
    signals.ClipApplied.Emit(&signals);
}

} // namespace Visualization::GraphicObjects
