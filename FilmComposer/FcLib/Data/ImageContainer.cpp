#include "FcLib/Data/ImageContainer.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "FcLib/Data/ImageData.h"
#include "TraceLog/TraceLogFormatter.h"

namespace FcLib {

ImageContainer::ImageContainer(std::shared_ptr<ImageData> frame) {
    m_Frames.Append(std::move(frame));
    ResetFrameOrder();
}

ImageContainer::~ImageContainer() = default;

int ImageContainer::GetFrameCount() const {
    return m_FrameOrder.empty() ? GetSourceFrameCount() : static_cast<int>(m_FrameOrder.size());
}

int ImageContainer::GetSourceFrameCount() const {
    return m_Frames.Count() - m_BlankFrameCount;
}

bool ImageContainer::IsEmpty() const {
    return m_Frames.IsEmpty();
}

int ImageContainer::GetFrameNumber(int position) const {
    if (position < 0)
        throw std::out_of_range("ImageContainer");
    return m_FrameOrder.at(static_cast<size_t>(position));
}

std::shared_ptr<ImageData> ImageContainer::GetFrame(int position) const {
    return GetFrameAt(GetFrameNumber(position));
}

std::shared_ptr<ImageData> ImageContainer::GetFrameAt(int frameNumber) const {
    if (frameNumber < 0 || frameNumber >= GetSourceFrameCount()) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone,
                            TraceLog::LevelError)("%s", "Frame index is out of bounds");
        throw std::out_of_range("ImageContainer");
    }
    return m_Frames.Get(frameNumber);
}

bool ImageContainer::IsBlankFrame(int position) const {
    return position >= GetFrameCount() - m_BlankFrameCount;
}

void ImageContainer::SetFrameOrigin(int position, double x, double y) {
    const std::shared_ptr<ImageData> frame = GetFrame(position);
    if (frame == nullptr)
        return;
    frame->GetInfo().SetViewOrigin(x, y);
    frame->Touch();
}

void ImageContainer::SetFrameOrder(const std::vector<int>& order) {
    m_FrameOrder = order;
    if (m_FrameOrder.empty())
        ResetFrameOrder();
}

void ImageContainer::ResetFrameOrder() {
    m_FrameOrder.resize(static_cast<size_t>(m_Frames.Count()));
    for (size_t i = 0; i < m_FrameOrder.size(); ++i)
        m_FrameOrder[i] = static_cast<int>(i);
}

int ImageContainer::GetTimeStamp() const {
    int latest = TimeStamper::GetTimeStamp();
    for (int i = 0; i < m_Frames.Count(); ++i)
        if (const std::shared_ptr<ImageData> frame = m_Frames.Get(i))
            latest = std::max(latest, frame->GetTimeStamp());
    return latest;
}

} // namespace FcLib
