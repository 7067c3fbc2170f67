#pragma once

#include "Background/IBackgoundProvider.h"

#include <wx/panel.h>

namespace VantelGUIFramework::Advanced {

// The borderless panel of the notebook's tab and button strips: it paints the notebook's background
// under itself, and hands its children's background requests on to the notebook, so that the tabs and
// buttons seem to sit on the notebook itself. GUI thread only.
class NotebookPanel : public wxPanel, public Interfaces::IBackgoundProvider {
public:
    NotebookPanel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                  const wxString& name);
    ~NotebookPanel() override;

    // Handed on unchanged to the parent when it provides a background; nothing otherwise.
    void DrawBackground(wxDC& dc, const wxRect& childRect) override;

protected:
    virtual void OnPaint(wxPaintEvent& event);
};

} // namespace VantelGUIFramework::Advanced
