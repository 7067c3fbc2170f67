/*
 * Declares free functions that fill, copy, convert, combine, filter, measure and warp rectangular
 * blocks of 8-bit, 16-bit, 32-bit integer and float pixels. The caller owns the pixel memory and
 * passes it as raw pointers, and measured values come back through output pointers because the
 * return value carries the status. Calls are mostly independent of one another, and data passes
 * between them through the caller's buffers. Order matters in two places: a resize needs a work
 * buffer whose size is asked for first, and a rotation takes shifts that can be computed
 * beforehand.
 */
#pragma once

// Image-processing domain, one-channel forms. Regions are (pointer, step in bytes, size in pixels);
// a region without pixels is a size error. Integer results saturate to the destination type; a
// scale factor n divides by 2^n, dropping the low bits (products of two images round halves down).
// Float results become integers to the nearest, ties to even; NaN and values beyond the 32-bit
// range give the lowest value of the type.

#include "Ipp/IppCore.h"

// The result points to a constant description held by the library, so the caller reads it and does
// not free it.
const IppLibraryVersion* ippiGetLibVersion();

// Row y starts y * dstStep bytes after pDst, whatever the pixel type. A zero width or height is
// reported as an error and not treated as an empty job, so a caller that can meet empty regions
// has to expect that status.
IppStatus ippiSet_8u_C1R(Ipp8u value, Ipp8u* pDst, int dstStep, IppiSize roiSize);
// The step stays in bytes although the pointer is typed: rows of 100 pixels need a step of at
// least 200 here. Passing the pixel count instead would make each row start halfway through the
// one before.
IppStatus ippiSet_16u_C1R(Ipp16u value, Ipp16u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiCopy_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiCopy_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize);
// Source and destination have separate steps, so a copy can also pack or pad rows. For example, 10
// float pixels per row can go from a step of 64 to a step of 40.
IppStatus ippiCopy_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roiSize);

// Widening keeps the number and does not stretch the range: 255 becomes 255, not 65535. A caller
// who wants full 16-bit brightness has to multiply afterwards.
IppStatus ippiConvert_8u16u_C1R(const Ipp8u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize);
// Narrowing saturates and does not scale: 200 stays 200, while 300 and 65535 both become 255. Data
// that uses the full 16-bit range must be scaled down first or its bright detail is lost.
IppStatus ippiConvert_16u8u_C1R(const Ipp16u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiConvert_8u32f_C1R(const Ipp8u* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize roiSize);
// With rounding to nearest, 2.5 gives 2 and 3.5 gives 4. A value of 300.0 saturates to 255, but
// 3e9 lies outside the 32-bit range and gives 0, as NaN does, so very large floats turn black
// instead of white.
IppStatus ippiConvert_32f8u_C1R(const Ipp32f* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                IppRoundMode roundMode);
// A float holds every 16-bit integer exactly, so this direction loses nothing.
IppStatus ippiConvert_16u32f_C1R(const Ipp16u* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                 IppiSize roiSize);
IppStatus ippiConvert_32f16u_C1R(const Ipp32f* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                                 IppRoundMode roundMode);
IppStatus ippiConvert_8u32s_C1R(const Ipp8u* pSrc, int srcStep, Ipp32s* pDst, int dstStep, IppiSize roiSize);
IppStatus ippiConvert_16u32s_C1R(const Ipp16u* pSrc, int srcStep, Ipp32s* pDst, int dstStep,
                                 IppiSize roiSize);
IppStatus ippiConvert_16s32f_C1R(const Ipp16s* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                 IppiSize roiSize);
// The lowest value of this type is -32768, so NaN and 3e9 both give -32768, while 40000.0 stays
// within 32 bits and saturates to 32767.
IppStatus ippiConvert_32f16s_C1R(const Ipp32f* pSrc, int srcStep, Ipp16s* pDst, int dstStep, IppiSize roiSize,
                                 IppRoundMode roundMode);

// Arithmetic. In-place forms: pSrcDst = pSrcDst op pSrc (or op value).
IppStatus ippiAdd_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep,
                           IppiSize roiSize);
