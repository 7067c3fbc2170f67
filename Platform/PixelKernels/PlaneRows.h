#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace PixelKernels {

// Row y of a plane whose rows lie `pitch` bytes apart (negative for bottom-up planes).
template <class T> inline T* RowAt(T* plane, int32_t pitch, int32_t y) {
    using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
    return reinterpret_cast<T*>(reinterpret_cast<Byte*>(plane) + static_cast<ptrdiff_t>(y) * pitch);
}

} // namespace PixelKernels
