#pragma once

#include <wx/image.h>

namespace FcLib {

// What the gallery and its clients ask of a thumbnail: its number (the frames selection numbers its
// thumbnails from 1) and the news that a frame is ready. GUI thread only.
class ThumbnailItem {
public:
    virtual int GetIndex() const = 0;
    // When the number is frameIndex + 1, the item's window processes a wxUpdateEvent carrying the
    // frame index; nothing otherwise. The image is not used.
    virtual void OnFrameReady(int frameIndex, wxImage image) = 0;

protected:
    ~ThumbnailItem() = default;
};

} // namespace FcLib
