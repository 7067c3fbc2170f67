#pragma once

#include "VisuCore/Events/WindowMessage.h"

class vtkRenderWindow;
class vtkRenderWindowInteractor;

// Where a 3D view draws: the render window and the interactor that the program's toolkit bridge made for
// a native view window (the bridge owns both and keeps them for the window's life). Installed through
// Visualization::Services::RenderWindows(); without one, or for a window it does not know, a view draws
// into a render window of its own off the screen. GUI thread only.
class RenderWindowProvider {
public:
    virtual ~RenderWindowProvider();

    // False when the window has none; both outputs are then left null.
    virtual bool GetRenderWindow(VisuUtils::WindowHandle window, vtkRenderWindow*& renderWindow,
                                 vtkRenderWindowInteractor*& interactor) = 0;
};
