/*
 * Stands in for a 2D view by holding plain values and emitting signals, with no rendering. Most
 * value setters compare the new value with the stored one, return early if nothing changed, and
 * otherwise store before emitting, so a listener that reads the view back sees the new state.
 * Scale is kept as an absolute value, and the nested zoom-and-pan adapter converts it to a zoom
 * relative to the fit scale. Other calls are just recorded in public fields for tests to read.
 */
#include "FakeView2D.h"

#include "VisuCore/Events/WindowSystem.h"

#include <vtkImageData.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Smallest change in scale, pan or scroll that counts; anything below it is dropped without a
// signal.
constexpr double ValueThreshold = 0.00001;
// Coarser limit for the display scale and the slice step: going from 1.0 to 1.004 is ignored, to
// 1.01 is taken.
constexpr double ReferenceThreshold = 0.005;

// One callback shared by all the views, built on first use and returned by reference so that the
// setter can replace it.
std::function<void(int)>& DestroyedCallback() {
    static std::function<void(int)> callback;
    return callback;
}

// A NaN compares false here, so setters that return when nothing differs ignore it.
bool Differs(double a, double b, double threshold) {
    return std::fabs(a - b) >= threshold;
}

} // namespace

// With a scale of 1.0 and a fit scale of 2.0 the relative zoom is 0.5; setting the zoom to 1
// brings the scale to the fit scale.
double FakeView2D::RelativeZoomPan::GetZoom() const {
    return m_View.m_Scale / m_View.m_FitScale;
}

void FakeView2D::RelativeZoomPan::SetZoom(double zoom) {
    m_View.SetScale(zoom * m_View.m_FitScale);
}

double FakeView2D::RelativeZoomPan::GetPanX() const {
    return m_View.m_PanX;
}

void FakeView2D::RelativeZoomPan::SetPanX(double pan) {
    m_View.SetPanX(pan);
}

double FakeView2D::RelativeZoomPan::GetPanY() const {
    return m_View.m_PanY;
}

void FakeView2D::RelativeZoomPan::SetPanY(double pan) {
    m_View.SetPanY(pan);
}

FakeView2D::FakeView2D(const VisuViewInfo& info, VisuLayout* layout)
    : View2D(info, layout), m_Relative(*this) {
    // The adapter holds only a reference to this view, so it is registered as a member and lives
    // exactly as long as the view.
    GetViewInfo().SetView(this, &m_Relative);
}

FakeView2D::~FakeView2D() {
    // An empty callback means that nobody is watching; calling an empty std::function would throw.
    if (DestroyedCallback())
        DestroyedCallback()(GetPipelineType());
}

void FakeView2D::SetDestroyedCallback(std::function<void(int)> callback) {
    DestroyedCallback() = std::move(callback);
}

void FakeView2D::UpdateSize() {
    // Counted before the window is queried, so failed updates count too.
    ++sizeUpdates;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    if (!VisuUtils::GetWindowClientRect(GetViewInfo().GetWindowHandle(), left, top, width, height))
        return;
    VisuViewInfo info = GetViewInfo();
    info.SetWindowWidth(width);
    info.SetWindowHeight(height);
    // The smaller ratio lets the whole image fit: a 300 x 200 window and a 100 x 100 image give
    // min(3, 2) = 2.
    SetFitScale(std::min(double(width) / m_ImageWidth, double(height) / m_ImageHeight));
}

void FakeView2D::SetActive(bool active) {
    ActiveChanged.Emit(this, active);
}

vtkSmartPointer<vtkImageData> FakeView2D::CaptureImage(int width, int height) {
    if (width < 1 || height < 1)
        return nullptr;
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(width, height, 1);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, 3);
    auto* pixels = static_cast<unsigned char*>(image->GetScalarPointer());
    // The pixel count is computed in 64 bits, since width * height can overflow an int; pixel i
    // starts at byte 3 * i.
    for (long long i = 0; i < static_cast<long long>(width) * height; ++i)
        std::copy(m_Color.begin(), m_Color.end(), pixels + 3 * i);
    return image;
}

