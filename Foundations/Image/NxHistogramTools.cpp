/*
 * Reads one channel's bins as a flat array and derives ranges, smoothed copies, mapping tables and
 * a peak fit from them. Each function first fetches the bin pointer and gives up before writing an
 * output when there is none; the tools pointer serves only as a null check. No state is kept
 * between calls. FitPeak builds on two of the others: GetFractionRange sets the smoothing width,
 * MovingAverage gives the curve that locates the centre, and the raw counts then yield width and
 * amplitude.
 */
#include "Image/NxHistogramTools.h"

#include "Image/NxHistogram.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace NxHistogramTools {

namespace {

const uint32_t* Bins(BufferTools* tools, const NxHistogram* h, int channel) {
    return tools && h ? h->GetBins(channel) : nullptr;
}

uint32_t Total(const uint32_t* bins, uint32_t n) {
    uint32_t t = 0;
    for (uint32_t i = 0; i < n; ++i)
        t += bins[i];
    return t;
}

} // namespace

// Cuts a share of the total count off each end and returns the bins where the cuts stop. With
// counts 1, 5, 10, 4 and both fractions 0.1, the limit is 2 of 20: from the top 4 exceeds it at
// bin 3, from the bottom 1 + 5 exceeds it at bin 1.
bool GetFractionRange(BufferTools* tools, const NxHistogram* histogram, float lowFraction, float highFraction,
                      uint32_t& low, uint32_t& high, int channel) {
    const uint32_t* h = Bins(tools, histogram, channel);
    if (!h)
        return false;
    const uint32_t n = histogram->GetBinCount();
    const double T = Total(h, n);
    // A negative high fraction means the same share is cut at both ends.
    if (highFraction < 0)
        highFraction = lowFraction;
    const double Ll = lowFraction <= 0 ? 0.0 : std::floor(lowFraction * T + 0.5);
    const double Lh = highFraction <= 0 ? 0.0 : std::floor(highFraction * T + 0.5);
    uint32_t hi = 0;
    double sum = 0;
    for (uint32_t i = n; i-- > 0;) {
        sum += h[i];
        if (sum > Lh) {
            hi = i;
            break;
        }
    }
    // The upward scan stops short of hi, so low never passes high; if the limit is not exceeded by
    // then, both ends are the same bin.
    uint32_t lo = hi;
    sum = 0;
    for (uint32_t i = 0; i < hi; ++i) {
        sum += h[i];
        if (sum > Ll) {
            lo = i;
            break;
        }
    }
    low = lo;
    high = hi;
    return true;
}

// Skips bins from each end while their own count, not a running sum, is within the limit. The
// scans are independent: when no bin exceeds its limit, low ends at the last bin and high at 0, so
// low may be greater than high.
bool GetThresholdRange(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b, uint32_t& low,
                       uint32_t& high, int channel) {
    const uint32_t* h = Bins(tools, histogram, channel);
    if (!h)
        return false;
    const uint32_t n = histogram->GetBinCount();
    uint32_t lo = 0;
    while (lo < n - 1 && h[lo] <= a)
        ++lo;
    uint32_t hi = n - 1;
    while (hi > 0 && h[hi] <= b)
        --hi;
    low = lo;
    high = hi;
    return true;
}

bool GetCumulativeRange(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b, uint32_t& low,
                        uint32_t& high, int channel) {
    const uint32_t* h = Bins(tools, histogram, channel);
    if (!h)
        return false;
    const uint32_t n = histogram->GetBinCount();
    // The 64-bit sum cannot wrap here, so the comparison with the limit holds for large counts.
    uint64_t sum = 0;
    for (uint32_t i = 0; i < n; ++i) {
        sum += h[i];
        if (sum > a) {
            low = i;
            break;
        }
    }
    sum = 0;
    for (uint32_t i = n - 1; i >= 1; --i) {
        sum += h[i];
        if (sum > b) {
            high = i;
            break;
        }
    }
    return true;
}

