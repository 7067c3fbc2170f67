#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/panel.h>

namespace VantelGUIFramework::Basics {

// The small colour swatch of the panels and dialogs: it shows its colour (a filled rectangle, framed
// in the border colour once one is set, or poured into the transparent parts of a shape picture), turns
// the pointer into a hand, and on a click opens the toolkit's colour dialog and then sends
// wxEVT_COLOURPICKER_CHANGED with its id and its colour, whether or not the dialog changed it.
// Disabled it shows the system's grey text colour. A swatch with a shape keeps the shape's size.
// GUI thread only.
class ColourPicker : public wxPanel {
public:
    ColourPicker();
    ColourPicker(wxWindow* parent, wxWindowID id, const wxBitmap& shape = wxNullBitmap,
                 const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                 long style = wxTAB_TRAVERSAL, const wxString& name = "ColourPicker");
    ~ColourPicker() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& shape = wxNullBitmap,
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTAB_TRAVERSAL, const wxString& name = "ColourPicker");

    void SetColour(const wxColour& colour);
    const wxColour& GetColour() const { return m_Colour; }
    // Takes effect at the next repaint; an invalid colour means no frame.
    void SetBorderColour(const wxColour& colour) { m_BorderColour = colour; }
    const wxColour& GetBorderColour() const { return m_BorderColour; }
    // The shape recoloured for the colour shown (invalid without a shape).
    const wxBitmap& GetSwatch() const { return m_Swatch; }

    bool Enable(bool enable = true) override;
    bool SetBackgroundColour(const wxColour& colour) override;

    // Draws the swatch onto a device context of the client size.
    void Render(wxDC& dc);
    // What a click does: the dialog, then the event.
    void PickColour();

protected:
    wxSize DoGetBestSize() const override;

private:
    void Initialise(const wxBitmap& shape);
    void UpdateSwatch(const wxColour& colour);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);

    wxBitmap m_Swatch;
    wxBitmap m_Shape;
    wxColour m_Colour;
    wxColour m_BorderColour;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ColourPicker);
};

} // namespace VantelGUIFramework::Basics
