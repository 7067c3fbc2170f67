/*
 * A button press starts one of the toolkit's interaction states, mouse moves are dispatched on
 * that state to Rotate, Pan, Spin or Dolly, and the release ends it. These work on
 * CurrentRenderer, which FindPokedRenderer sets from the pointer position, and on the difference
 * between the current and the last event position. Rotate and Spin share TurnCamera and
 * TurningPoint. A wheel step has no release, so WheelStep runs a whole interaction, from start to
 * end signal, within one event.
 */
#include "Visualization/Layouts/CVisuInteractorStyle3D.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkMatrix4x4.h>
#include <vtkNew.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>
#include <vtkTransform.h>

#include <cmath>

namespace {

constexpr double DegreesPerRadian = 57.29577951308232;

// Turns the camera by the angle (degrees) about the axis through the point, so that it orbits the
// point: translate(point) . rotate . translate(-point).
void TurnCamera(vtkCamera* camera, const double point[3], double angle, const double axis[3]) {
    // The transform premultiplies, so the call made last acts first. For 90 degrees about z
    // through (10, 0, 0), a camera at (20, 0, 0) goes to (10, 0, 0), is turned to (0, 10, 0) and
    // ends at (10, 10, 0).
    vtkNew<vtkTransform> turn;
    turn->Identity();
    turn->Translate(point[0], point[1], point[2]);
    turn->RotateWXYZ(angle, axis[0], axis[1], axis[2]);
    turn->Translate(-point[0], -point[1], -point[2]);
    camera->ApplyTransform(turn);
}

} // namespace

vtkObjectFactoryNewMacro(CVisuInteractorStyle3D);

CVisuInteractorStyle3D::CVisuInteractorStyle3D() = default;

CVisuInteractorStyle3D::~CVisuInteractorStyle3D() = default;

void CVisuInteractorStyle3D::OnMouseMove() {
    const int* position = Interactor->GetEventPosition();
    switch (State) {
    case VTKIS_ROTATE:
        // Looked up again on each move, so in a window with several viewports CurrentRenderer can
        // change during a drag.
        FindPokedRenderer(position[0], position[1]);
        Rotate();
        break;
    case VTKIS_PAN:
        FindPokedRenderer(position[0], position[1]);
        Pan();
        break;
    case VTKIS_SPIN:
        FindPokedRenderer(position[0], position[1]);
        Spin();
        break;
    case VTKIS_DOLLY:
        FindPokedRenderer(position[0], position[1]);
        Dolly();
        break;
    default:
        break;
    }
}

void CVisuInteractorStyle3D::OnLeftButtonDown() {
    if (!IsEnabled(Left))
        return;
    const int* position = Interactor->GetEventPosition();
    FindPokedRenderer(position[0], position[1]);
    if (CurrentRenderer == nullptr)
        return;
    // From here the interactor's events go to this style until ReleaseFocus. The renderer is
    // tested first, so that focus is not taken when no interaction starts.
    GrabFocus(EventCallbackCommand);
    const bool shift = Interactor->GetShiftKey() != 0;
    const bool control = Interactor->GetControlKey() != 0;
    // Both keys must be tested before either alone, or Shift and Ctrl together would start a pan.
    if (shift && control)
        StartDolly();
    else if (shift)
        StartPan();
    else if (control)
        StartSpin();
    else
        StartRotate();
}

void CVisuInteractorStyle3D::OnLeftButtonUp() {
    if (!IsEnabled(Left))
        return;
    // The state decides what to end, not the modifier keys, which may have changed since the
    // press.
    switch (State) {
    case VTKIS_ROTATE:
        EndRotate();
        break;
    case VTKIS_PAN:
        EndPan();
        break;
    case VTKIS_SPIN:
        EndSpin();
        break;
    case VTKIS_DOLLY:
        EndDolly();
        break;
    default:
        break;
    }
    // The end calls above notify observers, which may detach the style, so the interactor is
    // tested before it is used again.
    if (Interactor != nullptr)
        ReleaseFocus();
    InteractionEnded.Emit(this);
}

void CVisuInteractorStyle3D::OnRightButtonDown() {
    if (!IsEnabled(Right))
        return;
    const int* position = Interactor->GetEventPosition();
    FindPokedRenderer(position[0], position[1]);
    if (CurrentRenderer == nullptr)
        return;
    GrabFocus(EventCallbackCommand);
    StartPan();
}

