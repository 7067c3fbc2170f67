#pragma once

#include <array>

// The three reference levels the realistic renderer takes from a volume's intensity histogram: the
// main peak, the level where the falling flank after the peak meets the tail, and the upper cut below
// which all but the brightest few percent of the samples lie. The volume is unsigned 16-bit on a
// 12-bit scale; the histogram has 4095 bins, bin i counting the samples of value i + 1.
namespace R3D {

constexpr int HistogramBins = 4095;

// Peak, Level, Top on the bin scale.
using HistogramLevels = std::array<double, 3>;

// False, the result (0, 0, 0), for a missing buffer, a dimension not above 0, a sample kind other than
// 2 (unsigned 16-bit), and for volumes the analysis has no answer for: no sample of 1 .. 4094, a
// steepest descent at the first bin or too near the last for its slope, an upper cut before the first
// bin, or one less than four bins above the descent. `result` holds the previous upper cut on entry:
// it is kept when no bin of the tail lies below the tail's average.
bool AnalyseHistogram(const void* samples, const int dimensions[3], int sampleKind, double maskingWidth,
                      HistogramLevels& result);

// Gaussian smoothing of `count` values in place over a window of 2 radius + 1, mirrored at both ends;
// the largest weight lies one place after the window's middle. False for a missing array, a radius not
// above 0 or fewer values than the window.
bool SmoothGaussian(double* values, int radius, int count);
// Central differences in place, the two ends 0; false for fewer than three values.
bool Derivative(double* values, int count);

} // namespace R3D
