#pragma once

#include "FcLib/Windows/ThumbnailGallery.h"

namespace FcLib {

// The selectable thumbnail grid that the frames selection fills, with listeners registered by its
// clients (never removed: they outlive the lister or its last selection change). GUI thread only.
class ImageLister : public ThumbnailGallery {
public:
    ImageLister(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "ImageLister");
    ~ImageLister() override;

    // A listener registered twice hears twice.
    virtual void AddListener(IThumbnailListener* listener);
};

} // namespace FcLib
