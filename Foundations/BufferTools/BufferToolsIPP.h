#pragma once

#include "BufferTools.h"

// The back end over the performance primitives (kind 2), reached only through their function
// tables. Operations it does not replace run the plain code; a few fall back to the plain or SIMD
// kernels when the colour, vision or JPEG table is missing.
class BufferToolsIPP : public BufferTools {
public:
    BufferToolsIPP();

    const char* GetDescription() const override;
    const char* GetName() const override;
    BufferToolsKind GetKind() const override;
    const char* GetLinkage() const override;
    bool IsAvailable() const override;

    bool FilterMean8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMean16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                       const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMin8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMin16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMax8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMax16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMedian8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                        const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterMedian16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                         const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterGradient8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                          const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool FilterGradient16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                           const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convolve8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                    const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                    const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                    const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convolve16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                     const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                     const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convolve16s(const int16_t* src, int16_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                     const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                     const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convolve32f(const float* src, float* dst, const int32_t& width, const int32_t& height,
                     const float* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                     const int32_t& anchorX, const int32_t& anchorY, const int32_t& srcPitch,
                     const int32_t& dstPitch) override;
    bool RGBToYUV8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                    const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool YUVToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                    const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool RGBToGray8u(const uint8_t* const* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool RGBToHLS8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                    const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool HLSToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                    const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    int32_t CountInRange8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                           const int32_t& low, const int32_t& high, const int32_t& pitch) override;
    float Mean8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                 const int32_t& pitch) override;
    float Mean16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                  const int32_t& pitch) override;
    bool MeanStdDev8u(const uint8_t* src, const int32_t& width, const int32_t& height, float* mean,
                      float* stdDev, const int32_t& pitch) override;
    bool MeanStdDev16u(const uint16_t* src, const int32_t& width, const int32_t& height, float* mean,
                       float* stdDev, const int32_t& pitch) override;
    bool Min8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* min,
               const int32_t& pitch) override;
    bool Min16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* min,
                const int32_t& pitch) override;
    bool Min32f(const float* src, const int32_t& width, const int32_t& height, float* min,
                const int32_t& pitch) override;
    bool Max8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* max,
               const int32_t& pitch) override;
    bool Max16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* max,
                const int32_t& pitch) override;
    bool Max32f(const float* src, const int32_t& width, const int32_t& height, float* max,
                const int32_t& pitch) override;
    bool MinMax8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* min, uint8_t* max,
                  const int32_t& pitch) override;
    bool MinMax16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* min,
                   uint16_t* max, const int32_t& pitch) override;
    bool MinMax32f(const float* src, const int32_t& width, const int32_t& height, float* min, float* max,
                   const int32_t& pitch) override;
    bool Histogram8u(const uint8_t* src, const int32_t& width, const int32_t& height, const int32_t& pitch,
                     int32_t* histogram, int32_t binCount) override;
    bool Histogram16u(const uint16_t* src, const int32_t& width, const int32_t& height, const int32_t& pitch,
                      int32_t* histogram, int32_t binCount) override;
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
    bool Set8u(uint8_t* dst, const int32_t& width, const int32_t& height, const uint8_t& value,
               const int32_t& pitch) override;
    bool Set16u(uint16_t* dst, const int32_t& width, const int32_t& height, const uint16_t& value,
                const int32_t& pitch) override;
    bool Copy8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Copy16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                 const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool CopyBorder8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& left, const int32_t& right, const int32_t& top, const int32_t& bottom,
                      const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool CopyBorder16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                       const int32_t& left, const int32_t& right, const int32_t& top, const int32_t& bottom,
                       const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool SetBorder8u(uint8_t* dst, const int32_t& width, const int32_t& height, const int32_t& left,
                     const int32_t& right, const int32_t& top, const int32_t& bottom, const uint8_t& value,
                     const int32_t& pitch) override;
    bool SetBorder16u(uint16_t* dst, const int32_t& width, const int32_t& height, const int32_t& left,
                      const int32_t& right, const int32_t& top, const int32_t& bottom, const uint16_t& value,
                      const int32_t& pitch) override;
    bool Resize8u(const uint8_t* src, uint8_t* dst, const int32_t& srcWidth, const int32_t& srcHeight,
                  const int32_t& dstWidth, const int32_t& dstHeight, const int32_t& interpolation,
                  const int32_t& srcPitch, const int32_t& dstPitch, const uint8_t& low,
                  const uint8_t& high) override;
    bool Resize16u(const uint16_t* src, uint16_t* dst, const int32_t& srcWidth, const int32_t& srcHeight,
                   const int32_t& dstWidth, const int32_t& dstHeight, const int32_t& interpolation,
                   const int32_t& srcPitch, const int32_t& dstPitch, const uint16_t& low,
                   const uint16_t& high) override;
    bool Threshold8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     uint8_t low, uint8_t high, uint8_t lowValue, uint8_t highValue, const int32_t& srcPitch,
                     const int32_t& dstPitch) override;
    bool Threshold16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                      uint16_t low, uint16_t high, uint16_t lowValue, uint16_t highValue,
                      const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Threshold32f(const float* src, float* dst, const int32_t& width, const int32_t& height, float low,
                      float high, float lowValue, float highValue, const int32_t& srcPitch,
                      const int32_t& dstPitch) override;
    bool ThresholdInPlace8u(uint8_t* buffer, const int32_t& width, const int32_t& height, uint8_t low,
                            uint8_t high, uint8_t lowValue, uint8_t highValue, const int32_t& pitch) override;
    bool ThresholdInPlace16u(uint16_t* buffer, const int32_t& width, const int32_t& height, uint16_t low,
                             uint16_t high, uint16_t lowValue, uint16_t highValue,
                             const int32_t& pitch) override;
    bool ThresholdInPlace32f(float* buffer, const int32_t& width, const int32_t& height, float low,
                             float high, float lowValue, float highValue, const int32_t& pitch) override;
    bool Convert8u16u(const uint8_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert16u8u(const uint16_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert8s8u(const int8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert8u8s(const uint8_t* src, int8_t* dst, const int32_t& width, const int32_t& height,
                     const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert16s16u(const int16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                       const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert16u16s(const uint16_t* src, int16_t* dst, const int32_t& width, const int32_t& height,
                       const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert8u32f(const uint8_t* src, float* dst, const int32_t& width, const int32_t& height,
                      const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert16u32f(const uint16_t* src, float* dst, const int32_t& width, const int32_t& height,
                       const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert16s32f(const int16_t* src, float* dst, const int32_t& width, const int32_t& height,
                       const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert32f8u(const float* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                      const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert32f16u(const float* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                       const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Convert32f16s(const float* src, int16_t* dst, const int32_t& width, const int32_t& height,
                       const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool MaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                 const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                 const int32_t& dstPitch) override;
    bool MaxOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                  const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                  const int32_t& dstPitch) override;
    bool MinOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                 const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                 const int32_t& dstPitch) override;
    bool MinOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                  const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                  const int32_t& dstPitch) override;
    bool MinMaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dstMin, uint8_t* dstMax,
                    const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                    const int32_t& src2Pitch, const int32_t& dstMinPitch,
                    const int32_t& dstMaxPitch) override;
    bool MinMaxOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dstMin, uint16_t* dstMax,
                     const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                     const int32_t& src2Pitch, const int32_t& dstMinPitch,
                     const int32_t& dstMaxPitch) override;
    bool Rotate8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                  const int32_t& quarterTurns, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Rotate16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                   const int32_t& quarterTurns, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Mirror8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                  const int32_t& mode, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Mirror16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                   const int32_t& mode, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Add32f(const float* src1, const float* src2, float* dst, const int32_t& width, const int32_t& height,
                const int32_t& src1Pitch, const int32_t& src2Pitch, const int32_t& dstPitch) override;
    bool AddC8u(const uint8_t* src, uint8_t* dst, const int32_t& value, const int32_t& width,
                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool AddC16u(const uint16_t* src, uint16_t* dst, const int32_t& value, const int32_t& width,
                 const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool AddC32f(const float* src, float* dst, const float& value, const int32_t& width,
                 const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool AbsDiff8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                   const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                   const int32_t& dstPitch) override;
    bool AbsDiff16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                    const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                    const int32_t& dstPitch) override;
    bool MulC8u(const uint8_t* src, uint8_t* dst, uint8_t value, int32_t shift, const int32_t& width,
                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool MulC16u(const uint16_t* src, uint16_t* dst, uint16_t value, int32_t shift, const int32_t& width,
                 const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Mul8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, int32_t shift, const int32_t& width,
               const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
               const int32_t& dstPitch) override;
    bool Mul16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, int32_t shift,
                const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                const int32_t& src2Pitch, const int32_t& dstPitch) override;
    bool Mul16s(const int16_t* src1, const int16_t* src2, int16_t* dst, int32_t shift, const int32_t& width,
                const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                const int32_t& dstPitch) override;
    bool MulC32f(const float* src, float* dst, const float& value, const int32_t& width,
                 const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool Mul32f(const float* src1, const float* src2, float* dst, const int32_t& width, const int32_t& height,
                const int32_t& src1Pitch, const int32_t& src2Pitch, const int32_t& dstPitch) override;
    bool XorC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool XorC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                 const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool OrC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
               const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool OrC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool AndC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool AndC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                 const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch) override;
    bool ApplyLut8u(const uint8_t* src, uint8_t* dst, const uint8_t* table, int32_t entries,
                    const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                    const int32_t& dstPitch) override;
    bool ApplyLut16u(const uint16_t* src, uint16_t* dst, const uint16_t* table, int32_t entries,
                     const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                     const int32_t& dstPitch) override;
};
