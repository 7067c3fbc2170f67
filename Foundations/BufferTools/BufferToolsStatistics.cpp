// Counts, means, standard deviations and extremes of one plane.
#include "BufferTools.h"

#include "PlaneKernels.h"

#include <algorithm>
#include <cmath>
#include <limits>

using BufferToolsKernels::RowAt;

namespace {

// Both bounds are inclusive and clamped to the range of T before they are compared. With 8-bit
// samples, -5 to 300 becomes 0 to 255 and counts everything, while 300 to 400 becomes 255 to 255
// and counts the samples equal to 255. The answer -1 marks a null, empty or reversed request,
// which keeps it apart from 0, a valid range that no sample hits.
template <class T>
int32_t CountInRange(const T* src, int32_t width, int32_t height, int32_t low, int32_t high, int32_t pitch) {
    constexpr int32_t top = std::numeric_limits<T>::max();
    const int32_t lo = std::clamp(low, 0, top);
    const int32_t hi = std::clamp(high, 0, top);
    if (!src || width < 1 || height < 1 || hi < lo)
        return -1;
    int32_t count = 0;
    for (int32_t y = 0; y < height; ++y) {
        const T* row = RowAt(src, pitch, y);
        for (int32_t x = 0; x < width; ++x)
            count += (row[x] >= lo && row[x] <= hi) ? 1 : 0;
    }
    return count;
}

// Integer sums are exact in 64 bits, and so is their conversion to double for any plane that fits
// in memory; they equal the double-precision sums taken sample by sample.
template <class T>
void Sums(const T* src, int32_t width, int32_t height, int32_t pitch, double& sum, double* squares) {
    // A 16-bit square is at most 65535 * 65535 = 4294836225, just under 2^32, so q has room for
    // 2^32 such samples.
    uint64_t s = 0, q = 0;
    for (int32_t y = 0; y < height; ++y) {
        const T* row = RowAt(src, pitch, y);
        uint64_t rowSum = 0, rowSquares = 0;
        for (int32_t x = 0; x < width; ++x) {
            rowSum += row[x];
            // Without the cast the product would be computed in int, which 65535 * 65535
            // overflows.
            rowSquares += static_cast<uint64_t>(row[x]) * row[x];
        }
        s += rowSum;
        q += rowSquares;
    }
    sum = static_cast<double>(s);
    if (squares)
        *squares = static_cast<double>(q);
}

// A region without samples has no mean: it answers 0, like any failed mean.
template <class T> float Mean(const T* src, int32_t width, int32_t height, int32_t pitch) {
    if (!src || width < 1 || height < 1)
        return 0.0f;
    double sum = 0;
    Sums(src, width, height, pitch, sum, nullptr);
    // The product is taken in double since width * height can exceed int32_t: 65536 by 65536 is
    // 2^32. MeanStdDev computes its mean by the same steps, so the two agree; a change to one
    // belongs in the other as well.
    const double r = 1.0 / (static_cast<double>(width) * height);
    return static_cast<float>(sum * r);
}

// Variance is the mean of the squares minus the square of the mean, taken over the full sample
// count and not count minus one. Samples 2 and 4 give sum 6, squares 20, m = 3, variance 10 - 9 =
// 1 and deviation 1.
template <class T>
bool MeanStdDev(const T* src, int32_t width, int32_t height, float* mean, float* stdDev, int32_t pitch) {
    if (!src || !mean || !stdDev)
        return false;
    // A null pointer leaves both outputs untouched, whereas an empty region sets them to 0 and
    // still reports failure.
    if (width < 1 || height < 1) {
        *mean = 0.0f;
        *stdDev = 0.0f;
        return false;
    }
    double sum = 0, squares = 0;
    Sums(src, width, height, pitch, sum, &squares);
    const double r = 1.0 / (static_cast<double>(width) * height);
    const double m = sum * r;
    // Rounding may leave a variance a hair below 0 for equal samples; it is 0 then, not NaN.
    const double variance = std::max(squares * r - m * m, 0.0);
    *mean = static_cast<float>(m);
    *stdDev = static_cast<float>(std::sqrt(variance));
    return true;
}

// Stops as soon as the running value reaches the stop value: nothing can beat it.
template <class T, class Better>
bool Extreme(const T* src, int32_t width, int32_t height, T* out, int32_t pitch, T stop, Better better) {
    if (!src || !out || width < 1 || height < 1)
        return false;
    // Starting from a real sample means no sentinel can leak into the result. For float,
    // comparisons with NaN are false: a NaN in first place stays the answer and a later one is
    // passed over.
    T best = src[0];
    // The break below leaves one row only; this condition ends the remaining rows.
    for (int32_t y = 0; y < height && best != stop; ++y) {
        const T* row = RowAt(src, pitch, y);
        for (int32_t x = 0; x < width; ++x) {
            if (better(row[x], best)) {
                best = row[x];
                if (best == stop)
                    break;
            }
        }
    }
    *out = best;
    return true;
}

// The stop value is 0 for unsigned samples. The choice of lowest() matters for float, where min()
// is the smallest positive normal value and could end the scan too early.
template <class T> bool MinOf(const T* src, int32_t width, int32_t height, T* out, int32_t pitch) {
    return Extreme(src, width, height, out, pitch, std::numeric_limits<T>::lowest(),
                   [](T s, T best) { return s < best; });
}

template <class T> bool MaxOf(const T* src, int32_t width, int32_t height, T* out, int32_t pitch) {
    return Extreme(src, width, height, out, pitch, std::numeric_limits<T>::max(),
                   [](T s, T best) { return s > best; });
}

// Finds both extremes in one pass and has no early stop, so it reads the whole plane. The outputs
// are written after the scan; a rejected call leaves them alone.
template <class T> bool MinMax(const T* src, int32_t width, int32_t height, T* min, T* max, int32_t pitch) {
    if (!src || !min || !max || width < 1 || height < 1)
        return false;
    T lo = src[0], hi = src[0];
    for (int32_t y = 0; y < height; ++y) {
        const T* row = RowAt(src, pitch, y);
        for (int32_t x = 0; x < width; ++x) {
            if (row[x] < lo)
                lo = row[x];
            if (row[x] > hi)
                hi = row[x];
        }
    }
    *min = lo;
    *max = hi;
    return true;
}

} // namespace