// Takes the first window from the low end that holds at least minimum counts. A window covers
// width + 1 bins: with width 4 and i = 10 it sums bins 10 to 14 and reports centre 12. A width too
// large for the histogram leaves no window to test, and the default centre is returned with true.
bool FindWindow(BufferTools* tools, const NxHistogram* histogram, uint32_t width, uint32_t minimum,
                uint32_t defaultCentre, uint32_t& centre, int channel) {
    const uint32_t* h = Bins(tools, histogram, channel);
    if (!h)
        return false;
    const int64_t n = histogram->GetBinCount();
    for (int64_t i = 0; i <= n - int64_t(width) - 2; ++i) {
        uint64_t sum = 0;
        for (int64_t k = i; k <= i + width && k < n; ++k)
            sum += h[k];
        if (sum >= minimum) {
            centre = static_cast<uint32_t>(i + width / 2);
            return true;
        }
    }
    centre = defaultCentre;
    return true;
}

bool CountNonZero(BufferTools* tools, const NxHistogram* histogram, uint32_t first, uint32_t last, uint32_t& count,
                  int channel) {
    const uint32_t* h = Bins(tools, histogram, channel);
    if (!h)
        return false;
    // last is inclusive and is cut to the final bin; a first beyond it gives a count of 0, not a
    // failure.
    const uint32_t end = std::min(last, histogram->GetBinCount() - 1);
    uint32_t c = 0;
    for (uint32_t i = first; i <= end; ++i)
        c += h[i] != 0;
    count = c;
    return true;
}

bool Cumulate(BufferTools* tools, const NxHistogram* source, NxHistogram* target, int channel) {
    const uint32_t* s = Bins(tools, source, channel);
    if (!s || !target || target == source || target->GetBinCount() != source->GetBinCount())
        return false;
    uint32_t* t = target->GetBins(channel);
    if (!t)
        return false;
    t[0] = s[0];
    // The previous target bin already holds the running sum, so counts 2, 0, 3 become 2, 2, 5. The
    // sum wraps at 32 bits.
    for (uint32_t i = 1; i < source->GetBinCount(); ++i)
        t[i] = s[i] + t[i - 1];
    return true;
}

// An odd length gives the kernel a middle element, which is laid over bin x. Source and target
// must differ, because later bins still read source values to their left.
bool Convolve(BufferTools* tools, const NxHistogram* source, NxHistogram* target, const double* kernel,
              uint32_t length, double scale, int channel) {
    const uint32_t* s = Bins(tools, source, channel);
    if (!s || !target || !kernel || length % 2 == 0 || target->GetBinCount() != source->GetBinCount() ||
        target == source)
        return false;
    uint32_t* t = target->GetBins(channel);
    if (!t)
        return false;
    const int64_t n = source->GetBinCount();
    const int64_t h = (int64_t(length) - 1) / 2;
    for (int64_t x = 0; x < n; ++x) {
        long double sum = 0.0L;
        for (int64_t k = 0; k < int64_t(length); ++k) {
            const int64_t i = x - h + k;
            // Kernel positions outside the histogram add nothing and the weights are not rescaled,
            // so results near the ends come out lower for a positive kernel.
            if (i >= 0 && i < n)
                sum += kernel[k] * static_cast<long double>(s[i]);
        }
        const long double v = std::floor(scale * sum + 0.5L);
        // Clamping comes before the cast, since converting a negative or too large floating value
        // to uint32_t is undefined.
        t[x] = v <= 0 ? 0u : v >= 4294967295.0L ? 0xFFFFFFFFu : static_cast<uint32_t>(v);
    }
    return true;
}

bool FillGaps(BufferTools* tools, NxHistogram* histogram, uint32_t* filled, int channel) {
    uint32_t* h = tools && histogram ? histogram->GetBins(channel) : nullptr;
    if (!h)
        return false;
    uint32_t count = 0;
    const uint32_t n = histogram->GetBinCount();
    // Works in place from left to right, so a filled bin feeds the next one: 8, 0, 0, 4 becomes 8,
    // 4, 4, 4. The end bins lack a neighbour and are left alone. A zero between zeros stays 0 but
    // is still counted as filled.
    for (uint32_t i = 1; i + 1 < n; ++i)
        if (h[i] == 0) {
            h[i] = static_cast<uint32_t>((uint64_t(h[i - 1]) + h[i + 1]) / 2);
            ++count;
        }
    if (filled)
        *filled = count;
    return true;
}

