#include "Visualization/CutPlanes/VoxelGridSlice.h"

#include "Visualization/CutPlanes/SliceKey.h"

#include <vtkDataArray.h>
#include <vtkImageData.h>
#include <vtkMatrix3x3.h>
#include <vtkPointData.h>
#include <vtkSMPTools.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace VoxelGridSlice {
namespace {

// How far a pixel may stand off its voxel centre, in voxels: any 8- or 16-bit neighbour then weighs
// less than 0.07 in the reslice's interpolation, which its rounding takes back.
constexpr double Tolerance = 1e-6;

// The slice in the input's array indices: pixel (i, j) stands on start + i x step1 + j x step2.
struct Grid {
    std::int64_t start[3];
    std::int64_t step1[3];
    std::int64_t step2[3];
    std::int64_t dimensions[3];
};

// The whole number nearest to v, and how far v is from it; false beyond a billion voxels, where the
// pixels' indices could overflow (no slice of a volume reaches so far: the reslice takes it).
bool Whole(double v, std::int64_t& whole, double& error) {
    const double nearest = std::nearbyint(v);
    if (!(std::fabs(nearest) < 1.0e9))
        return false;
    whole = static_cast<std::int64_t>(nearest);
    error = std::fabs(v - nearest);
    return true;
}

bool TakesSamples(vtkDataArray* scalars) {
    if (scalars == nullptr || scalars->GetNumberOfComponents() != 1)
        return false;
    switch (scalars->GetDataType()) {
    case VTK_CHAR:
    case VTK_SIGNED_CHAR:
    case VTK_UNSIGNED_CHAR:
    case VTK_SHORT:
    case VTK_UNSIGNED_SHORT:
        return true;
    default:
        return false;
    }
}

bool Describe(vtkImageData* input, const SliceKey& key, Grid& grid) {
    if (input == nullptr || key.slabSliceCount != 1 || key.columns < 0 || key.rows < 0)
        return false;
    if (!TakesSamples(input->GetPointData()->GetScalars()) || !input->GetDirectionMatrix()->IsIdentity())
        return false;
    double origin[3], spacing[3];
    int extent[6];
    input->GetOrigin(origin);
    input->GetSpacing(spacing);
    input->GetExtent(extent);
    double worst = 0.0;
    for (int a = 0; a < 3; ++a) {
        if (!(std::fabs(spacing[a]) > 0.0) || extent[2 * a + 1] < extent[2 * a])
            return false;
        double e0 = 0.0, e1 = 0.0, e2 = 0.0;
        if (!Whole((key.origin[a] - origin[a]) / spacing[a] - extent[2 * a], grid.start[a], e0) ||
            !Whole(key.spacingX * key.axis1[a] / spacing[a], grid.step1[a], e1) ||
            !Whole(key.spacingY * key.axis2[a] / spacing[a], grid.step2[a], e2))
            return false;
        // The farthest pixel is off by at most this much along the axis.
        worst = std::max(worst, e0 + key.columns * e1 + key.rows * e2);
        grid.dimensions[a] = std::int64_t(extent[2 * a + 1]) - extent[2 * a] + 1;
    }
    return worst < Tolerance;
}

// Floor and ceiling of a / b for b > 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
    return -FloorDiv(-a, b);
}

template <class T>
void Fill(const T* in, const Grid& grid, int columns, int rows, T* out) {
    const std::int64_t strides[3] = {1, grid.dimensions[0], grid.dimensions[0] * grid.dimensions[1]};
    std::int64_t along = 0;
    for (int a = 0; a < 3; ++a)
        along += grid.step1[a] * strides[a];
    const std::int64_t width = std::int64_t(columns) + 1;
    const vtkIdType grain = std::max<vtkIdType>(1, 16384 / width);
    vtkSMPTools::For(0, vtkIdType(rows) + 1, grain, [&](vtkIdType first, vtkIdType last) {
        for (vtkIdType j = first; j < last; ++j) {
            T* row = out + j * width;
            // The pixels of the row inside the volume: lo .. hi.
            std::int64_t lo = 0, hi = columns, base[3];
            for (int a = 0; a < 3 && lo <= hi; ++a) {
                const std::int64_t s = grid.step1[a], top = grid.dimensions[a] - 1;
                base[a] = grid.start[a] + j * grid.step2[a];
                if (s == 0) {
                    if (base[a] < 0 || base[a] > top)
                        hi = -1;
                } else if (s > 0) {
                    lo = std::max(lo, CeilDiv(-base[a], s));
                    hi = std::min(hi, FloorDiv(top - base[a], s));
                } else {
                    lo = std::max(lo, CeilDiv(base[a] - top, -s));
                    hi = std::min(hi, FloorDiv(base[a], -s));
                }
            }
            if (lo > hi) {
                std::fill(row, row + width, T(0));
                continue;
            }
            std::fill(row, row + lo, T(0));
            std::fill(row + hi + 1, row + width, T(0));
            // The first voxel of the row, inside the volume on every axis.
            std::int64_t offset = 0;
            for (int a = 0; a < 3; ++a)
                offset += (base[a] + lo * grid.step1[a]) * strides[a];
            const T* from = in + offset;
            if (along == 1) {
                std::memcpy(row + lo, from, static_cast<std::size_t>(hi - lo + 1) * sizeof(T));
            } else {
                for (std::int64_t i = lo; i <= hi; ++i)
                    row[i] = from[(i - lo) * along];
            }
        }
    });
}

} // namespace

bool Applies(vtkImageData* input, const SliceKey& key) {
    Grid grid;
    return Describe(input, key, grid);
}

bool Copy(vtkImageData* input, const SliceKey& key, vtkImageData* output) {
    Grid grid;
    if (output == nullptr || !Describe(input, key, grid))
        return false;
    vtkDataArray* scalars = input->GetPointData()->GetScalars();
    const int type = scalars->GetDataType();
    output->SetOrigin(0.0, 0.0, 0.0);
    output->SetSpacing(key.spacingX, key.spacingY, 1.0);
    output->SetExtent(0, key.columns, 0, key.rows, 0, 0);
    vtkDataArray* written = output->GetPointData()->GetScalars();
    if (written == nullptr || written->GetDataType() != type || written->GetNumberOfComponents() != 1 ||
        written->GetNumberOfTuples() != output->GetNumberOfPoints())
        output->AllocateScalars(type, 1);
    written = output->GetPointData()->GetScalars();
    written->SetName(scalars->GetName());
    const void* in = scalars->GetVoidPointer(0);
    void* out = written->GetVoidPointer(0);
    switch (type) {
    case VTK_CHAR:
        Fill(static_cast<const char*>(in), grid, key.columns, key.rows, static_cast<char*>(out));
        break;
    case VTK_SIGNED_CHAR:
        Fill(static_cast<const signed char*>(in), grid, key.columns, key.rows, static_cast<signed char*>(out));
        break;
    case VTK_UNSIGNED_CHAR:
        Fill(static_cast<const unsigned char*>(in), grid, key.columns, key.rows, static_cast<unsigned char*>(out));
        break;
    case VTK_SHORT:
        Fill(static_cast<const short*>(in), grid, key.columns, key.rows, static_cast<short*>(out));
        break;
    default:
        Fill(static_cast<const unsigned short*>(in), grid, key.columns, key.rows, static_cast<unsigned short*>(out));
        break;
    }
    written->Modified();
    output->Modified();
    return true;
}

} // namespace VoxelGridSlice
