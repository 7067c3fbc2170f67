/*
 * Keeps a mesh as a map of parts and, derived from it, one merged surface of the visible parts
 * with a colour table. Load fills the map from the importer, decimates large parts and has
 * RebuildSurface merge them. Later edits do no more than they need: a new colour only refills the
 * table, while a change of visibility merges again because cells come or go. The surface object
 * stays the same for the life of the pimpl, since the drawing code is connected to it, whereas the
 * table is replaced at a merge. Reading XML loads the geometry first and then applies the stored
 * part records to it.
 */
#include "Visualization/GraphicObjects/Mesh.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Entities/Color.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/GraphicObjects/MeshCollectionContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"
#include "Visualization/Context/IDataImporter.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/KindCollectionXml.h"
#include "Visualization/GraphicObjects/MeshPimpl.h"
#include "Visualization/GraphicObjects/Object3DToPolyData.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/ObjectXml.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkDecimatePro.h>
#include <vtkLookupTable.h>
#include <vtkMatrix4x4.h>
#include <vtkPolyData.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>
#include <vtkTriangleFilter.h>
#include <vtkTrivialProducer.h>

#include <cmath>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

// Write and Read of the collection share this one description, so the element names they use
// cannot drift apart.
const KindCollectionForm MeshesForm{"Meshes", "Mesh", 1.0, 1.0, false};

// One channel that is off by 0.001 or more is enough: against 0.5, a value of 0.5004 is the same
// colour and 0.502 is another. The tolerance spares a refill of the table for rounding
// differences.
bool DiffersFrom(const std::array<double, 3>& colour, double red, double green, double blue) {
    return std::fabs(colour[0] - red) >= 0.001 || std::fabs(colour[1] - green) >= 0.001 ||
           std::fabs(colour[2] - blue) >= 0.001;
}

bool IsFinite(const std::array<double, 16>& matrix) {
    for (const double value : matrix) {
        // Infinite values are refused along with NaN.
        if (!std::isfinite(value))
            return false;
    }
    return true;
}

// The triangle filter comes first because vtkDecimatePro works on triangles only. Preserving the
// topology keeps it from splitting the mesh or opening holes, even where that makes it stop short
// of the target.
vtkSmartPointer<vtkPolyData> Decimated(vtkPolyData* part, double reduction) {
    auto triangles = vtkSmartPointer<vtkTriangleFilter>::New();
    triangles->SetInputData(part);
    auto decimate = vtkSmartPointer<vtkDecimatePro>::New();
    decimate->SetInputConnection(triangles->GetOutputPort());
    decimate->SetTargetReduction(reduction);
    decimate->PreserveTopologyOn();
    decimate->Update();
    auto result = vtkSmartPointer<vtkPolyData>::New();
    // The copy is independent of the filters, which end with this function.
    result->DeepCopy(decimate->GetOutput());
    return result;
}

} // namespace

double MeshDecimationReduction(bool enabled, int maximum, long long polygons) {
    if (!enabled || maximum <= 0 || polygons <= maximum)
        return 0.0;
    // The share to remove: 400000 polygons with a maximum of 100000 give 300000 / 400000 = 0.75.
    // After the tests above the divisor is positive and the result lies between 0 and 1.
    return static_cast<double>(polygons - maximum) / static_cast<double>(polygons);
}

const std::array<double, 3> Mesh::Pimpl::DefaultColor{{0.5, 0.0, 0.5}};

Mesh::Pimpl::Pimpl() : GraphicObjectPimpl("Mesh") {
    surface = vtkSmartPointer<vtkPolyData>::New();
    surfaceProducer = vtkSmartPointer<vtkTrivialProducer>::New();
    // The producer gives the surface to the drawing pipelines and holds on to this very object.
    // New geometry therefore has to be copied into it, as RebuildSurface does; a new object in its
    // place would not reach the views.
    surfaceProducer->SetOutput(surface);
    partColors = vtkSmartPointer<vtkLookupTable>::New();
}

Mesh::Pimpl::~Pimpl() = default;

TypeState& Mesh::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::Mesh);
}

// Selection overrides both switches: a selected mesh is shown even when it or its whole kind is
// hidden.
bool Mesh::Pimpl::IsShown() const {
    return (GetState().IsVisible() && GetTypeState().IsVisible()) || GetState().IsSelected();
}