// Slope from each of the first n bins to the one step away; step may be negative. check is tested
// for null and otherwise unused.
bool GetDifferenceQuotients(BufferTools* tools, const NxHistogram* histogram, const void* check, uint32_t n,
                            float* values, float, int32_t step, int channel) {
    const uint32_t* h = Bins(tools, histogram, channel);
    if (!h || !check || !values || step == 0 || n < 2 || n > histogram->GetBinCount())
        return false;
    const int64_t c = step, count = n;
    for (int64_t j = 0; j < count - 1; ++j) {
        // Where the partner bin would fall outside the first n, the slope to bin n - 1 is used
        // instead. The division is in integers, so a difference of 5 over a step of 2 gives 2.
        if (j < count - c && j + c >= 0)
            values[j] = static_cast<float>((int64_t(h[j + c]) - int64_t(h[j])) / c);
        else
            values[j] = static_cast<float>((int64_t(h[count - 1]) - int64_t(h[j])) / (count - 1 - j));
    }
    // The last bin has no successor and repeats the slope before it.
    values[count - 1] = values[count - 2];
    return true;
}

bool MovingAverage(BufferTools* tools, const NxHistogram* source, uint32_t q, NxHistogram* target, int channel) {
    const uint32_t* s = Bins(tools, source, channel);
    if (!s || !target || target == source || target->GetBinCount() != source->GetBinCount())
        return false;
    uint32_t* t = target->GetBins(channel);
    // Computed in 64 bits so that a huge q fails the size test below instead of wrapping to a
    // small window.
    const uint64_t b = 2 * uint64_t(q) + 1;
    const uint32_t n = source->GetBinCount();
    if (!t || b > n)
        return false;
    uint32_t sum = 0;
    for (uint32_t i = 0; i < b; ++i) {
        sum += s[i];
        t[i] = 0;
        // This clears more than the q edge bins, but the averages written afterwards overwrite the
        // surplus.
        t[n - 1 - i] = 0;
    }
    t[q] = sum / static_cast<uint32_t>(b);
    for (uint32_t i = q + 1; i + q < n; ++i) {
        // Slides the window by one bin. The unsigned difference may wrap, yet adding it to sum
        // still gives the right result modulo 2^32.
        sum += s[i + q] - s[i - q - 1];
        t[i] = sum / static_cast<uint32_t>(b);
    }
    return true;
}

bool GetMeanRoundedBetween(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b,
                           uint32_t& result, int channel) {
    if (!Bins(tools, histogram, channel))
        return false;
    // The bounds may come in either order and both are included, hence the + 1.
    const uint32_t lo = std::min(a, b), hi = std::max(a, b);
    return histogram->GetMeanRounded(result, lo, hi - lo + 1, channel);
}

bool GetSquareWeightedMeanBetween(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b,
                                  uint32_t& result, int channel) {
    if (!Bins(tools, histogram, channel))
        return false;
    const uint32_t lo = std::min(a, b), hi = std::max(a, b);
    return histogram->GetSquareWeightedMean(result, lo, hi - lo + 1, channel);
}

bool GetMinCount(BufferTools* tools, const NxHistogram* histogram, uint32_t first, uint32_t end, uint32_t& result,
                 int channel) {
    // Here end is exclusive, unlike the upper bound in the two functions above, so an empty range
    // is refused.
    if (!Bins(tools, histogram, channel) || first >= end)
        return false;
    return histogram->GetMinCount(result, first, end - first, channel);
}

