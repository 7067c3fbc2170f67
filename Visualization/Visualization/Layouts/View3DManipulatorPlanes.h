#pragma once

#include "VisuCore/Events/InputEventHandler.h"
#include "VisuCore/Events/VisuSignal.h"

#include <map>
#include <memory>

class vtkProp;
class vtkRenderer;

// Drags a cut plane in the 3D view: a right-button press on one of the registered props starts a drag,
// and every pointer move reports the plane and the world point under the pointer, at the depth where the
// plane was grabbed. The 3D view hands the point to the plane's cut-plane manager. Button 1 is the left
// button and 2 the right, as the view forwards them. GUI thread only.
class View3DManipulatorPlanes : public VisuObject, public Visualization::Core::InputEventHandler {
public:
    View3DManipulatorPlanes();
    ~View3DManipulatorPlanes() override;

    void SetRenderer(vtkRenderer* renderer);
    // The props that can be grabbed, with the plane id each moves.
    void SetPickableProps(const std::map<vtkProp*, int>& props);
    bool IsDragging() const;

    // Inside the renderer's viewport, button 2 on a registered prop starts a drag. Answers whether a
    // drag is going on.
    bool OnButtonDown(int button, int x, int y) override;
    bool OnPointerMove(int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;

    VisuSignal<int, double, double, double> PlaneMoved;
    // At the first move of a drag, not at the press: a press and release without a move drags nothing.
    VisuSignal<int> PlaneDragStarted;
    VisuSignal<int> PlaneDragEnded;
    VisuSignal<> Changed;

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
