#pragma once

#include "Image/NxBufferInfo.h"

// The description of a 2D buffer, readable from an image file's header through the codec registry.
class NxBuffer2DInfo : public NxBufferInfo {
public:
    NxBuffer2DInfo() = default;
    NxBuffer2DInfo(int width, int height, const NxPixelType& type) : NxBufferInfo(width, height, type) {}
    NxBuffer2DInfo(int width, int height, unsigned channels, unsigned bits, bool isUnsigned)
        : NxBufferInfo(width, height, channels, bits, isUnsigned) {}
    NxBuffer2DInfo(const NxBuffer2DInfo&) = default;
    NxBuffer2DInfo& operator=(const NxBuffer2DInfo&) = default;

    // The codec is chosen by content when flag 4 is set, else by extension, and must be able to load;
    // without one the description stays as it was. The other flags go to the codec.
    bool ReadInfo(const std::string& path, unsigned flags) override;

    static bool IsReadable(const std::string& path, unsigned flags);
};
