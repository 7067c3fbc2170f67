#pragma once

#include <cstddef>

// The 2 x 2 x 2 median halving of 16-bit samples without a histogram: of the eight samples of a block
// it takes the floor of the mean of the 4th and 5th smallest, which is what the median histogram's
// `MedianMean(8)` answers (in bin values: signed samples offset by 32768). The block's four rows are
// sorted sample by sample, so each of its two columns is a sorted list of four; the two middle values
// of two sorted lists of four are the smallest of the maxima of the pairs that could precede them.
// Eight blocks at a time in SSE2 registers, the rest one by one, with the same result.
namespace MedianHalving {

// Output row y of output slice z: `rows` are the source rows (2y, 2z), (2y + 1, 2z), (2y, 2z + 1) and
// (2y + 1, 2z + 1), each at least 2 x `width` samples long; `out` takes `width` samples.
void HalveRow(const unsigned char* const rows[4], unsigned char* out, int width, bool isSigned);

// The median mean of one block of eight samples (in any order), as stored: bits of a signed or an
// unsigned 16-bit sample.
unsigned short MedianMeanOfEight(const unsigned short samples[8], bool isSigned);

} // namespace MedianHalving