// The sample type of src picks the clamp limit, 255 here and 65535 in the 16-bit variant.
int32_t BufferTools::CountInRange8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                                    const int32_t& low, const int32_t& high, const int32_t& pitch) {
    return CountInRange(src, width, height, low, high, pitch);
}

int32_t BufferTools::CountInRange16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                                     const int32_t& low, const int32_t& high, const int32_t& pitch) {
    return CountInRange(src, width, height, low, high, pitch);
}

// A result of 0 can mean an all-zero plane or a rejected call; MeanStdDev8u tells them apart by
// its return value.
float BufferTools::Mean8u(const uint8_t* src, const int32_t& width, const int32_t& height,
                          const int32_t& pitch) {
    return Mean(src, width, height, pitch);
}

float BufferTools::Mean16u(const uint16_t* src, const int32_t& width, const int32_t& height,
                           const int32_t& pitch) {
    return Mean(src, width, height, pitch);
}

bool BufferTools::MeanStdDev8u(const uint8_t* src, const int32_t& width, const int32_t& height, float* mean,
                               float* stdDev, const int32_t& pitch) {
    return MeanStdDev(src, width, height, mean, stdDev, pitch);
}

bool BufferTools::MeanStdDev16u(const uint16_t* src, const int32_t& width, const int32_t& height, float* mean,
                                float* stdDev, const int32_t& pitch) {
    return MeanStdDev(src, width, height, mean, stdDev, pitch);
}

bool BufferTools::Min8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* min,
                        const int32_t& pitch) {
    return MinOf(src, width, height, min, pitch);
}

bool BufferTools::Min16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* min,
                         const int32_t& pitch) {
    return MinOf(src, width, height, min, pitch);
}

bool BufferTools::Min32f(const float* src, const int32_t& width, const int32_t& height, float* min,
                         const int32_t& pitch) {
    return MinOf(src, width, height, min, pitch);
}

bool BufferTools::Max8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* max,
                        const int32_t& pitch) {
    return MaxOf(src, width, height, max, pitch);
}

bool BufferTools::Max16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* max,
                         const int32_t& pitch) {
    return MaxOf(src, width, height, max, pitch);
}

bool BufferTools::Max32f(const float* src, const int32_t& width, const int32_t& height, float* max,
                         const int32_t& pitch) {
    return MaxOf(src, width, height, max, pitch);
}

bool BufferTools::MinMax8u(const uint8_t* src, const int32_t& width, const int32_t& height, uint8_t* min,
                           uint8_t* max, const int32_t& pitch) {
    return MinMax(src, width, height, min, max, pitch);
}

bool BufferTools::MinMax16u(const uint16_t* src, const int32_t& width, const int32_t& height, uint16_t* min,
                            uint16_t* max, const int32_t& pitch) {
    return MinMax(src, width, height, min, max, pitch);
}

// Both extremes start from the first sample, so a NaN there is returned as minimum and maximum
// alike, while a NaN further on is ignored.
bool BufferTools::MinMax32f(const float* src, const int32_t& width, const int32_t& height, float* min,
                            float* max, const int32_t& pitch) {
    return MinMax(src, width, height, min, max, pitch);
}
