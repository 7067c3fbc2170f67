#pragma once

#include "VisuCore/Base/NotCopyable.h"

#include <memory>
#include <string>

class vtkRenderWindowInteractor;

// The labelled cube in the lower-left corner of the 3D view that turns with the camera and tells the
// patient directions. The marker's camera follows the view's camera through a settable orientation (the
// volume's patient orientation), and its viewport can be held at a fixed size in pixels: a square of
// side min(Size, a fifth of the window's smaller side), 15 pixels from the left and bottom edges, while
// the marker is not interactive. GUI thread only; the work runs before each render of the view's
// renderer.
class OrientationWidget : public Visualization::NotCopyable {
public:
    // A grey cube with flat shading and the orientation colour of the preferences on its label edges.
    OrientationWidget();
    ~OrientationWidget() override;

    void SetInteractor(vtkRenderWindowInteractor* interactor);
    // On: the widget shows in the renderer the toolkit attaches it to, and the marker follows that
    // renderer's camera before each of its renders. Off: it goes and stops following.
    void SetEnabled(bool enabled);
    bool GetEnabled() const;
    // Interactive: the user moves and resizes the marker with the mouse, as in the toolkit.
    void SetInteractive(bool interactive);
    bool GetInteractive() const;
    // The faces X-, X+, Y-, Y+, Z-, Z+ in that order; the Z faces' texts are turned by -90 degrees.
    void SetFaceLabels(const std::string& xMinus, const std::string& xPlus, const std::string& yMinus,
                       const std::string& yPlus, const std::string& zMinus, const std::string& zPlus);
    // The upper-left 3 x 3 part of the orientation, column by column (values 0 to 2 the first column);
    // identity at first.
    void SetOrientation(const double values[9]);
    void SetParallelProjection(bool parallel);
    // Off at first.
    void SetFixedSize(bool fixed);
    bool GetFixedSize() const;
    // The side limit of the fixed-size marker in pixels; 100 at first.
    void SetSize(int pixels);
    int GetSize() const;

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
