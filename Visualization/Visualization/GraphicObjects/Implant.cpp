/*
 * Builds an implant from the part meshes of its description and places it in the volume. The
 * displayed parts are joined into one coloured mesh, which passes through two chained transforms:
 * a spin about the local z axis, then the placement. A second chain with the same two transforms
 * carries a copy without points and lines for the views that cut it. The handle's methods edit the
 * shared transforms or the colour table, then invalidate the cache where geometry moved and emit
 * Changed. Loading sets the placement before the spin, because turning the implant also recomputes
 * the indicator lines from the placement.
 */
#include "Visualization/GraphicObjects/Implant.h"

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/GraphicObjects/CImplantObjectContainer.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "Visualization/GraphicObjects/GraphicObjectKind.h"
#include "Visualization/GraphicObjects/GraphicObjectsSource.h"
#include "Visualization/GraphicObjects/ImplantPimpl.h"
#include "Visualization/GraphicObjects/Object3DToPolyData.h"
#include "Visualization/GraphicObjects/ObjectInfo.h"
#include "Visualization/GraphicObjects/TypeState.h"
#include "Visualization/Preferences/CVisuPreferences.h"

#include <vtkCellArray.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkLineSource.h>
#include <vtkLookupTable.h>
#include <vtkMatrix4x4.h>
#include <vtkPointData.h>
#include <vtkPolyData.h>
#include <vtkProperty.h>
#include <vtkTransform.h>
#include <vtkTransformPolyDataFilter.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Visualization::GraphicObjects {

namespace {

// The surface the views cut: faces only.
vtkSmartPointer<vtkPolyData> FacesOnly(vtkPolyData* source) {
    // Works on a deep copy, so the coloured mesh keeps its points and lines while the cut surface
    // loses them.
    auto faces = vtkSmartPointer<vtkPolyData>::New();
    faces->DeepCopy(source);
    faces->BuildLinks();
    // DeleteCell only marks a cell, so the ids and the cell count hold still during the loop;
    // RemoveDeletedCells then compacts the mesh once.
    for (vtkIdType cell = 0; cell < faces->GetNumberOfCells(); ++cell) {
        const int type = faces->GetCellType(cell);
        if (type == VTK_VERTEX || type == VTK_POLY_VERTEX || type == VTK_LINE || type == VTK_POLY_LINE)
            faces->DeleteCell(cell);
    }
    faces->RemoveDeletedCells();
    return faces;
}

} // namespace

// ---- implementation ----------------------------------------------------------------------------------

Implant::Pimpl::Pimpl() : GraphicObjectPimpl("Implant") {
    // Both transforms are shared by the two filter chains, so one edit moves the drawn mesh and
    // the cut surface together. Spinning comes first in each chain: the turn is about the
    // implant's own z axis, however the placement tilts it.
    spin = vtkSmartPointer<vtkTransform>::New();
    spin->PostMultiply();
    spinFilter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    spinFilter->SetTransform(spin);
    placement = vtkSmartPointer<vtkTransform>::New();
    placement->PostMultiply();
    placeFilter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    placeFilter->SetTransform(placement);
    placeFilter->SetInputConnection(spinFilter->GetOutputPort());
    appended = vtkSmartPointer<vtkPolyData>::New();
    // The empty mesh gives the chain an input before a description is loaded.
    spinFilter->SetInputData(appended);
    surfaces = vtkSmartPointer<vtkPolyData>::New();
    surfaceSpinFilter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    surfaceSpinFilter->SetTransform(spin);
    surfaceSpinFilter->SetInputData(surfaces);
    surfacePlaceFilter = vtkSmartPointer<vtkTransformPolyDataFilter>::New();
    surfacePlaceFilter->SetTransform(placement);
    surfacePlaceFilter->SetInputConnection(surfaceSpinFilter->GetOutputPort());
    partTable = vtkSmartPointer<vtkLookupTable>::New();
    property = vtkSmartPointer<vtkProperty>::New();
    property->SetAmbient(0.1);
    property->SetDiffuse(0.7);
    property->SetSpecular(0.2);
    axisLine = vtkSmartPointer<vtkLineSource>::New();
    axisLine->SetPoint1(0, 0, -1);
    axisLine->SetPoint2(0, 0, 1);
    crossLine = vtkSmartPointer<vtkLineSource>::New();
    crossLine->SetPoint1(0, -1, 0);
    crossLine->SetPoint2(0, 1, 0);
    InitialiseGlyph();
    // The mask of shown parts is a preference outside the implant, so each implant listens for it
    // and rebuilds its mesh when it changes.
    CVisuPreferences::Instance().KitImplantVisibilityChanged.ConnectUnique(this, &Pimpl::OnPartMaskChanged);
}