// The sum is formed at full width, then scaled, then saturated. With 200 + 101 = 301, a
// scaleFactor of 0 gives 255 and a scaleFactor of 1 gives 150, the dropped bit being the lost
// half.
IppStatus ippiAddC_8u_C1IRSfs(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, int scaleFactor);
IppStatus ippiAddC_16u_C1IRSfs(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                               int scaleFactor);
// Float forms take no scale factor and do not clamp, so results may leave the 0 to 255 or 0 to
// 65535 range until a conversion back to integers saturates them.
IppStatus ippiAddC_32f_C1IR(Ipp32f value, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiAdd_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                          int dstStep, IppiSize roiSize);
IppStatus ippiAddC_8u_C1RSfs(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                             IppiSize roiSize, int scaleFactor);
IppStatus ippiAddC_16u_C1RSfs(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                              IppiSize roiSize, int scaleFactor);
IppStatus ippiAddC_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f value, Ipp32f* pDst, int dstStep,
                           IppiSize roiSize);
// The image that is overwritten is the one subtracted from. A pixel of 10 in pSrcDst less 30 in
// pSrc would be -20 and is stored as 0, so the sign of a difference is lost in the unsigned forms.
IppStatus ippiSub_8u_C1IRSfs(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                             int scaleFactor);
IppStatus ippiSub_16u_C1IRSfs(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                              IppiSize roiSize, int scaleFactor);
IppStatus ippiSub_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep,
                           IppiSize roiSize);
// pDst = pSrc2 - pSrc1.
IppStatus ippiSub_8u_C1RSfs(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                            int dstStep, IppiSize roiSize, int scaleFactor);
// The first source is the one taken away: 100 in pSrc1 and 1000 in pSrc2 give 900, while swapping
// the arguments gives 0. This agrees with the in-place form if pSrcDst is thought of as pSrc2.
IppStatus ippiSub_16u_C1RSfs(const Ipp16u* pSrc1, int src1Step, const Ipp16u* pSrc2, int src2Step,
                             Ipp16u* pDst, int dstStep, IppiSize roiSize, int scaleFactor);
// The constant is taken from the pixel, never the reverse, so with value 50 a pixel of 70 becomes
// 20 and one of 30 becomes 0. This removes a flat background level.
IppStatus ippiSubC_8u_C1IRSfs(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, int scaleFactor);
IppStatus ippiSubC_16u_C1IRSfs(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                               int scaleFactor);
IppStatus ippiSubC_32f_C1IR(Ipp32f value, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiSub_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                          int dstStep, IppiSize roiSize);
IppStatus ippiSubC_8u_C1RSfs(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                             IppiSize roiSize, int scaleFactor);
IppStatus ippiSubC_16u_C1RSfs(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                              IppiSize roiSize, int scaleFactor);
IppStatus ippiSubC_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f value, Ipp32f* pDst, int dstStep,
                           IppiSize roiSize);
// The multiplier is an integer, so a fraction is built from value and scaleFactor together: value
// 3 with scaleFactor 2 means three quarters, and a pixel of 100 becomes 300 / 4 = 75. A pixel of 5
// gives 15 / 4 = 3.75, stored as 3.
IppStatus ippiMulC_8u_C1RSfs(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                             IppiSize roiSize, int scaleFactor);
IppStatus ippiMulC_16u_C1RSfs(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                              IppiSize roiSize, int scaleFactor);
IppStatus ippiMulC_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f value, Ipp32f* pDst, int dstStep,
                           IppiSize roiSize);
