#pragma once

#include "Visualization/Layouts/ViewFactory.h"

// The factory of the views that render: the 3D views, and the axial, coronal and sagittal 2D views
// (the other 2D views come with their own work, and until then a layout gets none of them). The program installs it at start-up (Visualization::Services::Views()).
class RenderingViewFactory : public ViewFactory {
public:
    std::unique_ptr<View2D> CreateView2D(const VisuViewInfo& info, VisuLayout& layout) override;
    std::unique_ptr<View3D> CreateView3D(const VisuViewInfo& info, VisuLayout& layout) override;
};