Implant::Pimpl::~Pimpl() = default;

TypeState& Implant::Pimpl::GetTypeState() const {
    return KindTypeState(GraphicObjectKind::Implant);
}

std::shared_ptr<ObjectIntersectorInfo> Implant::Pimpl::GetIntersectorInfo() {
    auto info = std::make_shared<ImplantIntersectorInfo>(this);
    info->objectType = ObjectType::e_Implant;
    const Vector3d spacing = GetVoxelSpacing();
    info->voxelSpacing[0] = spacing.x;
    info->voxelSpacing[1] = spacing.y;
    info->voxelSpacing[2] = spacing.z;
    return info;
}

void Implant::Pimpl::InvalidateCache(int id) {
    GraphicObjectPimpl::InvalidateCache(id);
    // Marking the last filter as modified makes the cut surface run again at the next
    // GetPlacedSurface.
    surfacePlaceFilter->Modified();
}

bool Implant::Pimpl::IsDisplayable() const {
    return GetState().IsDisplayable(GetTypeState());
}

// Colours by part index. Parts 0 and 3 point at the implant's own colour and so follow SetColor;
// the others point at the kit colours that all implants share.
std::array<const double*, Implant::Pimpl::PartCount> Implant::Pimpl::PartColours() const {
    const ImplantKitColours& kit = Implant::KitColours();
    return {implantRgb, kit.abutment, kit.part2, implantRgb, kit.restorativeSpace};
}

// A part counts as displayed when it was loaded with points, has a colour and its bit is set in
// the preference mask: a mask of 5 (binary 101) lets through parts 0 and 2. BuildGeometry,
// UpdatePartColours and GetDisplayedPartCount all rely on this one test, which keeps the table
// entries and the joined parts in step.
bool Implant::Pimpl::IsPartDisplayed(int part) const {
    const std::uint32_t mask = CVisuPreferences::Instance().GetKitImplantVisibility();
    return parts[part] != nullptr && parts[part]->GetNumberOfPoints() > 0 && PartColours()[part] != nullptr &&
           (mask & (1u << part)) != 0;
}

void Implant::Pimpl::SetFromDescription(const ImplantDescription& model, const Implant::Matrix& matrix,
                                        bool loading) {
    // RefreshKit passes the stored description itself as the model, so this may be a
    // self-assignment.
    description = model;
    // A placement that is not a number would put every part nowhere and poison the cuts.
    for (const double value : matrix) {
        if (!std::isfinite(value))
            throw Visualization::VisuException();
    }
    std::vector<Visualization::ImportItem> items;
    // An importer that succeeds but delivers no items counts as a failure too.
    if (!GraphicObjectsSource::Instance().GetLoadingContext().ImportImplant(model, items, loading) ||
        items.empty())
        throw Visualization::VisuException();
    // Written as negated comparisons so that a NaN dimension is refused along with zero and
    // negative ones.
    if (!(model.info.length > 0.0) || !(model.info.diameter > 0.0) || !(model.info.apicalDiameter > 0.0))
        throw Visualization::VisuException();
    colour = Visualization::Entities::Color::Clamped(model.info.red / 255.0, model.info.green / 255.0,
                                                     model.info.blue / 255.0);
    colour.GetRGB(implantRgb);
    // Clears the parts of the previous model first; a part the new model lacks would otherwise
    // stay on display.
    for (auto& part : parts)
        part = nullptr;
    for (const Visualization::ImportItem& item : items) {
        // Items beyond the known parts are ignored. A part whose content cannot be converted stays
        // null and is simply not displayed, and of two items with the same index the later one
        // wins.
        if (item.index >= PartCount)
            continue;
        auto read = vtkSmartPointer<vtkPolyData>::New();
        parts[item.index] = Object3DToPolyData(item.content, read) ? read : nullptr;
    }
    BuildGeometry();
    indicatorLength = 1.0;
    // The direction line is as long as part 0 is wide in y when the abutment has mode 2 and a
    // non-zero output angle, else 1. The division below turns this into voxels: a width of 8 at a
    // y spacing of 0.4 gives 20.
    if (description.abutment.mode == 2 && parts[0] != nullptr && description.abutment.outputAngle != 0.0) {
        double bounds[6];
        parts[0]->GetBounds(bounds);
        indicatorLength = bounds[3] - bounds[2];
    }
    indicatorLength /= GetVoxelSpacing().y;
    // Spin and total angle restart together, since RotateAboutAxis adds to both: with a stored
    // angle of 30 degrees, a reload without this reset would end at 60.
    spin->Identity();
    axisAngle = 0.0;
    SetPlacement(matrix);
    // Must follow SetPlacement and the indicator length, as it ends by recomputing both indicator
    // lines from them.
    RotateAboutAxis(model.abutment.axisAngle);
    InvalidateCache(GetId());
}

