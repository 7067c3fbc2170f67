#pragma once

#include "VisuCore/Events/Updatable.h"
#include "Visualization/Layouts/SlicerManipulator2DSurface.h"

#include <memory>

class View2DList;

// The arch or the segments of a 2D view list, drawn and edited with a curved-surface manipulator: in
// the axial view of a panoramic layout the panoramic curve (index 0), in the axial view of a segment
// layout one segment side each (index 0 and 1). Its private part answers everything the manipulator
// draws from the list's panoramic or segment manager, from the list and from the lists around it (its
// synchronised lists and its linked view of the same index), and writes the user's edits back to the
// manager. It registers the manipulator with the list's input at priority 10 and shows only the groups
// a linked view leaves to it. Without a list, or with a list whose manager is neither panoramic nor
// segment, the object is inert. GUI thread only.
class View2DSlicerManipulatorSurface : public VisuUtils::Updatable {
public:
    View2DSlicerManipulatorSurface(View2DList* view, int index);
    // The manipulator goes first, then the manager it reads.
    ~View2DSlicerManipulatorSurface() override;

    // Null when inert.
    SlicerManipulator2DSurface* GetManipulator() const;
    SlicerManipulator2DSurface::Manager* GetManager() const;
    int GetIndex() const;
    // For the list's destruction signal: deletes this object.
    void DeleteSelf();

    class Pimpl;

private:
    std::unique_ptr<Pimpl> m_Pimpl;
};
