/*
 * Shows a picture rendered by a drawer and turns mouse drags into drawer steps. UpdateImage asks
 * the drawer for a picture of the client size and keeps it in m_Picture; painting only copies that
 * picture, so a repaint never renders. OnMouseMove passes each step to the drawer, renders again
 * and paints at once. The button handlers keep the start point and the mouse capture that the move
 * handler relies on.
 */
#include "FcLib/Windows/ImagePanner.h"

#include "FcLib/Windows/MiscDrawer.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcbuffer.h>
#include <wx/pen.h>

namespace FcLib {

namespace {
constexpr int Margin = 5;
}

wxBEGIN_EVENT_TABLE(ImagePanner, wxPanel)
    EVT_PAINT(ImagePanner::OnPaint)
    EVT_SIZE(ImagePanner::OnSize)
    EVT_LEFT_DOWN(ImagePanner::OnButtonDown)
    EVT_RIGHT_DOWN(ImagePanner::OnButtonDown)
    EVT_LEFT_UP(ImagePanner::OnButtonUp)
    EVT_RIGHT_UP(ImagePanner::OnButtonUp)
    EVT_MOTION(ImagePanner::OnMouseMove)
    EVT_MOUSE_CAPTURE_LOST(ImagePanner::OnCaptureLost)
    EVT_ERASE_BACKGROUND(ImagePanner::OnEraseBackground)
wxEND_EVENT_TABLE()

ImagePanner::ImagePanner(wxWindow* parent, std::shared_ptr<MiscDrawer> drawer) {
    // The paint handler covers the whole panel.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, "panel");
    if (drawer != nullptr)
        SetDrawer(std::move(drawer));
}

void ImagePanner::SetDrawer(std::shared_ptr<MiscDrawer> drawer) {
    // A null drawer leaves the last picture in place, since UpdateImage then returns early.
    m_Drawer = std::move(drawer);
    UpdateImage();
}

// Renders without repainting: the new picture reaches the screen at the next paint, so a caller
// that wants it sooner must call Refresh.
void ImagePanner::UpdateImage() {
    if (m_Drawer == nullptr)
        return;
    const wxSize client = GetClientSize();
    m_Picture = m_Drawer->Draw(client.x, client.y);
}

wxRect ImagePanner::GetImageRect() const {
    if (!m_Picture.IsOk())
        return wxRect();
    const wxSize client = GetClientSize();
    const int areaWidth = client.x - 2 * Margin;
    const int areaHeight = client.y - 2 * Margin;
    const int width = m_Picture.GetWidth();
    const int height = m_Picture.GetHeight();
    // For a client area of 210 x 110 and a picture of 300 x 80 the area is 200 x 100, so the
    // origin is (5 - 50, 5 + 10) = (-45, 15).
    return wxRect(Margin + (areaWidth - width) / 2, Margin + (areaHeight - height) / 2, width, height);
}

void ImagePanner::Draw(wxDC& dc) {
    if (!m_Picture.IsOk())
        return;
    dc.DrawBitmap(wxBitmap(m_Picture), GetImageRect().GetPosition(), false);
}

void ImagePanner::OnPaint(wxPaintEvent&) {
    // This DC needs the wxBG_STYLE_PAINT set in the constructor.
    wxAutoBufferedPaintDC dc(this);
    PrepareDC(dc);
    const wxSize client = GetClientSize();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    // The filled rectangle has to come before the picture, which it would otherwise cover.
    dc.DrawRectangle(0, 0, client.x, client.y);
    Draw(dc);
}

void ImagePanner::OnSize(wxSizeEvent& event) {
    UpdateImage();
    event.Skip();
}

void ImagePanner::OnButtonDown(wxMouseEvent& event) {
    m_LastX = event.GetX();
    m_LastY = event.GetY();
    m_Dragging = true;
    // The drag goes on when the pointer leaves the panel.
    if (!HasCapture())
        CaptureMouse();
    event.Skip();
    Refresh();
}

void ImagePanner::OnButtonUp(wxMouseEvent& event) {
    m_Dragging = false;
    if (HasCapture())
        ReleaseMouse();
    event.Skip();
}

// wxWidgets requires a window that captures the mouse to handle this event, even with an empty
// body.
void ImagePanner::OnCaptureLost(wxMouseCaptureLostEvent&) {}

void ImagePanner::OnMouseMove(wxMouseEvent& event) {
    const bool left = event.LeftIsDown();
    // True only with exactly one button down; with both or neither the move is just passed on.
    if (left != event.RightIsDown()) {
        // A drag that did not start with a press here starts where the pointer is, without a jump.
        if (!m_Dragging) {
            m_LastX = event.GetX();
            m_LastY = event.GetY();
            m_Dragging = true;
        }
        const int dx = event.GetX() - m_LastX;
        const int dy = event.GetY() - m_LastY;
        if (m_Drawer != nullptr) {
            const wxSize client = GetClientSize();
            m_Drawer->Drag(dx, dy, client.x, client.y, left);
        }
        UpdateImage();
        Refresh();
        // Paints now instead of waiting for the queue, so the picture keeps up with the pointer.
        Update();
        // Steps are increments: from x = 100, moves to 104 and 109 give 4 and then 5.
        m_LastX = event.GetX();
        m_LastY = event.GetY();
    }
    event.Skip();
}

// The empty handler stops the default erase, which would flicker before each paint.
void ImagePanner::OnEraseBackground(wxEraseEvent&) {}

} // namespace FcLib
