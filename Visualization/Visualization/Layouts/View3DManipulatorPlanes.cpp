/*
 * Lets the user drag a cut plane in the 3D scene. A press picks among the registered props and
 * stores the plane number and the grabbed point; moves turn the pointer position into a world
 * point at that point's depth and emit it; a release ends the drag. Moves and releases are
 * declined unless a press has started a drag.
 */
#include "Visualization/Layouts/View3DManipulatorPlanes.h"

#include <vtkCellPicker.h>
#include <vtkProp.h>
#include <vtkRenderer.h>
#include <vtkSmartPointer.h>

#include <array>

struct View3DManipulatorPlanes::Pimpl {
    vtkSmartPointer<vtkRenderer> renderer;
    std::map<vtkProp*, int> props;
    std::array<double, 3> pickPosition{{0.0, 0.0, 0.0}};
    int plane = -1;
    bool dragging = false;
    // Set by the first move of a drag, so PlaneDragStarted is emitted once per drag and not for a
    // press alone.
    bool moved = false;
};

View3DManipulatorPlanes::View3DManipulatorPlanes() : m_Pimpl(std::make_unique<Pimpl>()) {}

View3DManipulatorPlanes::~View3DManipulatorPlanes() = default;

void View3DManipulatorPlanes::SetRenderer(vtkRenderer* renderer) {
    m_Pimpl->renderer = renderer;
}

void View3DManipulatorPlanes::SetPickableProps(const std::map<vtkProp*, int>& props) {
    m_Pimpl->props = props;
}

bool View3DManipulatorPlanes::IsDragging() const {
    return m_Pimpl->dragging;
}

bool View3DManipulatorPlanes::OnButtonDown(int button, int x, int y) {
    vtkRenderer* renderer = m_Pimpl->renderer;
    if (renderer == nullptr || !renderer->IsInViewport(x, y))
        return false;
    if (button == 2 && !m_Pimpl->dragging) {
        auto picker = vtkSmartPointer<vtkCellPicker>::New();
        picker->SetTolerance(0.005);
        // Only registered props can be hit, so other objects in front of a plane don't block the
        // grab; with an empty map no drag starts.
        picker->PickFromListOn();
        for (const auto& entry : m_Pimpl->props)
            picker->AddPickList(entry.first);
        if (picker->Pick(x, y, 0.0, renderer) != 0) {
            picker->GetPickPosition(m_Pimpl->pickPosition.data());
            const auto found = m_Pimpl->props.find(picker->GetViewProp());
            if (found != m_Pimpl->props.end()) {
                m_Pimpl->plane = found->second;
                m_Pimpl->dragging = true;
                Changed.Emit(this);
            }
        }
    }
    // During a drag, a press of another button inside the viewport is also reported as handled.
    return m_Pimpl->dragging;
}

bool View3DManipulatorPlanes::OnPointerMove(int x, int y) {
    vtkRenderer* renderer = m_Pimpl->renderer;
    if (renderer == nullptr || !m_Pimpl->dragging)
        return false;
    const int plane = m_Pimpl->plane;
    if (!m_Pimpl->moved) {
        m_Pimpl->moved = true;
        PlaneDragStarted.Emit(this, plane);
    }
    // The point under the pointer at the depth where the plane was grabbed.
    const auto& pick = m_Pimpl->pickPosition;
    // The depth is computed anew at each move, from the original grab point, so it follows camera
    // changes.
    renderer->SetWorldPoint(pick[0], pick[1], pick[2], 1.0);
    renderer->WorldToDisplay();
    const double depth = renderer->GetDisplayPoint()[2];
    renderer->SetDisplayPoint(x, y, depth);
    renderer->DisplayToWorld();
    double world[4];
    renderer->GetWorldPoint(world);
    // Homogeneous coordinates need this division: (2, 4, 6, 2) becomes (1, 2, 3).
    if (world[3] != 0.0)
        for (int i = 0; i < 3; ++i)
            world[i] /= world[3];
    Changed.Emit(this);
    PlaneMoved.Emit(this, plane, world[0], world[1], world[2]);
    return m_Pimpl->dragging;
}

bool View3DManipulatorPlanes::OnButtonUp(int /*button*/, int /*x*/, int /*y*/) {
    if (!m_Pimpl->dragging)
        return false;
    // Cleared before the signals, so their handlers already see IsDragging as false; the plane
    // number stays for PlaneDragEnded.
    m_Pimpl->dragging = false;
    m_Pimpl->moved = false;
    Changed.Emit(this);
    PlaneDragEnded.Emit(this, m_Pimpl->plane);
    return true;
}
