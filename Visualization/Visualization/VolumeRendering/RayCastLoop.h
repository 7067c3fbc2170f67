#pragma once

// The loop shared by the slab ray caster's helpers (CRayCastMIPHelper, CRayCastAverageHelperOrtho):
// the rows of one worker thread, the ray of each pixel in 15-bit fixed point, the sampling of the input
// (nearest or trilinear, from raw values to indices of the mapper's tables) and the dispatch over the
// scalar types. A helper only says how the samples of one ray become a pixel (a "walker"); one template
// serves every scalar type, sampling and reduction. Included by the helpers' sources only.

#include "Visualization/VolumeRendering/CRayCastMapperOrtho.h"

#include <vtkCommand.h>
#include <vtkFixedPointRayCastImage.h>
#include <vtkImageData.h>
#include <vtkType.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace RayCastLoop {

constexpr unsigned int MaxIndex = CRayCastMapperOrtho::TableEntries - 1;

// A sample's table index: the raw value, shifted and scaled, within the filled entries of the tables.
// Values outside the range the tables were built for (a volume changed since) are clamped to the first
// or the last entry, and a NaN counts as the range's minimum (index 0).
template <class T>
class ToIndex {
public:
    explicit ToIndex(const CRayCastMapperOrtho& mapper)
        : m_Table(mapper.GetSampleIndexTable()), m_Shift(mapper.GetTableShift()[0]),
          m_Scale(mapper.GetTableScale()[0]), m_Direct(m_Scale == 1.0f && m_Shift == 0.0f),
          m_Last(static_cast<unsigned int>(std::clamp(mapper.GetTableSize(0) - 1, 0, int(MaxIndex)))) {}

    unsigned int operator()(T value) const {
        if constexpr (sizeof(T) <= 2 && std::is_integral_v<T>) {
            return m_Table[static_cast<std::make_unsigned_t<T>>(value)];
        } else {
            double index = m_Direct ? static_cast<double>(value)
                                    : (static_cast<double>(value) + m_Shift) * static_cast<double>(m_Scale);
            if constexpr (std::is_floating_point_v<T>) {
                if (std::isnan(index))
                    return 0;
            }
            if (!(index > 0.0))
                return 0;
            return index >= double(m_Last) ? m_Last : static_cast<unsigned int>(index);
        }
    }

    // The raw value a NaN sample stands for: the minimum of the range.
    T Lowest() const { return static_cast<T>(-m_Shift); }

private:
    const unsigned short* m_Table;
    double m_Shift;
    float m_Scale;
    bool m_Direct;
    unsigned int m_Last;
};

// The samples of the input: element offsets along x, y and z, and the offsets of a cell's upper
// corners (0 along an axis of one voxel, so that a cell never reaches past the volume).
template <class T>
struct Volume {
    const T* scalars;
    std::ptrdiff_t inc[3];
    std::ptrdiff_t up[3];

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

// Trilinear sampling over the table indices of a cell's eight corners. A position p lies in the cell
// whose lower corner is (p >> 15) - 1 (the positions carry a one-voxel offset), at the fraction
// p & 0x7fff; a position before the first voxel (p >> 15 = 0) takes the first voxel itself. The
// corners are read again only when a sample enters another cell.
template <class T>
class Trilinear {
public:
    Trilinear(const Volume<T>& volume, const ToIndex<T>& toIndex) : m_Volume(volume), m_ToIndex(toIndex) {}

    // Before the first sample of a ray: no cell matches.
    void Reset(const unsigned int p[3]) {
        m_Cell[0] = (p[0] >> 15) + 1;
        m_Cell[1] = 0;
        m_Cell[2] = 0;
    }

    // Reads the corners of p's cell when it is not the previous sample's; true when they were read.
    bool Enter(const unsigned int p[3]) {
        const unsigned int cx = p[0] >> 15, cy = p[1] >> 15, cz = p[2] >> 15;
        if (cx == m_Cell[0] && cy == m_Cell[1] && cz == m_Cell[2])
            return false;
        m_Cell[0] = cx;
        m_Cell[1] = cy;
        m_Cell[2] = cz;
        const std::ptrdiff_t sx = cx > 0 ? cx - 1 : 0, sy = cy > 0 ? cy - 1 : 0, sz = cz > 0 ? cz - 1 : 0;
        const T* a = m_Volume.scalars + sx * m_Volume.inc[0] + sy * m_Volume.inc[1] + sz * m_Volume.inc[2];
        const std::ptrdiff_t ux = m_Volume.up[0], uy = m_Volume.up[1], uz = m_Volume.up[2];
        m_Corner[0] = m_ToIndex(a[0]);
        m_Corner[1] = m_ToIndex(a[ux]);
        m_Corner[2] = m_ToIndex(a[uy]);
        m_Corner[3] = m_ToIndex(a[uy + ux]);
        m_Corner[4] = m_ToIndex(a[uz]);
        m_Corner[5] = m_ToIndex(a[uz + ux]);
        m_Corner[6] = m_ToIndex(a[uz + uy]);
        m_Corner[7] = m_ToIndex(a[uz + uy + ux]);
        m_CornerMax = *std::max_element(m_Corner, m_Corner + 8);
        return true;
    }

