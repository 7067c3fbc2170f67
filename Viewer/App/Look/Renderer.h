#pragma once

#include "Support/ProgramLog.h"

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
// of the program, and for its log target (the suite's): the application object makes them.
class GUIAppTraits : public VantelGUIFramework::Support::ProgramAppTraits {
public:
    wxRendererNative* CreateRenderer() override;
};

} // namespace VeloDesign
