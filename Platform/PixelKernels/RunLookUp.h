#pragma once

#include <cstdint>

// Look-up of 16-bit samples in a table of 8-bit entries (windowing to a display) that holds at most 256
// runs of equal entries, as every window table does: each sample is placed among the starts of the runs
// by a binary search held in vector registers, and the run's entry is stored. The result is
// table[min(sample, entries - 1)] for every sample, as the plain look-up gives.
namespace PixelKernels {

// Whether this processor has the instructions the search needs.
bool RunLookUpAvailable();

// Looks the plane up and returns true, or returns false having written nothing when the processor lacks
// the instructions or the table has more than 256 runs. Pitches are in bytes; the table has at least
// one entry; the destination may lie over the source when both start at the same address.
bool LookUpByRuns(const uint16_t* src, uint8_t* dst, const uint8_t* table, uint32_t entries, int32_t width,
                  int32_t height, int32_t srcPitch, int32_t dstPitch);

} // namespace PixelKernels
