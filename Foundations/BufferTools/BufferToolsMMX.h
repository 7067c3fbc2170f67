#pragma once

#include "BufferTools.h"

// The SIMD back end (kind 1): vector kernels for a few operations, bit for bit equal to the plain
// ones; everything else is inherited.
class BufferToolsMMX : public BufferTools {
public:
    explicit BufferToolsMMX(bool buildColourTables);

    const char* GetDescription() const override;
    const char* GetName() const override;
    BufferToolsKind GetKind() const override;
    const char* GetLinkage() const override;
    bool IsAvailable() const override;

    bool FilterMin8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMax8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterGradient8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                          const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
};
