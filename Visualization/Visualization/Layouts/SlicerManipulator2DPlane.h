#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Geometry/Vector2d.h"
#include "Visualization/Layouts/SlicerManipulator2D.h"

// The line along which another cut plane crosses a 2D view, which the user drags by its end markers (to
// move that plane) or turns by its rotation handles (to turn it). Around it it can show two slab lines
// (the borders of a thick slice, short dashes, 30 % darker), thickness bands at both borders, the end
// markers and the rotation handles. Drawn in viewport pixels; the line runs from border to border of
// the viewport unless told otherwise. It changes nothing itself: Moved and Rotated report the gesture,
// and its owner feeds the new position, direction, slab sizes and colour back. GUI thread only.
class SlicerManipulator2DPlane : public SlicerManipulator2D {
public:
    // The parts of SetPartShown.
    enum Part { LinePart = 0, EndMarkersPart = 1, RotationHandlesPart = 2, SlabLinesPart = 3, BandsPart = 4 };
    // How the line lies in the view, for the drag cursor.
    enum OrientationKind { Vertical = 0, Horizontal = 1, Oblique = 2 };

    // The end markers: a marker shape (1 filled circle, 6 filled triangle turned -90 degrees, 9 filled
    // diamond) of that scale in pixels.
    SlicerManipulator2DPlane(int index, int markerShape, double markerScale);
    ~SlicerManipulator2DPlane() override;

    // Each marks the manipulator modified when the value changes (compared exactly).
    void SetOrigin(const Vector2d& origin);
    Vector2d GetOrigin() const;
    void SetDirection(const Vector2d& direction);
    Vector2d GetDirection() const;
    // The side of the line toward which the second slab line goes; a zero normal hides the slab lines.
    void SetNormal(const Vector2d& normal);
    Vector2d GetNormal() const;
    // Full width of the thickness bands across the line; none at 0.
    void SetBandWidth(double width);
    double GetBandWidth() const;
    // Distance of each slab line from the line; none at 0.
    void SetSlabOffset(double offset);
    double GetSlabOffset() const;
    // Whether the line runs from border to border; otherwise from the origin to origin + direction.
    void SetClipToViewport(bool clip);
    bool IsClipToViewport() const;
    // Whether the right button grabs like the left one.
    void SetRightButtonEnabled(bool enabled);
    // True while a grab made with the right button lasts.
    bool IsRightButtonDrag() const;
    void SetOrientationKind(int kind);
    int GetOrientationKind() const;
    // The cursor of a drag of an oblique line, from the last update.
    int GetCursorShapeForDrag() const;
    void SetPartShown(int part, bool shown);
    bool IsPartShown(int part) const;
    // The line, markers, handles and bands in the colour, the slab lines 30 % darker.
    void SetColor(const Visualization::Entities::Color& color);
    Visualization::Entities::Color GetColor() const;
    // The line's 16-bit stipple pattern (0xFFFF solid, 0x0FFF long dashes), one pixel a bit; the slab
    // lines are drawn in 0x00FF.
    void SetLineStipple(int pattern);

    // The visibility of the whole manipulator; the actors follow at the next update.
    void SetVisible(bool visible) override;
    bool IsVisible() const override;
    // A full line, or ticks of 18 pixels at both borders; a change marks the manipulator modified.
    void SetFullLine(bool full) override;
    bool IsFullLine() const override;
    // 0 while the end markers are held, 1 while a rotation handle is, else -1.
    int GetActivePart() const override;

    bool OnPointerMove(int x, int y) override;
    bool OnButtonDown(int button, int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;

    // The pointer while the end markers are dragged, and the position of a middle click.
    VisuSignal<Vector2d> Moved;
    // The previous and the current pointer while a rotation handle is dragged.
    VisuSignal<Vector2d, Vector2d> Rotated;
    VisuSignal<> RotationBegun;
    VisuSignal<> RotationEnded;

protected:
    void DoUpdate() override;

private:
    class Pimpl;
    Pimpl& P() const;
    bool EndGrab();
};
