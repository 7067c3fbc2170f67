#pragma once

#include "BufferTools.h"

// The SIMD back end (kind 1): vector kernels (SSE2, present on every x86-64 processor) for a few
// operations, bit for bit equal to the plain ones; everything else is inherited. Where the compiler
// has no SSE2 the back end keeps the plain kernels. An operation whose plain kernel the compiler
// vectorises as well as a hand-written one keeps the plain kernel, so that this back end is never the
// slower one: the luminance (twice the speed of the 8-pixel RGB2YConversionMMX8u, which stays
// available to the other back ends) and the maximum and minimum of two 8-bit buffers (the same
// vector loop, a little faster as the compiler lays it out).
class BufferToolsMMX : public BufferTools {
public:
    explicit BufferToolsMMX(bool buildColourTables);

    const char* GetDescription() const override;
    const char* GetName() const override;
    BufferToolsKind GetKind() const override;
    const char* GetLinkage() const override;
    bool IsAvailable() const override;

#if defined(__SSE2__)
    bool FilterMin8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMax8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterGradient8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                          const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
#endif

    bool BlendConstant8u(const uint8_t* a, const uint8_t* b, const uint8_t& weight, uint8_t* dst,
                         const int32_t& width, const int32_t& height, const int32_t& aPitch,
                         const int32_t& bPitch, const int32_t& dstPitch) override;
    bool BlendValue8u(const uint8_t* a, const uint8_t& b, const uint8_t* weights, uint8_t* dst,
                      const int32_t& width, const int32_t& height, const int32_t& aPitch,
                      const int32_t& weightPitch, const int32_t& dstPitch) override;
    bool BlendOnValue8u(const uint8_t& a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                        const int32_t& width, const int32_t& height, const int32_t& bPitch,
                        const int32_t& weightPitch, const int32_t& dstPitch) override;
    bool BlendMask8u(const uint8_t* a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                     const int32_t& width, const int32_t& height, const int32_t& aPitch,
                     const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch) override;
    bool BlendConstant16u(const uint16_t* a, const uint16_t* b, const uint8_t& weight, uint16_t* dst,
                          const int32_t& width, const int32_t& height, const int32_t& aPitch,
                          const int32_t& bPitch, const int32_t& dstPitch) override;
    bool BlendValue16u(const uint16_t* a, const uint16_t& b, const uint8_t* weights, uint16_t* dst,
                       const int32_t& width, const int32_t& height, const int32_t& aPitch,
                       const int32_t& weightPitch, const int32_t& dstPitch) override;
    bool BlendOnValue16u(const uint16_t& a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                         const int32_t& width, const int32_t& height, const int32_t& bPitch,
                         const int32_t& weightPitch, const int32_t& dstPitch) override;
    bool BlendMask16u(const uint16_t* a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                      const int32_t& width, const int32_t& height, const int32_t& aPitch,
                      const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch) override;

#if defined(__SSE2__)
    bool Convert8u16u(const uint8_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& srcPitch, const int32_t& dstPitch) override;
#endif

    bool MinMaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dstMin, uint8_t* dstMax,
                    const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                    const int32_t& src2Pitch, const int32_t& dstMinPitch,
                    const int32_t& dstMaxPitch) override;
};