void FakeView2D::SetCropToolVisible(bool visible) {
    cropToolVisible = visible;
    // Emitted on every call, even when the visibility stays the same.
    CropToolVisibilityChanged.Emit(this, visible);
}

double FakeView2D::GetScale() const {
    return m_Scale;
}

void FakeView2D::SetScale(double scale) {
    if (!Differs(scale, m_Scale, ValueThreshold))
        return;
    m_Scale = scale;
    ScaleChanged.Emit(this, scale);
}

void FakeView2D::SetLinkedScale(double scale) {
    // Takes the ordinary path, so a linked change emits ScaleChanged as well.
    SetScale(scale);
}

double FakeView2D::GetFitScale() const {
    return m_FitScale;
}

double FakeView2D::GetDisplayScale() const {
    // A negative value means that no display scale was set, and the fit scale is reported instead,
    // following its changes.
    return m_DisplayScale < 0.0 ? m_FitScale : m_DisplayScale;
}

void FakeView2D::SetDisplayScale(double scale) {
    // The first value is stored whatever its size; later ones must differ by at least the
    // reference threshold. No signal is sent.
    if (m_DisplayScale < 0.0 || Differs(scale, m_DisplayScale, ReferenceThreshold))
        m_DisplayScale = scale;
}

double FakeView2D::GetPanX() const {
    return m_PanX;
}

double FakeView2D::GetPanY() const {
    return m_PanY;
}

void FakeView2D::SetPanX(double pan) {
    if (!Differs(pan, m_PanX, ValueThreshold))
        return;
    m_PanX = pan;
    PanXChanged.Emit(this, pan);
}

void FakeView2D::SetPanY(double pan) {
    if (!Differs(pan, m_PanY, ValueThreshold))
        return;
    m_PanY = pan;
    PanYChanged.Emit(this, pan);
}

void FakeView2D::SetPan(double panX, double panY) {
    // One differing axis is enough to store both, and a single PanChanged goes out in place of the
    // separate X and Y signals.
    if (!Differs(panX, m_PanX, ValueThreshold) && !Differs(panY, m_PanY, ValueThreshold))
        return;
    m_PanX = panX;
    m_PanY = panY;
    PanChanged.Emit(this, panX, panY);
}

void FakeView2D::Split(int splitRows, int splitColumns) {
    // A split of 2 x 3 asks for 6 images, one for each cell.
    SetLayout(splitRows, splitColumns, splitRows * splitColumns);
}

void FakeView2D::SetLayout(int layoutRows, int layoutColumns, int count) {
    rows = layoutRows;
    columns = layoutColumns;
    listCount = count;
    SplitChanged.Emit(this, layoutRows, layoutColumns);
}

bool FakeView2D::IsSplit() const {
    return rows > 1 || columns > 1;
}

int FakeView2D::GetColumnCount() const {
    return columns;
}

double FakeView2D::GetScrollFraction() const {
    return m_Scroll;
}

void FakeView2D::SetScrollFraction(double fraction) {
    // Clamped before the comparison, so at 1.0 a further request for 1.4 changes nothing and emits
    // nothing.
    const double clamped = std::clamp(fraction, 0.0, 1.0);
    if (!Differs(clamped, m_Scroll, ValueThreshold))
        return;
    m_Scroll = clamped;
    ListPositionChanged.Emit(this, clamped);
}

double FakeView2D::GetSliceStep() const {
    return m_SliceStep;
}

void FakeView2D::SetSliceStep(double step) {
    if (!Differs(step, m_SliceStep, ReferenceThreshold))
        return;
    m_SliceStep = step;
    // The view info receives the whole part only: a step of 2.7 is passed on as 2, while the
    // signal carries 2.7.
    GetViewInfo().SetSplitSpacing(static_cast<int>(step));
    SliceStepChanged.Emit(this, step);
}

