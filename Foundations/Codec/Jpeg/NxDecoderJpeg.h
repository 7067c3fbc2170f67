#pragma once

#include "Codec/NxDecoder.h"

// Decodes a JPEG stream of any precision it supports by trying the decoders of 8, 12 and 16 bits in
// turn. A subclass that makes its own sub-decoders (CreateDecoder) receives their rows in its sink.
class NxDecoderJpeg : public NxDecoder {
public:
    explicit NxDecoderJpeg(NxCodecProgress* progress) : NxDecoder(progress) {}

    bool OpenMemory(const void* data, int size, bool headerOnly) override;
    bool OpenFile(const std::string& path, bool headerOnly) override;
    // 0: 8 bits, 1: 12 bits, 2: 16 bits; null for any other index. The caller owns the result.
    virtual NxDecoder* CreateDecoder(int index);
};
