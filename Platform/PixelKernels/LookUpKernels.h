#pragma once

#include <cstdint>

// Table look-up of one-channel planes: each sample indexes the table and the entry is stored as it is.
// A sample beyond the last entry reads the last entry, never memory after the table. Pitches are in
// bytes; the table has at least one entry.
namespace PixelKernels {

template <class TS, class TD>
void LookUp(const TS* src, TD* dst, const TD* table, uint32_t entries, int32_t width, int32_t height,
            int32_t srcPitch, int32_t dstPitch);

} // namespace PixelKernels
