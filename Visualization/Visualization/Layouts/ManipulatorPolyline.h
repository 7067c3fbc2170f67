#pragma once

#include "VisuCore/Entities/Color.h"
#include "VisuCore/Entities/Line.h"
#include "VisuCore/Events/InputEventHandler.h"
#include "VisuCore/Events/Updatable.h"

#include <memory>

class vtkRenderer;

// A polyline clicked on the screen of the 3D view (closed by default), drawn over the scene with a
// rubber band to the pointer: left clicks add points (one closer than 1.0 to the last is dropped), a
// double click finishes it, Escape cancels it. Points are the world points under the pointer at the
// near plane. The 3D view cuts the clip surface with the finished line. GUI thread only.
class ManipulatorPolyline : public VisuUtils::Updatable, public Visualization::Core::InputEventHandler {
public:
    ManipulatorPolyline();
    ~ManipulatorPolyline() override;

    // Moves both overlays to the renderer.
    void SetRenderer(vtkRenderer* renderer);
    void SetColor(const Visualization::Entities::Color& color);
    void SetClosed(bool closed);
    bool IsClosed() const;
    // Forgets the clicked points.
    void Clear();
    const Visualization::Entities::Line& GetLine() const;

    bool OnPointerMove(int x, int y) override;
    bool OnButtonUp(int button, int x, int y) override;
    // Closing a line whose last point lies less than 10 pixels from its first replaces the last by the
    // first.
    bool OnDoubleClick(int button, int x, int y) override;
    bool OnKeyDown(signed char key) override;

    VisuSignal<> PolylineStarted;
    VisuSignal<Visualization::Entities::Line> PolylineFinished;
    VisuSignal<> PolylineCancelled;

protected:
    void DoUpdate() override;

private:
    struct Pimpl;
    std::unique_ptr<Pimpl> m_Pimpl;
};
