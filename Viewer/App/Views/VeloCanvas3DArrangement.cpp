// The arrangement of the canvas's views: their places from the layout manager, the maximised view,
// the spacing of the slice maker's sliced images, the display orientation of the slices, and the
// split, slab and spacing tables read back in view types and in millimetres.
#include "App/Views/VeloCanvas3D.h"

#include "App/Containers/VeloViewContainer.h"
#include "App/Views/ICanvasLibrary.h"
#include "App/Views/wxCanvasLayout.h"

#include "Core/Layouts/LayoutManager.h"
#include "Core/Parameters/VeloParamViewOrientation.h"
#include "Core/Parameters/VeloParamViewSlicing.h"
#include "Core/Vocabulary/ViewIdentifiers.h"
#include "Core/Vocabulary/VisuConversions.h"


namespace {

constexpr int MaximisedModeBit = 0x4000;
constexpr int AxialView = 0x200001;
constexpr int SagittalView = 0x200004;

const char* SlicingKindName(int kind) {
    return kind == 0 ? "Parallel" : kind == 1 ? "LinkedParallel" : kind == 2 ? "Angular" : "UnDef";
}

int SlicingKindToVisu(int kind) {
    return kind >= 0 && kind <= 2 ? kind + 1 : 0;
}

} // namespace

void VeloCanvas3D::ApplyCanvasLayout() {
    const std::vector<VeloViewContainer*> containers = GetContainers();
    if (!m_CanvasLayout || containers.empty()) {
        return;
    }
    VeloCore::CanvasLayout::ViewRectMap rects;
    const VeloCore::CanvasLayout::LayoutManager& layouts = VeloCore::CanvasLayout::LayoutManager::GetInstance();
    const bool found = m_Spec.sliceMakerMode
                           ? layouts.GetSliceMakerViewRects(m_Spec.layoutMode, rects, m_SliceMakerSliceType)
                           : layouts.GetViewRects(m_Spec.layoutMode, rects);
    if (!found) {
        return;
    }
    m_CanvasLayout->Clear();
    Freeze();
    std::map<int, std::vector<float>> placed;
    for (VeloViewContainer* container : containers) {
        const auto rect = rects.find(container->GetViewType());
        if (rect == rects.end()) {
            continue;
        }
        const VeloCore::CanvasLayout::LayoutRect& r = rect->second;
        // The views a slice maker leaves out for its slice type are laid out without size: the OpenGL
        // window of such a view, a native window that the toolkit does not clip to its emptied
        // container, went on showing its last picture over the view laid out in its place.
        const bool empty = r.width <= 0.0 || r.height <= 0.0;
        if (m_Spec.sliceMakerMode && container->IsShown() == empty)
            container->Show(!empty);
        double left = r.x, top = r.y, right = r.x + r.width, bottom = r.y + r.height;
        container->SetViewport(left, top, right, bottom);
        m_CanvasLayout->AddComponent(container, r.x, r.y, r.width, r.height);
        placed[ViewTypeToPipelineType(container->GetViewType())] = {float(r.x), float(r.y), float(r.width),
                                                                     float(r.height)};
    }
    m_CanvasLayout->Layout();
    Thaw();
    Library().SetViewRectangles(GetLayoutKey(), placed);
}

void VeloCanvas3D::ChangeLayoutMode(int layoutMode, int viewType, bool maximise) {
    const bool wasMaximised = (m_Spec.layoutMode & MaximisedModeBit) != 0;
    const int previousView = wasMaximised ? MaximisedViewModeToViewType(m_Spec.layoutMode) : 0;
    m_Spec.layoutMode = layoutMode;
    for (VeloViewContainer* container : GetContainers()) {
        int maximised = maximise ? viewType : 0;
        container->UpdateMaximizeButtons(maximised);
        container->SetViewMode(layoutMode);
    }
    m_SizeUpdatePending = true;
    ApplyCanvasLayout();
    Library().MaximizeView(GetLayoutKey(), ViewTypeToPipelineType(viewType), maximise);
    if (wasMaximised) {
        Library().MaximizeView(GetLayoutKey(), ViewTypeToPipelineType(previousView), false);
    }
}

