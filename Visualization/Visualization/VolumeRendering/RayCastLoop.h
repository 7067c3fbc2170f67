#pragma once

// The loop shared by the slab ray caster's helpers (CRayCastMIPHelper, CRayCastAverageHelperOrtho):
// the tiles of the ray-cast image, the ray of each pixel in 15-bit fixed point, the sampling of the input
// (nearest or trilinear, from raw values to indices of the mapper's tables) and the dispatch over the
// scalar types. A helper only says how the samples of one ray become a pixel (a "reduction"); one
// template serves every scalar type, sampling and reduction. Included by the helpers' sources only.
//
// The image is cast in tiles whose samples stay in the processor's cache (CastRows).

#include "Visualization/VolumeRendering/CRayCastMapperOrtho.h"
#include "Visualization/VolumeRendering/RayCastVector.h"

#include <vtkCommand.h>
#include <vtkFixedPointRayCastImage.h>
#include <vtkImageData.h>
#include <vtkType.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace RayCastLoop {

constexpr unsigned int MaxIndex = CRayCastMapperOrtho::TableEntries - 1;

// A sample's table index, (value + shift) x scale within the filled entries of the tables: values
// outside the range the tables were built for (a volume changed since) take the first or the last
// entry, and a NaN counts as the range's minimum (index 0). Three forms of the same mapping: an offset
// for integers when the scale is 1 and the shift whole, a table of every raw value for other 8- and
// 16-bit samples, the arithmetic in double precision otherwise.
template <class T>
class OffsetIndex {
public:
    OffsetIndex(std::int64_t shift, unsigned int last) : m_Shift(shift), m_Last(last) {}
    std::int64_t Shift() const { return m_Shift; }
    unsigned int Last() const { return static_cast<unsigned int>(m_Last); }
    unsigned int operator()(T value) const {
        const std::int64_t index = static_cast<std::int64_t>(value) + m_Shift;
        return index <= 0 ? 0u : index >= m_Last ? m_Last : static_cast<unsigned int>(index);
    }
    T Lowest() const { return static_cast<T>(-m_Shift); }

private:
    std::int64_t m_Shift;
    std::int64_t m_Last;
};

template <class T>
class LookupIndex {
public:
    explicit LookupIndex(const unsigned short* table) : m_Table(table) {}
    unsigned int operator()(T value) const { return m_Table[static_cast<std::make_unsigned_t<T>>(value)]; }
    T Lowest() const { return T(); }

private:
    const unsigned short* m_Table;
};

template <class T>
class ScaledIndex {
public:
    ScaledIndex(double shift, double scale, unsigned int last) : m_Shift(shift), m_Scale(scale), m_Last(last) {}
    unsigned int operator()(T value) const {
        const double index = (static_cast<double>(value) + m_Shift) * m_Scale;
        if (!(index > 0.0))
            return 0;
        return index >= double(m_Last) ? m_Last : static_cast<unsigned int>(index);
    }
    T Lowest() const { return static_cast<T>(-m_Shift); }

private:
    double m_Shift;
    double m_Scale;
    unsigned int m_Last;
};

// Calls fn with the index form for samples of type T.
template <class T, class Fn>
void WithIndex(const CRayCastMapperOrtho& mapper, Fn&& fn) {
    const float shift = mapper.GetTableShift()[0], scale = mapper.GetTableScale()[0];
    const auto last = static_cast<unsigned int>(std::clamp(mapper.GetTableSize(0) - 1, 0, int(MaxIndex)));
    if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        if (scale == 1.0f && shift == std::trunc(shift) && std::fabs(shift) < 9.0e15f) {
            fn(OffsetIndex<T>(static_cast<std::int64_t>(shift), last));
            return;
        }
    }
    if constexpr (std::is_integral_v<T> && sizeof(T) <= 2) {
        if (const unsigned short* table = mapper.GetSampleIndexTable()) {
            fn(LookupIndex<T>(table));
            return;
        }
    }
    fn(ScaledIndex<T>(shift, scale, last));
}

