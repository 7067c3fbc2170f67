/*
 * Turns left-button drags into camera rotation. The interactor's events arrive through the
 * observers that SetInteractor registers; a press chooses rotation or pan by setting the shared
 * State, moves act only while it says rotation, and the release ends whichever was begun. Rotate
 * does the camera work from the interactor's last two event positions and draws the result.
 */
#include "Preview/vtkInteractorStyleGDI.h"

#include <vtkCallbackCommand.h>
#include <vtkCamera.h>
#include <vtkCommand.h>
#include <vtkEventForwarderCommand.h>
#include <vtkObjectFactory.h>
#include <vtkRenderWindow.h>
#include <vtkRenderWindowInteractor.h>
#include <vtkRenderer.h>

namespace ImplantLibrary {

vtkStandardNewMacro(vtkInteractorStyleGDI);

// Replaces the base's registration instead of extending it, so a handler for another event also
// needs that event in the list here. The callback is removed while the pointer still refers to the
// old interactor.
void vtkInteractorStyleGDI::SetInteractor(vtkRenderWindowInteractor* interactor) {
    if (interactor == Interactor)
        return;
    if (Interactor != nullptr)
        Interactor->RemoveObserver(EventCallbackCommand);
    Interactor = interactor;
    if (interactor != nullptr)
        for (const unsigned long event :
             {vtkCommand::LeftButtonPressEvent, vtkCommand::LeftButtonReleaseEvent, vtkCommand::MiddleButtonPressEvent,
              vtkCommand::MiddleButtonReleaseEvent, vtkCommand::MouseMoveEvent, vtkCommand::TimerEvent})
            interactor->AddObserver(event, EventCallbackCommand, Priority);
    EventForwarder->SetTarget(Interactor);
    if (Interactor != nullptr) {
        AddObserver(vtkCommand::StartInteractionEvent, EventForwarder);
        AddObserver(vtkCommand::EndInteractionEvent, EventForwarder);
    } else {
        RemoveObserver(EventForwarder);
    }
}

// A press that hits no renderer starts nothing. Shift is looked at only here, so letting go of it
// in the middle of a drag does not change the mode.
void vtkInteractorStyleGDI::OnLeftButtonDown() {
    const int* position = Interactor->GetEventPosition();
    FindPokedRenderer(position[0], position[1]);
    if (CurrentRenderer == nullptr)
        return;
    if (Interactor->GetShiftKey() != 0)
        StartPan();
    else
        StartRotate();
}

void vtkInteractorStyleGDI::OnLeftButtonUp() {
    if (State == VTKIS_ROTATE)
        EndRotate();
    else if (State == VTKIS_PAN)
        EndPan();
}

void vtkInteractorStyleGDI::OnMouseMove() {
    if (State != VTKIS_ROTATE)
        return;
    const int* position = Interactor->GetEventPosition();
    FindPokedRenderer(position[0], position[1]);
    Rotate();
    // Sent after the camera has moved, so observers find the new view.
    InvokeEvent(vtkCommand::InteractionEvent, nullptr);
}

void vtkInteractorStyleGDI::OnTimer() {
    vtkRenderWindowInteractor* interactor = Interactor;
    if (interactor == nullptr)
        return;
    switch (State) {
    case VTKIS_NONE:
        if (AnimState == VTKIS_ANIM_ON) {
            if (UseTimers)
                interactor->DestroyTimer(TimerId);
            interactor->Render();
            if (UseTimers)
                TimerId = interactor->CreateRepeatingTimer(TimerDuration);
        }
        return;
    case VTKIS_ROTATE:
        Rotate();
        break;
    case VTKIS_PAN:
        Pan();
        break;
    case VTKIS_TIMER:
        interactor->Render();
        break;
    default:
        return;
    }
    if (UseTimers)
        TimerId = interactor->CreateRepeatingTimer(TimerDuration);
}

void vtkInteractorStyleGDI::Rotate() {
    if (CurrentRenderer == nullptr || Interactor == nullptr)
        return;
    vtkRenderWindowInteractor* interactor = Interactor;
    const int dx = interactor->GetEventPosition()[0] - interactor->GetLastEventPosition()[0];
    const int dy = interactor->GetEventPosition()[1] - interactor->GetLastEventPosition()[1];
    const int* size = interactor->GetRenderWindow()->GetSize();
    // Both sizes are divisors below.
    if (size[0] <= 0 || size[1] <= 0)
        return;
    // In a window 400 wide, a move of 40 pixels to the right gives -20.0 / 400 * 40 * 10 = -20
    // degrees. Starting with a floating-point value keeps the division from being an integer one.
    const double azimuth = -20.0 / size[0] * dx * m_MotionFactor;
    const double elevation = -20.0 / size[1] * dy * m_MotionFactor;
    vtkCamera* camera = CurrentRenderer->GetActiveCamera();
    camera->Azimuth(azimuth);
    camera->Elevation(elevation);
    // Elevation moves the camera but leaves its view-up alone; without this the two directions
    // could drift towards parallel and the view would degenerate.
    camera->OrthogonalizeViewUp();
    // The clipping planes depend on the camera's position, so they are refitted before drawing, or
    // the turned model could be cut off.
    if (AutoAdjustCameraClippingRange != 0)
        CurrentRenderer->ResetCameraClippingRange();
    if (interactor->GetLightFollowCamera() != 0)
        CurrentRenderer->UpdateLightsGeometryToFollowCamera();
    interactor->Render();
}

} // namespace ImplantLibrary
