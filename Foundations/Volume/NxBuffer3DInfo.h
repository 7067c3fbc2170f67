#pragma once

#include "Image/NxBufferInfo.h"

// The description of a volume: a pixel type, width, height and a number of slices.
class NxBuffer3DInfo : public NxBufferInfo {
public:
    // One channel, 8 bits, unsigned, 0 x 0 x 0.
    NxBuffer3DInfo() : NxBufferInfo(0, 0, 1, 8, true) {}
    NxBuffer3DInfo(int width, int height, int depth, unsigned bits, bool isUnsigned)
        : NxBufferInfo(width, height, 1, bits, isUnsigned), depth(depth) {}
    NxBuffer3DInfo(const NxBufferInfo& info, int depth) : NxBufferInfo(info), depth(depth) {}
    NxBuffer3DInfo(const NxBuffer3DInfo&) = default;
    NxBuffer3DInfo& operator=(const NxBuffer3DInfo&) = default;
    ~NxBuffer3DInfo() override = default;

    // Reads the header of a raw volume file: one channel, unsigned, the header's size, 16 bits with flag
    // value 2, else 12. The size is taken as written; loading checks it.
    bool ReadInfo(const std::string& path, unsigned flags) override;

    void CopyInfo(const NxBuffer3DInfo& other);
    bool HasSameGeometry(const NxBuffer3DInfo& other) const;

    int depth = 0;
};

// The three signed 32-bit little-endian dimensions at the start of a raw or ".vol" volume file.
bool NxReadVolumeHeader(const std::string& path, int& width, int& height, int& depth);
