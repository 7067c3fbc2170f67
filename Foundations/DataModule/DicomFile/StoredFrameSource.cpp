#include "DicomFile/StoredFrameSource.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "Common/DecodeTarget.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DicomFile/DicomFileDataAdapter.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

StoredFrameSource::StoredFrameSource(const std::string& path, Place value, bool swapWords)
    : m_Path(path), m_File(path), m_Encapsulated(false), m_Value(value), m_SwapWords(swapWords) {}

StoredFrameSource::StoredFrameSource(const std::string& path, std::vector<Place> fragments)
    : m_Path(path), m_File(path), m_Encapsulated(true), m_SwapWords(false),
      m_Fragments(std::move(fragments)) {}

void StoredFrameSource::Require(const FileHeadCache::Identity& identity) {
    m_File.Require(identity);
}

bool StoredFrameSource::Open() {
    if (!m_File.Open()) {
        return false;
    }
    m_FileSize = m_File.Size();
    return true;
}

std::int64_t StoredFrameSource::GetStoredBytes() const {
    if (m_Encapsulated) {
        return 0;
    }
    return std::max<std::int64_t>(0, std::min(m_Value.length, m_FileSize - m_Value.offset));
}

std::string StoredFrameSource::WhyFramesMissing(std::int64_t frames, std::int64_t frameBytes) const {
    if (m_Encapsulated) {
        const std::int64_t held = static_cast<std::int64_t>(m_Fragments.size());
        if (held >= frames) {
            return std::string();
        }
        return "The pixel data of " + m_Path + " are cut short: they hold " + std::to_string(held) +
               " of its " + std::to_string(frames) + " compressed frames";
    }
    const std::int64_t held = GetStoredBytes();
    if (frameBytes <= 0 || frames <= held / frameBytes) {
        return std::string();
    }
    const std::int64_t whole = held / frameBytes;
    return DicomFileDataAdapter::DescribeCutFrame(
        m_Path, static_cast<std::uint32_t>(std::min<std::int64_t>(whole, UINT32_MAX)), frameBytes,
        (whole + 1) * frameBytes - held);
}

bool StoredFrameSource::ReadFrame(ImagePixelDataType& pixels, std::uint32_t index,
                                  std::vector<std::uint8_t>& scratch, std::string& failure) const {
    FrameContainerDataType& frames = pixels.m_Frames;
    std::int64_t frameLength = 0;
    if (!DicomFileDataAdapter::DescribeFrames(pixels, frameLength)) {
        return false;
    }
    // Where the frame lies, as the element codec finds it.
    Place place;
    if (m_Encapsulated) {
        if (index >= m_Fragments.size()) {
            return false;
        }
        place = m_Fragments[index];
    } else {
        const std::int64_t start = std::int64_t(index) * frameLength;
        if (frameLength > m_Value.length || start >= m_Value.length) {
            return false;
        }
        place = {m_Value.offset + start, frameLength};
    }
    if (place.length <= 0 || place.length > INT32_MAX) {
        return false;
    }
    // A fragment the file ends inside is refused before memory is taken for it: its item may claim
    // any length.
    if (m_Encapsulated && place.offset + place.length > m_FileSize) {
        failure = DicomFileDataAdapter::DescribeCutFrame(
            m_Path, index, place.length, place.offset + place.length - std::max(m_FileSize, place.offset));
        return false;
    }
    // A native frame is read straight into the memory the caller holds out on this thread for a frame
    // of its size (its slice of a volume), where its decoding then leaves it; a compressed one, the
    // stream its decoder reads, into the scratch.
    std::uint8_t* bytes = m_Encapsulated ? nullptr : DecodeTarget::Take(place.length);
    if (bytes == nullptr) {
        try {
            scratch.resize(std::size_t(place.length));
        } catch (...) {
            return false;
        }
        bytes = scratch.data();
    }
    std::int64_t got = place.length;
    if (!m_File.ReadAt(place.offset, bytes, got)) {
        const FileInputDataStream::Fault fault = m_File.GetFault();
        failure =
            fault != FileInputDataStream::Fault::None
                ? DicomFileDataAdapter::DescribeChangedFile(m_Path, fault == FileInputDataStream::Fault::Gone)
                : DicomFileDataAdapter::DescribeCutFrame(m_Path, index, place.length, place.length - got);
        return false;
    }
    if (m_SwapWords) {
        for (std::int64_t at = 0; at + 1 < place.length; at += 2) {
            std::swap(bytes[at], bytes[at + 1]);
        }
    }
    // A compressed frame is one stream, never split into planes; stored samples of several planes
    // share the one block.
    const std::uint32_t samples = frames.m_SamplesPerPixel.GetValue();
    bool planar = samples >= 2 && frames.m_Interlacing.GetValue() == Interlacing::Planar;
    if (m_Encapsulated && planar) {
        frames.m_Interlacing.SetValue(Interlacing::Interlaced);
        planar = false;
    }
    frames.m_Encapsulated.SetValue(m_Encapsulated);
    FrameContainerDataType::Frame* frame = frames.AddFrame(index);
    if (frame == nullptr) {
        return false;
    }
    const std::int32_t planeSize = static_cast<std::int32_t>(planar ? place.length / samples : place.length);
    for (std::uint32_t k = 0; k < (planar ? samples : 1u); ++k) {
        if (!frame->SetPlane(bytes + std::int64_t(k) * planeSize, planeSize, k, false)) {
            return false;
        }
    }
    frames.SetPresent(true);
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
