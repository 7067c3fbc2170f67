/*
 * Declares the abstract class through which callers filter, convert, blend, measure and combine
 * 8-bit, 16-bit and float planes without knowing which back end does the work. A derived back end
 * must supply the identity queries; each pixel operation already has a base version, so a back end
 * overrides just those it can do better and inherits the others. Filter8u and Filter16u stand
 * above that layer: they are not virtual and reach the filters through the instance, so they pick
 * up overrides. The caller owns the planes, and callers must test the returned value because no
 * other sign of failure is given.
 */
#pragma once

#include <cstdint>

// 0 plain code, 1 SIMD kernels ("MMX"), 2 IPP; any other value asks for the current or best instance.
using BufferToolsKind = int32_t;

// The one interface for pixel-level work on bare planes: a pointer to the first pixel, a width and a
// height in pixels and a row pitch in bytes. The operations implemented here are the plain back end;
// the other back ends replace some of them. Sizes, pitches and most constants are taken by reference
// so that call sites read the same whatever the back end. Failure is a false result (counts -1, means
// and percentages 0); nothing is thrown or logged.
class BufferTools {
public:
    // 0 Min, 1 Max, 2 Mean, 3 Gradient, 4 Opening, 5 Closing, 6 Median.
    using FilterType = int32_t;
    // The enumerators have the alias FilterType as their underlying type, so they convert to it
    // without a cast. The reverse also holds: a FilterType parameter is a plain int32_t and
    // accepts any integer, so the compiler does not catch a mask size or a pitch passed as the
    // type.
    enum : FilterType {
        FilterTypeMin = 0,
        FilterTypeMax = 1,
        FilterTypeMean = 2,
        FilterTypeGradient = 3,
        FilterTypeOpening = 4,
        FilterTypeClosing = 5,
        FilterTypeMedian = 6
    };

    // Virtual so that deleting a back end through a BufferTools pointer runs the derived
    // destructor and frees what that back end holds.
    virtual ~BufferTools() = default;

    // Identity of the back end.
    virtual const char* GetDescription() const = 0;
    // Pure like the other identity queries, which is what makes the class abstract: a new back end
    // has to implement all five before it can be instantiated. They are const, while the pixel
    // operations are not, so code holding a const BufferTools can ask what it is but cannot
    // process anything with it.
    virtual const char* GetName() const = 0;
    // The result is a plain integer alias, so a switch over it gets no compiler warning for a kind
    // it does not handle.
    virtual BufferToolsKind GetKind() const = 0;
    virtual const char* GetLinkage() const = 0;
    // A separate question from GetKind: an instance can exist and report its kind while this
    // returns false, so test it before choosing a back end.
    virtual bool IsAvailable() const = 0;

