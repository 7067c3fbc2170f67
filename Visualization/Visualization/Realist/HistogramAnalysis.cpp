#include "Visualization/Realist/HistogramAnalysis.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

namespace R3D {

namespace {

constexpr int N = HistogramBins;

bool Fail(HistogramLevels& result) {
    result = {0.0, 0.0, 0.0};
    return false;
}

double Sum(const std::vector<double>& values) {
    return std::accumulate(values.begin(), values.end(), 0.0);
}

} // namespace

bool SmoothGaussian(double* values, int radius, int count) {
    if (values == nullptr || radius <= 0 || count < 2 * radius + 1)
        return false;
    const int a = radius;
    std::vector<double> w(2 * a + 1);
    for (int j = 0; j <= 2 * a; ++j) {
        const double d = a + 1 - j;
        w[j] = std::exp(-(d * d) / (static_cast<double>(a) * a * 0.5));
    }
    const double total = Sum(w);
    for (double& x : w)
        x /= total;
    std::vector<double> padded(count + 2 * a);
    for (int i = 0; i < count; ++i)
        padded[a + i] = values[i];
    for (int m = 0; m < a; ++m) {
        padded[m] = values[a - 1 - m];
        padded[a + count + m] = values[count - 1 - m];
    }
    for (int f = 0; f < count; ++f) {
        double s = 0.0;
        for (int j = 0; j <= 2 * a; ++j)
            s += padded[f + j] * w[j];
        values[f] = s;
    }
    return true;
}

bool Derivative(double* values, int count) {
    if (values == nullptr || count < 3)
        return false;
    double previous = values[0];
    for (int i = 1; i + 1 < count; ++i) {
        const double current = values[i];
        values[i] = values[i + 1] - previous;
        previous = current;
    }
    values[0] = 0.0;
    values[count - 1] = 0.0;
    return true;
}

bool AnalyseHistogram(const void* samples, const int dimensions[3], int sampleKind, double maskingWidth,
                      HistogramLevels& result) {
    if (samples == nullptr || dimensions == nullptr || dimensions[0] <= 0 || dimensions[1] <= 0 ||
        dimensions[2] <= 0 || sampleKind != 2)
        return Fail(result);

    // Counted in integers over four tables, one for each sample of four in turn: a volume's samples
    // repeat one value over long runs (the air, the background), and one table made each count wait for
    // the one before it in the same bin. Sums of whole counts, so the bins are exactly those of one count.
    // The tables have a bin for every sample value, so no sample is checked before it is counted.
    constexpr int Values = 65536;
    std::vector<uint32_t> tables(4 * Values, 0);
    const auto* p = static_cast<const uint16_t*>(samples);
    const int64_t count = static_cast<int64_t>(dimensions[0]) * dimensions[1] * dimensions[2];
    int64_t i = 0;
    for (; i + 4 <= count; i += 4) {
        ++tables[p[i]];
        ++tables[Values + p[i + 1]];
        ++tables[2 * Values + p[i + 2]];
        ++tables[3 * Values + p[i + 3]];
    }
    for (; i < count; ++i)
        ++tables[p[i]];
    std::vector<double> bins(N, 0.0);
    for (int v = 1; v <= N - 1; ++v)
        bins[v - 1] = static_cast<double>(static_cast<uint64_t>(tables[v]) + tables[Values + v] +
                                          tables[2 * Values + v] + tables[3 * Values + v]);
    // A volume without a counted sample has no histogram to normalise.
    double total = Sum(bins);
    if (total <= 0.0)
        return Fail(result);
    for (double& b : bins)
        b /= total;

    if (maskingWidth > 0.0) {
        for (int i = 0; i < N; ++i) {
            const double d = i - 1;
            bins[i] *= 1.0 - std::exp(-(d * d) / (2.0 * maskingWidth * maskingWidth));
        }
        total = Sum(bins);
        if (total != 0.0)
            for (double& b : bins)
                b /= total;
    }

    SmoothGaussian(bins.data(), 30, N);
    std::vector<double> d = bins;
    Derivative(d.data(), N);
    SmoothGaussian(d.data(), 25, N);
    SmoothGaussian(d.data(), 25, N);

    double peak = 0.0;
    {
        double best = 0.0;
        int at = -1;
        for (int i = 0; i < N; ++i) {
            if (at < 0 || bins[i] > best) {
                best = bins[i];
                at = i;
            }
        }
        peak = best > 0.0 ? at + 0.5 : 0.0;
    }

    int s = 0;
    {
        double running = 0.0;
        for (int k = 0; k < N; ++k) {
            running += bins[k];
            if (running > 0.975) {
                s = k - 1;
                break;
            }
        }
        // The sum may pass the mark at the first bin.
        if (s < 0)
            s = 0;
    }

    double top = result[2];
    {
        double tail = 0.0;
        for (int i = s; i < N; ++i)
            tail += bins[i];
        tail /= static_cast<double>(N - s);
        for (int j = s; j < N; ++j) {
            if (bins[j] < tail) {
                top = j - 1;
                break;
            }
        }
    }

    int w = 0;
    {
        double best = 1.0;
        int m = -1;
        for (int i = 0; i < N; ++i) {
            if (d[i] < best) {
                best = d[i];
                m = i;
            }
        }
        w = m >= 0 ? m - 1 : 0;
    }

    // The slope at the descent reads 100 bins on; the top's slope reads the top's bin and the bins
    // before it: outside the histogram, or with no bin before the top, the volume has no answer.
    const int T = static_cast<int>(top);
    if (w < 0 || w + 100 >= N || top < 0.0 || T >= N)
        return Fail(result);
    const double g = (bins[w + 100] - bins[w]) / 101.0;
    const int n = static_cast<int>(std::floor((top - w) * 0.25));
    if (n == 0 || n == -1)
        return Fail(result);
    double sumBefore = 0.0;
    for (int i = std::max(0, static_cast<int>(top - n)); i <= T - 1 && i < N; ++i)
        sumBefore += bins[i];
    const double mean = sumBefore / n;
    const double j = (bins[T] - mean) * 0.5 / (n + 1);

    double level = std::floor((bins[T] + w * g - j * top - bins[w]) / (g - j));
    // Parallel flanks do not meet: the level falls back like one outside the peak and the top.
    if (!std::isfinite(level) || peak > level || top < level)
        level = 0.3 * top + 0.7 * peak;

    result = {peak, level, top};
    return true;
}

} // namespace R3D