// The samples of the input: element offsets along x, y and z, and the offsets of a cell's upper
// corners (0 along an axis of one voxel, so that a cell never reaches past the volume).
template <class T>
struct Volume {
    const T* scalars;
    std::ptrdiff_t inc[3];
    std::ptrdiff_t up[3];

    // The voxel of p itself: the integer part of the fixed-point position.
    const T& At(const unsigned int p[3]) const {
        return scalars[(p[0] >> 15) * inc[0] + (p[1] >> 15) * inc[1] + (p[2] >> 15) * inc[2]];
    }
};

// A sample's raw value, a NaN taken as the lowest value of the range.
template <class T>
inline T Clean(T value, T lowest) {
    if constexpr (std::is_floating_point_v<T>)
        return std::isnan(value) ? lowest : value;
    else
        return (void)lowest, value;
}

// The cell of a ray's last sample, with its corners as table indices. A position p lies in the cell
// whose lower corner is (p >> 15) - 1 (the positions carry a one-voxel offset), at the fraction
// p & 0x7fff; a position before the first voxel (p >> 15 = 0) takes the first voxel itself. The
// corners are read again only when a sample enters another cell. Lives on the stack of one ray's walk.
template <class T, class Index>
class Cell {
public:
    Cell(const Volume<T>& volume, const Index& toIndex, const unsigned int p[3])
        : m_Scalars(volume.scalars), m_Index(toIndex) {
        for (int a = 0; a < 3; ++a) {
            m_Inc[a] = volume.inc[a];
            m_Up[a] = volume.up[a];
        }
        // No cell matches before the first sample.
        m_Key[0] = (p[0] >> 15) + 1;
        m_Key[1] = 0;
        m_Key[2] = 0;
    }

    // Reads the corners of p's cell when it is not the last one.
    void Enter(const unsigned int p[3]) {
        const unsigned int cx = p[0] >> 15, cy = p[1] >> 15, cz = p[2] >> 15;
        if (cx == m_Key[0] && cy == m_Key[1] && cz == m_Key[2])
            return;
        m_Key[0] = cx;
        m_Key[1] = cy;
        m_Key[2] = cz;
        const std::ptrdiff_t sx = cx > 0 ? cx - 1 : 0, sy = cy > 0 ? cy - 1 : 0, sz = cz > 0 ? cz - 1 : 0;
        const T* a = m_Scalars + sx * m_Inc[0] + sy * m_Inc[1] + sz * m_Inc[2];
        const std::ptrdiff_t ux = m_Up[0], uy = m_Up[1], uz = m_Up[2];
        m_Corner[0] = m_Index(a[0]);
        m_Corner[1] = m_Index(a[ux]);
        m_Corner[2] = m_Index(a[uy]);
        m_Corner[3] = m_Index(a[uy + ux]);
        m_Corner[4] = m_Index(a[uz]);
        m_Corner[5] = m_Index(a[uz + ux]);
        m_Corner[6] = m_Index(a[uz + uy]);
        m_Corner[7] = m_Index(a[uz + uy + ux]);
        const unsigned int low = std::max(std::max(m_Corner[0], m_Corner[1]), std::max(m_Corner[2], m_Corner[3]));
        const unsigned int high = std::max(std::max(m_Corner[4], m_Corner[5]), std::max(m_Corner[6], m_Corner[7]));
        m_CornerMax = std::max(low, high);
    }

    // The largest corner index of the current cell: no sample of the cell exceeds it.
    unsigned int CornerMax() const { return m_CornerMax; }

