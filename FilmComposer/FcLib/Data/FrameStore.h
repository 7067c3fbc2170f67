#pragma once

#include <memory>
#include <mutex>
#include <vector>

namespace FcLib {

class ImageData;

// The frames of an image container: shared frames in slots, with a count of their own (a slot beyond
// the count is reused by the next append). Every operation holds the store's lock while it runs, as
// frames may arrive from a loader thread.
class FrameStore {
public:
    int Count() const;
    // Whether a slot was ever made.
    bool HasSlots() const;
    // A shared copy of frame i; none outside the count.
    std::shared_ptr<ImageData> Get(int i) const;
    void Append(std::shared_ptr<ImageData> frame);

private:
    mutable std::mutex m_Lock;
    std::vector<std::shared_ptr<ImageData>> m_Slots;
    int m_Count = 0;
};

} // namespace FcLib
