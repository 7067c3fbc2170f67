#pragma once

#include <wx/glcanvas.h>

#include <memory>

class vtkRenderWindow;
class vtkRenderWindowInteractor;

namespace VisuWx {

// The native window of a 3D view: a toolkit OpenGL canvas with its own context, and the rendering
// toolkit's render window and interactor that draw into it and take its input. The render window draws
// only while the canvas shows on screen, its window mapped by the window system (on a paint, or at once
// when asked while it shows; before it first shows, a request to draw waits for the first paint). Mouse
// and keys reach the interactor as the toolkit's events, a double click as a press with repeat count 1, and
// after the moves handled a move to where the pointer rests when no event told it (the toolkit holds the
// last of the moves it merged back). The canvas is the view's window handle (VisuUtils::WindowHandle);
// WxRenderWindows hands its render window and interactor to the view made for it. GUI thread only.
class VisuGLCanvas : public wxGLCanvas {
public:
    VisuGLCanvas(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize);
    ~VisuGLCanvas() override;

    vtkRenderWindow* GetRenderWindow() const;
    vtkRenderWindowInteractor* GetInteractor() const;

    // The live canvas whose window handle this is; null for any other handle.
    static VisuGLCanvas* Find(const void* windowHandle);

    // Draws now when the canvas shows on screen, else at its first paint; false when it did not draw.
    bool RenderNow();

private:
    class Bridge;
    std::unique_ptr<Bridge> m_Bridge;
};

} // namespace VisuWx