    // The interpolated index at p, in p's cell (Enter first): 15-bit weights rounded as the pairs and
    // then the corners are formed, the sum rounded up from 0x7fff.
    unsigned int Value(const unsigned int p[3]) const {
        const unsigned int fx = m_Key[0] > 0 ? p[0] & 0x7fffu : 0u;
        const unsigned int fy = m_Key[1] > 0 ? p[1] & 0x7fffu : 0u;
        const unsigned int fz = m_Key[2] > 0 ? p[2] & 0x7fffu : 0u;
        const unsigned int gx = 0x7fffu - fx, gy = 0x7fffu - fy, gz = 0x7fffu - fz;
        const unsigned int wGG = (gx * gy + 0x4000u) >> 15, wFG = (fx * gy + 0x4000u) >> 15;
        const unsigned int wGF = (gx * fy + 0x4000u) >> 15, wFF = (fx * fy + 0x4000u) >> 15;
        const unsigned int sum =
            m_Corner[0] * ((wGG * gz + 0x4000u) >> 15) + m_Corner[1] * ((wFG * gz + 0x4000u) >> 15) +
            m_Corner[2] * ((wGF * gz + 0x4000u) >> 15) + m_Corner[3] * ((wFF * gz + 0x4000u) >> 15) +
            m_Corner[4] * ((wGG * fz + 0x4000u) >> 15) + m_Corner[5] * ((wFG * fz + 0x4000u) >> 15) +
            m_Corner[6] * ((wGF * fz + 0x4000u) >> 15) + m_Corner[7] * ((wFF * fz + 0x4000u) >> 15);
        return ((sum + 0x7fffu) >> 15) & 0xffffu;
    }

private:
    const T* m_Scalars;
    const Index m_Index;
    std::ptrdiff_t m_Inc[3];
    std::ptrdiff_t m_Up[3];
    unsigned int m_Key[3];
    unsigned int m_Corner[8] = {};
    unsigned int m_CornerMax = 0;
};

// The image is cast in tiles of TileRows x TileColumns pixels, whose samples fill a part of the
// volume small enough to stay in the processor's cache while they are taken: whole rows would sweep
// a diagonal band of the volume each, taken from memory again for every row.
constexpr int TileRows = 32;
constexpr int TileColumns = 64;
// Where the rays of a row of pixels follow rows of the volume on one track (RayCastVector::IsRow), the
// samples of a tile's row are whole lines of the volume, used up as they are read: tiles of whole rows
// of pixels then read each line of a slice from one end to the other, which the processor's own
// prefetching follows, where lines cut into short pieces each wait for memory.
constexpr int RowTileRows = 8;
constexpr int RowTileColumns = 512;

// Within a tile, the walker takes blocks of up to BlockRows groups: eight neighbouring pixels of a row
// each, from rows one after the other. A vector walker moves the rays of a whole block one sample at a
// time, so that the samples taken together lie in a few slices of the volume: walking one ray to its
// end first visits some twenty slices, and slices whose distance is a power of two (512 x 512 voxels)
// compete for the same few places of the processor's caches, each sample then coming from memory.
constexpr int BlockRows = 8;
static_assert(BlockRows <= MaxGroups && TileColumns / 8 <= MaxGroups, "a block fits the vector walks");