IppStatus ippiMulC_8u_C1IRSfs(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, int scaleFactor);
IppStatus ippiMulC_16u_C1IRSfs(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                               int scaleFactor);
IppStatus ippiMulC_32f_C1IR(Ipp32f value, Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiMul_8u_C1RSfs(const Ipp8u* pSrc1, int src1Step, const Ipp8u* pSrc2, int src2Step, Ipp8u* pDst,
                            int dstStep, IppiSize roiSize, int scaleFactor);
// Saturation works at both ends of the signed range: -300 * 200 = -60000 is stored as -32768 with
// scaleFactor 0, but fits as -30000 with scaleFactor 1.
IppStatus ippiMul_16s_C1RSfs(const Ipp16s* pSrc1, int src1Step, const Ipp16s* pSrc2, int src2Step,
                             Ipp16s* pDst, int dstStep, IppiSize roiSize, int scaleFactor);
// A product can reach 65535 * 65535 = 4294836225, which is more than a signed 32-bit integer
// holds. With scaleFactor 16 that becomes 65534, so white times white ends one step below white.
IppStatus ippiMul_16u_C1RSfs(const Ipp16u* pSrc1, int src1Step, const Ipp16u* pSrc2, int src2Step,
                             Ipp16u* pDst, int dstStep, IppiSize roiSize, int scaleFactor);
IppStatus ippiMul_32f_C1R(const Ipp32f* pSrc1, int src1Step, const Ipp32f* pSrc2, int src2Step, Ipp32f* pDst,
                          int dstStep, IppiSize roiSize);
// Products of two images do not round as products with a constant do: 5 * 3 with scaleFactor 2 is
// 3.75 and gives 4 here, where the constant form gives 3. An exact half such as 15 / 2 gives 7 in
// both.
IppStatus ippiMul_8u_C1IRSfs(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                             int scaleFactor);
IppStatus ippiMul_16s_C1IRSfs(const Ipp16s* pSrc, int srcStep, Ipp16s* pSrcDst, int srcDstStep,
                              IppiSize roiSize, int scaleFactor);
IppStatus ippiMul_16u_C1IRSfs(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                              IppiSize roiSize, int scaleFactor);
IppStatus ippiMul_32f_C1IR(const Ipp32f* pSrc, int srcStep, Ipp32f* pSrcDst, int srcDstStep,
                           IppiSize roiSize);

// Logic with a constant.
IppStatus ippiXorC_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                          IppiSize roiSize);
// A value of 65535 inverts the image, since v becomes 65535 - v: 1000 gives 64535. Passing 255
// here would flip only the low byte.
IppStatus ippiXorC_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                           IppiSize roiSize);
// Logic results cannot leave the pixel type, which is why these forms need no scale factor and no
// saturation.
IppStatus ippiOrC_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                         IppiSize roiSize);
IppStatus ippiOrC_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                          IppiSize roiSize);
// The constant acts as a mask of bits to keep: 183 with the mask 240 gives 176, which clears the
// low four bits and leaves 16 grey levels.
IppStatus ippiAndC_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u value, Ipp8u* pDst, int dstStep,
                          IppiSize roiSize);
IppStatus ippiAndC_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u value, Ipp16u* pDst, int dstStep,
                           IppiSize roiSize);
IppStatus ippiXorC_8u_C1IR(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiXorC_16u_C1IR(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiOrC_8u_C1IR(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiOrC_16u_C1IR(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiAndC_8u_C1IR(Ipp8u value, Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize);
IppStatus ippiAndC_16u_C1IR(Ipp16u value, Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize);

// Look-up: a sample in [pLevels[k], pLevels[k+1]) becomes pValues[k]; one below the first level
// stays as it is, one at or above the last level becomes pValues[nLevels - 1].
IppStatus ippiLUT_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                         const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels);
// With pLevels {50, 100, 200} and pValues {10, 20, 30}, a sample of 40 stays 40, 99 gives 10, 100
// gives 20, and 200 or more gives 30. Both arrays hold nLevels entries, and the levels must rise
// for the intervals to make sense. They are 32-bit, so a last level of 65536 can lie above every
// sample.
IppStatus ippiLUT_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                          const Ipp32s* pValues, const Ipp32s* pLevels, int nLevels);
IppStatus ippiLUT_8u_C1IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, const Ipp32s* pValues,
                          const Ipp32s* pLevels, int nLevels);
IppStatus ippiLUT_16u_C1IR(Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize, const Ipp32s* pValues,
                           const Ipp32s* pLevels, int nLevels);
// A palette of 2^nBitSize entries; samples beyond it read its last entry.
IppStatus ippiLUTPalette_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                                const Ipp8u* pTable, int nBitSize);
// With nBitSize 12 the table must hold 4096 entries, and a sample of 5000 reads entry 4095. The
// sample is itself the index, so no levels are searched.
IppStatus ippiLUTPalette_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                                 const Ipp16u* pTable, int nBitSize);

