/*
 * Provides the block a transformer writes its result into, either from the calling thread's
 * DecodeTarget or from a newly allocated buffer, and leaves `out` empty when neither can be had.
 */
#include "DicomFile/DataTransformer.h"

#include <cstring>

#include "Common/SmartBuffer.h"
#include "DataTypes/PointerDataType.h"

namespace Orvane {
namespace DataModule {
namespace DataTransformerModule {

DataTransformer::~DataTransformer() = default;

std::uint8_t* DataTransformer::NewBuffer(std::int64_t size, PointerDataType& out, bool zeroed) {
    out.Reset();
    if (size <= 0 || size > INT32_MAX) {
        return nullptr;
    }
    if (std::uint8_t* data = DecodeTarget::Take(size)) {
        if (zeroed) {
            std::memset(data, 0, static_cast<std::size_t>(size));
        }
        out.Set(data, static_cast<std::int32_t>(size));
        // The memory belongs to whoever set up the target, so `out` must not free it.
        out.SetOwnership(false);
        return data;
    }
    SmartBuffer buffer(static_cast<std::uint32_t>(size));
    std::uint8_t* data = buffer.Resize(0);
    if (data == nullptr) {
        return nullptr;
    }
    if (zeroed) {
        std::memset(data, 0, static_cast<std::size_t>(size));
    }
    // Without this the local buffer would free the block on return, while `out` still points to
    // it.
    buffer.Detach();
    out.Set(data, static_cast<std::int32_t>(size));
    return data;
}

} // namespace DataTransformerModule
} // namespace DataModule
} // namespace Orvane
