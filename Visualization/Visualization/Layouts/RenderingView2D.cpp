#include "Visualization/Layouts/RenderingView2D.h"

#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Events/WindowSystem.h"
#include "Visualization/Layouts/View2DList.h"
#include "Visualization/Layouts/View2DRepresentations.h"
#include "Visualization/Layouts/View2DSlicer.h"
#include "Visualization/Layouts/ViewPimpl.h"

#include <vtkImageData.h>

#include <algorithm>

class RenderingView2D::Pimpl : public ViewPimpl {
public:
    Pimpl(const VisuViewInfo& info, VisuLayout* layout) : ViewPimpl(info, layout) {
        const int kind = ListKindOf(info.GetPipelineType());
        list = std::make_unique<View2DList>(kind < 0 ? View2DList::NoKind : kind, false, false, GetWindow());
        list->SetBackground(0.0, 0.0, 0.0);
        slicer = std::make_unique<View2DSlicer>(list.get());
        representations = std::make_unique<View2DRepresentations>(list.get(), info.GetPipelineType());
        // The list's own work (its cells, the slicer's images, the layers) runs in the views' deferred
        // update, and its render after every view's data is final.
        AddDependency(list.get());
    }
    ~Pimpl() override {
        RemoveDependency(list.get());
        representations.reset();
        slicer.reset();
        list.reset();
    }

    std::unique_ptr<View2DList> list;
    std::unique_ptr<View2DSlicer> slicer;
    std::unique_ptr<View2DRepresentations> representations;
    int rows = 1;
    int columns = 1;
    int slabThickness = 1;
    int integrationMode = 0;
    int slicingMode = 0;
    bool slicingFlag = false;
    bool active = false;
};

int RenderingView2D::ListKindOf(int pipelineType) {
    switch (pipelineType) {
    case PipelineType::PL_Z:
        return View2DList::AxialKind;
    case PipelineType::PL_Y:
        return View2DList::CoronalKind;
    case PipelineType::PL_X:
        return View2DList::SagittalKind;
    default:
        return -1;
    }
}

RenderingView2D::RenderingView2D(const VisuViewInfo& info, VisuLayout* layout)
    : View2D(info, layout), m_Pimpl(std::make_unique<Pimpl>(info, layout)) {
    m_Pimpl->SetOwner(this);
    UpdateSize();
}

RenderingView2D::~RenderingView2D() = default;

View2DList* RenderingView2D::GetList() const {
    return m_Pimpl->list.get();
}

void RenderingView2D::UpdateSize() {
    int left = 0, top = 0, width = 0, height = 0;
    if (!VisuUtils::GetWindowClientRect(m_Pimpl->GetWindow(), left, top, width, height) || width <= 0 ||
        height <= 0)
        return;
    View2DList& list = *m_Pimpl->list;
    list.SetViewport(0, 0, width, height);
    // The image fills the window as its size changes: the zoom follows the fit zoom.
    list.ResetView();
    list.Modified();
}

void RenderingView2D::SetActive(bool active) {
    if (active == m_Pimpl->active)
        return;
    m_Pimpl->active = active;
    ActiveChanged.Emit(this, active);
}

vtkSmartPointer<vtkImageData> RenderingView2D::CaptureImage(int width, int height) {
    if (width <= 0 || height <= 0)
        return nullptr;
    m_Pimpl->list->Update();
    return m_Pimpl->list->CaptureImage(width, height);
}

void RenderingView2D::SetCropToolVisible(bool visible) {
    CropToolVisibilityChanged.Emit(this, visible);
}

double RenderingView2D::GetScale() const {
    return m_Pimpl->list->GetScale();
}

void RenderingView2D::SetScale(double scale) {
    if (scale == GetScale())
        return;
    m_Pimpl->list->SetScale(scale);
    ScaleChanged.Emit(this, scale);
}

void RenderingView2D::SetLinkedScale(double scale) {
    m_Pimpl->list->SetScale(scale);
}

double RenderingView2D::GetFitScale() const {
    return m_Pimpl->list->GetFitScale();
}

double RenderingView2D::GetDisplayScale() const {
    return m_Pimpl->list->GetDisplayScale();
}

void RenderingView2D::SetDisplayScale(double scale) {
    m_Pimpl->list->SetDisplayScale(scale);
}

double RenderingView2D::GetPanX() const {
    return m_Pimpl->list->GetPanX();
}

