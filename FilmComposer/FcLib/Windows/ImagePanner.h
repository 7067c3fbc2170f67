#pragma once

#include <memory>

#include <wx/image.h>
#include <wx/panel.h>

class wxDC;

namespace FcLib {

class MiscDrawer;

// The panel that shows a drawer's picture centred inside a 5-pixel margin over a white ground with a
// black outline, and hands each step of a drag with one mouse button (left or right, not both) to the
// drawer, then renders again: the first step counts from the press (or, for a drag that did not start
// with a press here, from where the pointer first moves). It renders only at SetDrawer, at each
// resize, after each drag step and when its owner calls UpdateImage; between them it repaints the
// picture it has. The mouse is captured from a button press to its release. GUI thread only.
class ImagePanner : public wxPanel {
public:
    explicit ImagePanner(wxWindow* parent, std::shared_ptr<MiscDrawer> drawer = nullptr);

    // Keeps the drawer and renders.
    void SetDrawer(std::shared_ptr<MiscDrawer> drawer);
    // The drawer's picture for the client size, when there is a drawer.
    void UpdateImage();
    // Where the picture is drawn: centred in the client area less 5 pixels on each side (a larger
    // picture gets a negative origin); all zero while there is no picture.
    wxRect GetImageRect() const;
    const wxImage& GetPicture() const { return m_Picture; }

protected:
    virtual void Draw(wxDC& dc);
    virtual void OnSize(wxSizeEvent& event);
    virtual void OnMouseMove(wxMouseEvent& event);

private:
    void OnPaint(wxPaintEvent& event);
    void OnButtonDown(wxMouseEvent& event);
    void OnButtonUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnEraseBackground(wxEraseEvent& event);

    wxImage m_Picture;
    bool m_Dragging = false;
    int m_LastX = 0;
    int m_LastY = 0;
    std::shared_ptr<MiscDrawer> m_Drawer;

    wxDECLARE_EVENT_TABLE();
};

} // namespace FcLib
