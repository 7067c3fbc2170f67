/*
 * Exchanges two axes of a packed volume, or zeroes one. The volume forms check both volumes and
 * the exchanged shape, pick an unsigned type as wide as the stored sample and hand the raw blocks
 * to the block overloads, which forward to one template per axis pair. Samples move as bit
 * patterns, so signedness plays no part in the copy. Work is split along an axis chosen so that no
 * two ranges write the same destination sample, hence no locking.
 */
#include "Visualization/Processing/VolumeLayout.h"

#include "Visualization/Processing/VolumeKernelRows.h"

#include <algorithm>
#include <cstring>

namespace Visualization::Processing {

namespace {

using KernelRows::ForRanges;

// Samples are exchanged in tiles of this side, so that both blocks are read and written in runs that
// stay in the cache.
constexpr int Tile = 32;

// Source slice z fills destination slice z alone, so ranges of z are independent. Destination rows
// are h samples long: with w = 3 and h = 2, sample (1, 0) moves from offset 1 to offset 1 * 2 + 0
// = 2.
template <class T> void ExchangeXY(const T* source, T* destination, const VolumeDimensionVector& dims) {
    const int w = dims.width, h = dims.height, d = dims.depth;
    if (dims.Count() == 0)
        return;
    const size_t slice = static_cast<size_t>(w) * static_cast<size_t>(h);
    ForRanges(d, [&](int first, int last, int) {
        for (int z = first; z < last; ++z) {
            const T* in = source + static_cast<size_t>(z) * slice;
            T* out = destination + static_cast<size_t>(z) * slice;
            // std::min cuts the last tile short: w = 70 gives x runs 0-31, 32-63 and 64-69. The
            // innermost loop writes consecutive destination samples while its reads step by w.
            for (int x0 = 0; x0 < w; x0 += Tile)
                for (int y0 = 0; y0 < h; y0 += Tile)
                    for (int x = x0, x1 = std::min(w, x0 + Tile); x < x1; ++x)
                        for (int y = y0, y1 = std::min(h, y0 + Tile); y < y1; ++y)
                            out[static_cast<size_t>(x) * h + y] = in[static_cast<size_t>(y) * w + x];
        }
    });
}

// The x axis keeps its place, so whole rows are copied. With h = 4 and d = 3, the row y = 2, z = 1
// moves from row 2 + 1 * 4 = 6 to row 1 + 2 * 3 = 7. A range of z writes into many destination
// slices, but each (y, z) pair owns one row there.
template <class T> void ExchangeYZ(const T* source, T* destination, const VolumeDimensionVector& dims) {
    const int w = dims.width, h = dims.height, d = dims.depth;
    if (dims.Count() == 0)
        return;
    const size_t row = static_cast<size_t>(w);
    ForRanges(d, [&](int first, int last, int) {
        for (int z = first; z < last; ++z)
            for (int y = 0; y < h; ++y)
                std::memcpy(destination + (static_cast<size_t>(z) + static_cast<size_t>(y) * d) * row,
                            source + (static_cast<size_t>(y) + static_cast<size_t>(z) * h) * row,
                            row * sizeof(T));
    });
}

template <class T> void ExchangeXZ(const T* source, T* destination, const VolumeDimensionVector& dims) {
    const int w = dims.width, h = dims.height, d = dims.depth;
    if (dims.Count() == 0)
        return;
    // Destination slice x holds, in row y, the samples (x, y, z) for z = 0 .. d - 1.
    const size_t sourceSlice = static_cast<size_t>(w) * static_cast<size_t>(h);
    // Split by y, the axis both blocks share, so a range writes only its own rows y of each
    // destination slice. With w = 2, h = 3 and d = 4, sample (1, 0, 2) moves from offset 2 * 6 + 1
    // = 13 to (1 * 3 + 0) * 4 + 2 = 14.
    ForRanges(h, [&](int first, int last, int) {
        for (int y = first; y < last; ++y)
            for (int x0 = 0; x0 < w; x0 += Tile)
                for (int z0 = 0; z0 < d; z0 += Tile)
                    for (int z = z0, z1 = std::min(d, z0 + Tile); z < z1; ++z) {
                        const T* in =
                            source + static_cast<size_t>(z) * sourceSlice + static_cast<size_t>(y) * w;
                        for (int x = x0, x1 = std::min(w, x0 + Tile); x < x1; ++x)
                            destination[(static_cast<size_t>(x) * h + y) * d + z] = in[x];
                    }
    });
}

enum class Exchange { XY, YZ, XZ };

// Nothing is written until the checks on both volumes have passed.
bool ExchangeVolume(const NxBuffer3D& input, NxBuffer3D& output, Exchange exchange) {
    if (!HoldsSampleBlock(input) || !HoldsSampleBlock(output) || !KernelRows::SameSamples(input, output) ||
        !KernelRows::Disjoint(input, output))
        return false;
    // The shape the output must have: a 5 x 4 x 3 input needs a 3 x 4 x 5 output for XZ.
    int w = input.width, h = input.height, d = input.depth;
    switch (exchange) {
    case Exchange::XY:
        std::swap(w, h);
        break;
    case Exchange::YZ:
        std::swap(h, d);
        break;
    case Exchange::XZ:
        std::swap(w, d);
        break;
    }
    // The block forms receive the input's dimensions only and derive destination offsets from
    // them, so a different output shape has to be refused here.
    if (output.width != w || output.height != h || output.depth != d)
        return false;
    const VolumeDimensionVector dims = VolumeDims(input);
    // Only the type of the argument matters, not its value: it fixes T, and the pointer type then
    // selects the matching Transpose overload.
    auto run = [&](auto sample) {
        using T = decltype(sample);
        const T* in = KernelRows::Samples<T>(input);
        T* out = KernelRows::Samples<T>(output);
        switch (exchange) {
        case Exchange::XY:
            TransposeXY(in, out, dims);
            break;
        case Exchange::YZ:
            TransposeYZ(in, out, dims);
            break;
        case Exchange::XZ:
            TransposeXZ(in, out, dims);
            break;
        }
        return true;
    };
    switch (input.GetStorageBytes()) {
    case 1:
        return run(uint8_t{});
    case 2:
        return run(uint16_t{});
    case 4:
        return run(uint32_t{});
    default:
        return false;
    }
}

} // namespace

// The order matters: the dimensions and the data pointer are tested before the last slice is
// looked up. Pitch is compared in 64 bits so that the product cannot overflow an int. A width of
// 100 two-byte samples needs a pitch of exactly 200; a padded pitch of 256 is refused.
bool HoldsSampleBlock(const NxBuffer3D& volume) {
    return SampleKind(volume) != 0 && volume.width > 0 && volume.height > 0 && volume.depth > 0 &&
           volume.IsContiguous() && volume.GetData() != nullptr &&
           static_cast<int64_t>(volume.rowPitch) ==
               static_cast<int64_t>(volume.width) * static_cast<int64_t>(volume.GetStorageBytes()) &&
           volume.GetSlicePointer(volume.depth - 1) ==
               volume.GetData() + (volume.depth - 1) * volume.GetSliceBytes();
}

void TransposeXY(const uint8_t* source, uint8_t* destination, const VolumeDimensionVector& dims) {
    ExchangeXY(source, destination, dims);
}
void TransposeXY(const uint16_t* source, uint16_t* destination, const VolumeDimensionVector& dims) {
    ExchangeXY(source, destination, dims);
}
void TransposeXY(const uint32_t* source, uint32_t* destination, const VolumeDimensionVector& dims) {
    ExchangeXY(source, destination, dims);
}
void TransposeYZ(const uint8_t* source, uint8_t* destination, const VolumeDimensionVector& dims) {
    ExchangeYZ(source, destination, dims);
}
void TransposeYZ(const uint16_t* source, uint16_t* destination, const VolumeDimensionVector& dims) {
    ExchangeYZ(source, destination, dims);
}
void TransposeYZ(const uint32_t* source, uint32_t* destination, const VolumeDimensionVector& dims) {
    ExchangeYZ(source, destination, dims);
}
void TransposeXZ(const uint8_t* source, uint8_t* destination, const VolumeDimensionVector& dims) {
    ExchangeXZ(source, destination, dims);
}
void TransposeXZ(const uint16_t* source, uint16_t* destination, const VolumeDimensionVector& dims) {
    ExchangeXZ(source, destination, dims);
}
void TransposeXZ(const uint32_t* source, uint32_t* destination, const VolumeDimensionVector& dims) {
    ExchangeXZ(source, destination, dims);
}

bool TransposeXYVolume(const NxBuffer3D& input, NxBuffer3D& output) {
    return ExchangeVolume(input, output, Exchange::XY);
}

bool TransposeYZVolume(const NxBuffer3D& input, NxBuffer3D& output) {
    return ExchangeVolume(input, output, Exchange::YZ);
}

bool TransposeXZVolume(const NxBuffer3D& input, NxBuffer3D& output) {
    return ExchangeVolume(input, output, Exchange::XZ);
}

bool ClearVolume(NxBuffer3D& volume) {
    if (!HoldsSampleBlock(volume))
        return false;
    const size_t slice = static_cast<size_t>(volume.GetSliceBytes());
    unsigned char* block = volume.GetData();
    // Each range clears its run of slices with one memset: slices 2 to 4 (first = 2, last = 5) of
    // 1000 bytes are 3000 bytes from offset 2000.
    ForRanges(volume.depth, [&](int first, int last, int) {
        std::memset(block + static_cast<size_t>(first) * slice, 0, static_cast<size_t>(last - first) * slice);
    });
    return true;
}

} // namespace Visualization::Processing