double RenderingView2D::GetPanY() const {
    return m_Pimpl->list->GetPanY();
}

void RenderingView2D::SetPanX(double pan) {
    if (pan == GetPanX())
        return;
    m_Pimpl->list->SetPanX(pan);
    PanXChanged.Emit(this, pan);
}

void RenderingView2D::SetPanY(double pan) {
    if (pan == GetPanY())
        return;
    m_Pimpl->list->SetPanY(pan);
    PanYChanged.Emit(this, pan);
}

void RenderingView2D::SetPan(double panX, double panY) {
    if (panX == GetPanX() && panY == GetPanY())
        return;
    m_Pimpl->list->SetPan(panX, panY);
    PanChanged.Emit(this, panX, panY);
}

void RenderingView2D::Split(int rows, int columns) {
    SetLayout(rows, columns, rows * columns);
}

void RenderingView2D::SetLayout(int rows, int columns, int count) {
    if (rows == 0 || columns <= 0 || (rows == m_Pimpl->rows && columns == m_Pimpl->columns))
        return;
    m_Pimpl->rows = rows;
    m_Pimpl->columns = columns;
    m_Pimpl->list->SetLayout(rows, columns, std::max(count, 1));
    SplitChanged.Emit(this, rows, columns);
}

bool RenderingView2D::IsSplit() const {
    return m_Pimpl->rows != 1 || m_Pimpl->columns != 1;
}

int RenderingView2D::GetColumnCount() const {
    return m_Pimpl->columns;
}

double RenderingView2D::GetScrollFraction() const {
    return m_Pimpl->list->GetScrollFraction();
}

void RenderingView2D::SetScrollFraction(double fraction) {
    m_Pimpl->list->SetScrollFraction(fraction);
}

double RenderingView2D::GetSliceStep() const {
    return m_Pimpl->list->GetSliceStep();
}

void RenderingView2D::SetSliceStep(double step) {
    if (step == GetSliceStep())
        return;
    m_Pimpl->list->SetSliceStep(step);
    SliceStepChanged.Emit(this, step);
}

int RenderingView2D::GetSlabThickness() const {
    return m_Pimpl->slabThickness;
}

void RenderingView2D::SetSlabThickness(int thickness) {
    if (thickness < 1 || thickness == m_Pimpl->slabThickness)
        return;
    m_Pimpl->slabThickness = thickness;
    m_Pimpl->list->SetFormat(thickness);
    SlabThicknessChanged.Emit(this, thickness);
}

int RenderingView2D::GetIntegrationMode() const {
    return m_Pimpl->integrationMode;
}

void RenderingView2D::SetIntegrationMode(int mode) {
    if (mode == m_Pimpl->integrationMode)
        return;
    m_Pimpl->integrationMode = mode;
    m_Pimpl->list->SetSliceMode(mode);
    IntegrationModeChanged.Emit(this, mode);
}

void RenderingView2D::LinkWith(View2D&) {}

void RenderingView2D::OnPlaneInteractionStart(int) {
    m_Pimpl->list->SetInteractionState(2);
}

void RenderingView2D::OnPlaneInteractionEnd(int) {
    m_Pimpl->list->SetInteractionState(0);
}

void RenderingView2D::SetPlaneInteraction(bool interacting) {
    m_Pimpl->list->SetInteractionState(interacting ? 2 : 0);
}

void RenderingView2D::RefreshManipulators() {
    m_Pimpl->list->RenderModified();
}

void RenderingView2D::CopyDisplayStateFrom(const View2D& other) {
    SetSliceStep(other.GetSliceStep());
    SetSlabThickness(other.GetSlabThickness());
    SetIntegrationMode(other.GetIntegrationMode());
}

int RenderingView2D::GetSlicingMode() const {
    return m_Pimpl->slicingMode;
}

void RenderingView2D::SetSlicingMode(int mode) {
    m_Pimpl->slicingMode = mode;
}

void RenderingView2D::SetSlicingFlag(bool flag) {
    m_Pimpl->slicingFlag = flag;
}

void RenderingView2D::SetSlicedImageCount(int) {}

void RenderingView2D::SetSlicingSpacing(double) {}

void RenderingView2D::SetAngularStep(int) {}

void RenderingView2D::SetLocalizer(int, View2D*) {}

int RenderingView2D::Query(int, int) const {
    return 0;
}