// Below thresholdLT becomes valueLT, above thresholdGT becomes valueGT; thresholdLT above
// thresholdGT (or a NaN threshold) is an error.
IppStatus ippiThreshold_LTValGTVal_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                          IppiSize roiSize, Ipp8u thresholdLT, Ipp8u valueLT,
                                          Ipp8u thresholdGT, Ipp8u valueGT);
// Samples equal to a threshold are kept. Setting both thresholds to 128, with values 0 and 65535,
// therefore leaves 128 itself unchanged and gives three output levels. Thresholds of 128 and 127
// would avoid that but are refused, because the lower one may not exceed the upper one.
IppStatus ippiThreshold_LTValGTVal_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                           IppiSize roiSize, Ipp16u thresholdLT, Ipp16u valueLT,
                                           Ipp16u thresholdGT, Ipp16u valueGT);
IppStatus ippiThreshold_LTValGTVal_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                           IppiSize roiSize, Ipp32f thresholdLT, Ipp32f valueLT,
                                           Ipp32f thresholdGT, Ipp32f valueGT);
IppStatus ippiThreshold_LTValGTVal_8u_C1IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize,
                                           Ipp8u thresholdLT, Ipp8u valueLT, Ipp8u thresholdGT,
                                           Ipp8u valueGT);
IppStatus ippiThreshold_LTValGTVal_16u_C1IR(Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize,
                                            Ipp16u thresholdLT, Ipp16u valueLT, Ipp16u thresholdGT,
                                            Ipp16u valueGT);
IppStatus ippiThreshold_LTValGTVal_32f_C1IR(Ipp32f* pSrcDst, int srcDstStep, IppiSize roiSize,
                                            Ipp32f thresholdLT, Ipp32f valueLT, Ipp32f thresholdGT,
                                            Ipp32f valueGT);

// Convolution: dst(x, y) = sum of kernel[r][c] src(x + anchor.x - c, y + anchor.y - r), divided by
// the divisor (truncating toward zero) and saturated. The source is read around the region.
IppStatus ippiFilter_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                            const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor, int divisor);
// The kernel is applied mirrored: a row {1, 2, 3} with anchor.x 1 gives src(x + 1) + 2 src(x) + 3
// src(x - 1). An asymmetric kernel written as a plain weighted mask must be reversed first. A sum
// of -7 with divisor 2 gives -3, not -4.
IppStatus ippiFilter_16s_C1R(const Ipp16s* pSrc, int srcStep, Ipp16s* pDst, int dstStep, IppiSize dstRoiSize,
                             const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor, int divisor);
// pSrc addresses the pixel that matches the first destination pixel, not the corner of the border.
// A 3 x 3 kernel with anchor (1, 1) reads one extra row and column on each side, which must be
// valid memory. Negative sums end as 0 in this unsigned form.
IppStatus ippiFilter_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize dstRoiSize,
                             const Ipp32s* pKernel, IppiSize kernelSize, IppiPoint anchor, int divisor);
// Sums in single precision, kernel rows and columns in order.
IppStatus ippiFilter_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep, IppiSize dstRoiSize,
                             const Ipp32f* pKernel, IppiSize kernelSize, IppiPoint anchor);

