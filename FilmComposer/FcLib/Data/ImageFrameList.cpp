/*
 * Slots are never removed: deliveries, restarts and step-backs only move the cursor that says
 * where the next frame lands. Replacing a picture runs in two stages, first the frame under
 * m_Lock, then the listeners under m_ListenerLock once the first lock is released, so a listener
 * can read the list from inside its call. A slot may hold null, which is why the methods that
 * dereference a frame test for it.
 */
#include "FcLib/Data/ImageFrameList.h"

#include <stdexcept>
#include <utility>

#include "FcLib/Data/DataObserver.h"
#include "FcLib/Data/ImageData.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

int ImageFrameList::Count() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Cursor;
}

bool ImageFrameList::IsEmpty() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_Frames.empty();
}

std::shared_ptr<ImageData> ImageFrameList::At(int index) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (index < 0 || static_cast<size_t>(index) >= m_Frames.size())
        throw std::out_of_range("ImageFrameList");
    return m_Frames[static_cast<size_t>(index)];
}

// Unlike At, this hides slots left from an earlier fill: with 3 frames and the cursor restarted,
// At(2) still answers the old frame while Get(2) answers null.
std::shared_ptr<ImageData> ImageFrameList::Get(int index) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (index < 0 || index >= m_Cursor || static_cast<size_t>(index) >= m_Frames.size())
        return nullptr;
    return m_Frames[static_cast<size_t>(index)];
}

void ImageFrameList::Append(std::shared_ptr<ImageData> frame) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (frame != nullptr) {
        frame->UpdateImageGeometry();
        frame->ResetWindowing();
    }
    // A cursor stepped back below 0 delivers into the first slot.
    const size_t slot = m_Cursor < 0 ? 0 : static_cast<size_t>(m_Cursor);
    // With 3 slots and the cursor at 1, slot 1 is replaced and the cursor becomes 2; at cursor 3 a
    // fourth slot is added.
    if (slot < m_Frames.size())
        m_Frames[slot] = std::move(frame);
    else
        m_Frames.push_back(std::move(frame));
    m_Cursor = static_cast<int>(slot) + 1;
}

void ImageFrameList::RestartFill() {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Cursor = 0;
}

// Nothing stops the cursor at 0: while it is negative, Get answers null for every index.
void ImageFrameList::StepBack(int n) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_Cursor -= n;
}

bool ImageFrameList::SetFrameImage(std::shared_ptr<NxImage> image, int index) {
    {
        std::lock_guard<std::mutex> lock(m_Lock);
        if (index < 0 || static_cast<size_t>(index) >= m_Frames.size() || m_Frames[static_cast<size_t>(index)] == nullptr) {
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelWarning)(
                "Frame %d is not in the list of %d frames, its picture is dropped", index,
                static_cast<int>(m_Frames.size()));
            return false;
        }
        ImageData& frame = *m_Frames[static_cast<size_t>(index)];
        frame.SetImage(std::move(image));
        frame.UpdateImageGeometry();
        frame.ResetWindowing();
        frame.Touch();
    }
    Notify(index, 0);
    return true;
}

// m_Lock is not recursive, so the change must not call back into this list. No listener is told
// from here.
bool ImageFrameList::Modify(int index, const std::function<void(ImageData&)>& change) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (index < 0 || static_cast<size_t>(index) >= m_Frames.size() || m_Frames[static_cast<size_t>(index)] == nullptr)
        return false;
    change(*m_Frames[static_cast<size_t>(index)]);
    return true;
}

bool ImageFrameList::Read(int index, const std::function<void(const ImageData&)>& reading) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (index < 0 || static_cast<size_t>(index) >= m_Frames.size() || m_Frames[static_cast<size_t>(index)] == nullptr)
        return false;
    reading(*m_Frames[static_cast<size_t>(index)]);
    return true;
}

void ImageFrameList::Clear() {
    RestartFill();
    std::lock_guard<std::mutex> lock(m_ListenerLock);
    m_Listeners.clear();
}

void ImageFrameList::AddListener(DataObserver* listener) {
    std::lock_guard<std::mutex> lock(m_ListenerLock);
    if (listener != nullptr)
        m_Listeners.insert(listener);
}

void ImageFrameList::RemoveListener(DataObserver* listener) {
    std::lock_guard<std::mutex> lock(m_ListenerLock);
    m_Listeners.erase(listener);
}

// The lock is held for the whole round, so RemoveListener on another thread waits for it, and a
// listener is not called again once its removal has returned.
void ImageFrameList::Notify(int index, int code) {
    std::lock_guard<std::mutex> lock(m_ListenerLock);
    for (DataObserver* listener : m_Listeners)
        listener->OnDataChanged(code, -1, index);
}

} // namespace FcLib
