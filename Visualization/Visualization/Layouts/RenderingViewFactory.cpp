#include "Visualization/Layouts/RenderingViewFactory.h"

#include "Visualization/Layouts/RenderingView3D.h"
#include "Visualization/Layouts/View2D.h"

std::unique_ptr<View2D> RenderingViewFactory::CreateView2D(const VisuViewInfo& /*info*/, VisuLayout& /*layout*/) {
    return nullptr;
}

std::unique_ptr<View3D> RenderingViewFactory::CreateView3D(const VisuViewInfo& info, VisuLayout& layout) {
    return std::make_unique<RenderingView3D>(info, &layout);
}
