#pragma once

#include <cstdint>

#include "Common/DecodeTarget.h"

namespace Orvane {
namespace DataModule {
class PointerDataType;
namespace DataTransformerModule {

// The root of the pixel-data transformers: the decoders that turn the frames read from a file into
// plain sample buffers and the encoders that turn plain frames into what a transfer syntax stores.
// The one thing every transformer tells is whether it belongs to the JPEG family (JPEG, JPEG-LS,
// JPEG 2000), whose frames are kept encapsulated, one fragment per frame, and are never converted
// from YBR to RGB a second time.
class DataTransformer {
public:
    explicit DataTransformer(bool jpegFamily) : m_JpegFamily(jpegFamily) {}
    virtual ~DataTransformer();
    DataTransformer(const DataTransformer&) = delete;
    DataTransformer& operator=(const DataTransformer&) = delete;

    bool IsJpegFamily() const { return m_JpegFamily; }

    // A new block of `size` bytes (zeroed when asked) that `out` owns from now on, with the four zero
    // bytes behind it every buffer of the data module has; null, and `out` empty, when the size does
    // not fit a buffer or the memory is not there.
    // While a DecodeTarget lives on the calling thread, its memory instead (see there).
    static std::uint8_t* NewBuffer(std::int64_t size, PointerDataType& out, bool zeroed);

    // While one lives on the calling thread, the first block of its size is the caller's memory.
    using DecodeTarget = Orvane::DataModule::DecodeTarget;

private:
    const bool m_JpegFamily;
};

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
