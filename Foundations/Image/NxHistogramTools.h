#pragma once

#include <cstdint>

class BufferTools;
class NxHistogram;

// Range finding, smoothing and peak analysis on one channel of a histogram. The tools instance must
// be given; a null histogram or a missing channel gives false.
namespace NxHistogramTools {

bool GetFractionRange(BufferTools* tools, const NxHistogram* histogram, float lowFraction, float highFraction,
                      uint32_t& low, uint32_t& high, int channel);
bool GetThresholdRange(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b, uint32_t& low,
                       uint32_t& high, int channel);
// An output whose limit is never exceeded is left as it was.
bool GetCumulativeRange(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b, uint32_t& low,
                        uint32_t& high, int channel);
bool FindWindow(BufferTools* tools, const NxHistogram* histogram, uint32_t width, uint32_t minimum,
                uint32_t defaultCentre, uint32_t& centre, int channel);
bool CountNonZero(BufferTools* tools, const NxHistogram* histogram, uint32_t first, uint32_t last, uint32_t& count,
                  int channel);
bool Cumulate(BufferTools* tools, const NxHistogram* source, NxHistogram* target, int channel);
bool Convolve(BufferTools* tools, const NxHistogram* source, NxHistogram* target, const double* kernel,
              uint32_t length, double scale, int channel);
bool FillGaps(BufferTools* tools, NxHistogram* histogram, uint32_t* filled, int channel);
bool GetDifferenceQuotients(BufferTools* tools, const NxHistogram* histogram, const void* check, uint32_t n,
                            float* values, float ignored, int32_t step, int channel);
// Bins closer than q to either end become 0; the others the mean of the 2q + 1 bins around them.
bool MovingAverage(BufferTools* tools, const NxHistogram* source, uint32_t q, NxHistogram* target, int channel);
bool GetMeanRoundedBetween(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b,
                           uint32_t& result, int channel);
bool GetSquareWeightedMeanBetween(BufferTools* tools, const NxHistogram* histogram, uint32_t a, uint32_t b,
                                  uint32_t& result, int channel);
bool GetMinCount(BufferTools* tools, const NxHistogram* histogram, uint32_t first, uint32_t end, uint32_t& result,
                 int channel);
// Local maxima keep their height above the higher of the lowest points reaching a higher bin on either
// side; the highest maximum keeps its full height; every other bin becomes 0.
bool GetProminences(BufferTools* tools, const NxHistogram* source, NxHistogram* target, int channel);
bool ZeroBelow(BufferTools* tools, uint32_t threshold, NxHistogram* histogram, int channel);
bool EqualizationTable(BufferTools* tools, const NxHistogram* source, NxHistogram* target, uint32_t scale,
                       int channel);
bool Rebin(BufferTools* tools, const NxHistogram* source, NxHistogram* target, int channel);
bool FitPeak(BufferTools* tools, const NxHistogram* histogram, uint32_t start, int32_t& centre, int32_t& halfWidth,
             int32_t& amplitude, int channel);

} // namespace NxHistogramTools
