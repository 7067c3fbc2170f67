/*
 * Checks the status codes and boundary results of the image and signal primitives on tiny
 * hand-computed inputs: refusals first, then saturation, rounding, rotation bounds and block
 * alignment.
 */
#include "Ipp/IppImage.h"
#include "Ipp/IppSignal.h"

#include <gtest/gtest.h>

namespace {

TEST(IppStatus, EmptyRegionsAndNullPlanesAreErrors) {
    uint8_t plane[4] = {1, 2, 3, 4};
    EXPECT_EQ(ippiCopy_8u_C1R(plane, 4, plane, 4, IppiSize{0, 1}), ippStsSizeErr);
    EXPECT_EQ(ippiSet_8u_C1R(0, plane, 4, IppiSize{4, 0}), ippStsSizeErr);
    EXPECT_EQ(ippiCopy_8u_C1R(nullptr, 4, plane, 4, IppiSize{4, 1}), ippStsNullPtrErr);
    EXPECT_EQ(ippiSet_8u_C1R(9, plane, 4, IppiSize{4, 1}), ippStsNoErr);
    EXPECT_EQ(plane[3], 9);
}

TEST(IppStatus, ScaleFactorsSaturateAndDropLowBits) {
    const uint8_t src[4] = {0, 3, 200, 255};
    uint8_t dst[4] = {};
    // The last argument divides by a power of two: 3 * 3 / 2 is 4.5, and 4 fits both truncation
    // and ties to even.
    ASSERT_EQ(ippiMulC_8u_C1RSfs(src, 4, 3, dst, 4, IppiSize{4, 1}, 1), ippStsNoErr);
    EXPECT_EQ(dst[1], 4);   // 9 / 2
    EXPECT_EQ(dst[2], 255); // 600 / 2 saturates
    ASSERT_EQ(ippiAddC_8u_C1RSfs(src, 4, 100, dst, 4, IppiSize{4, 1}, 0), ippStsNoErr);
    EXPECT_EQ(dst[0], 100);
    EXPECT_EQ(dst[3], 255);
    ASSERT_EQ(ippiSubC_8u_C1RSfs(src, 4, 100, dst, 4, IppiSize{4, 1}, 0), ippStsNoErr);
    EXPECT_EQ(dst[1], 0);
    EXPECT_EQ(dst[2], 100);
    EXPECT_EQ(ippiMulC_8u_C1RSfs(src, 4, 3, dst, 4, IppiSize{4, 1}, 40), ippStsScaleRangeErr);
}

TEST(IppStatus, FloatConversionRoundsHalvesToEven) {
    const float src[5] = {0.5f, 1.5f, 2.5f, -3.0f, 300.0f};
    uint8_t dst[5] = {};
    // The source step is 20 because steps count bytes: five floats of four bytes.
    ASSERT_EQ(ippiConvert_32f8u_C1R(src, 20, dst, 5, IppiSize{5, 1}, ippRndNear), ippStsNoErr);
    EXPECT_EQ(dst[0], 0);
    EXPECT_EQ(dst[1], 2);
    EXPECT_EQ(dst[2], 2);
    EXPECT_EQ(dst[3], 0);
    EXPECT_EQ(dst[4], 255);
}

TEST(IppStatus, ThresholdsAndLevelsRefuseBadOrders) {
    uint8_t plane[2] = {1, 2};
    // The lower threshold 9 lies above the upper threshold 5, so the pair is refused.
    EXPECT_EQ(ippiThreshold_LTValGTVal_8u_C1IR(plane, 2, IppiSize{2, 1}, 9, 0, 5, 0), ippStsThresholdErr);
    int32_t hist[1];
    const int32_t levels[2] = {0, 1};
    // One level bounds no bin; a histogram needs at least two.
    EXPECT_EQ(ippiHistogramRange_8u_C1R(plane, 2, IppiSize{2, 1}, hist, levels, 1), ippStsHistoNofLevelsErr);
    int count = -5;
    EXPECT_EQ(ippiCountInRange_8u_C1R(plane, 2, IppiSize{2, 1}, &count, 3, 2), ippStsRangeErr);
    // A refused call must leave the output as it was, which the odd starting value reveals.
    EXPECT_EQ(count, -5);
}

TEST(IppStatus, QuarterTurnBoundsStartAtTheRotatedCorner) {
    double xShift = 0, yShift = 0;
    ASSERT_EQ(ippiGetRotateShift(2, 1, 90.0, &xShift, &yShift), ippStsNoErr);
    double bound[2][2];
    ASSERT_EQ(ippiGetRotateBound(IppiRect{0, 0, 4, 3}, bound, 90.0, xShift, yShift), ippStsNoErr);
    // Bounds run between sample centres, so a 4 x 3 region spans 3 by 2 before the turn and 2 by 3
    // after it.
    EXPECT_DOUBLE_EQ(bound[1][0] - bound[0][0], 2.0); // three rows become three columns
    EXPECT_DOUBLE_EQ(bound[1][1] - bound[0][1], 3.0);
}

TEST(IppStatus, SignalBlocksAreAlignedAndRefuseEmptyLengths) {
    EXPECT_EQ(ippsMalloc_8u(0), nullptr);
    Ipp8u* block = ippsMalloc_8u(10);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 64, 0u);
    ippsFree(block);
    const IppLibraryVersion* version = ippiGetLibVersion();
    ASSERT_NE(version, nullptr);
    EXPECT_GE(version->major, 7);
}

} // namespace