void CVisuInteractorStyle3D::OnRightButtonUp() {
    if (!IsEnabled(Right))
        return;
    // A right release in the middle of a left-button rotation leaves that rotation and its focus
    // alone; the signal below is sent all the same.
    if (State == VTKIS_PAN) {
        EndPan();
        if (Interactor != nullptr)
            ReleaseFocus();
    }
    InteractionEnded.Emit(this);
}

void CVisuInteractorStyle3D::OnMouseWheelForward() {
    // With a motion factor of 10 and a wheel factor of 1 the exponent is -1: Dolly gets about
    // 0.909 and the parallel scale grows by a tenth.
    if (IsEnabled(Wheel))
        WheelStep(-0.1 * m_MotionFactor * MouseWheelMotionFactor);
}

void CVisuInteractorStyle3D::OnMouseWheelBackward() {
    if (IsEnabled(Wheel))
        WheelStep(0.1 * m_MotionFactor * MouseWheelMotionFactor);
}

void CVisuInteractorStyle3D::WheelStep(double exponent) {
    const int* position = Interactor->GetEventPosition();
    FindPokedRenderer(position[0], position[1]);
    if (CurrentRenderer == nullptr)
        return;
    GrabFocus(EventCallbackCommand);
    // Start and end bracket the zoom so that observers of the toolkit's interaction events see a
    // wheel step like a drag. Dolly(double) does not render, hence the call between them.
    StartDolly();
    Dolly(std::pow(1.1, exponent));
    Interactor->Render();
    EndDolly();
    ReleaseFocus();
    InteractionEnded.Emit(this);
}

void CVisuInteractorStyle3D::TurningPoint(double point[3]) {
    // Needs a current renderer when the centre is not used. The values are copied because
    // GetFocalPoint points into the camera, which the callers go on to change.
    const double* source =
        m_UseRotationCenter ? m_RotationCenter : CurrentRenderer->GetActiveCamera()->GetFocalPoint();
    for (int i = 0; i < 3; ++i)
        point[i] = source[i];
}

void CVisuInteractorStyle3D::Rotate() {
    if (CurrentRenderer == nullptr)
        return;
    const int* position = Interactor->GetEventPosition();
    const int* last = Interactor->GetLastEventPosition();
    const int dx = static_cast<int>(std::floor(position[0] - last[0] + 0.5));
    const int dy = static_cast<int>(std::floor(position[1] - last[1] + 0.5));
    const int* size = CurrentRenderer->GetRenderWindow()->GetSize();
    // A drag across the whole window turns by 20 degrees times the motion factor, 200 at first. In
    // a window 800 wide, 40 pixels to the right give -20 / 800 * 40 * 10 = -10 degrees.
    const double azimuth = (-20.0 / size[0]) * dx * m_MotionFactor;
    const double elevation = (-20.0 / size[1]) * dy * m_MotionFactor;

    vtkCamera* camera = CurrentRenderer->GetActiveCamera();
    double point[3];
    TurningPoint(point);
    // The view-up pointer refers to the camera's own values; TurnCamera reads them into the
    // transform before it changes the camera.
    TurnCamera(camera, point, azimuth, camera->GetViewUp());
    // The first row of the view transform is the screen's horizontal axis in world coordinates.
    vtkMatrix4x4* view = camera->GetViewTransformMatrix();
    // Read after the first turn: the horizontal axis has moved with the camera, and the elevation
    // must use the new one.
    const double across[3] = {-view->GetElement(0, 0), -view->GetElement(0, 1), -view->GetElement(0, 2)};
    TurnCamera(camera, point, elevation, across);

    // Turning can carry the scene across the old near and far planes, which would cut it off.
    if (AutoAdjustCameraClippingRange)
        CurrentRenderer->ResetCameraClippingRange();
    Interactor->Render();
}

void CVisuInteractorStyle3D::Spin() {
    if (CurrentRenderer == nullptr)
        return;
    const int* position = Interactor->GetEventPosition();
    const int* last = Interactor->GetLastEventPosition();
    vtkCamera* camera = CurrentRenderer->GetActiveCamera();
    double point[3];
    TurningPoint(point);
    double centre[3];
    ComputeWorldToDisplay(point[0], point[1], point[2], centre);
    // The angle the pointer sweeps around the turning point on screen. With the centre at (100,
    // 100), moving from (200, 100) to (100, 200) goes from 0 to 90 degrees. Where atan2 jumps
    // between 180 and -180 the difference is off by a full turn, which changes nothing.
    const double now = std::atan2(position[1] - centre[1], position[0] - centre[0]) * DegreesPerRadian;
    const double before = std::atan2(last[1] - centre[1], last[0] - centre[0]) * DegreesPerRadian;
    TurnCamera(camera, point, now - before, camera->GetDirectionOfProjection());
    Interactor->Render();
}

