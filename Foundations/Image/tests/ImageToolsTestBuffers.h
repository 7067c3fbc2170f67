#pragma once

#include "BufferTools/BufferToolsSingleton.h"
#include "Image/NxImage.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace ImageToolsTest {

inline BufferTools* Tools() {
    return BufferToolsSingleton::GetInstance(3);
}

// An owned image of the given geometry, every sample set to `value`.
inline void Make(NxImage& image, int width, int height, unsigned channels, unsigned bits, int64_t value = 0,
                 bool isUnsigned = true) {
    image.Create(NxBuffer2DInfo(width, height, channels, bits, isUnsigned));
    image.Fill(value);
}

template <class T> T& At(const NxBuffer2D& b, int x, int y, int c = 0) {
    return reinterpret_cast<T*>(b.GetPlane(c) + static_cast<ptrdiff_t>(y) * b.GetPitch())[x];
}

} // namespace ImageToolsTest
