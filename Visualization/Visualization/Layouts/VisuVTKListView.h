#pragma once

#include "Visualization/Layouts/VisuListView.h"

#include <vtkSmartPointer.h>

#include <memory>
#include <vector>

class vtkRenderWindow;
class vtkRenderer;

// The data of a cell drawn by renderers: each renderer with its layer, the first one the cell's base.
class VisuVTKListItemData : public virtual VisuListItemData {
public:
    ~VisuVTKListItemData() override;

    std::vector<vtkSmartPointer<vtkRenderer>> renderers;
};

// The list engine that draws its cells as viewports of renderers inside one render window, with one
// zoom, pan, mirror and rotation shared by every cell's camera (parallel projection). GUI thread only.
class VisuVTKListView : public VisuListView {
public:
    VisuVTKListView();
    // Leaves the provider first (the cells' renderers leave the window), then releases the window.
    ~VisuVTKListView() override;

    // Moves and sizes the render window when it differs, then the engine size.
    bool SetViewport(int x, int y, int width, int height) override;
    void OnItemCreated(int index, VisuListItemData* data) override;
    void OnItemPlaced(int index, VisuListItemData* data, int x, int y, int width, int height) override;
    void OnItemRemoved(int index, VisuListItemData* data) override;
    // Renders the window.
    void OnLayoutDone() override;
    // Frames the camera bounds in the cell with the shared zoom, pan, mirror and rotation.
    virtual void PlaceCamera(int index, VisuListItemData* data, vtkRenderer* renderer);
    // The renderer's visible prop bounds; zero without renderer.
    virtual void GetCameraBounds(int index, VisuListItemData* data, vtkRenderer* renderer, double bounds[6]);

    vtkRenderWindow* GetRenderWindow() const;
    // The window's own renderer (black, behind the cells).
    vtkRenderer* GetRenderer() const;
    // Replaces the render window (the base renderer moves along); none is ignored.
    void SetRenderWindow(vtkRenderWindow* window);

    // Each answers whether it changed something, and then marks the cells for placement.
    bool SetZoom(double zoom);
    // Zooms keeping the point (u, v) of the cell (fractions from the left and the bottom) in place.
    bool ZoomAt(double zoom, double u, double v);
    double GetZoom() const;
    // Fractions of the visible width and height.
    bool SetPan(double x, double y);
    bool SetPanX(double x);
    bool SetPanY(double y);
    double GetPanX() const;
    double GetPanY() const;
    bool SetMirror(bool mirror);
    bool IsMirrored() const;
    bool SetRotation(double degrees);
    double GetRotation() const;

private:
    struct State;
    std::unique_ptr<State> m_VtkState;
};
