/*
 * Paints from a prepared copy of a shape picture, or fills a rectangle when there is no valid
 * shape. Changes of colour, background or enabled state pass through UpdateSwatch, which rebuilds
 * that copy and asks for a repaint; the paint handler then calls Render. Initialise sets the state
 * and connects the event handlers once the window exists: from the full constructor, or from
 * Create after the default one. A left button release runs PickColour, which leads back to
 * SetColour when the dialog is accepted.
 */
#include "Controls/ColourPicker.h"

#include <wx/brush.h>
#include <wx/clrpicker.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/pen.h>
#include <wx/settings.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(ColourPicker, wxPanel);

ColourPicker::ColourPicker() = default;

ColourPicker::ColourPicker(wxWindow* parent, wxWindowID id, const wxBitmap& shape, const wxPoint& position,
                           const wxSize& size, long style, const wxString& name)
    : wxPanel(parent, id, position, size, style, name) {
    Initialise(shape);
}

// Disconnect finds an entry by the same event type and handler that Initialise connected, so the
// two lists must stay in step.
ColourPicker::~ColourPicker() {
    Disconnect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ColourPicker::OnPaint));
    Disconnect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(ColourPicker::OnMouse));
    Disconnect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(ColourPicker::OnMouse));
    Disconnect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ColourPicker::OnMouse));
    Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ColourPicker::OnSize));
}

bool ColourPicker::Create(wxWindow* parent, wxWindowID id, const wxBitmap& shape, const wxPoint& position,
                          const wxSize& size, long style, const wxString& name) {
    const bool created = wxPanel::Create(parent, id, position, size, style, name);
    Initialise(shape);
    return created;
}

// Needs an existing window, as it reads the position and sets sizes. The shape is stored before
// SetColour because UpdateSwatch reads it, and the old swatch is dropped so that Render falls back
// to the rectangle without a valid shape.
void ColourPicker::Initialise(const wxBitmap& shape) {
    m_Shape = shape;
    m_Swatch = wxNullBitmap;
    SetColour(*wxWHITE);
    if (m_Shape.IsOk()) {
        SetSize(wxRect(GetPosition(), m_Shape.GetSize()));
        SetMinSize(m_Shape.GetSize());
        SetMaxSize(m_Shape.GetSize());
    }
    Connect(wxID_ANY, wxEVT_PAINT, wxPaintEventHandler(ColourPicker::OnPaint));
    Connect(wxID_ANY, wxEVT_LEAVE_WINDOW, wxMouseEventHandler(ColourPicker::OnMouse));
    Connect(wxID_ANY, wxEVT_ENTER_WINDOW, wxMouseEventHandler(ColourPicker::OnMouse));
    Connect(wxID_ANY, wxEVT_LEFT_UP, wxMouseEventHandler(ColourPicker::OnMouse));
    Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(ColourPicker::OnSize));
}

void ColourPicker::SetColour(const wxColour& colour) {
    m_Colour = colour;
    UpdateSwatch(m_Colour);
}

bool ColourPicker::Enable(bool enable) {
    // The grey goes into the swatch but not into m_Colour, so enabling again brings the chosen
    // colour back.
    UpdateSwatch(enable ? m_Colour : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    return wxPanel::Enable(enable);
}

bool ColourPicker::SetBackgroundColour(const wxColour& colour) {
    const bool changed = wxPanel::SetBackgroundColour(colour);
    // The background is mixed into the swatch's pixels, so a new one means rebuilding them.
    UpdateSwatch(m_Colour);
    return changed;
}

void ColourPicker::UpdateSwatch(const wxColour& colour) {
    if (m_Shape.IsOk()) {
        // Transparent parts of the shape take the colour, opaque parts the background.
        wxImage image = m_Shape.ConvertToImage();
        const wxColour background = GetBackgroundColour();
        const bool alpha = image.HasAlpha();
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x) {
                // The alpha is the background's share: with alpha 51 (a = 0.2), colour 200 and
                // background 101 give 160 + 20.2, cut to 180. A picture without alpha counts as
                // transparent throughout and becomes a plain block of the colour. The picture's
                // own RGB values are not used.
                const double a = alpha ? image.GetAlpha(x, y) / 255.0 : 0.0;
                auto mix = [a](unsigned char c, unsigned char b) {
                    return static_cast<unsigned char>(c * (1.0 - a) + b * a);
                };
                image.SetRGB(x, y, mix(colour.Red(), background.Red()),
                             mix(colour.Green(), background.Green()), mix(colour.Blue(), background.Blue()));
                // The background is already mixed in, so the pixel becomes opaque; keeping the old
                // alpha would blend it a second time when drawn.
                if (alpha)
                    image.SetAlpha(x, y, 255);
            }
        m_Swatch = wxBitmap(image, -1);
    }
    Refresh(true, nullptr);
}

void ColourPicker::Render(wxDC& dc) {
    if (m_Swatch.IsOk()) {
        dc.DrawBitmap(m_Swatch, 0, 0, true);
        return;
    }
    const wxColour colour = IsEnabled() ? m_Colour : wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT);
    wxRect rect = GetClientRect();
    // Filled areas without outlines: an outline would be blended on an anti-aliasing device context.
    dc.SetPen(*wxTRANSPARENT_PEN);
    if (m_BorderColour.IsOk()) {
        dc.SetBrush(wxBrush(m_BorderColour, wxBRUSHSTYLE_SOLID));
        dc.DrawRectangle(rect);
        // The border fill stays visible as a one-pixel frame: a 20 x 20 client area keeps an 18 x
        // 18 inside.
        rect.Deflate(1);
    }
    dc.SetBrush(wxBrush(colour, wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(rect);
}

void ColourPicker::PickColour() {
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(m_Colour);
    wxColourDialog dialog(this, &data);
    if (dialog.ShowModal() == wxID_OK)
        SetColour(dialog.GetColourData().GetColour());
    // Built after the dialog closes, so it carries the new colour after OK and the old one after a
    // cancel. ProcessEvent runs the handlers before this method returns.
    wxColourPickerEvent event(this, GetId(), m_Colour);
    GetEventHandler()->ProcessEvent(event);
}

void ColourPicker::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    PrepareDC(dc);
    Render(dc);
}

void ColourPicker::OnMouse(wxMouseEvent& event) {
    if (event.GetEventType() == wxEVT_ENTER_WINDOW)
        SetCursor(wxCursor(wxCURSOR_HAND));
    else if (event.GetEventType() == wxEVT_LEAVE_WINDOW)
        SetCursor(wxNullCursor);
    else if (event.GetEventType() == wxEVT_LEFT_UP)
        PickColour();
}

void ColourPicker::OnSize(wxSizeEvent& event) {
    if (m_Shape.IsOk()) {
        const wxSize best = GetBestSize();
        // SetSize can raise another size event; that one finds the sizes equal and goes no
        // further.
        if (GetSize() != best)
            SetSize(wxRect(GetPosition(), best));
        SetMinSize(best);
        SetMaxSize(best);
    }
    event.Skip();
}

wxSize ColourPicker::DoGetBestSize() const {
    return m_Shape.IsOk() ? m_Shape.GetSize() : wxPanel::DoGetBestSize();
}

} // namespace VantelGUIFramework::Basics