void Mesh::Pimpl::Load(const std::string& id) {
    if (id.empty())
        throw Visualization::VisuException();
    meshId = id;
    std::vector<Visualization::ImportItem> items;
    // The identifier is the application's to resolve; it goes to the importer as it is.
    if (!GraphicObjectsSource::Instance().GetLoadingContext().ImportMesh(id, items))
        throw Visualization::VisuException();
    // The earlier parts go only after the importer has accepted the identifier, so a refusal does
    // not empty the map.
    parts.clear();
    const CVisuPreferences& preferences = CVisuPreferences::Instance();
    for (const Visualization::ImportItem& item : items) {
        auto read = vtkSmartPointer<vtkPolyData>::New();
        // A placement that is not a number would spread NaN through every point the views read.
        if (!IsFinite(item.placement) || !Object3DToPolyData(item.content, read) || read->GetNumberOfPoints() == 0)
            continue;
        MeshPart part;
        part.polyData = read;
        part.matrix = vtkSmartPointer<vtkMatrix4x4>::New();
        // The sixteen numbers are taken row by row, so the translation stands in elements 3, 7 and
        // 11.
        part.matrix->DeepCopy(item.placement.data());
        part.name = item.name;
        // The count is that of the part as imported, and each part is measured against the maximum
        // by itself, not the mesh as a whole.
        const double reduction = MeshDecimationReduction(preferences.GetMeshDecimation(),
                                                         preferences.GetMeshDecimationThreshold(),
                                                         static_cast<long long>(read->GetNumberOfPolys()));
        if (reduction > 0.0)
            part.polyData = Decimated(read, reduction);
        // The importer's index becomes the part's id, the key that the part setters and the XML
        // use. Of two items with one index the later one stays.
        parts[static_cast<int>(item.index)] = part;
    }
    if (parts.empty())
        throw Visualization::VisuException();
    RebuildSurface();
}

// Writes the colours of the visible parts into the existing table without touching the geometry.
// The entries are counted in the order in which RebuildSurface merges the parts, ascending by id
// with hidden ones left out: with parts 1, 4 and 7 and part 4 hidden, entry 0 belongs to part 1
// and entry 1 to part 7.
void Mesh::Pimpl::RefillColors() {
    if (partColors == nullptr || parts.empty())
        return;
    vtkIdType entry = 0;
    for (const auto& [id, part] : parts) {
        if (!part.visible)
            continue;
        // The table has the size of the last merge, so an entry beyond its end is not written.
        if (entry < partColors->GetNumberOfTableValues())
            partColors->SetTableValue(entry, part.color[0], part.color[1], part.color[2], 1.0);
        ++entry;
    }
    // VTK compares modification times, so both the table and the surface are marked for the views
    // to pick up the new colours.
    partColors->Modified();
    if (vtkDataArray* scalars = surface->GetCellData()->GetScalars())
        scalars->SetLookupTable(partColors);
    surface->Modified();
}

void Mesh::Pimpl::RebuildSurface() {
    if (parts.empty())
        return;
    auto append = vtkSmartPointer<VisuAppendPolyData>::New();
    const Vector3d spacing = GetVoxelSpacing();
    bool any = false;
    for (const auto& [id, part] : parts) {
        if (!part.visible || part.polyData->GetNumberOfPoints() == 0)
            continue;
        auto transform = vtkSmartPointer<vtkTransform>::New();
        // With PostMultiply the scaling acts after the part's matrix: a point is placed first and
        // then divided by the voxel spacing, so 10 along x at a spacing of 0.5 becomes 20. In the
        // default order the matrix's translation would stay unscaled.
        transform->PostMultiply();
        transform->SetMatrix(part.matrix);
        transform->Scale(1.0 / spacing.x, 1.0 / spacing.y, 1.0 / spacing.z);
        auto place = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
        place->SetTransform(transform);
        place->SetInputData(part.polyData);
        place->Update();
        auto placed = vtkSmartPointer<vtkPolyData>::New();
        placed->ShallowCopy(place->GetOutput());
        append->AddInputWithColor(placed, part.color.data(), 1.0);
        any = true;
    }
    if (any)
        append->Update();
    // Without any visible part the appender has no input and is neither updated nor asked for its
    // output.
    vtkPolyData* merged = any ? append->GetOutput() : nullptr;
    if (merged != nullptr && merged->GetNumberOfPoints() > 0) {
        // Copied into the existing object, to which the producer is connected.
        surface->ShallowCopy(merged);
        vtkDataArray* scalars = surface->GetCellData()->GetScalars();
        if (scalars != nullptr && scalars->GetLookupTable() != nullptr) {
            // A copy of the appender's table, so that RefillColors later writes into one that
            // belongs to this mesh. The scalars have to be pointed at the copy as well, or they
            // would keep the appender's colours.
            auto table = vtkSmartPointer<vtkLookupTable>::New();
            table->DeepCopy(scalars->GetLookupTable());
            partColors = table;
            scalars->SetLookupTable(partColors);
        }
    } else {
        // With no part visible the surface is emptied, otherwise the last hidden part would stay
        // on screen.
        surface->ShallowCopy(vtkSmartPointer<vtkPolyData>::New());
    }
    surface->Modified();
    // Build2D passes the same id when it asks for a cut, so this comes after the surface has
    // changed.
    InvalidateCache(GetId());
}

