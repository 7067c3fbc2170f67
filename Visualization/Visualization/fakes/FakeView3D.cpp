/*
 * Stands in for a 3D view by recording what it is told in public fields and answering from them.
 * The camera is the one private piece of state, and its three setters each announce the resulting
 * camera through CameraChanged. Several fields start at -1, so a test can tell a setting that was
 * never made from one that was switched off.
 */
#include "FakeView3D.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkPointData.h>

FakeView3D::FakeView3D(const VisuViewInfo& info, VisuLayout* layout) : View3D(info, layout) {}

FakeView3D::~FakeView3D() = default;

void FakeView3D::UpdateSize() {}

void FakeView3D::SetActive(bool active) {
    ActiveChanged.Emit(this, active);
}

vtkSmartPointer<vtkImageData> FakeView3D::CaptureImage(int width, int height) {
    if (width < 1 || height < 1)
        return nullptr;
    auto image = vtkSmartPointer<vtkImageData>::New();
    image->SetDimensions(width, height, 1);
    image->AllocateScalars(VTK_UNSIGNED_CHAR, 3);
    // AllocateScalars leaves the memory uninitialised, so the fill is what makes the capture
    // black.
    image->GetPointData()->GetScalars()->Fill(0);
    return image;
}

void FakeView3D::SetCropToolVisible(bool visible) {
    cropToolVisible = visible;
    CropToolVisibilityChanged.Emit(this, visible);
}

View3D::Camera FakeView3D::GetCamera() const {
    return m_Camera;
}

void FakeView3D::SetCamera(const Camera& camera) {
    m_Camera = camera;
    // Emitted even for an equal camera; no comparison is made.
    CameraChanged.Emit(this, camera);
}

void FakeView3D::SetCameraAngles(double elevation, double azimuth, double roll) {
    anglesSet = true;
    angles[0] = elevation;
    angles[1] = azimuth;
    angles[2] = roll;
    // The angles are only recorded, not worked into the camera, which returns to its defaults. An
    // earlier parallel projection setting is therefore reset as well.
    m_Camera = Camera();
    CameraChanged.Emit(this, m_Camera);
}

void FakeView3D::SetParallelProjection(bool parallel) {
    // Unlike the other camera setters, this one stays silent when nothing changes.
    if (parallel == m_Camera.parallelProjection)
        return;
    m_Camera.parallelProjection = parallel;
    CameraChanged.Emit(this, m_Camera);
}

void FakeView3D::SetRotationAtCenter(bool atCenter) {
    rotationAtCenter = atCenter;
}

int FakeView3D::GetSelectedMapper() const {
    // Nothing here changes the value; a test sets the public field itself.
    return mapper;
}

void FakeView3D::SetPlanesMode(unsigned mode) {
    planesMode = mode;
    PlanesModeChanged.Emit(this, mode);
}

void FakeView3D::SetPlanesVisibility(int visibility) {
    planesVisibility = visibility;
    PlanesVisibilityChanged.Emit(this, visibility);
}

void FakeView3D::SetClipSurfaceCutShown(bool shown) {
    clipSurfaceCutShown = shown;
}

void FakeView3D::OnSlicerManipulationStarted() {
    ++slicerManipulations;
}

void FakeView3D::OnSlicerManipulationEnded() {}

void FakeView3D::ResetCameraToScene() {
    ++sceneResets;
}

void FakeView3D::SetCutPlanesDisplayMode(int mode) {
    cutPlanesMode = mode;
}

void FakeView3D::SetCutPlanesDisplayVisible(bool visible) {
    // Stored as 0 or 1 because -1 is kept for never set.
    cutPlanesVisible = visible ? 1 : 0;
}

void FakeView3D::SetClipping(bool on) {
    clipping = on ? 1 : 0;
}

void FakeView3D::StartClipCut(int parameter) {
    clipCut = parameter;
}

void FakeView3D::StopClipCut() {
    // Returns to the idle value, so a cut started with parameter -1 would look like none.
    clipCut = -1;
}