// The tiles of the ray-cast image, band after band of TileRows rows (RowTileRows where the rays of the
// image's middle are a row of the volume), each taken by the first thread free
// (CRayCastMapperOrtho::TakeTile). The rays of a tile go to the walker in blocks of groups
// (Walk(groups, count)), which writes their pixels, (0, 0, 0, 0) for a ray without samples. A block
// holds the groups of up to BlockRows rows of one strip of eight columns, or, where a group of the
// tile's first row is a row of the volume (RayCastVector::IsRow: a plane whose rows run along x, its normal along
// y or z), up to MaxGroups groups of one row of the tile, which all then follow one track through the volume. Each
// tile done is reported to the mapper with its rows and columns: it hands the tile to its reader
// (TileCast) on this thread and raises the render's progress on the calling thread.
template <class Walker>
void CastRows(CRayCastMapperOrtho& mapper, Walker& walker) {
    vtkFixedPointRayCastImage* image = mapper.GetRayCastImage();
    int inUse[2], memory[2];
    image->GetImageInUseSize(inUse);
    image->GetImageMemorySize(memory);
    unsigned short* pixels = image->GetImage();
    const int* bounds = mapper.GetRowBounds();
    const int rows = std::min(inUse[1], memory[1]);
    const int columns = std::min(inUse[0], memory[0]);
    if (pixels == nullptr || bounds == nullptr || rows <= 0)
        return;
    RayGroup groups[MaxGroups], held;
    CRayCastMapperOrtho::RayMemo memo;
    // The rays of the pixels of row j from column strip to strip + 7 within the row's bounds; false when
    // the row has none there.
    const auto fill = [&](RayGroup& group, int j, int strip) {
        const int first = std::max({bounds[2 * j], strip, 0});
        const int last = std::min({bounds[2 * j + 1], strip + 7, memory[0] - 1});
        if (first > last)
            return false;
        group.pixels = pixels + 4 * (std::size_t(j) * memory[0] + std::size_t(first));
        mapper.ComputeRays(first, j, last - first + 1, group, memo);
        return true;
    };
    // The tiles' shape follows the rays in the middle of the image.
    const bool rowMode = fill(groups[0], rows / 2, columns / 2) && RayCastVector::IsRow(groups[0]);
    const int tileRows = rowMode ? RowTileRows : TileRows, tileColumns = rowMode ? RowTileColumns : TileColumns;
    const int bands = (rows + tileRows - 1) / tileRows;
    const int tilesPerBand = std::max((columns + tileColumns - 1) / tileColumns, 1);
    for (int tile = mapper.TakeTile(); tile < bands * tilesPerBand; tile = mapper.TakeTile()) {
        const int firstRow = tile / tilesPerBand * tileRows, lastRow = std::min(firstRow + tileRows, rows) - 1;
        const int tileFirst = tile % tilesPerBand * tileColumns, tileLast = tileFirst + tileColumns - 1;
        // A group in the middle of the tile's first row: the first column of the volume is no row's.
        if (fill(groups[0], firstRow, tileFirst + tileColumns / 2) && RayCastVector::IsRow(groups[0])) {
            for (int j = firstRow; j <= lastRow; ++j) {
                int count = 0;
                // The group before the next one on this row of pixels, if any.
                const RayGroup* before = nullptr;
                for (int strip = tileFirst; strip <= tileLast; strip += 8) {
                    if (count == MaxGroups) {
                        walker.Walk(groups, count);
                        held = groups[count - 1];
                        before = &held;
                        count = 0;
                    }
                    // A whole group right after a row of the volume on the same pixel row: the same track.
                    const bool whole =
                        strip >= bounds[2 * j] && strip + 7 <= bounds[2 * j + 1] && strip + 7 < memory[0];
                    if (before != nullptr && whole &&
                        before->pixels + 32 == pixels + 4 * (std::size_t(j) * memory[0] + strip) &&
                        mapper.ComputeFollowingRow(strip, j, *before, groups[count])) {
                        groups[count].pixels = before->pixels + 32;
                        before = &groups[count++];
                    } else if (fill(groups[count], j, strip)) {
                        before = &groups[count++];
                    }
                }
                if (count > 0)
                    walker.Walk(groups, count);
            }
        } else {
            for (int strip = tileFirst; strip <= tileLast; strip += 8)
                for (int blockRow = firstRow; blockRow <= lastRow; blockRow += BlockRows) {
                    int count = 0;
                    for (int j = blockRow; j <= std::min(blockRow + BlockRows - 1, lastRow); ++j)
                        count += fill(groups[count], j, strip) ? 1 : 0;
                    if (count > 0)
                        walker.Walk(groups, count);
                }
        }
        mapper.TileDone(bands * tilesPerBand, firstRow, lastRow, tileFirst, std::min(tileLast, columns - 1));
    }
}

// A walker of one ray at a time (operator()(ray, pixel)) as CastRows takes it.
template <class PerRay>
struct OneByOne {
    PerRay walk;

