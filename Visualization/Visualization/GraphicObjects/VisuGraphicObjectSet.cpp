#include "Visualization/GraphicObjects/VisuGraphicObjectSet.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "Visualization/GraphicObjects/GraphicObject.h"
#include "Visualization/GraphicObjects/GraphicObjectCollection.h"
#include "Visualization/GraphicObjects/GraphicObjectVariants.h"
#include "Visualization/GraphicObjects/GraphicObjectsSignals.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/Measure2D.h"
#include "Visualization/GraphicObjects/Note.h"
#include "Visualization/GraphicObjects/NoteCollection.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectState.h"
#include "Visualization/GraphicObjects/TypeState.h"

namespace Visualization::GraphicObjects {

namespace {

[[noreturn]] void NotYet() {
    throw Visualization::VisuNotImplementedException();
}

// The description shares the record with the object's ObjectInfo, which it keeps alive.
std::shared_ptr<CGraphicObjectContainer> Share(const ObjectInfo& info) {
    auto holder = std::make_shared<ObjectInfo>(info);
    return std::shared_ptr<CGraphicObjectContainer>(holder, holder->GetContainer());
}

// The object of that id when the document holds it and it is of that class (the object under creation
// included); none otherwise.
template <class Kind> Kind* Find(const VisuGraphicObjects& document, int id) {
    if (!document.Contains(id))
        return nullptr;
    return dynamic_cast<Kind*>(&document.GetObjectById(id).Get());
}

} // namespace

VisuGraphicObjectSet::VisuGraphicObjectSet() {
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

void VisuGraphicObjectSet::Deserialize(const std::string&, Visualization::IDataImporter*) {
    NotYet();
}

std::unique_ptr<IGraphicObjectSet> VisuGraphicObjectSet::CreateEmpty() const {
    return std::make_unique<VisuGraphicObjectSet>();
}

void VisuGraphicObjectSet::SwapObjects(IGraphicObjectSet&) {
    NotYet();
}

void VisuGraphicObjectSet::PublishAsCurrent() {
    GraphicObjectsSource::Instance().SetGraphicObjects(m_Document);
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

int VisuGraphicObjectSet::GetObjectType(int id) const {
    const std::shared_ptr<CGraphicObjectContainer> description = GetObjectDescription(id);
    return description != nullptr ? description->objectType : ObjectType::e_None;
}

bool VisuGraphicObjectSet::GetMeasureValue(int id, double& value, std::string& text) const {
    const Measure2D* measure = Find<Measure2D>(m_Document, id);
    if (measure == nullptr)
        return false;
    value = measure->GetValue(0);
    text = measure->FormatValue(value, true);
    return true;
}

int VisuGraphicObjectSet::GetMeasureKind(int id) const {
    const Measure2D* measure = Find<Measure2D>(m_Document, id);
    return measure != nullptr ? measure->GetVariant() : -1;
}

bool VisuGraphicObjectSet::IsKindVisible(int objectType) const {
    GraphicObjectKind kind;
    return KindOfObjectType(objectType, kind) && m_Document.GetCollection(kind).IsVisible();
}

void VisuGraphicObjectSet::SetKindShown(int objectType, bool shown) {
    GraphicObjectKind kind;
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

void VisuGraphicObjectSet::RefreshImplants(bool, bool, Visualization::IDataImporter*) {
    NotYet();
}

int VisuGraphicObjectSet::AddImplant(const ImplantInfo&, const Matrix&, Visualization::IDataImporter*) {
    NotYet();
}

void VisuGraphicObjectSet::SetImplantPanoramicPosition(int, const std::array<double, 3>&, double,
                                                       const std::array<double, 3>&) {
    NotYet();
}

bool VisuGraphicObjectSet::ReplaceImplant(int, const ImplantInfo&, Visualization::IDataImporter*) {
    NotYet();
}

bool VisuGraphicObjectSet::GetImplantInfo(int, ImplantInfo&) const {
    NotYet();
}

bool VisuGraphicObjectSet::GetImplantPose(int, std::array<double, 3>&, std::array<double, 3>&) const {
    NotYet();
}

int VisuGraphicObjectSet::AddMesh(const std::string&, Visualization::IDataImporter*) {
    NotYet();
}

bool VisuGraphicObjectSet::ImportMeasures(const std::vector<CMeasureObjectContainer>&) {
    NotYet();
}

bool VisuGraphicObjectSet::ImportRootCanals(const std::map<int, CPointsBasedObjectContainer>&) {
    NotYet();
}

bool VisuGraphicObjectSet::ImportPanoramicCurve(const std::vector<CPointsBasedObjectContainer>&) {
    NotYet();
}

bool VisuGraphicObjectSet::SetNote(int id, const std::string& label, const std::string& text) {
    Note* note = Find<Note>(m_Document, id);
    if (note == nullptr)
        return false;
    note->SetLabel(label);
    note->SetText(text);
    return true;
}

bool VisuGraphicObjectSet::SetRootCanalRadius(int, double) {
    NotYet();
}

bool VisuGraphicObjectSet::SetMeshParts(int, const std::vector<MeshPartInfo>&) {
    NotYet();
}

std::string VisuGraphicObjectSet::GetSerializationId(int) const {
    NotYet();
}

bool VisuGraphicObjectSet::HasCurrentObject() const {
    return m_Document.HasCurrentObject();
}

void VisuGraphicObjectSet::ClearCurrentObject() {
    m_Document.ClearCurrentObject();
}

void VisuGraphicObjectSet::StoreCurrentClipSurface() {
    NotYet();
}

IGraphicObjectSet::ClipSurface* VisuGraphicObjectSet::GetActiveClipSurface() {
    if (!m_Document.HasActiveClipSurface())
        return nullptr;
    NotYet();
}

IGraphicObjectSet::ClipSurface* VisuGraphicObjectSet::GetClipSurface(int id) {
    if (!m_Document.GetCollection(GraphicObjectKind::ClipSurface).Contains(id))
        return nullptr;
    NotYet();
}

int VisuGraphicObjectSet::GetActiveClipSurfaceId() const {
    const int id = m_Document.GetActiveClipSurfaceId();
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
        const ObjectState& state = object->GetState();
        if ((state.IsVisible() && surfaces.IsVisible()) || state.IsSelected())
            return true;
    }
    return false;
}

void VisuGraphicObjectSet::AddReviewOverlay(const std::string&, int, int, int) {
    NotYet();
}

void VisuGraphicObjectSet::AddReviewObjects(const std::string&, int, int, int) {
    NotYet();
}

std::string VisuGraphicObjectSet::SerializeImageObjects(int, int) const {
    NotYet();
}

std::string VisuGraphicObjectSet::WriteImageLayer(const std::string&, int, int, int) const {
    NotYet();
}

void VisuGraphicObjectSet::SortNotes() {
    m_Document.GetNotes().SortByLabel();
}

void VisuGraphicObjectSet::AnnounceObject(int) {
    NotYet();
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
    if (m_Document.Contains(id)) {
        GraphicObjectsSignals& signals = m_Document.GetSignals();
        signals.ObjectAdded.Emit(&signals, m_Document.GetObjectById(id));
    }
}

void VisuGraphicObjectSet::OnContoursChanged() {
    GraphicObjectsSignals& signals = m_Document.GetSignals();
    signals.ClipSurfaceCleared.Emit(&signals);
}

void VisuGraphicObjectSet::OnClippingChanged() {
    GraphicObjectsSignals& signals = m_Document.GetSignals();
    signals.ClipApplied.Emit(&signals);
}

} // namespace Visualization::GraphicObjects
