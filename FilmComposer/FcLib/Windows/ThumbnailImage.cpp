/*
 * Supplies the image, number and selection state that the base class paints; a new image asks for
 * a repaint itself, while a new selection state shows only once something else repaints the tile.
 */
#include "FcLib/Windows/ThumbnailImage.h"

namespace FcLib {

ThumbnailImage::ThumbnailImage(wxWindow* parent, int number) : ThumbnailItemWnd(parent, true, true) {
    m_Number = number;
}

ThumbnailImage::~ThumbnailImage() = default;

void ThumbnailImage::SetImage(const wxImage& image) {
    m_Given = image;
    if (image.IsOk())
        m_Image = image;
    Refresh(true, nullptr);
}

bool ThumbnailImage::QueryState() {
    return false;
}

void ThumbnailImage::SetSelected(bool selected) {
    m_Selected = selected;
}

void ThumbnailImage::OnSize(wxSizeEvent& event) {
    event.Skip();
}

// clang-format off
wxBEGIN_EVENT_TABLE(ThumbnailImage, ThumbnailItemWnd)
    EVT_SIZE(ThumbnailImage::OnSize)
wxEND_EVENT_TABLE()

} // namespace FcLib
