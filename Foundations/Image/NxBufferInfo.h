#pragma once

#include "Image/NxPixelType.h"

#include <string>

// A pixel type and a size: the common base of 2D and 3D buffer descriptions.
class NxBufferInfo : public NxPixelType {
public:
    NxBufferInfo() = default;
    NxBufferInfo(int width, int height, const NxPixelType& type)
        : NxPixelType(type), width(width), height(height) {}
    NxBufferInfo(int width, int height, unsigned channels, unsigned bits, bool isUnsigned)
        : NxPixelType(channels, bits, isUnsigned), width(width), height(height) {}
    NxBufferInfo(const NxBufferInfo&) = default;
    NxBufferInfo& operator=(const NxBufferInfo&) = default;
    virtual ~NxBufferInfo() = default;

    // Fills the description from an image file's header. Paths are UTF-8.
    virtual bool ReadInfo(const std::string& path, unsigned flags) = 0;

    // Bytes of one row of one channel before the row pitch is aligned.
    int GetRowBytes() const { return width * static_cast<int>(GetStorageBytes()); }

    int width = 0;
    int height = 0;
};