Mesh::Mesh() : m_Pimpl(new Pimpl) {}

Mesh::Mesh(const Mesh& other) = default;

Mesh& Mesh::operator=(const Mesh& other) = default;

Mesh::~Mesh() = default;

Mesh Mesh::Create() {
    Mesh made;
    made.m_Pimpl->GetState().SetVisible(true);
    // Being selected, the new mesh is shown even while the mesh kind is switched off.
    made.m_Pimpl->GetState().SetSelected(true);
    return made;
}

GraphicObjectPimpl& Mesh::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Mesh::GetObjectInfo() const {
    auto* record = new MeshCollectionContainer;
    ObjectInfo info(record);
    record->id = GetId();
    record->objectType = ObjectType::e_Mesh;
    record->visible = m_Pimpl->GetState().IsVisible();
    record->red = m_Pimpl->color[0];
    record->green = m_Pimpl->color[1];
    record->blue = m_Pimpl->color[2];
    record->reference = m_Pimpl->meshId;
    record->parts.clear();
    for (const auto& [id, part] : m_Pimpl->parts)
        record->parts.emplace_back(id, part.visible, part.color[0], part.color[1], part.color[2], part.name);
    return info;
}

// Parts already within the tolerance keep their own value, and the table is refilled once after
// the loop rather than for each part. Changed is emitted even when no part differed.
void Mesh::SetColor(Visualization::Entities::Color color) {
    double red = 0.0, green = 0.0, blue = 0.0;
    color.GetRGB(red, green, blue);
    m_Pimpl->color = {{red, green, blue}};
    bool changed = false;
    for (auto& [id, part] : m_Pimpl->parts) {
        if (DiffersFrom(part.color, red, green, blue)) {
            part.color = m_Pimpl->color;
            changed = true;
        }
    }
    if (changed)
        m_Pimpl->RefillColors();
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

bool Mesh::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->HasActorsIn(renderer);
}

void Mesh::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    m_Pimpl->RemovePropIfOwned(renderer, prop);
}

