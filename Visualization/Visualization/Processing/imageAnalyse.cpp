/*
 * Works on the grey levels of a volume: it stretches the samples in place to 0 .. 4095, builds a
 * normalised histogram and derives a low, middle and high level from it. Setup comes first, as the
 * other methods read the pointer, size and type code it stores. Each then switches on the type
 * code to a template for the sample type, which spreads fixed-size pieces of the samples over the
 * cores. AnalyseRange calls BuildHistogram and smooths the result, then finds low and high before
 * middle, which depends on both.
 */
#include "Visualization/Processing/imageAnalyse.h"

#include "BufferTools/BufferToolsSingleton.h"
#include "VisuCore/Diagnostics/Log.h"
#include "Visualization/Processing/Volume3DRoutines.h"
#include "Volume/VolumeParallel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace Visualization::Processing {

namespace {

// Any kind: the current instance, or the best one the machine runs.
constexpr BufferToolsKind AnyKind = 3;
// The grey levels the analysis works on: the histogram's first 4095 bins.
constexpr int Levels = 4095;
// Samples per piece of work when the samples are spread over the cores.
constexpr int64_t PieceSamples = int64_t(1) << 18;

// Rounds up, so a last partial piece counts: 262144 samples make one piece, 262145 make two, and 0
// make none. PieceEnd cuts the last piece off at the sample count.
int PieceCount(int64_t count) {
    return static_cast<int>((count + PieceSamples - 1) / PieceSamples);
}

int64_t PieceBegin(int piece) {
    return static_cast<int64_t>(piece) * PieceSamples;
}

int64_t PieceEnd(int piece, int64_t count) {
    return std::min(count, PieceBegin(piece) + PieceSamples);
}

// Maps lo .. hi linearly onto 0 .. 4095 with truncation: for extremes 100 and 300, a sample of 200
// becomes 100 * 4095 / 200 = 2047. The count must be above 0, since the merge reads the smallest
// and largest entry of the per-piece lists; Stretch ensures this. When lo equals hi there is
// nothing to divide by, and the samples stay as they are.
template <typename T> bool StretchSamples(T* samples, int64_t count) {
    // Extremes per piece, merged after: the same as one pass over all samples.
    const int pieces = PieceCount(count);
    std::vector<int64_t> lows(static_cast<size_t>(pieces)), highs(static_cast<size_t>(pieces));
    VolumeParallel::For(pieces, [&](int piece, int) {
        // These seeds keep lo at 4095 or below and hi at 0 or above. Every sample still lies
        // within lo .. hi, which the table lookup below relies on for its index.
        int64_t lo = 4095, hi = 0;
        for (int64_t i = PieceBegin(piece), end = PieceEnd(piece, count); i < end; ++i) {
            const int64_t v = samples[i];
            lo = v < lo ? v : lo;
            hi = v > hi ? v : hi;
        }
        lows[static_cast<size_t>(piece)] = lo;
        highs[static_cast<size_t>(piece)] = hi;
    });
    const int64_t lo = *std::min_element(lows.begin(), lows.end());
    const int64_t hi = *std::max_element(highs.begin(), highs.end());
    if (hi == lo)
        return false;
    // Values past what the samples hold (4095 in 8 bits) are kept at the samples' largest.
    const int64_t top = std::numeric_limits<T>::max();
    auto stretched = [lo, hi, top](int64_t v) {
        const int64_t s = (v - lo) * 4095 / (hi - lo);
        return static_cast<T>(s > top ? top : s);
    };
    // 8-bit and 16-bit samples always take this branch, their span being at most 65535. Only
    // 32-bit samples can span more, and a table for them could grow to billions of entries.
    if (hi - lo < 65536) {
        // Every sample lies in lo .. hi: its new value is looked up rather than divided for.
        std::vector<T> mapped(static_cast<size_t>(hi - lo + 1));
        for (int64_t v = lo; v <= hi; ++v)
            mapped[static_cast<size_t>(v - lo)] = stretched(v);
        VolumeParallel::For(pieces, [&](int piece, int) {
            for (int64_t i = PieceBegin(piece), end = PieceEnd(piece, count); i < end; ++i)
                samples[i] = mapped[static_cast<size_t>(static_cast<int64_t>(samples[i]) - lo)];
        });
    } else {
        VolumeParallel::For(pieces, [&](int piece, int) {
            for (int64_t i = PieceBegin(piece), end = PieceEnd(piece, count); i < end; ++i)
                samples[i] = stretched(samples[i]);
        });
    }
    return true;
}

// Each worker counts into its own bins, so no locking is needed, and the bins are added up
// afterwards. Samples below 0 or past the last bin are left out.
template <typename T> void CountLevels(const T* samples, int64_t count, std::vector<int64_t>& counts) {
    const int pieces = PieceCount(count);
    std::vector<std::vector<int64_t>> perWorker(static_cast<size_t>(VolumeParallel::WorkerCount(pieces)));
    VolumeParallel::For(pieces, [&](int piece, int worker) {
        std::vector<int64_t>& own = perWorker[static_cast<size_t>(worker)];
        // Allocates zeroed bins at a worker's first piece and changes nothing at later ones. A
        // worker that got no piece keeps an empty vector, which the summing loop passes over.
        own.resize(imageAnalyse::HistogramBins);
        for (int64_t i = PieceBegin(piece), end = PieceEnd(piece, count); i < end; ++i) {
            const int64_t v = samples[i];
            if (v >= 0 && v < imageAnalyse::HistogramBins)
                ++own[static_cast<size_t>(v)];
        }
    });
    counts.assign(imageAnalyse::HistogramBins, 0);
    for (const std::vector<int64_t>& own : perWorker) {
        for (size_t i = 0; i < own.size(); ++i)
            counts[i] += own[i];
    }
}

std::string Number(double value) {
    char text[32];
    // Keeps six significant digits, so small histogram fractions survive: 0.0000012 is written as
    // 1.2e-06, where std::to_string would give 0.000001.
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// A gnuplot script of the smoothed histogram and its smoothed derivative with the three levels marked.
std::string PlottingScript(const std::vector<double>& histogram, const std::vector<double>& derivative,
                           const GreyLevelRange& range) {
    std::string script = "# grey-level analysis of the histogram\n$levels << EOD\n";
    for (int i = 0; i < Levels; ++i)
        script += std::to_string(i) + " " + Number(histogram[static_cast<size_t>(i)]) + " " +
                  Number(derivative[static_cast<size_t>(i)]) + "\n";
    script += "EOD\n";
    const double marks[] = {range.low, range.middle, range.high};
    // Arrows 1, 2 and 3 are vertical lines over the full height of the graph at low, middle and
    // high.
    for (int k = 0; k < 3; ++k)
        script += "set arrow " + std::to_string(k + 1) + " from " + Number(marks[k]) + ", graph 0 to " +
                  Number(marks[k]) + ", graph 1 nohead\n";
    script += "plot $levels using 1:2 with lines title \"histogram\", $levels using 1:3 with lines title "
              "\"derivative\"\n";
    return script;
}

} // namespace

imageAnalyse::imageAnalyse(BufferTools* tools)
    : m_Tools(tools != nullptr ? tools : BufferToolsSingleton::GetInstance(AnyKind)) {}

imageAnalyse::~imageAnalyse() = default;

// Keeps the pointer without copying, so the samples must outlive their use here, and Stretch
// overwrites them. They are read as one run of width * height * depth samples, with no padding
// between rows.
bool imageAnalyse::Setup(void* data, const int size[3], int typeCode) {
    m_Width = size[0];
    m_Height = size[1];
    m_Depth = size[2];
    m_RowLength = m_Width;
    m_TypeCode = typeCode;
    if (data == nullptr)
        return false;
    m_Data = data;
    // Multiplied in 64 bits, because 2048 x 2048 x 1024 samples already exceed an int. A size of 0
    // or less gives count 0: Setup still succeeds, but Stretch and AnalyseRange then answer false.
    m_Count = m_Width > 0 && m_Height > 0 && m_Depth > 0 ? int64_t(m_Width) * m_Height * m_Depth : 0;
    return true;
}

bool imageAnalyse::Stretch() {
    if (m_Data == nullptr || m_Count <= 0)
        return false;
    switch (m_TypeCode) {
    case 1:
        return StretchSamples(static_cast<uint8_t*>(m_Data), m_Count);
    case 2:
        return StretchSamples(static_cast<uint16_t*>(m_Data), m_Count);
    case 3:
        return StretchSamples(static_cast<int16_t*>(m_Data), m_Count);
    case 4:
        return StretchSamples(static_cast<int32_t*>(m_Data), m_Count);
    default:
        return false;
    }
}

// Turns counts into fractions that sum to 1. Without data or countable samples the bins stay 0 and
// the answer is still true; only an unknown type code gives false.
bool imageAnalyse::BuildHistogram(std::vector<double>& histogram, double notch) const {
    std::vector<int64_t> counts(HistogramBins, 0);
    const int64_t count = m_Data != nullptr ? m_Count : 0;
    switch (m_TypeCode) {
    case 1:
        CountLevels(static_cast<const uint8_t*>(m_Data), count, counts);
        break;
    case 2:
        CountLevels(static_cast<const uint16_t*>(m_Data), count, counts);
        break;
    case 3:
        CountLevels(static_cast<const int16_t*>(m_Data), count, counts);
        break;
    case 4:
        CountLevels(static_cast<const int32_t*>(m_Data), count, counts);
        break;
    default:
        return false;
    }
    histogram.assign(HistogramBins, 0.0);
    double sum = 0;
    for (int64_t c : counts)
        sum += static_cast<double>(c);
    if (sum > 0) {
        for (int i = 0; i < HistogramBins; ++i)
            histogram[static_cast<size_t>(i)] = static_cast<double>(counts[static_cast<size_t>(i)]) / sum;
    }
    if (notch > 0) {
        double notched = 0;
        for (int i = 0; i < HistogramBins; ++i) {
            const double distance = i - 1.0;
            // Damps the levels around 1, fully at level 1 itself and less with distance. For a
            // notch of 10 the weight is 0 at level 1, about 0.39 at level 11 and about 0.99 at
            // level 31.
            histogram[static_cast<size_t>(i)] *= 1.0 - std::exp(-distance * distance / (2.0 * notch * notch));
            notched += histogram[static_cast<size_t>(i)];
        }
        // Brings the sum back to 1, which the 97.5 % search in AnalyseRange builds on. The sum is
        // 0 when nothing was counted or everything lay in level 1; the bins then stay 0.
        if (notched != 0) {
            for (double& bin : histogram)
                bin /= notched;
        }
    }
    return true;
}

bool imageAnalyse::AnalyseRange(double notch, GreyLevelRange& range) const {
    if (m_Data == nullptr || m_Width <= 0 || m_Height <= 0 || m_Depth <= 0) {
        range = GreyLevelRange();
        return false;
    }
    std::vector<double> h;
    if (!BuildHistogram(h, notch) || !SmoothProfile(h.data(), 30, Levels))
        return false;
    // The smoothed central difference of the smoothed histogram.
    std::vector<double> d(static_cast<size_t>(Levels), 0.0);
    // The difference is not halved, which does no harm to the search below, as that uses only the
    // position of the lowest value. The two end levels lack a neighbour and start at 0.
    for (int i = 1; i < Levels - 1; ++i)
        d[static_cast<size_t>(i)] = h[static_cast<size_t>(i + 1)] - h[static_cast<size_t>(i - 1)];
    if (!SmoothProfile(d.data(), 25, Levels) || !SmoothProfile(d.data(), 25, Levels))
        return false;
    auto bin = [&h](int i) { return h[static_cast<size_t>(i)]; };

    // Low: the peak.
    int peak = 0;
    // The strict comparison keeps the lowest of several equal peaks. A peak at level 200 gives a
    // low of 200.5.
    for (int i = 1; i < Levels; ++i)
        peak = bin(i) > bin(peak) ? i : peak;
    range.low = peak + 0.5;

    // High: where the histogram, past the level under which 97.5 % of it lies, first falls below its
    // mean from there on.
    int start = 0;
    double cumulated = 0;
    for (int i = 0; i < Levels; ++i) {
        cumulated += bin(i);
        if (cumulated > 0.975) {
            // If the sum passes 0.975 at level 1200, start is 1199 and the mean is taken over the
            // 2896 levels 1199 .. 4094. Start never reaches the last level, so the divisor below
            // stays above 0.
            start = std::max(i - 1, 0);
            break;
        }
    }
    double tail = 0;
    for (int i = start; i < Levels; ++i)
        tail += bin(i);
    const double threshold = tail / (Levels - start);
    for (int j = start; j < Levels; ++j) {
        if (bin(j) < threshold) {
            // The level just before the drop: if level 1500 is the first below the mean, high is
            // 1499.
            range.high = j - 1;
            break;
        }
    }

    // Middle: where the line from the steepest descent meets the line through the top end.
    int descent = 0;
    double steepest = d[0];
    for (int i = 1; i < Levels; ++i) {
        if (d[static_cast<size_t>(i)] < steepest) {
            steepest = d[static_cast<size_t>(i)];
            descent = i;
        }
    }
    if (!(steepest < 1.0))
        descent = 0;
    // The minimum keeps the second point on the last level when the descent lies within 100 levels
    // of the top.
    const double slope = (bin(std::min(descent + 100, Levels - 1)) - bin(descent)) / 101.0;
    // A quarter of the way from the descent to high: for 300 and 1499 it is 299. It is 0 or
    // negative when high lies close to or below the descent, and no upper line is drawn then.
    const int spread = static_cast<int>(std::floor((range.high - descent) * 0.25));
    const double end = std::trunc(range.high);
    double topSlope = 0;
    // Guards the reads below: levels e - spread to e must all lie inside the histogram.
    bool defined = spread > 0 && end >= spread && end < Levels;
    if (defined) {
        const int e = static_cast<int>(end);
        double before = 0;
        for (int k = e - spread; k < e; ++k)
            before += bin(k);
        topSlope = (bin(e) - before / spread) * 0.5 / (spread + 1);
        // Solves bin(descent) + slope * (x - descent) = bin(e) + topSlope * (x - high) for x. With
        // descent 300, value 0.01, slope -0.00005 and high 1500, value 0.001, slope -0.000001, x
        // is about 459.2 and middle becomes 459. Equal slopes divide by 0, which the finiteness
        // test catches.
        range.middle = std::floor((bin(e) + descent * slope - range.high * topSlope - bin(descent)) /
                                  (slope - topSlope));
        defined = std::isfinite(range.middle);
    }
    // Where the lines do not meet between low and high, or cannot be drawn, the middle lies at 30 %.
    if (!defined || range.low > range.middle || range.high < range.middle)
        range.middle = 0.7 * range.low + 0.3 * range.high;

    // The logged top slope reads 0 when no upper line was drawn.
    if (m_Debug) {
        Processing3D::Log& log = *Processing3D::Log::Instance();
        log.WriteText("imageAnalyse: peak " + std::to_string(peak) + ", 97.5 % level " +
                      std::to_string(start) + ", tail mean " + Number(threshold) + ", steepest descent " +
                      std::to_string(descent) + ", slopes " + Number(slope) + " and " + Number(topSlope) +
                      "; low " + Number(range.low) + ", middle " + Number(range.middle) + ", high " +
                      Number(range.high));
        log.WriteText(PlottingScript(h, d, range));
    }
    return true;
}

} // namespace Visualization::Processing
