#pragma once

#include "App/Gallery/Thumbnail.h"

#include <memory>

namespace Gallery::GUI {

// One row's file: its thumbnail (shared with the loader's queue, which fills it) and the frame shown.
class ItemData {
public:
    explicit ItemData(std::shared_ptr<Core::Thumbnail> thumbnail) : m_Thumbnail(std::move(thumbnail)) {}
    virtual ~ItemData() = default;

    const std::shared_ptr<Core::Thumbnail>& GetThumbnail() const { return m_Thumbnail; }
    int GetFrame() const { return m_Frame; }
    // Only a frame the thumbnail holds: no wrapping, no clamping.
    bool SetFrame(int frame) {
        if (!m_Thumbnail || frame < 0 || frame >= m_Thumbnail->GetFrameCount())
            return false;
        m_Frame = frame;
        return true;
    }

private:
    std::shared_ptr<Core::Thumbnail> m_Thumbnail;
    int m_Frame = 0;
};

} // namespace Gallery::GUI