bool GetProminences(BufferTools* tools, const NxHistogram* source, NxHistogram* target, int channel) {
    const uint32_t* s = Bins(tools, source, channel);
    if (!s || !target || target == source || target->GetBinCount() != source->GetBinCount())
        return false;
    uint32_t* t = target->GetBins(channel);
    const uint32_t n = source->GetBinCount();
    if (!t || n < 2)
        return false;
    std::copy(s, s + n, t);
    if (s[0] < s[1])
        t[0] = 0;
    if (s[n - 1] < s[n - 2])
        t[n - 1] = 0;
    // The strict test on the left keeps only the first bin of a plateau as its maximum.
    for (uint32_t p = 1; p + 1 < n; ++p)
        if (!(s[p] >= s[p + 1] && s[p] > s[p - 1]))
            t[p] = 0;
    // A plateau reaching the last bin leaves two equal neighbours, because the end bin is judged
    // separately; the left one is dropped.
    for (uint32_t i = 0; i + 1 < n; ++i)
        if (t[i] != 0 && t[i] == t[i + 1])
            t[i] = 0;
    // The candidates are saved before the target is cleared, as the target is about to receive the
    // results.
    std::vector<uint32_t> maxima(t, t + n);
    std::fill(t, t + n, 0u);
    const uint32_t highest = static_cast<uint32_t>(std::max_element(maxima.begin(), maxima.end()) - maxima.begin());
    for (uint32_t j = 0; j < n; ++j) {
        const uint32_t v = maxima[j];
        if (v == 0)
            continue;
        // Walks right to the first higher bin, noting the lowest count passed. For 0, 10, 4, 8, 2
        // the peak of 8 finds 2 on the right and 4 on the left, so it scores 8 - 4 = 4.
        uint32_t mr = v;
        for (uint32_t i = j + 1; i < n && s[i] <= v; ++i)
            mr = std::min(mr, s[i]);
        uint32_t ml = v;
        for (uint32_t i = j; i-- > 1 && s[i] < v;)
            ml = std::min(ml, s[i]);
        t[j] = v - std::max(ml, mr);
    }
    // Overrides the walked result, which measures only the height above a valley. Among equally
    // high maxima the first one gets this.
    if (maxima[highest] != 0)
        t[highest] = maxima[highest];
    return true;
}

bool ZeroBelow(BufferTools* tools, uint32_t threshold, NxHistogram* histogram, int channel) {
    uint32_t* h = tools && histogram ? histogram->GetBins(channel) : nullptr;
    if (!h)
        return false;
    const uint32_t n = histogram->GetBinCount();
    const uint32_t largest = *std::max_element(h, h + n);
    // A threshold at or above the largest count changes nothing, so the channel is never emptied:
    // with 3, 5, 9 a threshold of 5 gives 0, 5, 9, but 9 leaves all three.
    if (threshold < largest)
        for (uint32_t i = 0; i < n; ++i)
            if (h[i] < threshold)
                h[i] = 0;
    return true;
}

bool EqualizationTable(BufferTools* tools, const NxHistogram* source, NxHistogram* target, uint32_t scale,
                       int channel) {
    const uint32_t* s = Bins(tools, source, channel);
    if (!s || !target)
        return false;
    uint32_t* t = target->GetBins(channel);
    const uint32_t n = source->GetBinCount();
    if (!t || target->GetBinCount() < n)
        return false;
    const double T = Total(s, n);
    // An empty histogram has no distribution to equalise: every bin maps to 0.
    double c = 0;
    for (uint32_t i = 0; i < n; ++i) {
        c += s[i];
        // Rounded cumulative share times scale: counts 1, 3, 4 with scale 255 give 32, 128, 255.
        // Target bins beyond the source's count are not touched.
        t[i] = T == 0.0 ? 0u : static_cast<uint32_t>(std::floor(c / T * scale + 0.5));
    }
    return true;
}

bool Rebin(BufferTools* tools, const NxHistogram* source, NxHistogram* target, int channel) {
    const uint32_t* s = Bins(tools, source, channel);
    if (!s || !target || target == source || !target->Create(8, source->GetChannelCount()))
        return false;
    uint32_t* t = target->GetBins(channel);
    const uint32_t n = source->GetBinCount();
    // Maps the first source bin to 0 and the last to 255, rounding to the nearest: of 1024 bins,
    // bin 512 lands at 127.6 and goes to 128.
    const float factor = 255.0f / static_cast<float>(n - 1);
    for (uint32_t i = 0; i < n; ++i)
        t[static_cast<uint32_t>(factor * static_cast<float>(i) + 0.5f)] += s[i];
    return true;
}

