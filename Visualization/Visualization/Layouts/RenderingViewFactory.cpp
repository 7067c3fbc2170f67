/*
 * Makes the rendering views for a layout, passing each the view's description and the layout's
 * address. A pipeline type without a 2D list kind yields null, which callers must expect.
 */
#include "Visualization/Layouts/RenderingViewFactory.h"

#include "Visualization/Layouts/RenderingView2D.h"
#include "Visualization/Layouts/RenderingView3D.h"

std::unique_ptr<View2D> RenderingViewFactory::CreateView2D(const VisuViewInfo& info, VisuLayout& layout) {
    if (RenderingView2D::ListKindOf(info.GetPipelineType()) < 0)
        return nullptr;
    return std::make_unique<RenderingView2D>(info, &layout);
}

std::unique_ptr<View3D> RenderingViewFactory::CreateView3D(const VisuViewInfo& info, VisuLayout& layout) {
    return std::make_unique<RenderingView3D>(info, &layout);
}
