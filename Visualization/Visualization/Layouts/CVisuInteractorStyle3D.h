#pragma once

#include "VisuCore/Base/NotCopyable.h"
#include "VisuCore/Events/VisuObject.h"
#include "VisuCore/Events/VisuSignal.h"

#include <vtkInteractorStyle.h>

// The mouse on the 3D view: the left button rotates (Ctrl: spins about the viewing direction, Shift:
// pans, Shift and Ctrl: zooms), the right button pans, the wheel zooms, the middle button does nothing.
// Unlike the toolkit's trackball camera: each button can be switched off (EnabledButtons: 1 left,
// 2 right, 4 wheel; tested on presses, releases and wheel steps only, so a motion in progress goes on
// until its button is released), rotation and spin turn about a settable centre when asked to, a wheel
// step forward makes the picture smaller, and the end of every interaction (a left or right release of
// an enabled button, a wheel step) is announced by InteractionEnded. Zooming changes the parallel scale
// and dollies the camera, so it works in either projection. GUI thread only.
class CVisuInteractorStyle3D : public vtkInteractorStyle,
                               public VisuObject,
                               public Visualization::NotCopyable {
public:
    // An override registered with the toolkit's object factory first.
    static CVisuInteractorStyle3D* New();
    vtkTypeMacro(CVisuInteractorStyle3D, vtkInteractorStyle);

    void OnMouseMove() override;
    void OnLeftButtonDown() override;
    void OnLeftButtonUp() override;
    void OnRightButtonDown() override;
    void OnRightButtonUp() override;
    void OnMouseWheelForward() override;
    void OnMouseWheelBackward() override;

    void Rotate() override;
    void Spin() override;
    void Pan() override;
    // A drag's zoom: 1.1 to the power (vertical motion x MotionFactor / the viewport centre's height).
    void Dolly() override;
    // Divides the parallel scale by the factor and dollies the camera by it; nothing for 0 or without
    // a renderer. The callers render.
    virtual void Dolly(double factor);

    // 10 at first.
    virtual void SetMotionFactor(double factor);
    virtual double GetMotionFactor();
    // World coordinates; (0, 0, 0) and not used at first.
    virtual void SetRotationCenter(const double center[3]);
    virtual void SetRotationCenter(double x, double y, double z);
    virtual void GetRotationCenter(double center[3]);
    virtual void GetRotationCenter(double& x, double& y, double& z);
    virtual double* GetRotationCenter();
    virtual void SetUseRotationCenter(bool use);
    virtual bool GetUseRotationCenter();

    // Bits 1 left, 2 right, 4 wheel; 7 at first. Stored as it is, without marking the style modified.
    void SetEnabledButtons(int buttons);
    int GetEnabledButtons() const;

    // Sent with the style as sender.
    VisuSignal<> InteractionEnded;

protected:
    CVisuInteractorStyle3D();
    ~CVisuInteractorStyle3D() override;

private:
    enum Button { Left = 1, Right = 2, Wheel = 4 };
    bool IsEnabled(Button button) const { return (m_EnabledButtons & button) != 0; }
    // The point rotations and spins turn about: the centre when used, else the focal point.
    void TurningPoint(double point[3]);
    // One zoom step of the wheel by 1.1 to that power.
    void WheelStep(double exponent);

    double m_MotionFactor = 10.0;
    int m_EnabledButtons = Left | Right | Wheel;
    double m_RotationCenter[3] = {0.0, 0.0, 0.0};
    bool m_UseRotationCenter = false;
};