int FakeView2D::GetSlabThickness() const {
    return m_SlabThickness;
}

void FakeView2D::SetSlabThickness(int thickness) {
    if (thickness == m_SlabThickness)
        return;
    m_SlabThickness = thickness;
    // The view info is updated before the signal, so listeners find both in agreement.
    GetViewInfo().SetSlabThickness(thickness);
    SlabThicknessChanged.Emit(this, thickness);
}

int FakeView2D::GetIntegrationMode() const {
    return m_IntegrationMode;
}

void FakeView2D::SetIntegrationMode(int mode) {
    if (mode == m_IntegrationMode)
        return;
    m_IntegrationMode = mode;
    GetViewInfo().SetIntegrationMode(mode);
    IntegrationModeChanged.Emit(this, mode);
}

void FakeView2D::LinkWith(View2D&) {
    ++linkedLists;
}

void FakeView2D::OnPlaneInteractionStart(int planeId) {
    planeInteraction = planeId;
}

void FakeView2D::OnPlaneInteractionEnd(int) {
    // Any end clears the interaction, whichever plane it names.
    planeInteraction = -1;
}

void FakeView2D::SetManipulatorModeTwo() {
    // Each relay appends its letter, so a test can check the order of calls as well as their
    // number.
    relays += '2';
}

void FakeView2D::SetManipulatorModeZero() {
    relays += '0';
}

void FakeView2D::SetPlaneInteraction(bool interacting) {
    relays += interacting ? 'i' : 'e';
}

void FakeView2D::OnScoutToolReset() {
    relays += 's';
}

void FakeView2D::RefreshManipulators() {
    relays += 'm';
}

void FakeView2D::OnLayoutsChanged() {
    relays += 'l';
}

void FakeView2D::SetFitScale(double scale) {
    // Compared exactly, without a threshold. The absolute scale is left alone, so the relative
    // zoom shifts: at scale 2, a fit scale going from 1 to 4 turns zoom 2 into 0.5.
    if (scale == m_FitScale)
        return;
    m_FitScale = scale;
    FitScaleChanged.Emit(this, scale);
}

void FakeView2D::SetImageSize(int width, int height) {
    // Takes effect on the fit scale at the next size update. Both sides must be non-zero, as they
    // are divisors there.
    m_ImageWidth = width;
    m_ImageHeight = height;
}

void FakeView2D::SetColor(unsigned char red, unsigned char green, unsigned char blue) {
    m_Color = {red, green, blue};
}

void FakeView2D::CopyDisplayStateFrom(const View2D& other) {
    displayStateSource = &other;
}

void FakeView2D::SetContourDrawing(bool drawing) {
    contourDrawing = drawing;
}

void FakeView2D::SetContourDrawingParameter(int parameter) {
    contourParameter = parameter;
}

int FakeView2D::GetSlicingMode() const {
    return slicingMode;
}

void FakeView2D::SetSlicingMode(int mode) {
    slicingMode = mode;
}

void FakeView2D::SetSlicingFlag(bool flag) {
    // Compared before the flag is stored, so only real changes count: true, true, false from the
    // initial false gives 2.
    if (flag != slicingFlag)
        ++slicingFlagSignals;
    slicingFlag = flag;
}

void FakeView2D::SetSlicedImageCount(int count) {
    slicedImageCount = count;
}

void FakeView2D::SetSlicingSpacing(double voxels) {
    slicingSpacing = voxels;
}

void FakeView2D::SetAngularStep(int degrees) {
    angularStep = degrees;
}

void FakeView2D::SetLocalizer(int slot, View2D* view) {
    // Other slots are ignored, which keeps the write inside the two-element array.
    if (slot == 0 || slot == 1)
        localizers[slot] = view;
}

int FakeView2D::Query(int selector, int argument) const {
    // Encodes both arguments in the answer: selector 3 with argument 7 gives 3007.
    return selector * 1000 + argument;
}
