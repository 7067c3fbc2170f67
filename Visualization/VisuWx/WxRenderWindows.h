#pragma once

#include "Visualization/Layouts/RenderWindowProvider.h"

namespace VisuWx {

// The render windows of the program's 3D views: for a view window that is a live VisuGLCanvas, the
// canvas's render window and interactor; for any other window none, so the view draws off the screen.
// Start-up installs one (Visualization::Services::RenderWindows()). GUI thread only.
class WxRenderWindows : public RenderWindowProvider {
public:
    bool GetRenderWindow(VisuUtils::WindowHandle window, vtkRenderWindow*& renderWindow,
                         vtkRenderWindowInteractor*& interactor) override;
};

} // namespace VisuWx