// Joins the displayed parts into one mesh with a colour per part, and renews the cut surface from
// it. Returns false when nothing is displayed; both chains then carry empty meshes, so the
// implant's former shape does not linger.
bool Implant::Pimpl::BuildGeometry() {
    appended = vtkSmartPointer<vtkPolyData>::New();
    auto appender = vtkSmartPointer<VisuAppendPolyData>::New();
    const auto colours = PartColours();
    int added = 0;
    for (int part = 0; part < PartCount; ++part) {
        if (!IsPartDisplayed(part))
            continue;
        auto piece = vtkSmartPointer<vtkPolyData>::New();
        // A shallow copy shares the points and cells but has its own attribute lists, so dropping
        // the scalars here leaves the stored part unchanged.
        piece->ShallowCopy(parts[part]);
        piece->GetCellData()->SetScalars(nullptr);
        piece->GetPointData()->SetScalars(nullptr);
        appender->AddInputWithColor(piece, colours[part], 1.0);
        ++added;
    }
    bool built = false;
    if (added > 0) {
        appender->Update();
        appended->DeepCopy(appender->GetOutput());
        vtkDataArray* scalars = appended->GetCellData()->GetScalars();
        if (scalars != nullptr && scalars->GetLookupTable() != nullptr) {
            // The colours are copied into the implant's lasting table and the mesh is pointed at
            // it. This is what lets UpdatePartColours recolour the mesh without joining the parts
            // again.
            partTable->DeepCopy(scalars->GetLookupTable());
            scalars->SetLookupTable(partTable);
        }
        built = appended->GetNumberOfCells() > 0;
    } else {
        // With no entries in the table, UpdatePartColours has nothing to write.
        partTable->SetNumberOfTableValues(0);
    }
    // The joined mesh is a new object on every build, so the filter has to be given it again.
    spinFilter->SetInputData(appended);
    surfaces->DeepCopy(built ? FacesOnly(appended).Get() : vtkSmartPointer<vtkPolyData>::New().Get());
    surfaceSpinFilter->SetInputData(surfaces);
    InvalidateCache(GetId());
    return built;
}

// Table entries are numbered by displayed part, not by part index: with parts 0 and 2 on display,
// part 2 owns entry 1. The set of displayed parts must therefore be the one of the last
// BuildGeometry; when it changes, a rebuild is needed instead.
void Implant::Pimpl::UpdatePartColours() {
    const auto colours = PartColours();
    vtkIdType entry = 0;
    for (int part = 0; part < PartCount; ++part) {
        if (!IsPartDisplayed(part) || entry >= partTable->GetNumberOfTableValues())
            continue;
        partTable->SetTableValue(entry++, colours[part][0], colours[part][1], colours[part][2], 1.0);
    }
    partTable->Modified();
}

