// How a mesh is drawn: its merged surface in 3D views, the cut of that surface by the slice of a 2D view,
// each visible part in its own colour.
#include "Visualization/GraphicObjects/MeshPimpl.h"

#include "VisuCore/Enums/ObjectType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/PolyData/VisuAppendPolyData.h"
#include "Visualization/GraphicObjects/ObjectViewDescription.h"
#include "Visualization/GraphicObjects/SliceAppearance.h"
#include "Visualization/GraphicObjects/ViewCut.h"

#include <vtkActor.h>
#include <vtkCellData.h>
#include <vtkDataArray.h>
#include <vtkLookupTable.h>
#include <vtkPolyData.h>
#include <vtkPolyDataMapper.h>
#include <vtkProperty.h>
#include <vtkRenderer.h>
#include <vtkTrivialProducer.h>

namespace Visualization::GraphicObjects {

// Adds one slice's piece of the cut with a colour table of its own. The lightness and opacity
// depend on the slice, while partColors serves all slices, so the shifted colours go into a new
// table and partColors is only read.
void Mesh::Pimpl::MeshIntersectorInfo::ApplySliceAppearance(vtkPolyData* piece, VisuAppendPolyData* appender,
                                                           int sliceIndex, int sliceCount, const double fade[4]) {
    if (owner == nullptr || owner->partColors == nullptr || piece == nullptr || appender == nullptr)
        return;
    const SliceAppearance look = SliceAppearanceOf(sliceIndex, sliceCount, fade);
    vtkLookupTable* colours = owner->partColors;
    const vtkIdType count = colours->GetNumberOfTableValues();
    auto table = vtkSmartPointer<vtkLookupTable>::New();
    table->SetNumberOfTableValues(count);
    // The range runs to count, not count - 1, so that a cell value selects the entry of the same
    // number: with three entries, value 1 gives 1 * 3 / 3 = 1.
    table->SetTableRange(0.0, static_cast<double>(count));
    for (vtkIdType entry = 0; entry < count; ++entry) {
        double rgba[4];
        colours->GetTableValue(entry, rgba);
        double shifted[3];
        ShiftLightness(rgba, look.lightnessOffset, shifted);
        // The alpha of the part's entry is not used; the slice's opacity takes its place.
        table->SetTableValue(entry, shifted[0], shifted[1], shifted[2], look.opacity);
    }
    // A slice that misses the mesh gives a piece without points, and without cell scalars nothing
    // would point into the table; both are left out.
    if (piece->GetNumberOfPoints() > 0 && piece->GetCellData()->GetScalars() != nullptr)
        appender->AddInputWithLookupTable(piece, table);
}

vtkLookupTable* Mesh::Pimpl::MeshIntersectorInfo::GetLookupTable() {
    return owner != nullptr ? owner->partColors.Get() : nullptr;
}

vtkAlgorithmOutput* Mesh::Pimpl::MeshIntersectorInfo::GetInputConnection() {
    return owner != nullptr ? owner->surfaceProducer->GetOutputPort() : nullptr;
}

std::shared_ptr<ObjectIntersectorInfo> Mesh::Pimpl::GetIntersectorInfo() {
    auto info = std::make_shared<MeshIntersectorInfo>(this);
    info->objectType = ObjectType::e_Mesh;
    // The spacing is copied as it is now; a later change does not reach this object.
    const Vector3d spacing = GetVoxelSpacing();
    info->voxelSpacing[0] = spacing.x;
    info->voxelSpacing[1] = spacing.y;
    info->voxelSpacing[2] = spacing.z;
    return info;
}

void Mesh::Pimpl::BuildActors(const ObjectViewDescription& view) {
    if (view.layer1 == nullptr)
        return;
    // Any view that is not of the 3D kind gets the cut.
    if (PipelineType::IsKindOf(view.pipelineType, PipelineType::PL_3D))
        Build3D(view.layer1);
    else
        Build2D(view);
}

void Mesh::Pimpl::Build3D(vtkRenderer* renderer) {
    const bool shown = IsShown();
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    // A mesh already in the renderer keeps its actor, which is only shown or hidden. Its mapper is
    // connected to surfaceProducer, so a rebuilt surface reaches it through the pipeline without a
    // new actor.
    if (!existing.empty()) {
        for (vtkProp* prop : existing) {
            if (vtkActor::SafeDownCast(prop) != nullptr)
                prop->SetVisibility(shown);
        }
        return;
    }
    auto mapper = vtkSmartPointer<vtkPolyDataMapper>::New();
    mapper->SetInputConnection(surfaceProducer->GetOutputPort());
    // The colours belong to cells, whose values are entry numbers of the table; the range from 0
    // to the number of entries makes each value select its own entry.
    mapper->SetScalarModeToUseCellData();
    mapper->SetLookupTable(partColors);
    mapper->SetScalarRange(0.0, static_cast<double>(partColors->GetNumberOfTableValues()));
    auto actor = vtkSmartPointer<vtkActor>::New();
    actor->SetMapper(mapper);
    actor->SetVisibility(shown);
    TagProp(actor, -1);
    renderer->AddViewProp(actor);
}

// The cut is built on a new actor each time. It is added only if the renderer has no prop of this
// mesh yet; otherwise it is copied into the present one, so the renderer keeps its object.
void Mesh::Pimpl::Build2D(const ObjectViewDescription& view) {
    vtkRenderer* renderer = view.layer1;
    const bool thin = GetInteractionState() == 1 || view.singleSlice == 1;
    auto cut = vtkSmartPointer<vtkActor>::New();
    FillViewCut(view, thin, IsShown(), cut,
                [this](const Visualization::Processing::IntersectorInfo& request, vtkPolyDataMapper* mapper) {
                    Cut(GetId(), request, mapper, true);
                });
    // The cut may have no mapper of this type, and then there is nothing to adjust.
    if (auto* mapper = vtkPolyDataMapper::SafeDownCast(cut->GetMapper())) {
        vtkPolyData* input = mapper->GetInput();
        vtkDataArray* scalars = input != nullptr ? input->GetCellData()->GetScalars() : nullptr;
        // The size comes from the table attached to the cut, not from partColors, because
        // ApplySliceAppearance hands over a table for each piece.
        if (scalars != nullptr && scalars->GetLookupTable() != nullptr)
            mapper->SetScalarRange(0.0, static_cast<double>(scalars->GetLookupTable()->GetNumberOfTableValues()));
        mapper->SetScalarModeToUseCellData();
    }
    cut->GetProperty()->SetInterpolationToFlat();
    // Picking passes through the cut to whatever else lies under the pointer.
    cut->PickableOff();
    TagProp(cut, -1);
    const std::vector<vtkProp*> existing = CollectOwnProps(renderer);
    if (existing.empty()) {
        renderer->AddViewProp(cut);
        return;
    }
    for (vtkProp* prop : existing) {
        // The copy takes over the mapper, property and visibility of the new actor; props with
        // another item id are left alone.
        if (GetPropItemId(prop) == -1)
            prop->ShallowCopy(cut);
    }
}

} // namespace Visualization::GraphicObjects
