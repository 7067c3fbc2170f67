#pragma once

#include "VisuCore/Events/Updatable.h"

#include <memory>

class SlicerManipulator2DPlane;
class View2DList;

// One line of a 2D view list that stands for something crossing the view: another cut plane of the
// view's manager (index -1), the start (0) or end (1) side of the slice range of the view's linked view,
// or, while the linked view's range follows the implants, the axis of one implant (plane id -1, index
// the implant's line number). It makes the plane manipulator that draws the line, registers it with the
// list's input at priority 20 (implant lines take no input), keeps it placed, turned, coloured and sized
// as the manager, the list, its linked view and the implants change, and writes the user's drags back to
// the manager or the linked view's range. Every change only sets a flag; the work is done once in the
// list's update pass, in the order range, position, direction. Without a list, or with a list that has
// no cut-plane manager, the object is inert. GUI thread only.
class View2DSlicerManipulatorPlane : public VisuUtils::Updatable {
public:
    View2DSlicerManipulatorPlane(View2DList* view, int planeId, int index);
    ~View2DSlicerManipulatorPlane() override;

    // Null when inert.
    SlicerManipulator2DPlane* GetManipulator() const;
    int GetPlaneId() const;
    int GetIndex() const;
    // Whether the line shows an implant's axis.
    bool IsImplantLine() const;
    // For the owner's deletion signals: deletes this object.
    void DeleteSelf();

    class Pimpl;

protected:
    void DoUpdate() override;

private:
    std::unique_ptr<Pimpl> m_Pimpl;
};