    void Walk(const RayGroup* groups, int count) {
        for (int g = 0; g < count; ++g) {
            unsigned short* pixels = groups[g].pixels;
            for (int k = 0; k < groups[g].n; ++k, pixels += 4) {
                const Ray& ray = groups[g].rays[k];
                if (ray.count == 0)
                    pixels[0] = pixels[1] = pixels[2] = pixels[3] = 0;
                else
                    walk(ray, pixels);
            }
        }
    }
};

// The vector form of 16-bit samples with whole shifts, when the processor has it and the volume suits
// it (two voxels or more along x, offsets within 31 bits).
template <class T, class Index>
bool VectorSamples(const Volume<T>& volume, const Index& toIndex, vtkImageData* input,
                   RayCastVector::Samples16& samples) {
    if constexpr ((std::is_same_v<T, short> || std::is_same_v<T, unsigned short>) &&
                  std::is_same_v<Index, OffsetIndex<T>>) {
        int dimensions[3];
        input->GetDimensions(dimensions);
        const double elements = double(dimensions[0]) * dimensions[1] * dimensions[2];
        if (!RayCastVector::IsAvailable() || volume.up[0] != 1 || elements >= 2147483000.0 ||
            toIndex.Shift() < -2147483000 || toIndex.Shift() > 2147483000)
            return false;
        samples = RayCastVector::Samples16{volume.scalars, std::is_signed_v<T>, volume.inc[1], volume.inc[2],
                                           volume.up[1],   volume.up[2],       static_cast<int>(toIndex.Shift()),
                                           toIndex.Last()};
        return samples.ShiftFits() && samples.last <= MaxIndex;
    } else {
        (void)volume, (void)toIndex, (void)input, (void)samples;
        return false;
    }
}

// The input's samples as the helpers read them; false when there are none.
template <class T>
bool MakeVolume(vtkImageData* input, const void* scalars, Volume<T>& volume) {
    if (input == nullptr || scalars == nullptr)
        return false;
    int dimensions[3];
    input->GetDimensions(dimensions);
    const std::ptrdiff_t c = input->GetNumberOfScalarComponents();
    volume.scalars = static_cast<const T*>(scalars);
    volume.inc[0] = c;
    volume.inc[1] = c * dimensions[0];
    volume.inc[2] = c * dimensions[0] * dimensions[1];
    for (int a = 0; a < 3; ++a)
        volume.up[a] = dimensions[a] > 1 ? volume.inc[a] : 0;
    return true;
}

// Calls fn with a null pointer of the scalar type's C type; false for a type without loops (string,
// opaque, unknown). long and the identifier type are 64 bits here.
template <class Fn>
bool DispatchScalarType(int type, Fn&& fn) {
    switch (type) {
    case VTK_CHAR: fn(static_cast<char*>(nullptr)); return true;
    case VTK_SIGNED_CHAR: fn(static_cast<signed char*>(nullptr)); return true;
    case VTK_UNSIGNED_CHAR: fn(static_cast<unsigned char*>(nullptr)); return true;
    case VTK_SHORT: fn(static_cast<short*>(nullptr)); return true;
    case VTK_UNSIGNED_SHORT: fn(static_cast<unsigned short*>(nullptr)); return true;
    case VTK_INT: fn(static_cast<int*>(nullptr)); return true;
    case VTK_UNSIGNED_INT: fn(static_cast<unsigned int*>(nullptr)); return true;
    case VTK_LONG: fn(static_cast<long*>(nullptr)); return true;
    case VTK_UNSIGNED_LONG: fn(static_cast<unsigned long*>(nullptr)); return true;
    case VTK_FLOAT: fn(static_cast<float*>(nullptr)); return true;
    case VTK_DOUBLE: fn(static_cast<double*>(nullptr)); return true;
    case VTK_ID_TYPE: fn(static_cast<vtkIdType*>(nullptr)); return true;
    case VTK_LONG_LONG: fn(static_cast<long long*>(nullptr)); return true;
    case VTK_UNSIGNED_LONG_LONG: fn(static_cast<unsigned long long*>(nullptr)); return true;
    default: return false;
    }
}

} // namespace RayCastLoop