void Implant::Pimpl::OnPartMaskChanged() {
    BuildGeometry();
    GetSignals().Changed.Emit(this);
}

// Scales by the inverse voxel spacing before the given matrix acts: at a spacing of 0.5, a model
// point at z = 4 becomes z = 8 and is then turned and moved. The matrix's translation is not
// scaled, so it is a position in voxels. The indicator lines are left to the caller.
void Implant::Pimpl::SetPlacement(const Implant::Matrix& matrix) {
    const Vector3d spacing = GetVoxelSpacing();
    placement->Identity();
    placement->Concatenate(matrix.data());
    placement->PreMultiply();
    placement->Scale(1.0 / spacing.x, 1.0 / spacing.y, 1.0 / spacing.z);
    placement->PostMultiply();
    placement->Modified();
    placement->Update();
}

// Undoes the scaling of SetPlacement on a copy, so the result is the matrix that was passed in,
// with later moves and turns included. Elements are listed row after row.
Implant::Matrix Implant::Pimpl::GetMatrix() const {
    const Vector3d spacing = GetVoxelSpacing();
    auto copy = vtkSmartPointer<vtkTransform>::New();
    copy->DeepCopy(placement);
    copy->PreMultiply();
    copy->Scale(spacing.x, spacing.y, spacing.z);
    Implant::Matrix result{};
    vtkMatrix4x4* m = copy->GetMatrix();
    for (int k = 0; k < 16; ++k)
        result[k] = m->GetElement(k / 4, k % 4);
    return result;
}

Vector3d Implant::Pimpl::GetPosition() const {
    vtkMatrix4x4* m = placement->GetMatrix();
    return Vector3d(m->GetElement(0, 3), m->GetElement(1, 3), m->GetElement(2, 3));
}

// The third column still carries the 1 / spacing.z scale, so this is a direction and not a unit
// vector: an unscaled rotation at a spacing of 0.5 gives length 2.
Vector3d Implant::Pimpl::GetAxis() const {
    vtkMatrix4x4* m = placement->GetMatrix();
    return Vector3d(m->GetElement(0, 2), m->GetElement(1, 2), m->GetElement(2, 2));
}

// Angles add up without wrapping, so 350 and then 20 degrees are kept as 370. The total is also
// written to the description, from which a reload restores it. Cache and Changed are left to the
// caller.
void Implant::Pimpl::RotateAboutAxis(double degrees) {
    axisAngle += degrees;
    spin->RotateWXYZ(degrees, 0.0, 0.0, 1.0);
    spin->Modified();
    description.abutment.axisAngle = axisAngle;
    UpdateIndicators();
}

void Implant::Pimpl::UpdateIndicators() {
    Vector3d start, end, from, to;
    ComputeAxisSegment(start, end);
    axisLine->SetPoint1(start.x, start.y, start.z);
    axisLine->SetPoint2(end.x, end.y, end.z);
    ComputeDirectionSegment(from, to);
    crossLine->SetPoint1(from.x, from.y, from.z);
    crossLine->SetPoint2(to.x, to.y, to.z);
    axisLine->Update();
    crossLine->Update();
}

void Implant::Pimpl::ComputeAxisSegment(Vector3d& start, Vector3d& end) const {
    const Vector3d p = GetPosition();
    Vector3d u = GetAxis();
    const double norm = std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z);
    // A zero axis is left as it is, which shrinks the segment to the position instead of dividing
    // by zero.
    if (norm > 0.0)
        u = Vector3d(u.x / norm, u.y / norm, u.z / norm);
    const double h = description.info.length;
    // The segment grows with the implant and is centred on its position: length 10 at a z spacing
    // of 0.5 gives (3 + 3) / 0.5 = 12 voxels, six to each side.
    const double length = (3.0 + 0.3 * h) / GetVoxelSpacing().z;
    start = Vector3d(p.x + 0.5 * length * u.x, p.y + 0.5 * length * u.y, p.z + 0.5 * length * u.z);
    end = Vector3d(p.x - 0.5 * length * u.x, p.y - 0.5 * length * u.y, p.z - 0.5 * length * u.z);
}

