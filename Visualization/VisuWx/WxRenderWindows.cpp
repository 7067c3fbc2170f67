/*
 * Turns a view's window handle into the render window and interactor of the live canvas that
 * VisuGLCanvas::Find returns for it.
 */
#include "VisuWx/WxRenderWindows.h"

#include "VisuWx/VisuGLCanvas.h"

namespace VisuWx {

bool WxRenderWindows::GetRenderWindow(VisuUtils::WindowHandle window, vtkRenderWindow*& renderWindow,
                                      vtkRenderWindowInteractor*& interactor) {
    // Cleared first, so a failed lookup leaves both null.
    renderWindow = nullptr;
    interactor = nullptr;
    VisuGLCanvas* canvas = VisuGLCanvas::Find(window);
    if (canvas == nullptr)
        return false;
    renderWindow = canvas->GetRenderWindow();
    interactor = canvas->GetInteractor();
    return true;
}

} // namespace VisuWx
