/*
 * Paints a panel's background from a bitmap that fits its size, and lends parts of it to child
 * controls. The setters choose the mode and store the source, the size handler builds or resizes
 * the picture, and the erase handler and DrawBackground only copy it. A background set after the
 * last size event therefore needs another one before it shows at the right size.
 */
#include "Windows/Panel.h"

#include "Background/BitmapUtils.h"
#include "Background/LayoutUtils.h"

#include <wx/dcmemory.h>

namespace VantelGUIFramework::Basics {

wxIMPLEMENT_DYNAMIC_CLASS(Panel, wxPanel);

Panel::Panel() = default;

Panel::Panel(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
             const wxString& name) {
    Create(parent, id, position, size, style, name);
}

Panel::~Panel() {
    Disconnect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(Panel::OnEraseBackground));
    Disconnect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(Panel::OnSize));
}

bool Panel::Create(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size, long style,
                   const wxString& name) {
    const bool created = wxPanel::Create(parent, id, position, size, style, name);
    // Create resets the mode, so a background has to be set after it.
    m_Mode = NoBackground;
    Connect(wxID_ANY, wxEVT_ERASE_BACKGROUND, wxEraseEventHandler(Panel::OnEraseBackground));
    Connect(wxID_ANY, wxEVT_SIZE, wxSizeEventHandler(Panel::OnSize));
    return created;
}

void Panel::SetBackgroundImage(const Utils::BackgroundImage& image) {
    m_Image = image;
    m_Mode = ImageMode;
}

void Panel::SetBackgroundBitmap(const wxBitmap& tile) {
    m_Tile = tile;
    m_Mode = TiledBitmapMode;
}

wxRegion Panel::GetShape() const {
    return m_Image.GetShape();
}

wxSize Panel::DoGetBestSize() const {
    return wxWindowBase::DoGetBestSize();
}

void Panel::OnEraseBackground(wxEraseEvent& event) {
    // Without a background the event is skipped and the toolkit erases as for a plain panel.
    if (m_Mode == NoBackground || event.GetDC() == nullptr) {
        event.Skip();
        return;
    }
    wxDC& dc = *event.GetDC();
    PrepareDC(dc);
    PaintBackground(dc);
}

void Panel::PaintBackground(wxDC& dc) {
    // Cleared first so that transparent parts of the bitmap lie on the panel's colour and not on
    // old pixels.
    dc.Clear();
    wxBitmap bitmap;
    if (m_Mode == TiledBitmapMode) {
        bitmap = m_Tiled;
    } else {
        // Read at each paint, so a colour changed further up is picked up without telling the
        // panel.
        m_Image.SetBackgroundColour(Utils::GetInheritedBackgroundColour(this));
        bitmap = m_Image.GetBitmap();
    }
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, 0, 0, true);
}

void Panel::OnSize(wxSizeEvent& event) {
    const wxSize size = event.GetSize();
    if (m_Mode == ImageMode) {
        m_Image.SetSize(size);
        // Only the parts that the image reports as changed by the resize are repainted.
        for (wxRegionIterator it(m_Image.GetUpdateRegion()); it; ++it) {
            const wxRect rect = it.GetRect();
            Refresh(true, &rect);
        }
    } else if (m_Mode == TiledBitmapMode) {
        wxBitmap tiled;
        // At zero width or height no bitmap is created, and the invalid one stored below makes
        // painting stop at the plain colour.
        if (size.x > 0 && size.y > 0) {
            tiled.Create(size.x, size.y, -1);
            wxMemoryDC dc(tiled);
            if (m_Tile.IsOk())
                Utils::TileBitmap(dc, m_Tile, wxRect(0, 0, size.x, size.y));
            dc.SelectObject(wxNullBitmap);
        }
        m_Tiled = tiled;
    }
    // Skipped so that the toolkit's own size handling, which lays out the children, still runs.
    event.Skip();
}

// The DC has its origin at the child's corner: for a child at (40, 12) the bitmap is drawn at
// (-40, -12), so the child gets the part that lies under it.
void Panel::DrawBackground(wxDC& dc, const wxRect& childRect) {
    dc.Clear();
    if (m_Mode == NoBackground)
        return;
    const wxPoint corner = childRect.GetTopLeft();
    const wxBitmap& bitmap = m_Mode == TiledBitmapMode ? m_Tiled : m_Image.GetBitmap();
    if (bitmap.IsOk())
        dc.DrawBitmap(bitmap, -corner.x, -corner.y, true);
}

} // namespace VantelGUIFramework::Basics