// The line starts at the position and stays at its z: 0 degrees points along x, 90 degrees along
// y.
void Implant::Pimpl::ComputeDirectionSegment(Vector3d& from, Vector3d& to) const {
    from = GetPosition();
    const float radians = static_cast<float>(axisAngle) * 0.017453292f;
    to = Vector3d(from.x + indicatorLength * std::cos(radians), from.y + indicatorLength * std::sin(radians),
                  from.z);
}

// The view along z takes the length, the others the larger of the two diameters: diameters 4 and 3
// at a z spacing of 0.2 give 20 voxels.
double Implant::Pimpl::GetExtentForView(int pipelineType) const {
    const double extent = pipelineType == PipelineType::PL_Z
                              ? description.info.length
                              : std::max(description.info.diameter, description.info.apicalDiameter);
    return extent / GetVoxelSpacing().z;
}

// ---- handle ------------------------------------------------------------------------------------------

Implant::Implant() : m_Pimpl(new Pimpl) {}

Implant::Implant(const Implant& other) = default;

Implant& Implant::operator=(const Implant& other) = default;

Implant::~Implant() = default;

Implant Implant::Create() {
    Implant made;
    made.m_Pimpl->GetState().SetVisible(true);
    made.m_Pimpl->GetState().SetSelected(true);
    return made;
}

// One set of colours for the whole process. Editing it does not repaint existing implants; each
// needs RefreshKit for that.
ImplantKitColours& Implant::KitColours() {
    static ImplantKitColours colours;
    return colours;
}

GraphicObjectPimpl& Implant::GetPimpl() const {
    return *m_Pimpl;
}

ObjectInfo Implant::GetObjectInfo() const {
    auto* record = new CImplantObjectContainer;
    ObjectInfo info(record);
    const Pimpl& pimpl = *m_Pimpl;
    record->id = GetId();
    record->objectType = ObjectType::e_Implant;
    // A hidden implant that is selected is still reported as visible.
    record->visible = pimpl.GetState().IsVisible() || pimpl.GetState().IsSelected();
    pimpl.colour.GetRGB(record->red, record->green, record->blue);
    record->info = pimpl.description.info;
    record->abutment = pimpl.description.abutment;
    record->sleeve = pimpl.description.sleeve;
    // The record gets the live angle and the placement without the voxel scaling, the same pair
    // that SetDescription accepts.
    record->abutment.axisAngle = pimpl.axisAngle;
    record->placement = pimpl.GetMatrix();
    return info;
}

// Turns a colour fraction into 0 to 255, cut off or rounded: 0.5 is 127.5 and gives 127, or 128
// when rounded. Values above the range give 255, negative ones and NaN give 0.
int ImplantColourField(double fraction, bool rounded) {
    const double scaled = rounded ? std::floor(fraction * 255.0 + 0.5) : std::trunc(fraction * 255.0);
    if (!(scaled > 0.0))
        return 0;
    return scaled < 255.0 ? static_cast<int>(scaled) : 255;
}

void Implant::SetColor(Visualization::Entities::Color color) {
    Pimpl& pimpl = *m_Pimpl;
    pimpl.colour = color;
    // UpdatePartColours reads this array through PartColours, so it has to be filled first.
    pimpl.colour.GetRGB(pimpl.implantRgb);
    // The description holds whole numbers only, and a reload takes the colour from them: 0.5 is
    // stored as 127 and comes back as about 0.498.
    pimpl.description.info.red = ImplantColourField(color.GetRed(), false);
    pimpl.description.info.green = ImplantColourField(color.GetGreen(), false);
    pimpl.description.info.blue = ImplantColourField(color.GetBlue(), false);
    pimpl.UpdatePartColours();
    pimpl.GetSignals().Changed.Emit(&pimpl);
}

bool Implant::HasActorsIn(vtkRenderer* renderer) const {
    return m_Pimpl->HasActorsIn(renderer);
}

void Implant::RemoveActor(vtkRenderer* renderer, vtkProp* prop) {
    if (m_Pimpl->GetPropObjectId(prop) == GetId())
        m_Pimpl->RemovePropIfOwned(renderer, prop);
}

