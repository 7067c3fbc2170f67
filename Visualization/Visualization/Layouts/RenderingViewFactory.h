#pragma once

#include "Visualization/Layouts/ViewFactory.h"

// The factory of the views that render, 2D and 3D. The program installs it at start-up
// (Visualization::Services::Views()).
class RenderingViewFactory : public ViewFactory {
public:
    std::unique_ptr<View2D> CreateView2D(const VisuViewInfo& info, VisuLayout& layout) override;
    std::unique_ptr<View3D> CreateView3D(const VisuViewInfo& info, VisuLayout& layout) override;
};
