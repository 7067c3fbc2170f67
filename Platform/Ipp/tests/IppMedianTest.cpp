/*
 * Runs the 8-bit and 16-bit median filters on a small random image and compares each output sample
 * with the middle of its sorted window. One template serves both sample types and picks the
 * primitive by sample size; the test calls it with narrow and full value ranges.
 */
#include "Ipp/IppImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

namespace {

// The median (the sample of rank w h / 2) of every window, straight from the definition, against the
// primitives for masks of every shape up to 8 x 8, on samples with many ties and on samples of the
// whole range.
template <class T> void ExpectMediansAsDefined(int valueRange) {
    std::mt19937 random(11);
    const int width = 23, height = 17;
    std::vector<T> src(static_cast<size_t>(width) * height);
    for (T& v : src)
        v = static_cast<T>(random() % static_cast<unsigned>(valueRange));
    const int srcStep = width * static_cast<int>(sizeof(T));
    for (int mh = 1; mh <= 8; ++mh)
        for (int mw = 1; mw <= 8; ++mw) {
            const IppiSize mask{mw, mh};
            // The anchor is the window's sample that lies under the output position; an 8 x 8 mask
            // gives (4, 3), so even masks lean differently across and down.
            const IppiPoint anchor{mw / 2, (mh - 1) / 2};
            const IppiSize roi{width - mw + 1, height - mh + 1};
            std::vector<T> dst(static_cast<size_t>(roi.width) * roi.height, 0);
            // Starting at the anchor puts the window of output (0, 0) at src[0], so the reference
            // loops below need no anchor term.
            const T* first = src.data() + static_cast<size_t>(anchor.y) * width + anchor.x;
            IppStatus status;
            if constexpr (sizeof(T) == 1)
                status = ippiFilterMedian_8u_C1R(first, srcStep, dst.data(), roi.width, roi, mask, anchor);
            else
                status = ippiFilterMedian_16u_C1R(first, srcStep, dst.data(), roi.width * 2, roi, mask, anchor);
            ASSERT_EQ(status, ippStsNoErr) << mw << " x " << mh;
            for (int y = 0; y < roi.height; ++y)
                for (int x = 0; x < roi.width; ++x) {
                    std::vector<T> window;
                    for (int r = 0; r < mh; ++r)
                        for (int c = 0; c < mw; ++c)
                            window.push_back(src[static_cast<size_t>(y + r) * width + x + c]);
                    std::sort(window.begin(), window.end());
                    // With an even count this is the upper of the two middle samples: {3, 7} has
                    // size 2 and gives index 1, hence 7.
                    ASSERT_EQ(dst[static_cast<size_t>(y) * roi.width + x], window[window.size() / 2])
                        << mw << " x " << mh << " at " << x << ", " << y;
                }
        }
}

TEST(IppMedian, EveryMaskGivesTheMiddleSampleOfItsWindow) {
    ExpectMediansAsDefined<uint8_t>(4);
    ExpectMediansAsDefined<uint8_t>(256);
    ExpectMediansAsDefined<uint16_t>(5);
    ExpectMediansAsDefined<uint16_t>(65536);
}

} // namespace
