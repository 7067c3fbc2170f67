/*
 * Reduces or enlarges a 2-byte volume by blending eight source voxels per output voxel. Apply
 * first tabulates the source index and weight for each axis, then blends the output slices in
 * parallel from these read-only tables. Positions without an upper neighbour are skipped, which
 * relies on the destination starting out zeroed. The source is held by reference and must outlive
 * the filter.
 */
#include "Visualization/Volume/VolumeTrilinearResampleFilter.h"

#include "VisuCore/Events/FilterProgress.h"
#include "Visualization/Volume/NxBuffer3DToolsException.h"
#include "Visualization/Volume/VolumeResampleFactor.h"
#include "Volume/VolumeParallel.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// One axis of the blend: per output index the lower source index and the weight of the upper one; -1
// marks an output whose position falls in the source's last voxel (it stays 0).
struct Axis {
    std::vector<int> lower;
    std::vector<long double> weight;
};

// For 4 source voxels and 2 outputs the ratio is 2 and the positions are 1.0 and 3.0: output 0
// takes voxel 1 with upper weight 0, output 1 falls in the last voxel and is marked -1.
Axis MakeAxis(int outputs, int sourceSize) {
    Axis axis;
    axis.lower.resize(static_cast<size_t>(outputs));
    axis.weight.resize(static_cast<size_t>(outputs));
    // Taken from the real sizes, not from the requested factor: 5 voxels at 0.5 give 2 outputs, so
    // the step is 2.5 and not 2.
    const double ratio = static_cast<double>(1.0L / (static_cast<long double>(outputs) / sourceSize));
    for (int k = 0; k < outputs; ++k) {
        const double position = (k + 0.5) * ratio;
        const int lower = static_cast<int>(std::floor(position));
        // BlendSlice reads lower + 1 as well, so an index is kept only when that neighbour exists.
        axis.lower[static_cast<size_t>(k)] = lower >= sourceSize - 1 ? -1 : lower;
        axis.weight[static_cast<size_t>(k)] = position - lower;
    }
    return axis;
}

template <typename T>
const T* Row(const unsigned char* slice, int y, int pitch) {
    // The pitch counts bytes, so the offset is added before the cast to the sample type.
    return reinterpret_cast<const T*>(slice + static_cast<size_t>(y) * static_cast<size_t>(pitch));
}

// Output slice `zOut` from source slices z0 and z0 + 1.
template <typename T>
void BlendSlice(const CVolumeBuffer& source, CVolumeBuffer& destination, const Axis& ax, const Axis& ay, int z0,
                long double fz, int zOut) {
    const unsigned char* near = source.GetSlicePointer(z0);
    const unsigned char* far = source.GetSlicePointer(z0 + 1);
    const int pitch = source.rowPitch;
    for (int y = 0; y < destination.height; ++y) {
        const int y0 = ay.lower[static_cast<size_t>(y)];
        // The skipped row keeps the zeros it was allocated with; the same holds for skipped
        // columns below.
        if (y0 < 0)
            continue;
        const long double fy = ay.weight[static_cast<size_t>(y)];
        const T* a0 = Row<T>(near, y0, pitch);
        const T* a1 = Row<T>(near, y0 + 1, pitch);
        const T* b0 = Row<T>(far, y0, pitch);
        const T* b1 = Row<T>(far, y0 + 1, pitch);
        T* out = reinterpret_cast<T*>(destination.GetSlicePointer(zOut) +
                                      static_cast<size_t>(y) * static_cast<size_t>(destination.rowPitch));
        for (int x = 0; x < destination.width; ++x) {
            const int x0 = ax.lower[static_cast<size_t>(x)];
            if (x0 < 0)
                continue;
            const long double fx = ax.weight[static_cast<size_t>(x)];
            // The weights of a pair add up to 1, so a region of constant value keeps that value;
            // with all three at 0.5 the result is the mean of the eight samples.
            const long double gx = 1 - fx, gy = 1 - fy, gz = 1 - fz;
            const long double value =
                gz * (gy * (gx * a0[x0] + fx * a0[x0 + 1]) + fy * (gx * a1[x0] + fx * a1[x0 + 1])) +
                fz * (gy * (gx * b0[x0] + fx * b0[x0 + 1]) + fy * (gx * b1[x0] + fx * b1[x0 + 1]));
            // Toward zero, as the conversion to an integer does.
            out[x] = static_cast<T>(static_cast<int32_t>(value));
        }
    }
}

} // namespace