void Mesh::Load(const std::string& meshId) {
    AsVisuException([&] { m_Pimpl->Load(meshId); });
    // Reached only when the load went through, so a failed one emits nothing.
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

// The reference is to the stored text, which the next Load changes.
const std::string& Mesh::GetMeshId() const {
    return m_Pimpl->meshId;
}

void Mesh::SetPartColor(int id, double red, double green, double blue) {
    const auto found = m_Pimpl->parts.find(id);
    if (found != m_Pimpl->parts.end() && DiffersFrom(found->second.color, red, green, blue)) {
        found->second.color = {{red, green, blue}};
        m_Pimpl->RefillColors();
    }
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

void Mesh::SetPartVisibility(int id, bool visible) {
    const auto found = m_Pimpl->parts.find(id);
    if (found != m_Pimpl->parts.end() && found->second.visible != visible) {
        found->second.visible = visible;
        // Hiding a part removes its cells and shifts the table entries of those after it: hiding
        // part 4 of 1, 4 and 7 moves part 7 from entry 2 to entry 1. A refill of the colours would
        // not be enough.
        m_Pimpl->RebuildSurface();
    }
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

// The name plays no part in the drawing, so nothing is rebuilt and Changed is not emitted.
void Mesh::SetPartName(int id, const std::string& name) {
    const auto found = m_Pimpl->parts.find(id);
    if (found != m_Pimpl->parts.end())
        found->second.name = name;
}

int Mesh::GetPartCount() const {
    return static_cast<int>(m_Pimpl->parts.size());
}

vtkPolyData* Mesh::GetSurface() const {
    return m_Pimpl->surface;
}

vtkLookupTable* Mesh::GetPartColors() const {
    return m_Pimpl->partColors;
}

std::string Mesh::Write() const {
    std::string text;
    AsVisuException([&] {
        const ObjectInfo info = GetObjectInfo();
        const auto& record = dynamic_cast<const MeshCollectionContainer&>(*info.GetContainer());
        VisuUtils::XmlHandler handler;
        pugi::xml_node element = AppendFlaggedElement(handler, "Mesh", record);
        element.append_attribute("ID").set_value(record.reference.c_str());
        for (const MeshPartInfo& part : record.parts) {
            pugi::xml_node child = element.append_child("MeshPart");
            // The id is written unsigned and cast back by Read, so a negative one survives the
            // round trip: with 32-bit integers, -1 is written as 4294967295 and read as -1 again.
            child.append_attribute("id").set_value(static_cast<unsigned>(part.id));
            child.append_attribute("name").set_value(part.name.c_str());
            VisuUtils::SetBoolAttribute(child, "visibility", part.visible);
            VisuUtils::SetDoubleAttribute(child, "R", part.red);
            VisuUtils::SetDoubleAttribute(child, "G", part.green);
            VisuUtils::SetDoubleAttribute(child, "B", part.blue);
        }
        text = VisuUtils::NodeToString(element);
    });
    return text;
}

void Mesh::Read(const std::string& text) {
    AsVisuException([&] {
        VisuUtils::XmlHandler handler(text);
        const pugi::xml_node element = VisuUtils::XmlHandlerAccessor(handler).GetRootNode();
        if (!element)
            throw Visualization::VisuException();
        VisuGOFlags flags;
        VisuGOFlags::Read(element, flags);
        Mesh read;
        // The parts have to exist before their records are applied, as the setters ignore unknown
        // ids. A missing ID attribute gives an empty identifier, which Load refuses.
        read.Load(element.attribute("ID").as_string(""));
        read.GetState().SetVisible(flags.visibility);
        // This recolours every part, so it must come before the loop, or it would overwrite the
        // colours read there.
        read.SetColor(Visualization::Entities::Color(flags.red, flags.green, flags.blue));
        for (pugi::xml_node child : element.children("MeshPart")) {
            const int id = static_cast<int>(child.attribute("id").as_uint(0));
            read.SetPartName(id, child.attribute("name").as_string(""));
            // A record without a visibility attribute hides its part. A part with no record at all
            // keeps the visibility it was loaded with.
            read.SetPartVisibility(id, VisuUtils::ReadBoolAttribute(child.attribute("visibility"), false));
            read.SetPartColor(id, VisuUtils::ReadDoubleAttribute(child.attribute("R"), Pimpl::DefaultColor[0]),
                              VisuUtils::ReadDoubleAttribute(child.attribute("G"), Pimpl::DefaultColor[1]),
                              VisuUtils::ReadDoubleAttribute(child.attribute("B"), Pimpl::DefaultColor[2]));
        }
        *this = read;
    });
}

MeshCollection::MeshCollection() = default;

MeshCollection::MeshCollection(const GraphicObjectCollection& documentCollection)
    : GraphicObjectCollectionOf(documentCollection) {}

MeshCollection::MeshCollection(const MeshCollection& other) = default;

MeshCollection& MeshCollection::operator=(const MeshCollection& other) = default;

MeshCollection::~MeshCollection() = default;

std::string MeshCollection::Write() const {
    return WriteKindCollection<Mesh>(*this, MeshesForm);
}

void MeshCollection::Read(const std::string& text) {
    ReadKindCollection<Mesh>(*this, text, MeshesForm, GraphicObjectKind::Mesh);
}

} // namespace Visualization::GraphicObjects