    // Square-mask filters: the result of an m x m window goes to its position plus m - m/2 - 1.
    virtual bool FilterMean8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch);
    // Pitches stay in bytes although the pointers are typed: a packed row of 640 uint16_t samples
    // has a pitch of 1280, and adding 1280 to the uint16_t pointer itself would skip two rows. An
    // override that sums in 32 bits must also watch the mask: 181 x 181 samples of 65535 still fit
    // int32_t, 182 x 182 do not.
    virtual bool FilterMean16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                               const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                               const int32_t& dstPitch);
    // With mask 5 the result lands at 5 - 2 - 1 = 2 from the window's first column and row. A row
    // of 640 has 636 whole windows, which land on columns 2 to 637, so the two outer columns on
    // either side have no whole window of their own. With mask 4 the offset is 4 - 2 - 1 = 1, so
    // the window reaches one sample back and two ahead.
    virtual bool FilterMin8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool FilterMin16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch);
    // Keep the window placement identical to FilterMin8u in any override: Opening and Closing
    // chain the two, and a different offset in one of them would shift the combined result.
    virtual bool FilterMax8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool FilterMax16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch);
    // An odd mask gives the window one middle sample, the fifth of nine for mask 3. An even mask
    // holds an even number of samples and so has no single middle one.
    virtual bool FilterMedian8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                                const int32_t& mask, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool FilterMedian16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                 const int32_t& dstPitch);
    // Corresponds to filter type 3 in Filter8u. Source and destination pitches are separate, so a
    // region inside a larger plane can be filtered into a packed buffer.
    virtual bool FilterGradient8u(const uint8_t* src, uint8_t* dst, const int32_t& width,
                                  const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                  const int32_t& dstPitch);
    virtual bool FilterGradient16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                   const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                                   const int32_t& dstPitch);

    // True convolution (kernel turned by half a turn), divided by the divisor when above 1, saturated.
    virtual bool Convolve8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                            const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                            const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                            const int32_t& srcPitch, const int32_t& dstPitch);
    // The kernel holds kernelWidth * kernelHeight weights. The half turn matters for asymmetric
    // ones: the row 1, 2, 3 anchored at its middle over the pixels 10, 20, 30 gives 3*10 + 2*20 +
    // 1*30 = 100, not the 140 of an unturned sum. For the unturned result pass the weights
    // reversed. A divisor of 1, 0 or less leaves the sum undivided, so 0 is a valid way to ask for
    // no scaling.
    virtual bool Convolve16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                             const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                             const int32_t& srcPitch, const int32_t& dstPitch);
    // Signed samples saturate at -128 and 127, so an edge kernel keeps its negative responses
    // here, where the unsigned variants would cut them to 0.
    virtual bool Convolve8s(const int8_t* src, int8_t* dst, const int32_t& width, const int32_t& height,
                            const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                            const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                            const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convolve16s(const int16_t* src, int16_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                             const int32_t& divisor, const int32_t& anchorX, const int32_t& anchorY,
                             const int32_t& srcPitch, const int32_t& dstPitch);
    // There is no divisor, so any scaling must already be in the weights: a 3 x 3 average takes
    // nine weights of 1/9, where the integer variants take nine ones and a divisor of 9. The
    // argument list is therefore one shorter than that of the integer variants.
    virtual bool Convolve32f(const float* src, float* dst, const int32_t& width, const int32_t& height,
                             const float* kernel, const int32_t& kernelWidth, const int32_t& kernelHeight,
                             const int32_t& anchorX, const int32_t& anchorY, const int32_t& srcPitch,
                             const int32_t& dstPitch);

    // Planar colour: three plane pointers in, sharing one source pitch and one destination pitch.
    virtual bool RGBToYUV8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                            const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    // Both levels of the pointer arrays are protected by const, so the call cannot move the
    // caller's plane pointers, unlike ColorTwist8u. The three planes share one pitch per side;
    // planes with differing pitches have to be copied to a common one first.
    virtual bool YUVToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                            const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    // The destination is one plane, so it is a plain pointer and not an array of pointers. Passing
    // the address of a plane array here does not compile.
    virtual bool RGBToGray8u(const uint8_t* const* src, uint8_t* dst, const int32_t& width,
                             const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    // The planes come out in the order hue, lightness, saturation that the name spells, and
    // HLSToRGB8u takes them in that order. Hue is stored in 8 bits like the others, so a round
    // trip cannot be expected to restore each pixel exactly.
    virtual bool RGBToHLS8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                            const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool HLSToRGB8u(const uint8_t* const* src, uint8_t* const* dst, const int32_t& width,
                            const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);

    // Statistics of one plane.
    virtual int32_t CountInRange8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                                   const int32_t& low, const int32_t& high, const int32_t& pitch);
    // Test for -1 before using the count in arithmetic, since 0 is a genuine answer when no sample
    // lies in the range. The limits are int32_t for both sample sizes, so they can be given
    // without a cast.
    virtual int32_t CountInRange16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                                    const int32_t& low, const int32_t& high, const int32_t& pitch);
    // A failure returns 0, the same value as a plane with no sample in the range. Where the
    // difference matters, call CountInRange8u, whose -1 is unambiguous.
    virtual float PercentInRange8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                                   const int32_t& low, const int32_t& high, const int32_t& pitch);
    virtual float PercentInRange16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                                    const int32_t& low, const int32_t& high, const int32_t& pitch);
    // A failure and an all-black plane both return 0. MeanStdDev8u reports the mean together with
    // a separate success flag. An override needs a wide accumulator: 4096 x 4096 samples of 255
    // add up to 4278190080, which is beyond int32_t.
    virtual float Mean8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                         const int32_t& pitch);
    virtual float Mean16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                          const int32_t& pitch);
    // The two outputs come before the pitch and have the same type, so swapping them compiles.
    // Read them only after a true result.
    virtual bool MeanStdDev8u(const uint8_t* src, const int32_t& width, const int32_t& height, float* mean,
                              float* stdDev, const int32_t& pitch);
    virtual bool MeanStdDev16u(const uint16_t* src, const int32_t& width, const int32_t& height, float* mean,
                               float* stdDev, const int32_t& pitch);
    virtual bool Min8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* min,
                       const int32_t& pitch);
    virtual bool Min16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* min,
                        const int32_t& pitch);
    // A packed float row of 640 samples has a pitch of 2560 bytes. The result goes through a
    // pointer because the return value is taken by the success flag, and no float is set aside to
    // mean failure.
    virtual bool Min32f(const float* src, const int32_t& width, const int32_t& height, float* min,
                        const int32_t& pitch);
    virtual bool Max8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* max,
                       const int32_t& pitch);
    virtual bool Max16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* max,
                        const int32_t& pitch);
    virtual bool Max32f(const float* src, const int32_t& width, const int32_t& height, float* max,
                        const int32_t& pitch);
    // Yields both extremes from one call, minimum first. The two pointers have the same type, so
    // exchanged arguments pass the compiler and show up only as a minimum above the maximum.
    virtual bool MinMax8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* min,
                          uint8_t* max, const int32_t& pitch);
    virtual bool MinMax16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* min,
                           uint16_t* max, const int32_t& pitch);
    virtual bool MinMax32f(const float* src, const int32_t& width, const int32_t& height, float* min,
                           float* max, const int32_t& pitch);
    // Clears the first binCount entries, then counts every sample into the entry of its value.
    virtual bool Histogram8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                             const int32_t& pitch, int32_t* histogram, int32_t binCount);
    // The pitch comes before the histogram here, not last as in the other statistics. The caller
    // provides the array, with room for at least binCount entries because that many are cleared.
    // Covering each possible uint16_t value takes 65536 entries, or 262144 bytes; for Histogram8u
    // 256 entries are enough. Counts do not accumulate over calls, since each call clears first.
    virtual bool Histogram16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                              const int32_t& pitch, int32_t* histogram, int32_t binCount);

    // Blending with 8-bit weights that belong to A.
    virtual bool BlendConstant8u(const uint8_t* a, const uint8_t* b, const uint8_t& weight, uint8_t* dst,
                                 const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                 const int32_t& bPitch, const int32_t& dstPitch);
    // Here B is one constant and A a plane; BlendOnValue8u has it the other way round. The weights
    // belong to A in both, so the same weight plane favours the plane here and the constant there.
    // The constant is taken by reference: hand over a copy, not a pixel of dst, or its value can
    // change while the output is written.
    virtual bool BlendValue8u(const uint8_t* a, const uint8_t& b, const uint8_t* weights, uint8_t* dst,
                              const int32_t& width, const int32_t& height, const int32_t& aPitch,
                              const int32_t& weightPitch, const int32_t& dstPitch);
    virtual bool BlendOnValue8u(const uint8_t& a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                                const int32_t& width, const int32_t& height, const int32_t& bPitch,
                                const int32_t& weightPitch, const int32_t& dstPitch);
    virtual bool BlendMask8u(const uint8_t* a, const uint8_t* b, const uint8_t* weights, uint8_t* dst,
                             const int32_t& width, const int32_t& height, const int32_t& aPitch,
                             const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch);
    // The weight stays 8 bits wide although the samples have 16, so its scale does not depend on
    // the sample type. An int argument above 255 is narrowed on the way in: 256 arrives as 0.
    virtual bool BlendConstant16u(const uint16_t* a, const uint16_t* b, const uint8_t& weight, uint16_t* dst,
                                  const int32_t& width, const int32_t& height, const int32_t& aPitch,
                                  const int32_t& bPitch, const int32_t& dstPitch);
    virtual bool BlendValue16u(const uint16_t* a, const uint16_t& b, const uint8_t* weights, uint16_t* dst,
                               const int32_t& width, const int32_t& height, const int32_t& aPitch,
                               const int32_t& weightPitch, const int32_t& dstPitch);
    virtual bool BlendOnValue16u(const uint16_t& a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                                 const int32_t& width, const int32_t& height, const int32_t& bPitch,
                                 const int32_t& weightPitch, const int32_t& dstPitch);
    // The weight plane holds bytes while the others hold uint16_t, so the pitches differ even for
    // equal widths: 640 packed pixels need a weightPitch of 640 but 1280 for a, b and dst.
    virtual bool BlendMask16u(const uint16_t* a, const uint16_t* b, const uint8_t* weights, uint16_t* dst,
                              const int32_t& width, const int32_t& height, const int32_t& aPitch,
                              const int32_t& bPitch, const int32_t& weightPitch, const int32_t& dstPitch);

    // Regions and their border frames.
    virtual bool Set8u(uint8_t* dst, const int32_t& width, const int32_t& height, const uint8_t& value,
                       const int32_t& pitch);
    // The value follows the sizes here, whereas AddC8u and its relatives take it before them. All
    // these arguments convert to one another, so a wrong order compiles.
    virtual bool Set16u(uint16_t* dst, const int32_t& width, const int32_t& height, const uint16_t& value,
                        const int32_t& pitch);
    virtual bool Copy8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                        const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Copy16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                         const int32_t& srcPitch, const int32_t& dstPitch);
    // The four frame widths run left, right, top, bottom, not clockwise. They are all int32_t, so
    // a call written in clockwise order compiles and frames the wrong sides.
    virtual bool CopyBorder8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& left, const int32_t& right, const int32_t& top,
                              const int32_t& bottom, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool CopyBorder16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                               const int32_t& height, const int32_t& left, const int32_t& right,
                               const int32_t& top, const int32_t& bottom, const int32_t& srcPitch,
                               const int32_t& dstPitch);
    // Takes a single plane and a single pitch: the frame is written into the plane that already
    // holds the picture.
    virtual bool SetBorder8u(uint8_t* dst, const int32_t& width, const int32_t& height, const int32_t& left,
                             const int32_t& right, const int32_t& top, const int32_t& bottom,
                             const uint8_t& value, const int32_t& pitch);
    virtual bool SetBorder16u(uint16_t* dst, const int32_t& width, const int32_t& height, const int32_t& left,
                              const int32_t& right, const int32_t& top, const int32_t& bottom,
                              const uint16_t& value, const int32_t& pitch);
    // The reflect flag sits between bottom and srcPitch. An integer converts to bool silently, so
    // exchanging the flag with a neighbouring number compiles; a pitch of 640 would turn into true
    // and the flag into a pitch of 0 or 1.
    virtual bool MirrorBorder8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                                const int32_t& left, const int32_t& right, const int32_t& top,
                                const int32_t& bottom, const bool& reflect, const int32_t& srcPitch,
                                const int32_t& dstPitch);
    virtual bool MirrorBorder16u(const uint16_t* src, uint16_t* dst, const int32_t& width,
                                 const int32_t& height, const int32_t& left, const int32_t& right,
                                 const int32_t& top, const int32_t& bottom, const bool& reflect,
                                 const int32_t& srcPitch, const int32_t& dstPitch);

    // Interpolation 0 cubic, 1 linear, 2 nearest; results confined to low..high.
    virtual bool Resize8u(const uint8_t* src, uint8_t* dst, const int32_t& srcWidth, const int32_t& srcHeight,
                          const int32_t& dstWidth, const int32_t& dstHeight, const int32_t& interpolation,
                          const int32_t& srcPitch, const int32_t& dstPitch, const uint8_t& low,
                          const uint8_t& high);
    // Zero selects cubic, the costliest choice, so a zero-initialised setting does not mean
    // nearest. Cubic interpolation can overshoot next to sharp edges, which is why the limits
    // exist: for 12-bit samples stored in uint16_t pass 0 and 4095, and an overshoot to 4200
    // becomes 4095. With the limits 0 and 65535 it would stay at 4200.
    virtual bool Resize16u(const uint16_t* src, uint16_t* dst, const int32_t& srcWidth,
                           const int32_t& srcHeight, const int32_t& dstWidth, const int32_t& dstHeight,
                           const int32_t& interpolation, const int32_t& srcPitch, const int32_t& dstPitch,
                           const uint16_t& low, const uint16_t& high);

    // Limits and replacement values are passed by value, unlike the sizes around them. An override
    // has to repeat this exactly, because a reference in their place would declare a new function
    // and leave the base version in use; marking it override lets the compiler notice.
    virtual bool Threshold8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                             uint8_t low, uint8_t high, uint8_t lowValue, uint8_t highValue,
                             const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Threshold16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                              uint16_t low, uint16_t high, uint16_t lowValue, uint16_t highValue,
                              const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Threshold32f(const float* src, float* dst, const int32_t& width, const int32_t& height,
                              float low, float high, float lowValue, float highValue, const int32_t& srcPitch,
                              const int32_t& dstPitch);
    // One buffer is both source and destination, so one pitch serves for both. The original
    // samples are lost; use Threshold8u where they are still needed.
    virtual bool ThresholdInPlace8u(uint8_t* buffer, const int32_t& width, const int32_t& height, uint8_t low,
                                    uint8_t high, uint8_t lowValue, uint8_t highValue, const int32_t& pitch);
    virtual bool ThresholdInPlace16u(uint16_t* buffer, const int32_t& width, const int32_t& height,
                                     uint16_t low, uint16_t high, uint16_t lowValue, uint16_t highValue,
                                     const int32_t& pitch);
    virtual bool ThresholdInPlace32f(float* buffer, const int32_t& width, const int32_t& height, float low,
                                     float high, float lowValue, float highValue, const int32_t& pitch);

    // 8 x 8 block transforms; blocks are 64 samples in row order.
    virtual bool Transform8x8Fwd16s(const int16_t* src, int16_t* dst);
    // Reads an 8 x 8 window straight out of a plane, hence the source pitch, and writes 64
    // contiguous int16_t, so dst needs 128 bytes. No size is passed: the caller must make sure
    // that eight full rows and columns exist at src. The sample at row 2, column 3 belongs to
    // index 2*8 + 3 = 19.
    virtual bool Transform8x8Fwd8u(const uint8_t* src, int16_t* dst, const int32_t& srcPitch);
    // Source and destination are both packed blocks, which is why no pitch appears.
    virtual bool Transform8x8Inv16s(const int16_t* src, int16_t* dst);
    // The reverse arrangement of Transform8x8Fwd8u: the packed block is the source, and the pitch
    // belongs to the plane that receives the 8 x 8 window.
    virtual bool Transform8x8Inv8u(const int16_t* src, uint8_t* dst, const int32_t& dstPitch);

    // Sample conversions, source type first.
    virtual bool Convert8u16u(const uint8_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& srcPitch, const int32_t& dstPitch);
    // The sample size changes, so the packed pitches do too: for 640 pixels srcPitch is 1280 and
    // dstPitch 640. Using one pitch for both would make the rows overlap or spread apart.
    virtual bool Convert16u8u(const uint16_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert8s8u(const int8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert8u8s(const uint8_t* src, int8_t* dst, const int32_t& width, const int32_t& height,
                             const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert16s16u(const int16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert16u16s(const uint16_t* src, int16_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch);
    // The destination row is four times as long as the source row: 640 packed bytes become 2560.
    // Size the float buffer by dstPitch * height, not by the source pitch.
    virtual bool Convert8u32f(const uint8_t* src, float* dst, const int32_t& width, const int32_t& height,
                              const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert16u32f(const uint16_t* src, float* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert16s32f(const int16_t* src, float* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch);
    // The destination can hold only whole numbers from 0 to 255, so fractions do not survive a
    // trip through this conversion and back.
    virtual bool Convert32f8u(const float* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                              const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert32f16u(const float* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Convert32f16s(const float* src, int16_t* dst, const int32_t& width, const int32_t& height,
                               const int32_t& srcPitch, const int32_t& dstPitch);

    // Pixelwise maximum and minimum of two planes.
    virtual bool MaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                         const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                         const int32_t& dstPitch);
    // Works on pairs of pixels from two planes, unlike Max16u, which reduces one plane to a single
    // value. The pixels 300 and 120 give 300.
    virtual bool MaxOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                          const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                          const int32_t& dstPitch);
    virtual bool MinOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                         const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                         const int32_t& dstPitch);
    virtual bool MinOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                          const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                          const int32_t& dstPitch);
    // Writes two planes, each with its own pitch, minimum first. For the pixels 40 and 90, dstMin
    // receives 40 and dstMax 90, so the two outputs must be separate buffers.
    virtual bool MinMaxOf8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dstMin, uint8_t* dstMax,
                            const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                            const int32_t& src2Pitch, const int32_t& dstMinPitch, const int32_t& dstMaxPitch);
    virtual bool MinMaxOf16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dstMin, uint16_t* dstMax,
                             const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                             const int32_t& src2Pitch, const int32_t& dstMinPitch,
                             const int32_t& dstMaxPitch);

    // Quarter turns counter-clockwise; mirror modes 0 none, 1 left-right, 2 top-bottom, 3 both.
    virtual bool Rotate8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                          const int32_t& quarterTurns, const int32_t& srcPitch, const int32_t& dstPitch);
    // An odd number of turns exchanges the sides: a 640 x 480 picture becomes 480 x 640, so a
    // packed 16-bit result has a pitch of 960, not 1280. Since the turns run counter-clockwise,
    // one clockwise quarter is 3.
    virtual bool Rotate16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                           const int32_t& quarterTurns, const int32_t& srcPitch, const int32_t& dstPitch);
    // Mode 3 is modes 1 and 2 together and equals a half turn, the same picture as Rotate8u with 2
    // quarter turns. The sides keep their lengths in each mode.
    virtual bool Mirror8u(const uint8_t* src, uint8_t* dst, const int32_t& width, const int32_t& height,
                          const int32_t& mode, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Mirror16u(const uint16_t* src, uint16_t* dst, const int32_t& width, const int32_t& height,
                           const int32_t& mode, const int32_t& srcPitch, const int32_t& dstPitch);

    // Arithmetic and logic; integer results saturate to the destination type.
    virtual bool Add8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                       const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                       const int32_t& dstPitch);
    // Sums stop at the top of the type instead of wrapping: 60000 + 10000 gives 65535, not 4464.
    virtual bool Add16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                        const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                        const int32_t& dstPitch);
    // Floats are not saturated, so results may leave the range of the inputs and have to be
    // confined by the caller before display or narrowing.
    virtual bool Add32f(const float* src1, const float* src2, float* dst, const int32_t& width,
                        const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                        const int32_t& dstPitch);
    // The constant is int32_t, not uint8_t, so a negative one can darken an unsigned plane: 30
    // plus -50 saturates to 0. It stands before the sizes, directly after dst.
    virtual bool AddC8u(const uint8_t* src, uint8_t* dst, const int32_t& value, const int32_t& width,
                        const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool AddC16u(const uint16_t* src, uint16_t* dst, const int32_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    // Saturates at both ends of the signed range: 100 + 50 gives 127, and -100 plus -50 gives
    // -128.
    virtual bool AddC8s(const int8_t* src, int8_t* dst, const int32_t& value, const int32_t& width,
                        const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool AddC16s(const int16_t* src, int16_t* dst, const int32_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    // Takes a signed constant beside the two planes. One combined call is not the same as Add8u
    // followed by AddC8u: 200 + 100 - 60 is 240, while the two-step way saturates to 255 first and
    // ends at 195.
    virtual bool AddPlusC8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& value,
                            const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                            const int32_t& src2Pitch, const int32_t& dstPitch);
    virtual bool AddPlusC16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& value,
                             const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                             const int32_t& src2Pitch, const int32_t& dstPitch);
    // The constant allows an offset that keeps negative differences visible in an unsigned plane:
    // 50 - 80 + 128 is 98, where Sub8u alone would give 0.
    virtual bool SubPlusC8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& value,
                            const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                            const int32_t& src2Pitch, const int32_t& dstPitch);
    virtual bool SubPlusC16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& value,
                             const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                             const int32_t& src2Pitch, const int32_t& dstPitch);
    virtual bool AddC32f(const float* src, float* dst, const float& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    // The order of the sources matters: 50 - 80 saturates to 0, while 80 - 50 gives 30. AbsDiff8u
    // gives 30 for both orders.
    virtual bool Sub8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                       const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                       const int32_t& dstPitch);
    virtual bool Sub16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                        const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                        const int32_t& dstPitch);
    virtual bool Sub32f(const float* src1, const float* src2, float* dst, const int32_t& width,
                        const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                        const int32_t& dstPitch);
    virtual bool AbsDiff8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, const int32_t& width,
                           const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                           const int32_t& dstPitch);
    virtual bool AbsDiff16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, const int32_t& width,
                            const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                            const int32_t& dstPitch);
    // A product of two bytes can reach 255 * 255 = 65025, far beyond the destination, so the shift
    // decides how much of it survives saturation. The shift and the constant stand before the
    // sizes and are passed by value.
    virtual bool MulC8u(const uint8_t* src, uint8_t* dst, uint8_t value, int32_t shift, const int32_t& width,
                        const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool MulC16u(const uint16_t* src, uint16_t* dst, uint16_t value, int32_t shift,
                         const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                         const int32_t& dstPitch);
    virtual bool Mul8u(const uint8_t* src1, const uint8_t* src2, uint8_t* dst, int32_t shift,
                       const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                       const int32_t& src2Pitch, const int32_t& dstPitch);
    // An override must form the product in an unsigned or wider type: 65535 * 65535 is 4294836225,
    // above the int32_t limit of 2147483647, although both factors promote to int. For Mul16s the
    // largest product is 1073741824, which fits.
    virtual bool Mul16u(const uint16_t* src1, const uint16_t* src2, uint16_t* dst, int32_t shift,
                        const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                        const int32_t& src2Pitch, const int32_t& dstPitch);
    virtual bool Mul16s(const int16_t* src1, const int16_t* src2, int16_t* dst, int32_t shift,
                        const int32_t& width, const int32_t& height, const int32_t& src1Pitch,
                        const int32_t& src2Pitch, const int32_t& dstPitch);
    virtual bool MulC32f(const float* src, float* dst, const float& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool Mul32f(const float* src1, const float* src2, float* dst, const int32_t& width,
                        const int32_t& height, const int32_t& src1Pitch, const int32_t& src2Pitch,
                        const int32_t& dstPitch);
    // The value is a bit pattern, not a quantity, and no result can leave the sample type. With
    // 255 each sample is inverted, 15 becoming 240, and a second pass restores the original.
    virtual bool XorC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                        const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool XorC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool OrC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                       const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool OrC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                        const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    // Keeps just the bits set in the value: 240 reduces the sample 183 to 176, dropping the low
    // four bits.
    virtual bool AndC8u(const uint8_t* src, uint8_t* dst, const uint8_t& value, const int32_t& width,
                        const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);
    virtual bool AndC16u(const uint16_t* src, uint16_t* dst, const uint16_t& value, const int32_t& width,
                         const int32_t& height, const int32_t& srcPitch, const int32_t& dstPitch);

    // dst = table[src]. Samples beyond the last of the entries read the last entry.
    virtual bool ApplyLut8u(const uint8_t* src, uint8_t* dst, const uint8_t* table, int32_t entries,
                            const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                            const int32_t& dstPitch);
    // The table length is passed because a full 16-bit table needs 65536 entries and shorter ones
    // are common for reduced depths: with 4096 entries the sample 5000 reads entry 4095. At least
    // one entry is needed for a last one to exist. The length counts entries, not bytes.
    virtual bool ApplyLut16u(const uint16_t* src, uint16_t* dst, const uint16_t* table, int32_t entries,
                             const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                             const int32_t& dstPitch);

    // Each output plane is a row of the 3 x 3 matrix times the input pixel, shifted right, saturated.
    // The plane pointers are row cursors: on return each has moved on by height times its pitch.
    virtual bool ColorTwist8u(const uint8_t** src, uint8_t** dst, const int32_t* matrix, int32_t shift,
                              const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                              const int32_t& dstPitch);
    // The matrix holds nine fixed-point weights, where 1.0 is 1 << shift. With shift 8, the row
    // 128, 128, 0 and the pixel 100, 50, 7 the result is (12800 + 6400) >> 8 = 75. Keep copies of
    // the plane pointers: after 480 rows with a pitch of 1280 each has moved 614400 bytes, so
    // reusing the array would start below the picture. The source array must be declared with
    // pointers to const samples, since a uint16_t** does not convert to const uint16_t**.
    virtual bool ColorTwist16u(const uint16_t** src, uint16_t** dst, const int32_t* matrix, int32_t shift,
                               const int32_t& width, const int32_t& height, const int32_t& srcPitch,
                               const int32_t& dstPitch);

    // Runs one filter type through the operations of this instance; Opening is Min then Max, Closing
    // Max then Min, through a temporary plane.
    bool Filter8u(FilterType type, const uint8_t* src, uint8_t* dst, const int32_t& width,
                  const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                  const int32_t& dstPitch);
    // The order of the two passes decides the outcome. Take a single pixel of 200 on a ground of
    // 10 with mask 3: Opening takes the minimum first, which wipes out the speck, and the maximum
    // finds nothing to restore. Closing spreads it to 3 x 3 first and then shrinks it back, so it
    // stays. The second pass needs the finished output of the first, hence the temporary plane;
    // overwriting the source would feed changed samples into later windows.
    bool Filter16u(FilterType type, const uint16_t* src, uint16_t* dst, const int32_t& width,
                   const int32_t& height, const int32_t& mask, const int32_t& srcPitch,
                   const int32_t& dstPitch);
    // Static, so a filter list can be labelled before any back end has been created.
    static const char* GetFilterName(FilterType type);

protected:
    // Builds the fixed-point colour tables at once when asked; else on the first conversion.
    explicit BufferTools(bool buildColourTables);
};