bool FitPeak(BufferTools* tools, const NxHistogram* histogram, uint32_t start, int32_t& centre, int32_t& halfWidth,
             int32_t& amplitude, int channel) {
    const uint32_t* t = Bins(tools, histogram, channel);
    if (!t || start >= histogram->GetBinCount())
        return false;
    const int64_t n = histogram->GetBinCount();
    uint32_t low = 0, high = 0;
    if (!GetFractionRange(tools, histogram, 0.01f, 0.01f, low, high, 0))
        return false;
    // The window grows with the occupied range: 20 to 200 gives q = 2, a mean over five bins. The
    // minimum of 1 keeps some smoothing on narrow ranges.
    const uint32_t q = std::max<uint32_t>(1, (high - low) / 90);
    NxHistogram smoothed(*histogram);
    if (!MovingAverage(tools, histogram, q, &smoothed, channel))
        return false;
    const uint32_t* u = smoothed.GetBins(channel);
    int64_t i = start;
    // Climbs from start, first right and then left. Accepting equal neighbours carries the walk
    // across flat stretches.
    while (i + 1 < n && u[i + 1] >= u[i])
        ++i;
    while (i - 1 >= 0 && u[i - 1] >= u[i])
        --i;
    const uint32_t half = u[i] / 2;
    int64_t j = i + 1;
    while (j < n - 1 && u[j] > half)
        ++j;
    int64_t k = i - 1;
    while (k > 0 && u[k] > half)
        --k;
    // With the summit in an end bin, j or k starts outside the histogram; this brings it back
    // before the midpoint is taken.
    j = std::min<int64_t>(j, n - 1);
    k = std::max<int64_t>(k, 0);
    const int64_t c = (j + k) / 2;
    // The centre needs a neighbour on both sides for the three-bin sum below.
    if (c < 1 || c > n - 2)
        return false;
    // An eighth of the mean of the three central bins: a sum of 240 gives 10. The flanks are
    // followed while the next two raw bins both exceed it.
    const uint64_t N = (uint64_t(t[c - 1]) + t[c] + t[c + 1]) / 24;
    int64_t r = j, l = k;
    while (r < n - 2 && t[r + 1] > N && t[r + 2] > N)
        ++r;
    while (l > 1 && t[l - 1] > N && t[l - 2] > N)
        --l;
    // Makes the range symmetric by mirroring the wider side: centre 100 with 90 and 115 becomes 85
    // to 115. A mirrored end outside the histogram fails the call.
    if (c - l < r - c)
        l = 2 * c - r;
    else
        r = 2 * c - l;
    if (l < 0 || r > n - 1)
        return false;
    uint64_t mass = 0;
    for (int64_t x = l; x <= r; ++x)
        mass += t[x];
    const uint64_t target = static_cast<uint64_t>(0.682 * static_cast<double>(mass));
    int64_t w = 0;
    uint64_t running = t[c];
    while (running < target && w < n) {
        ++w;
        const int64_t d = w - 1;
        if (c - d < 0 || c + d > n - 1)
            break;
        running += uint64_t(t[c + d]) + t[c - d];
    }
    // The central bin alone reaches the target share. The Gaussian below would divide by w * w =
    // 0, so the raw count is the amplitude.
    if (w == 0) {
        amplitude = static_cast<int32_t>(t[c]);
    } else {
        double numerator = t[c], denominator = 0.0;
        for (int64_t d = 1; d <= w; ++d) {
            if (c + d < n)
                numerator += t[c + d];
            if (c - d >= 0)
                numerator += t[c - d];
            // Weights both bins at distance d by a Gaussian whose standard deviation is w.
            denominator += 2.0 * std::exp(-double(d * d) / (2.0 * double(w * w)));
        }
        amplitude = static_cast<int32_t>(std::min(numerator / denominator, 2147483647.0));
    }
    centre = static_cast<int32_t>(c);
    halfWidth = static_cast<int32_t>(w);
    return true;
}

} // namespace NxHistogramTools
