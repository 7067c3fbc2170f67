#pragma once

#include <vtkInteractorStyle.h>

namespace ImplantLibrary {

// The implant preview's mouse: the left button turns the camera (a drag across the whole width 20
// times the motion factor degrees of azimuth); with Shift it starts a pan that moves nothing. Only the
// left and middle buttons, motion and timers reach the style: no keys, wheel or right button.
class vtkInteractorStyleGDI : public vtkInteractorStyle {
public:
    static vtkInteractorStyleGDI* New();
    vtkTypeMacro(vtkInteractorStyleGDI, vtkInteractorStyle);

    void SetInteractor(vtkRenderWindowInteractor* interactor) override;
    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnTimer() override;
    void Rotate() override;

    double GetMotionFactor() const { return m_MotionFactor; }

protected:
    vtkInteractorStyleGDI() = default;
    ~vtkInteractorStyleGDI() override = default;

private:
    double m_MotionFactor = 10.0;

    vtkInteractorStyleGDI(const vtkInteractorStyleGDI&) = delete;
    void operator=(const vtkInteractorStyleGDI&) = delete;
};

} // namespace ImplantLibrary
