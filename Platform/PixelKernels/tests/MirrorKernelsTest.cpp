// The row reversal of the mirroring against the standard library's, at every length around the
// sixteen-byte blocks it works in, both ways and in place, and whole planes mirrored either way.
#include "PixelKernels/MirrorKernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

// Lengths 0 to 80 take in the empty row, rows shorter than a block and every remainder after whole
// blocks: 80 samples fill five blocks of 8-bit values or ten of 16-bit ones.
template <class T> void ExpectReversedAtEveryLength() {
    for (int32_t count = 0; count <= 80; ++count) {
        SCOPED_TRACE(count);
        // A sample before and after the row shows a write outside it.
        std::vector<T> source(static_cast<std::size_t>(count) + 2);
        // The longest source has 82 samples, numbered 1 to 82, so even in 8 bits no value repeats
        // and none equals the zeros that fill the copy.
        std::iota(source.begin(), source.end(), T(1));
        std::vector<T> expected(source.begin() + 1, source.end() - 1);
        std::reverse(expected.begin(), expected.end());

        std::vector<T> copy(source.size(), T(0));
        PixelKernels::ReverseRow(source.data() + 1, copy.data() + 1, count);
        EXPECT_EQ(std::vector<T>(copy.begin() + 1, copy.end() - 1), expected);
        EXPECT_EQ(copy.front(), T(0));
        EXPECT_EQ(copy.back(), T(0));

        std::vector<T> inPlace = source;
        PixelKernels::ReverseRowInPlace(inPlace.data() + 1, count);
        EXPECT_EQ(std::vector<T>(inPlace.begin() + 1, inPlace.end() - 1), expected);
        // In place the outer samples hold 1 and count + 2 instead of zero, so they are compared
        // with the source.
        EXPECT_EQ(inPlace.front(), source.front());
        EXPECT_EQ(inPlace.back(), source.back());
    }
}

} // namespace

TEST(MirrorKernels, RowsOfEveryLengthReverseAsTheStandardReversal) {
    ExpectReversedAtEveryLength<uint8_t>();
    ExpectReversedAtEveryLength<uint16_t>();
}

TEST(MirrorKernels, PlanesMirrorTheSameInPlaceAndIntoAnother) {
    // A row is two sixteen-byte blocks and 5 samples, followed by 11 bytes of padding. With an odd
    // height, row 2 stays where it is under a vertical flip. The 240 bytes number 0 to 239 without
    // wrapping, so a sample taken from a wrong place cannot match.
    constexpr int32_t width = 37, height = 5, pitch = 48;
    std::vector<uint8_t> plane(static_cast<std::size_t>(pitch) * height);
    std::iota(plane.begin(), plane.end(), uint8_t(0));
    for (const bool flipX : {false, true})
        for (const bool flipY : {false, true}) {
            SCOPED_TRACE(testing::Message() << flipX << flipY);
            // The in-place call overwrites its input, so each combination starts from a new copy
            // and `plane` stays the reference.
            std::vector<uint8_t> out(plane.size(), 0), in = plane;
            PixelKernels::MirrorPlane(plane.data(), out.data(), width, height, flipX, flipY, pitch, pitch);
            PixelKernels::MirrorPlane(in.data(), in.data(), width, height, flipX, flipY, pitch, pitch);
            for (int32_t y = 0; y < height; ++y)
                for (int32_t x = 0; x < width; ++x) {
                    // With both flips, x = 0, y = 0 expects column 36 of row 4, which is byte 4 *
                    // 48 + 36 = 228.
                    const int32_t sx = flipX ? width - 1 - x : x, sy = flipY ? height - 1 - y : y;
                    ASSERT_EQ(out[y * pitch + x], plane[sy * pitch + sx]) << x << "," << y;
                    ASSERT_EQ(in[y * pitch + x], plane[sy * pitch + sx]) << x << "," << y;
                }
        }
}