void CVisuInteractorStyle3D::Pan() {
    if (CurrentRenderer == nullptr)
        return;
    const int* position = Interactor->GetEventPosition();
    const int* last = Interactor->GetLastEventPosition();
    vtkCamera* camera = CurrentRenderer->GetActiveCamera();
    double focal[3];
    camera->GetFocalPoint(focal);
    double focalDisplay[3];
    // Supplies the focal point's display depth. Both pointer positions are projected back at that
    // depth, so what lies there follows the pointer.
    ComputeWorldToDisplay(focal[0], focal[1], focal[2], focalDisplay);
    double now[4], before[4];
    ComputeDisplayToWorld(position[0], position[1], focalDisplay[2], now);
    ComputeDisplayToWorld(last[0], last[1], focalDisplay[2], before);
    double cameraPosition[3];
    camera->GetPosition(cameraPosition);
    for (int i = 0; i < 3; ++i) {
        // The camera moves against the drag: if the point under the pointer goes from x = 2 to x =
        // 5, the camera shifts by -3. Focal point and position get the same shift, which keeps
        // viewing direction and distance.
        const double motion = before[i] - now[i];
        focal[i] += motion;
        cameraPosition[i] += motion;
    }
    camera->SetFocalPoint(focal);
    camera->SetPosition(cameraPosition);
    Interactor->Render();
}

void CVisuInteractorStyle3D::Dolly() {
    if (CurrentRenderer == nullptr)
        return;
    const double* centre = CurrentRenderer->GetCenter();
    // The exponent below divides by this height. With it at 300 and a motion factor of 10, a drag
    // of 30 pixels upwards gives 1.1 to the power 1.
    if (centre[1] == 0.0)
        return;
    const int dy = Interactor->GetEventPosition()[1] - Interactor->GetLastEventPosition()[1];
    Dolly(std::pow(1.1, dy * m_MotionFactor / centre[1]));
    Interactor->Render();
}

void CVisuInteractorStyle3D::Dolly(double factor) {
    if (CurrentRenderer == nullptr || factor == 0.0)
        return;
    vtkCamera* camera = CurrentRenderer->GetActiveCamera();
    // A factor of 2 halves both the parallel scale and the distance to the focal point. Zero is
    // turned away above because of this division.
    camera->SetParallelScale(camera->GetParallelScale() / factor);
    camera->Dolly(factor);
    if (AutoAdjustCameraClippingRange)
        CurrentRenderer->ResetCameraClippingRange();
}

void CVisuInteractorStyle3D::SetMotionFactor(double factor) {
    if (m_MotionFactor == factor)
        return;
    m_MotionFactor = factor;
    Modified();
}

double CVisuInteractorStyle3D::GetMotionFactor() {
    return m_MotionFactor;
}

void CVisuInteractorStyle3D::SetRotationCenter(const double center[3]) {
    SetRotationCenter(center[0], center[1], center[2]);
}

void CVisuInteractorStyle3D::SetRotationCenter(double x, double y, double z) {
    // Exact comparison, so setting the same centre again does not mark the style modified.
    if (m_RotationCenter[0] == x && m_RotationCenter[1] == y && m_RotationCenter[2] == z)
        return;
    m_RotationCenter[0] = x;
    m_RotationCenter[1] = y;
    m_RotationCenter[2] = z;
    Modified();
}

void CVisuInteractorStyle3D::GetRotationCenter(double center[3]) {
    for (int i = 0; i < 3; ++i)
        center[i] = m_RotationCenter[i];
}

void CVisuInteractorStyle3D::GetRotationCenter(double& x, double& y, double& z) {
    x = m_RotationCenter[0];
    y = m_RotationCenter[1];
    z = m_RotationCenter[2];
}

double* CVisuInteractorStyle3D::GetRotationCenter() {
    // This is the style's own array, not a copy: writing through it moves the centre without
    // marking the style modified.
    return m_RotationCenter;
}

void CVisuInteractorStyle3D::SetUseRotationCenter(bool use) {
    if (m_UseRotationCenter == use)
        return;
    m_UseRotationCenter = use;
    Modified();
}

bool CVisuInteractorStyle3D::GetUseRotationCenter() {
    return m_UseRotationCenter;
}

void CVisuInteractorStyle3D::SetEnabledButtons(int buttons) {
    m_EnabledButtons = buttons;
}

int CVisuInteractorStyle3D::GetEnabledButtons() const {
    return m_EnabledButtons;
}