// Rank and box filters: dst(x, y) over the mask whose cell anchor lies on (x, y). The median is the
// element of rank w h / 2; the box mean truncates.
IppStatus ippiFilterMin_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor);
// The mask is not mirrored as a convolution kernel is, so the same anchor reaches differently for
// even sizes. Width 4 with anchor.x 1 covers x - 1 to x + 2 here, but x - 2 to x + 1 in a
// convolution. The border that must be readable shifts accordingly.
IppStatus ippiFilterMin_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor);
// The maximum widens bright areas and the minimum widens dark ones. Running one and then the other
// needs a source border again for the second pass, since the first fills only its destination
// region.
IppStatus ippiFilterMax_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor);
IppStatus ippiFilterMax_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor);
IppStatus ippiFilterMin_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor);
IppStatus ippiFilterMax_32f_C1R(const Ipp32f* pSrc, int srcStep, Ipp32f* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor);
// The divisor is the mask area, so no kernel is passed. Nine samples that sum to 17 give 17 / 9 =
// 1.89, stored as 1, which makes repeated passes drift slightly darker.
IppStatus ippiFilterBox_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize dstRoiSize,
                               IppiSize maskSize, IppiPoint anchor);
IppStatus ippiFilterBox_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor);
// For a 3 x 3 mask the rank is 9 / 2 = 4, counted from zero, which is the fifth of nine sorted
// samples. The result is one of the samples and not an average, so isolated outliers vanish
// without new values appearing.
IppStatus ippiFilterMedian_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep,
                                  IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor);
IppStatus ippiFilterMedian_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep,
                                   IppiSize dstRoiSize, IppiSize maskSize, IppiPoint anchor);

// Statistics.
IppStatus ippiCountInRange_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, int* counts,
                                  Ipp8u lowerBound, Ipp8u upperBound);
// The mean comes back as a double and keeps its fraction: pixels 1 and 2 give 1.5.
IppStatus ippiMean_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean);
IppStatus ippiMean_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pMean);
IppStatus ippiMin_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp8u* pMin);
IppStatus ippiMin_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp16u* pMin);
IppStatus ippiMin_32f_C1R(const Ipp32f* pSrc, int srcStep, IppiSize roiSize, Ipp32f* pMin);
IppStatus ippiMax_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp8u* pMax);
IppStatus ippiMax_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp16u* pMax);
IppStatus ippiMax_32f_C1R(const Ipp32f* pSrc, int srcStep, IppiSize roiSize, Ipp32f* pMax);
// Gives both extremes in one call, which suits finding the range before a contrast stretch. On a
// flat image the two are equal, so a caller dividing by their difference must handle zero.
IppStatus ippiMinMax_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp8u* pMin, Ipp8u* pMax);
IppStatus ippiMinMax_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp16u* pMin, Ipp16u* pMax);
IppStatus ippiMinMax_32f_C1R(const Ipp32f* pSrc, int srcStep, IppiSize roiSize, Ipp32f* pMin, Ipp32f* pMax);
// Compares two images pixel by pixel and keeps the smaller value in pSrcDst, unlike the calls
// above that reduce one image to a number. To gather a minimum over many frames, start from a copy
// of the first frame or from 255, since a start of 0 would stay 0.
IppStatus ippiMinEvery_8u_C1IR(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep,
                               IppiSize roiSize);
IppStatus ippiMaxEvery_8u_C1IR(const Ipp8u* pSrc, int srcStep, Ipp8u* pSrcDst, int srcDstStep,
                               IppiSize roiSize);
IppStatus ippiMinEvery_16u_C1IR(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                                IppiSize roiSize);
IppStatus ippiMaxEvery_16u_C1IR(const Ipp16u* pSrc, int srcStep, Ipp16u* pSrcDst, int srcDstStep,
                                IppiSize roiSize);
// pHist[k] counts the samples in [pLevels[k], pLevels[k+1]); only its nLevels - 1 entries are written.
IppStatus ippiHistogramRange_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp32s* pHist,
                                    const Ipp32s* pLevels, int nLevels);
// The upper level is exclusive, so counting each 16-bit value in its own bin takes 65537 levels
// from 0 to 65536 and 65536 bins. If the last level were 65535, samples of 65535 would go
// uncounted.
IppStatus ippiHistogramRange_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp32s* pHist,
                                     const Ipp32s* pLevels, int nLevels);
