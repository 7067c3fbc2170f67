#pragma once

#include <wx/apptrait.h>
#include <wx/renderer.h>

namespace VeloDesign {

// The toolkit's drawing with the viewer's own splitter sashes: a grey gradient from left to right over
// the whole sash. Everything else is the platform's. GUI thread.
class Renderer : public wxDelegateRendererNative {
public:
    Renderer();
    void DrawSplitterSash(wxWindow* window, wxDC& dc, const wxSize& size, wxCoord position,
                          wxOrientation orientation, int flags = 0) override;
};

// The application traits through which the toolkit asks for its renderer, once, for every splitter
// of the program: the application object makes them.
class GUIAppTraits : public wxGUIAppTraits {
public:
    wxRendererNative* CreateRenderer() override;
};

} // namespace VeloDesign
