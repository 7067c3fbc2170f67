/*
 * Keeps shared frames in a vector beside a separate count, both guarded by one mutex, so a reader
 * never meets a half-finished append.
 */
#include "FcLib/Data/FrameStore.h"

#include <utility>

#include "FcLib/Data/ImageData.h"

namespace FcLib {

int FrameStore::Count() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Count;
}

bool FrameStore::HasSlots() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return !m_Slots.empty();
}

std::shared_ptr<ImageData> FrameStore::Get(int i) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (i < 0 || i >= m_Count)
        return nullptr;
    return m_Slots[static_cast<size_t>(i)];
}

void FrameStore::Append(std::shared_ptr<ImageData> frame) {
    std::lock_guard<std::mutex> lock(m_Lock);
    // With m_Count at the vector's size a slot is added; below it, the slot at m_Count is
    // overwritten.
    if (static_cast<size_t>(m_Count) < m_Slots.size())
        m_Slots[static_cast<size_t>(m_Count)] = std::move(frame);
    else
        m_Slots.push_back(std::move(frame));
    ++m_Count;
}

} // namespace FcLib
