/*
 * Sets up a thumbnail gallery with selection switched on and adds listeners, unchecked and in
 * order of registration, to the state held by its base class.
 */
#include "FcLib/Windows/ImageLister.h"

namespace FcLib {

ImageLister::ImageLister(wxWindow* parent, wxWindowID id, const wxPoint& position, const wxSize& size,
                         long style, const wxString& name)
    : ThumbnailGallery(parent, false, id, position, size, style, name) {
    SetSelectable(true);
}

ImageLister::~ImageLister() = default;

void ImageLister::AddListener(IThumbnailListener* listener) {
    m_State.listeners.push_back(listener);
}

} // namespace FcLib