void VeloCanvas3D::SetSlicedImagesSpacing(int sliceType, double spacing, int kind, int count) {
    if (sliceType != 0) {
        std::vector<int> references;
        for (const int viewType : SliceTypeToViewTypes(sliceType)) {
            references.push_back(ViewTypeToPipelineType(viewType));
        }
        for (const auto& [viewType, view] : m_Views) {
            if (IsViewTypeOfSliceType(viewType, sliceType)) {
                Library().SetSlicedImagesSpacing(GetLayoutKey(), view, count, spacing, SlicingKindToVisu(kind),
                                                 sliceType == 8);
            }
            Library().SetSlicedImagesReferenceViews(GetLayoutKey(), view, references);
            Log("CVisuLayout::SetSlicedImagesSpacing(%0.3f) for %s mode", spacing, SlicingKindName(kind));
        }
    } else {
        // Every slice type in view-type order; a type two view types share is handled twice.
        for (const int viewType : GetAllViewTypes()) {
            const int type = ViewTypeToSliceType(viewType);
            if (type != 0) {
                SetSlicedImagesSpacing(type, spacing, kind, count);
            }
        }
    }
    if (m_Spec.sliceMakerMode && sliceType != m_SliceMakerSliceType) {
        m_SliceMakerSliceType = sliceType;
        ApplyCanvasLayout();
    }
    m_AngularSlicing = kind == 2;
    Library().UpdateSize(GetLayoutKey());
}

void VeloCanvas3D::SetSlicedImagesSpacing(const VeloParamViewSlicing& slicing) {
    SetSlicedImagesSpacing(slicing.m_SliceType, slicing.m_SliceSpacing, slicing.m_SlicingMode, slicing.m_SliceCount);
}

bool VeloCanvas3D::UpdateDisplayOrientation(bool frontToBack, bool headToFeet, bool leftToRight,
                                            bool buccalToLingual, bool apply) {
    Library().SetDisplayOrientation(frontToBack, headToFeet, leftToRight, buccalToLingual);
    if (apply) {
        ApplyVolumeKindToLayouts();
        ApplyCanvasLayout();
        Log("VisuContext::UpdateDisplayOrientation");
    }
    return apply;
}

void VeloCanvas3D::UpdateDisplayOrientation(const VeloParamViewOrientation& orientation, bool apply) {
    UpdateDisplayOrientation(orientation.m_FrontToBack, orientation.m_HeadToFeet, orientation.m_LeftToRight,
                             orientation.m_BuccalToLingual, apply);
}

void VeloCanvas3D::GetViewStateTables(std::map<int, int>& rows, std::map<int, int>& columns,
                                      std::map<int, int>& thicknesses, std::map<int, int>& spacings) const {
    for (const SplitEntry& split : m_Splits) {
        rows[split.viewType] = split.rows;
        columns[split.viewType] = split.columns;
    }
    for (const IntegrationEntry& integration : m_Integrations) {
        thicknesses[integration.viewType] = integration.thickness;
    }
    for (const SpacingEntry& spacing : m_Spacings) {
        spacings[spacing.viewType] = spacing.spacing;
    }
}

namespace {

// The voxel size along the axis a view slices: z for the axial view, y for the sagittal one, x for
// every other.
double AxisSize(int viewType, double x, double y, double z) {
    return viewType == AxialView ? z : viewType == SagittalView ? y : x;
}

} // namespace

void VeloCanvas3D::GetPhysicalThicknesses(std::map<int, double>& thicknesses) const {
    for (const IntegrationEntry& integration : m_Integrations) {
        thicknesses[integration.viewType] =
            integration.thickness * AxisSize(integration.viewType, m_VoxelSpacing.x, m_VoxelSpacing.y, m_VoxelSpacing.z);
    }
}

void VeloCanvas3D::GetPhysicalSpacings(std::map<int, double>& spacings) const {
    for (const SpacingEntry& spacing : m_Spacings) {
        spacings[spacing.viewType] =
            spacing.spacing * AxisSize(spacing.viewType, m_VoxelSpacing.x, m_VoxelSpacing.y, m_VoxelSpacing.z);
    }
}
