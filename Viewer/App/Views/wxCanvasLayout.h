#pragma once

#include "Core/Layouts/dRect.h"

#include <wx/event.h>
#include <wx/window.h>

#include <map>

namespace VeloCore::CanvasLayout {

// Places child windows of a window at rectangles given as fractions of it, again at each of its size
// events. It sits first in the window's chain of event handlers from its making to its destruction,
// which must come before the window's. The components are not watched: the owner clears them before
// it destroys one. GUI thread.
class wxCanvasLayout : public wxEvtHandler {
public:
    explicit wxCanvasLayout(wxWindow* window);
    ~wxCanvasLayout() override;
    wxCanvasLayout(const wxCanvasLayout&) = delete;
    wxCanvasLayout& operator=(const wxCanvasLayout&) = delete;

    // Registers a child of the window at those fractions (clamped into 0..1, each clamped value logged);
    // a rectangle over one registered already is reported and taken all the same. False for a window
    // without a parent or (reported) of another parent. A window registered already keeps its
    // rectangle.
    bool AddComponent(wxWindow* window, double x, double y, double width, double height);
    // Whether a registered component's rectangle overlaps the rectangle.
    bool HasOverlap(const dRectPercent& rect) const;
    // Forgets every component; the windows stay as they are.
    void Clear();
    // Gives each component its rectangle in pixels of the window's whole size.
    void Layout();
    static wxRect ToPixelRect(const dRect& canvas, const dRectPercent& fractions);

    virtual void OnDestroy(wxWindowDestroyEvent& event);
    virtual void OnSize(wxSizeEvent& event);

private:
    std::map<wxWindow*, dRectPercent> m_Components;
    wxWindow* m_Window;
};

} // namespace VeloCore::CanvasLayout
