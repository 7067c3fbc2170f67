#pragma once

#include <memory>
#include <vector>

#include "FcLib/Data/ImageFrameList.h"
#include "FcLib/Data/TimeStamper.h"

namespace FcLib {

class ImageData;

// One image source of the film composer: its frames, and the order in which the document shows them
// (a position is turned into a frame number through that order). So far built from one frame; the
// sources that load files and data sets derive their loads from it. Lives on the GUI thread.
class ImageContainer : public TimeStamper {
public:
    // A container of exactly that frame, shared with the caller.
    explicit ImageContainer(std::shared_ptr<ImageData> frame);
    ~ImageContainer() override;

    // The number of frames the document shows: the order's length, or the frames of the source.
    int GetFrameCount() const;
    int GetSourceFrameCount() const;
    // Whether the container never held a frame.
    bool IsEmpty() const;
    // The frame number at a position of the order; std::out_of_range outside it.
    int GetFrameNumber(int position) const;
    // The frame shown at a position; std::out_of_range outside the order.
    std::shared_ptr<ImageData> GetFrame(int position) const;
    // The frame of that number; logs "Frame index is out of bounds" and throws std::out_of_range
    // ("ImageContainer") outside the source's frames.
    std::shared_ptr<ImageData> GetFrameAt(int frameNumber) const;
    // Whether the position holds one of the blank frames that fill a grid's last row.
    bool IsBlankFrame(int position) const;

    // Where the frame shown at the position lies in its cell, as fractions of its displayed size; the
    // frame is touched.
    void SetFrameOrigin(int position, double x, double y);
    // The frames shown and their order; an empty order shows every frame in turn.
    void SetFrameOrder(const std::vector<int>& order);
    void ResetFrameOrder();

    // The latest of the container's own stamp and those of its frames.
    int GetTimeStamp() const override;

protected:
    std::vector<int> m_FrameOrder;
    ImageFrameList m_Frames;
    int m_BlankFrameCount = 0;
};

} // namespace FcLib
