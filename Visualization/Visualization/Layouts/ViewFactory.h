#pragma once

#include "VisuCore/Layouts/VisuViewInfo.h"

#include <memory>

class View2D;
class View3D;
class VisuLayout;

// How layouts create their views: the program installs the rendering views' factory at start-up
// (Visualization::Services::Views()); tests install one of their own. Without a factory a layout
// creates no views. GUI thread only.
class ViewFactory {
public:
    virtual ~ViewFactory();

    // A view on the description, which already names its native window (possibly none); none when the
    // view cannot be made. The layout owns the view.
    virtual std::unique_ptr<View2D> CreateView2D(const VisuViewInfo& info, VisuLayout& layout) = 0;
    virtual std::unique_ptr<View3D> CreateView3D(const VisuViewInfo& info, VisuLayout& layout) = 0;

    // The installed factory (not owned), or none.
    static ViewFactory* GetInstalled();
};
