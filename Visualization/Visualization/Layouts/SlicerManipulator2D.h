#pragma once

#include "Visualization/Layouts/Manipulator2D.h"

#include <vtkSmartPointer.h>

#include <vector>

class vtkProp;
class vtkRenderer;

// The private part of a slicer manipulator: the renderer its actors go into, which manipulator of a
// pair it is, the viewport it clips against and two display flags that its owner sets. A concrete
// manipulator derives its own and lists its actors.
class SlicerManipulator2DPimpl : public Manipulator2DPimpl {
public:
    explicit SlicerManipulator2DPimpl(int index);
    ~SlicerManipulator2DPimpl() override;

    // Empties the list and fills it with the actors that always stay in the renderer.
    virtual void CollectProps(std::vector<vtkProp*>& props) = 0;
    // Appends the actors that DetachProps takes out again; none by default.
    virtual void CollectDetachableProps(std::vector<vtkProp*>& props);
    // The index of the part the picked prop draws, -1 when it is none of them.
    virtual int PickPart(vtkProp* prop) = 0;

    vtkSmartPointer<vtkRenderer> renderer;
    int index = 0;
    int viewport[4] = {0, 0, 0, 0};
    unsigned char flags = 0;
};

// The base of the manipulators that show, in a 2D view, where another cut plane, the crop box or a
// curved cut surface crosses it, and let the user drag them: it keeps the renderer their 2D actors are
// put into and the viewport they are drawn in (pixels), and shows or hides the actors. The geometry is
// rebuilt in the concrete manipulator's DoUpdate. GUI thread only.
class SlicerManipulator2D : public Manipulator2D {
public:
    // Takes the concrete manipulator's private part.
    explicit SlicerManipulator2D(SlicerManipulator2DPimpl* pimpl);
    // Takes every actor out of the renderer first.
    ~SlicerManipulator2D() override;

    // Moves every actor to that renderer (null: out of any).
    void SetRenderer(vtkRenderer* renderer);
    vtkRenderer* GetRenderer() const;
    int GetIndex() const;
    // Marks the manipulator modified when the rectangle changes.
    void SetViewport(int x, int y, int width, int height);
    void GetViewport(int viewport[4]) const;
    // Display flags of the owner, read by no manipulator.
    void SetFlag0(bool on);
    void SetFlag1(bool on);
    bool GetFlag0() const;
    bool GetFlag1() const;

    // Adds to the renderer the actors it does not hold yet.
    virtual void AttachProps();
    // Takes the detachable actors out of the renderer.
    virtual void DetachProps();
    virtual void SetVisible(bool visible);
    // Whether one actor at least is visible.
    virtual bool IsVisible() const;
    virtual void SetFullLine(bool fullLine);
    virtual bool IsFullLine() const;
    // The part being dragged, -1 when none.
    virtual int GetActivePart() const;

    // True when a press grabs a part of the manipulator, false when it ends.
    VisuSignal<bool> ActiveChanged;

protected:
    SlicerManipulator2DPimpl& GetSlicerPimpl() const;
    // Both groups of actors, in order.
    std::vector<vtkProp*> CollectAllProps() const;

private:
    void SetFlag(unsigned char bit, bool on);
};
