#pragma once

#include "Background/BackgroundImage.h"
#include "Background/IBackgoundProvider.h"

#include <wx/bitmap.h>
#include <wx/panel.h>

namespace VantelGUIFramework::Basics {

// The container with a skinned background: a nine-slice image, a small bitmap tiled over the client
// area, or none (a plain panel). Its skinned children paint the part of its background under them
// (IBackgoundProvider), so they look transparent. The image and the tiled bitmap follow the panel's
// size at its size events. GUI thread only.
class Panel : public wxPanel, public Interfaces::IBackgoundProvider {
public:
    enum Mode { ImageMode = 0, TiledBitmapMode = 1, NoBackground = 2 };

    Panel();
    Panel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
          const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "Panel");
    ~Panel() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL, const wxString& name = "Panel");

    // Image mode from now on; the image is sized at the next size event.
    void SetBackgroundImage(const Utils::BackgroundImage& image);
    // Tiled-bitmap mode from now on; the tiled bitmap is built at the next size event.
    void SetBackgroundBitmap(const wxBitmap& tile);
    // The image's window shape (meaningful in image mode).
    wxRegion GetShape() const;
    int GetBackgroundMode() const { return m_Mode; }

    void DrawBackground(wxDC& dc, const wxRect& childRect) override;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnEraseBackground(wxEraseEvent& event);
    void OnSize(wxSizeEvent& event);
    void PaintBackground(wxDC& dc);

    int m_Mode = NoBackground;
    Utils::BackgroundImage m_Image;
    wxBitmap m_Tile;
    wxBitmap m_Tiled;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Panel);
};

} // namespace VantelGUIFramework::Basics