VolumeTrilinearResampleFilter::VolumeTrilinearResampleFilter(const CVolumeBuffer& source, double factor)
    : m_Source(source), m_Factor(factor) {
    // Written as a negated comparison so that a NaN factor is refused too.
    if (!(factor >= 0.01))
        throw NxBuffer3DToolsException("Invalid resample factor (must be >= 0.01)");
}

VolumeTrilinearResampleFilter::~VolumeTrilinearResampleFilter() = default;

bool VolumeTrilinearResampleFilter::PrepareDestination(CVolumeBuffer& destination, bool allocate) const {
    return PrepareResampledVolume(m_Source, m_Factor, destination, allocate);
}

int VolumeTrilinearResampleFilter::GetStepCount(const CVolumeBuffer& volume) const {
    return volume.depth;
}

bool VolumeTrilinearResampleFilter::Apply(CVolumeBuffer& destination, FilterProgress& progress) {
    // The destination must already hold samples, as after PrepareDestination with `allocate`,
    // although they are replaced below. It cannot be the source, whose samples are still to be
    // read.
    if (destination.GetData() == nullptr || &destination == &m_Source || m_Source.GetStorageBytes() != 2 ||
        m_Source.GetData() == nullptr || !m_Source.IsLinear())
        return false;
    const int w = m_Source.width, h = m_Source.height, d = m_Source.depth;
    const int nw = static_cast<int>(w * m_Factor), nh = static_cast<int>(h * m_Factor),
              nd = static_cast<int>(d * m_Factor);
    // Sets the source's own count of significant bits, where PrepareDestination sets 16.
    if (!destination.Initialize({nw, nh, nd}, 2, static_cast<int>(m_Source.bits), m_Source.IsSigned(), true))
        return false;
    // An axis of 50 voxels at factor 0.01 scales to 0: the run ends here as a success, before
    // MakeAxis would divide by zero.
    if (nw < 1 || nh < 1 || nd < 1)
        return true;
    const Axis ax = MakeAxis(nw, w), ay = MakeAxis(nh, h), az = MakeAxis(nd, d);
    const bool isSigned = m_Source.IsSigned();
    bool cancel = false;
    // Each call of the first function writes only its own output slice, so the slices need no lock
    // between them. The second function reports a slice and answers false once the sink has set
    // the cancel flag.
    const int reported = VolumeParallel::ForOrdered(
        nd,
        [&](int z, int) {
            const int z0 = az.lower[static_cast<size_t>(z)];
            if (z0 < 0)
                return;
            // The type decides how the same 16 bits enter the blend: 0xFFFF counts as -1 when
            // signed and as 65535 when unsigned.
            if (isSigned)
                BlendSlice<int16_t>(m_Source, destination, ax, ay, z0, az.weight[static_cast<size_t>(z)], z);
            else
                BlendSlice<uint16_t>(m_Source, destination, ax, ay, z0, az.weight[static_cast<size_t>(z)], z);
        },
        [&](int z) {
            // Slices left 0 report nothing.
            if (az.lower[static_cast<size_t>(z)] >= 0)
                progress.OnProgress(nd > 1 ? static_cast<double>(z) / (nd - 1) : 1.0, &cancel);
            return !cancel;
        });
    // Slices past a cancel may have been worked on by other threads: they are unprocessed, so 0.
    for (int z = reported; z < nd; ++z)
        std::memset(destination.GetSlicePointer(z), 0, static_cast<size_t>(destination.GetSliceBytes()));
    return true;
}
