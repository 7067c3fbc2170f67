#pragma once

#include <cstdint>
#include <memory>

#include "Common/IDataStream.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// Walks the items of encapsulated pixel data (the basic offset table, then one fragment per frame)
// from a stream's position. The Part 10 element stream implements it; the element codec reads a
// frame of an encapsulated image through it without knowing how items are encoded.
class DicomItemReader {
public:
    enum Status : int { ItemRead = 0, ReadError = 1, EndOfData = 2 };

    virtual ~DicomItemReader() = default;
    // Reads the next item header and passes over its value; answers ItemRead with the value's
    // stream offset and length, ReadError for anything but a whole item, EndOfData at the end of
    // the stream or of the pixel data.
    virtual int ReadItem(std::int64_t& valueOffset, std::uint32_t& length) = 0;
};

// Makes an item reader over a stream positioned at the first item; null when it cannot.
using DicomItemReaderFactory = std::unique_ptr<DicomItemReader> (*)(IDataStream& stream);

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