// Unlike RefreshKit, this emits no Changed of its own; a failed import or invalid value throws.
void Implant::SetDescription(const ImplantDescription& description, const Matrix& placement) {
    m_Pimpl->SetFromDescription(description, placement, false);
}

ImplantDescription Implant::GetDescription() const {
    return m_Pimpl->description;
}

Vector3d Implant::GetPosition() const {
    return m_Pimpl->GetPosition();
}

Vector3d Implant::GetAxis() const {
    return m_Pimpl->GetAxis();
}

Implant::Matrix Implant::GetMatrix() const {
    return m_Pimpl->GetMatrix();
}

Visualization::Entities::Color Implant::GetColor() const {
    return m_Pimpl->colour;
}

double Implant::GetAxisAngle() const {
    return m_Pimpl->axisAngle;
}

void Implant::SetPosition(const Vector3d& position) {
    Pimpl& pimpl = *m_Pimpl;
    auto matrix = vtkSmartPointer<vtkMatrix4x4>::New();
    // Edits a copy of the matrix, because vtkTransform computes its own matrix and would overwrite
    // a change made there. Only the translation is replaced; rotation and voxel scale stay.
    matrix->DeepCopy(pimpl.placement->GetMatrix());
    matrix->SetElement(0, 3, position.x);
    matrix->SetElement(1, 3, position.y);
    matrix->SetElement(2, 3, position.z);
    pimpl.placement->SetMatrix(matrix);
    pimpl.placement->PostMultiply();
    pimpl.UpdateIndicators();
    pimpl.InvalidateCache(GetId());
    pimpl.GetSignals().Changed.Emit(&pimpl);
}

// Turns the implant about an axis through its own position. The position is moved to the origin,
// the turn applied and the position moved back, so it ends where it was; without the two
// translations the implant would swing around the volume's origin. PostMultiply makes each step
// act after the existing placement.
void Implant::Rotate(double degrees, const Vector3d& axis) {
    Pimpl& pimpl = *m_Pimpl;
    const Vector3d p = pimpl.GetPosition();
    pimpl.placement->PostMultiply();
    pimpl.placement->Translate(-p.x, -p.y, -p.z);
    pimpl.placement->RotateWXYZ(degrees, axis.x, axis.y, axis.z);
    pimpl.placement->Translate(p.x, p.y, p.z);
    pimpl.UpdateIndicators();
    pimpl.InvalidateCache(GetId());
    pimpl.GetSignals().Changed.Emit(&pimpl);
}

void Implant::RotateAboutAxis(double degrees) {
    m_Pimpl->RotateAboutAxis(degrees);
    m_Pimpl->InvalidateCache(GetId());
    m_Pimpl->GetSignals().Changed.Emit(m_Pimpl.Get());
}

// A reload takes precedence over coloursOnly. With neither flag the mesh is joined again from the
// parts already loaded, which is needed when the set of displayed parts differs.
void Implant::RefreshKit(bool reloadParts, bool coloursOnly) {
    Pimpl& pimpl = *m_Pimpl;
    if (reloadParts) {
        // The description keeps the accumulated spin, which the reload applies again from zero.
        pimpl.SetFromDescription(pimpl.description, pimpl.GetMatrix(), false);
    } else if (coloursOnly) {
        pimpl.UpdatePartColours();
    } else {
        pimpl.BuildGeometry();
    }
    pimpl.GetSignals().Changed.Emit(&pimpl);
}

// The returned mesh belongs to the filter and is rewritten when the filter next runs, so a caller
// that wants to keep it must copy it.
vtkPolyData* Implant::GetPlacedSurface() const {
    m_Pimpl->surfacePlaceFilter->Update();
    return m_Pimpl->surfacePlaceFilter->GetOutput();
}

int Implant::GetDisplayedPartCount() const {
    int count = 0;
    for (int part = 0; part < Pimpl::PartCount; ++part)
        count += m_Pimpl->IsPartDisplayed(part) ? 1 : 0;
    return count;
}

} // namespace Visualization::GraphicObjects