    // The largest corner index of the current cell: no sample of the cell exceeds it.
    unsigned int CornerMax() const { return m_CornerMax; }

    // The interpolated index at p, in p's cell (Enter first).
    unsigned int Value(const unsigned int p[3]) const {
        const unsigned int fx = m_Cell[0] > 0 ? p[0] & 0x7fffu : 0u;
        const unsigned int fy = m_Cell[1] > 0 ? p[1] & 0x7fffu : 0u;
        const unsigned int fz = m_Cell[2] > 0 ? p[2] & 0x7fffu : 0u;
        const unsigned int gx = 0x7fffu - fx, gy = 0x7fffu - fy, gz = 0x7fffu - fz;
        const unsigned int wGG = (gx * gy + 0x4000u) >> 15, wFG = (fx * gy + 0x4000u) >> 15;
        const unsigned int wGF = (gx * fy + 0x4000u) >> 15, wFF = (fx * fy + 0x4000u) >> 15;
        const unsigned int sum = m_Corner[0] * ((wGG * gz + 0x4000u) >> 15) + m_Corner[1] * ((wFG * gz + 0x4000u) >> 15) +
                                 m_Corner[2] * ((wGF * gz + 0x4000u) >> 15) + m_Corner[3] * ((wFF * gz + 0x4000u) >> 15) +
                                 m_Corner[4] * ((wGG * fz + 0x4000u) >> 15) + m_Corner[5] * ((wFG * fz + 0x4000u) >> 15) +
                                 m_Corner[6] * ((wGF * fz + 0x4000u) >> 15) + m_Corner[7] * ((wFF * fz + 0x4000u) >> 15);
        return ((sum + 0x7fffu) >> 15) & 0xffffu;
    }

private:
    const Volume<T>& m_Volume;
    const ToIndex<T>& m_ToIndex;
    unsigned int m_Cell[3] = {};
    unsigned int m_Corner[8] = {};
    unsigned int m_CornerMax = 0;
};

// One ray: the first position, the signed step per sample of each axis and the sample count.
struct Ray {
    unsigned int position[3];
    int step[3];
    unsigned int count;

    void Advance(unsigned int p[3]) const {
        p[0] += static_cast<unsigned int>(step[0]);
        p[1] += static_cast<unsigned int>(step[1]);
        p[2] += static_cast<unsigned int>(step[2]);
    }
};

// The rows j of the ray-cast image with j mod threadCount = threadId: each pixel of a row's bounds gets
// its ray and the walker's pixel, (0, 0, 0, 0) when the ray has no sample. After each of its rows,
// thread 0 (the caller of the render) raises the mapper's render progress at every eighth row and at
// the last one; an image of one row reports 1.
template <class Walker>
void CastRows(CRayCastMapperOrtho& mapper, int threadId, int threadCount, Walker& walker) {
    vtkFixedPointRayCastImage* image = mapper.GetRayCastImage();
    int inUse[2], memory[2];
    image->GetImageInUseSize(inUse);
    image->GetImageMemorySize(memory);
    unsigned short* pixels = image->GetImage();
    const int* bounds = mapper.GetRowBounds();
    const int rows = std::min(inUse[1], memory[1]);
    if (pixels == nullptr || bounds == nullptr)
        return;
    for (int j = threadId; j < rows; j += threadCount) {
        const int first = std::max(bounds[2 * j], 0), last = std::min(bounds[2 * j + 1], memory[0] - 1);
        unsigned short* pixel = pixels + 4 * (std::size_t(j) * memory[0] + std::size_t(std::max(first, 0)));
        for (int i = first; i <= last; ++i, pixel += 4) {
            unsigned int direction[3];
            Ray ray;
            mapper.ComputeRayInfo(i, j, ray.position, direction, &ray.count);
            if (ray.count == 0) {
                pixel[0] = pixel[1] = pixel[2] = pixel[3] = 0;
                continue;
            }
            for (int a = 0; a < 3; ++a) {
                const int magnitude = static_cast<int>(direction[a] & 0x7fffffffu);
                ray.step[a] = (direction[a] & 0x80000000u) != 0 ? magnitude : -magnitude;
            }
            walker(ray, pixel);
        }
        if (threadId == 0 && (j % 8 == 0 || j == rows - 1)) {
            double progress = rows > 1 ? double(j) / double(rows - 1) : 1.0;
            mapper.InvokeEvent(vtkCommand::VolumeMapperRenderProgressEvent, &progress);
        }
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
