#pragma once

#include "Image/NxBuffer2D.h"

#include <cstddef>
#include <cstdint>

// Typed access to the planes of a buffer for the image library's own sample loops.
namespace NxPlaneAccess {

template <class T> inline T* Plane(const NxBuffer2D& buffer, int channel) {
    return reinterpret_cast<T*>(buffer.GetPlane(channel));
}

template <class T> inline T* Row(T* plane, int pitch, int y) {
    return reinterpret_cast<T*>(reinterpret_cast<unsigned char*>(plane) + static_cast<std::ptrdiff_t>(y) * pitch);
}

template <class T> inline const T* Row(const T* plane, int pitch, int y) {
    return reinterpret_cast<const T*>(reinterpret_cast<const unsigned char*>(plane) +
                                      static_cast<std::ptrdiff_t>(y) * pitch);
}

inline bool IsFloat(const NxBuffer2D& buffer) { return buffer.bits == 32; }

} // namespace NxPlaneAccess
