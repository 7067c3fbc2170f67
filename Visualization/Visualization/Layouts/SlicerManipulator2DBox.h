#pragma once

#include "VisuCore/Geometry/Vector2d.h"
#include "Visualization/Layouts/SlicerManipulator2D.h"

#include <array>

// The cut of the crop box with a 2D view: its outline with a handle in the middle of each side, the view
// darkened outside it (or everywhere while the view's plane lies outside the box, the box then grey).
// The user drags one side by its handle or the whole box by its outline. Drawn in viewport pixels from
// the four handle points the owner gives (the midpoints of the cut's sides); it changes nothing itself:
// EdgeMoved and BoxMoved report the drag. GUI thread only.
class SlicerManipulator2DBox : public SlicerManipulator2D {
public:
    explicit SlicerManipulator2DBox(int index);
    ~SlicerManipulator2DBox() override;

    // The four side midpoints, with the owner's id of each side (passed back in EdgeMoved). A moved point
    // marks the manipulator modified.
    void SetHandles(const std::array<Vector2d, 4>& points, const std::array<int, 4>& edgeIds);
    void GetHandles(std::array<Vector2d, 4>& points) const;
    // The corners of the cut rebuilt from the handles at the last update.
    void GetCorners(std::array<Vector2d, 4>& corners) const;
    void SetOutside(bool outside);
    bool IsOutside() const;
    // -1 idle, 0 to 3 a handle, 4 the outline.
    int GetHeldPart() const;

    bool OnPointerMove(int x, int y) override;
    bool OnButtonDown(int button, int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;

    // The dragged side's id, the previous and the current pointer.
    VisuSignal<int, Vector2d, Vector2d> EdgeMoved;
    // The pointer and the offset from it to the box's reference point taken at the grab.
    VisuSignal<Vector2d, Vector2d> BoxMoved;

protected:
    void DoUpdate() override;

private:
    class Pimpl;
    Pimpl& P() const;
    void RefreshColors();
};