// The total is a double because it soon outgrows 32 bits: 300 x 300 pixels of 65535, as the 16-bit
// form may meet, add up to 5898150000.
IppStatus ippiSum_8u_C1R(const Ipp8u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pSum);
IppStatus ippiSum_16u_C1R(const Ipp16u* pSrc, int srcStep, IppiSize roiSize, Ipp64f* pSum);

// Geometry. The resize maps the whole source rectangle onto the whole destination rectangle.
IppStatus ippiResizeGetBufSize(IppiRect srcROI, IppiRect dstROI, int nChannel, int interpolation,
                               int* pBufferSize);
// Ask ippiResizeGetBufSize first, with the same rectangles and interpolation and nChannel 1, then
// allocate that many bytes for pBuffer. A buffer sized for other rectangles may be too small.
// Shrinking a 100-pixel-wide srcROI into a 50-pixel-wide dstROI makes each destination column
// stand for two source columns.
IppStatus ippiResizeSqrPixel_8u_C1R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,
                                    Ipp8u* pDst, int dstStep, IppiRect dstROI, double xFactor, double yFactor,
                                    double xShift, double yShift, int interpolation, Ipp8u* pBuffer);
IppStatus ippiResizeSqrPixel_16u_C1R(const Ipp16u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI,
                                     Ipp16u* pDst, int dstStep, IppiRect dstROI, double xFactor,
                                     double yFactor, double xShift, double yShift, int interpolation,
                                     Ipp8u* pBuffer);
// The axis is the line the image turns about: the horizontal axis reverses the order of the rows,
// and the vertical axis the order within each row.
IppStatus ippiMirror_8u_C1R(const Ipp8u* pSrc, int srcStep, Ipp8u* pDst, int dstStep, IppiSize roiSize,
                            IppiAxis flip);
IppStatus ippiMirror_16u_C1R(const Ipp16u* pSrc, int srcStep, Ipp16u* pDst, int dstStep, IppiSize roiSize,
                             IppiAxis flip);
// Mirroring twice about the same axis restores the image. With an odd size the middle row or
// column stays where it is.
IppStatus ippiMirror_8u_C1IR(Ipp8u* pSrcDst, int srcDstStep, IppiSize roiSize, IppiAxis flip);
IppStatus ippiMirror_16u_C1IR(Ipp16u* pSrcDst, int srcDstStep, IppiSize roiSize, IppiAxis flip);
// x' = x cos a + y sin a + xShift, y' = -x sin a + y cos a + yShift (a in degrees); destination
// pixels whose source falls outside the source rectangle are left as they are.
IppStatus ippiRotate_8u_C1R(const Ipp8u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, Ipp8u* pDst,
                            int dstStep, IppiRect dstROI, double angle, double xShift, double yShift,
                            int interpolation);
// Fill the destination first, for instance with ippiSet_16u_C1R, or old pixels show in the
// uncovered corners. At 90 degrees the mapping is x' = y + xShift, y' = -x + yShift, so a 100 x 50
// image needs yShift 99 to bring y' from -99..0 to 0..99. To turn about (49.5, 24.5) instead, the
// shifts are 49.5 - 24.5 = 25 and 24.5 + 49.5 = 74. Use the same angle for the shifts, the bound
// and the rotation, as each depends on it.
IppStatus ippiRotate_16u_C1R(const Ipp16u* pSrc, IppiSize srcSize, int srcStep, IppiRect srcROI, Ipp16u* pDst,
                             int dstStep, IppiRect dstROI, double angle, double xShift, double yShift,
                             int interpolation);
// The shifts that keep (xCenter, yCenter) in place.
IppStatus ippiGetRotateShift(double xCenter, double yCenter, double angle, double* xShift, double* yShift);
// The bounding box [[xMin, yMin], [xMax, yMax]] of the rotated pixel centres of the rectangle.
IppStatus ippiGetRotateBound(IppiRect srcROI, double bound[2][2], double angle, double xShift, double yShift);
