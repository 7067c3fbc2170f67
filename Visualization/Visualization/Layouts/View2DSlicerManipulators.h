#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>
#include <vector>

class SlicerManipulator2D;
class View2DList;
class View2DSlicerManipulatorPlane;

// The slicer manipulators of one 2D view list: by the list's kind it gives the list its cut-plane
// manager and plane, draws the other planes of the layout as lines (each line looks after itself and goes
// with the list), the crop box in the oblique views and the two lines of the localizer range in the
// review list, and the lines of the linked view's slab or of the implants. It keeps the box and the
// localizer lines placed, writes their drags to the managers and the shared range, and keeps the list's
// focus point on the current position. GUI thread only.
class View2DSlicerManipulators : public VisuUtils::Updatable {
public:
    // Nothing without a list.
    explicit View2DSlicerManipulators(View2DList* list);
    ~View2DSlicerManipulators() override;

    // The manipulators the set places itself: the crop box (oblique kinds) or the two localizer lines
    // (review kind), in creation order.
    const std::vector<SlicerManipulator2D*>& GetManipulators() const;
    // The plane lines made for the list that still exist, in creation order.
    std::vector<View2DSlicerManipulatorPlane*> GetPlaneLines() const;
    // The localizer range (review kind only; false for the others).
    bool GetLocalizerRange(double& lower, double& upper) const;
    // Whether the localizer lines are shown (bit 4 of the display element mask of the list's mode).
    bool IsVisible() const;

protected:
    // Places the box and the localizer lines.
    void DoUpdate() override;

private:
    class Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
