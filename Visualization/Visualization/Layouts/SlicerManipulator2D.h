#pragma once

#include "Visualization/Layouts/Manipulator2D.h"

#include <vtkSmartPointer.h>

#include <vector>

class SlicerManipulator2D;
class vtkProp;
class vtkRenderer;

// The private part of a slicer manipulator: the renderer its actors go into, the index its owner gave it,
// the viewport it clips against and two display flags. Each concrete manipulator derives its own and
// says which actors it draws and which of its parts a picked prop is.
class SlicerManipulator2DPimpl : public Manipulator2DPimpl {
public:
    explicit SlicerManipulator2DPimpl(int index);
    ~SlicerManipulator2DPimpl() override;

    // Empties the list and fills it with the actors that go into the renderer.
    virtual void CollectProps(std::vector<vtkProp*>& props) = 0;
    // Appends the actors that DetachProps takes out again; none by default.
    virtual void CollectDetachableProps(std::vector<vtkProp*>& props);
    // The part that the prop draws, or -1.
    virtual int PickPart(vtkProp* prop) = 0;

    vtkSmartPointer<vtkRenderer> renderer;
    int index;
    int viewport[4] = {0, 0, 0, 0};
    unsigned char flags = 0;
};

// The base of the manipulators that show, in a 2D view, where another cut plane, the crop box or a curved
// cut crosses the view, and let the user drag them: it holds the renderer of the view's overlay layer
// and the view's viewport (everything is drawn in viewport pixels), puts the concrete manipulator's 2D
// actors into the renderer and takes them out, shows and hides them. It changes no cut plane itself: the
// concrete manipulators report gestures by signals, their owners write them back. GUI thread only.
class SlicerManipulator2D : public Manipulator2D {
public:
    // Takes the concrete private part (not null).
    explicit SlicerManipulator2D(SlicerManipulator2DPimpl* pimpl);
    // Takes every actor out of the renderer.
    ~SlicerManipulator2D() override;

    // The actors leave the old renderer and join the new one (none: they only leave); nothing for the
    // renderer already set.
    void SetRenderer(vtkRenderer* renderer);
    vtkRenderer* GetRenderer() const;
    int GetIndex() const;
    // Marks the manipulator modified when the rectangle changes.
    void SetViewport(int x, int y, int width, int height);
    void GetViewport(int viewport[4]) const;
    // Two display flags the owner keeps here; a change marks the manipulator modified.
    void SetFlag0(bool on);
    void SetFlag1(bool on);
    bool GetFlag0() const;
    bool GetFlag1() const;

    // Adds the actors the renderer lacks (nothing without a renderer).
    virtual void AttachProps();
    // Takes the detachable actors out of the renderer.
    virtual void DetachProps();
    virtual void SetVisible(bool visible);
    // Whether one of the actors is visible.
    virtual bool IsVisible() const;
    // Full line or short ticks at the borders; nothing here.
    virtual void SetFullLine(bool full);
    virtual bool IsFullLine() const;
    // The part held: -1 here.
    virtual int GetActivePart() const;

    // True when a press picks a part, false when the press ends.
    VisuSignal<bool> ActiveChanged;

protected:
    SlicerManipulator2DPimpl& GetSlicerPimpl() const;
    // The actors of both groups, in order.
    std::vector<vtkProp*> CollectAllProps() const;
};
