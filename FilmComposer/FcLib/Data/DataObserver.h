#pragma once

namespace FcLib {

// The receiver of data changes of image frames, reported up the control tree: a kind, the page number
// (-1 where no page is meant) and a second value (the frame number for the frames' own reports).
// Called on the thread that made the change.
class DataObserver {
public:
    virtual void OnDataChanged(int kind, int page, int value) = 0;
    virtual ~DataObserver() = default;
};

} // namespace FcLib
