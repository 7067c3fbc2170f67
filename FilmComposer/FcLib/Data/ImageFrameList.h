#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

class NxImage;

namespace FcLib {

class DataObserver;
class ImageData;

// The frames of an image container: one shared frame per slot, position = frame number, with a fill
// cursor of its own (the frames delivered so far; a slot beyond the cursor is overwritten by the next
// delivery), and the listeners told when a frame's picture changes. Pictures arrive from a loader
// thread while the GUI thread reads the frames, so every operation but the listener ones holds the
// frames lock while it runs; the listeners have a lock of their own, and the two are never held
// together. Listeners are called on the thread that changed the frame, outside the frames lock, and
// must not add or remove listeners from inside their call. Every call may come from any thread.
class ImageFrameList {
public:
    // The fill cursor.
    int Count() const;
    // Whether no slot was ever made (the cursor plays no part).
    bool IsEmpty() const;
    // The frame in that slot; std::out_of_range at or past the last slot.
    std::shared_ptr<ImageData> At(int index) const;
    // The frame in that slot, or none at or past the fill cursor.
    std::shared_ptr<ImageData> Get(int index) const;
    // Delivers the next frame: its size is taken from its picture and its window tool reset over the
    // picture's samples; it fills the slot at the cursor, or a new one.
    void Append(std::shared_ptr<ImageData> frame);
    // The cursor back to 0; the frames stay until the next deliveries overwrite them.
    void RestartFill();
    void StepBack(int n);
    // The frame's picture replaced (its size and window tool follow, the frame is stamped), then the
    // listeners hear (0, -1, index). A frame that is not there is refused with a log record: false.
    bool SetFrameImage(std::shared_ptr<NxImage> image, int index);
    // Runs the change on the frame in that slot under the frames lock, so that it never meets a picture
    // handed over at the same time; false, nothing run, past the last slot.
    bool Modify(int index, const std::function<void(ImageData&)>& change);
    // Runs the reading on the frame in that slot under the frames lock, so that a copy never meets a
    // picture handed over half-way; false, nothing run, past the last slot.
    bool Read(int index, const std::function<void(const ImageData&)>& reading) const;
    // RestartFill, then every listener forgotten.
    void Clear();

    void AddListener(DataObserver* listener);
    void RemoveListener(DataObserver* listener);
    // Every listener, in the set's order, hears (code, -1, index).
    void Notify(int index, int code);

private:
    mutable std::mutex m_Lock;
    std::vector<std::shared_ptr<ImageData>> m_Frames;
    int m_Cursor = 0;
    std::mutex m_ListenerLock;
    std::set<DataObserver*> m_Listeners;
};

} // namespace FcLib
