#pragma once

#include "Volume/NxMemoryVector.h"

#include <atomic>
#include <cstdint>
#include <memory>

class CVolumeBuffer;

namespace Visualization {

// The gradient tables with which the toolkit's fixed-point ray caster shades a volume and weighs its
// opacity: one encoded direction and one 8-bit magnitude per voxel. The ray caster makes them in its
// first render, on the rendering thread and its own threads; made here ahead of that render on the
// process's worker threads, they let the render start at once (vtkFixedPointVolumeRayCastMapperEx
// takes them). They are the ray caster's own bit for bit, for one channel of 16-bit samples: the same
// differences (one-sided at the volume's faces, and at the last slice of each range of slices its
// threads share out, so that a table is made for the ray caster's thread count), the same magnitude
// scale from the samples' range, and direction codes equal to its spherical encoder's, found by an
// approximation that falls back on the encoder's own arithmetic wherever it could round otherwise.
// Compute runs on any thread; the tables do not change afterwards and may be read from any thread.
class RayCastGradients {
public:
    // Null when the volume is not one linear block of 16-bit samples, or when `cancel` was set (it is
    // read before each slice). `spacing` is the image's spacing in the toolkit; `rayCasterThreads` the
    // thread count of the ray caster that will use the tables.
    static std::shared_ptr<const RayCastGradients> Compute(const CVolumeBuffer& volume, const double spacing[3],
                                                           int rayCasterThreads,
                                                           const std::atomic<bool>* cancel = nullptr);

    // The code of a direction as the toolkit's spherical direction encoder gives it: 65280 for the zero
    // vector, else 256 x the elevation's step (0 .. 254) + the azimuth's step (0 .. 255).
    static unsigned short EncodeDirection(const float direction[3]);
    // The same with the encoder's own arithmetic only (the standard library's inverse tangent and
    // sine): what the approximation falls back on.
    static unsigned short EncodeDirectionExactly(const float direction[3]);
    // EncodeDirection of `count` directions given by their components, into `codes`: four at a time in
    // AVX2 registers where the processor has them (the same operations in the same order, so the same
    // codes), each direction the vector steps cannot settle by EncodeDirection itself.
    static void EncodeDirections(const float* x, const float* y, const float* z, int count, unsigned short* codes);

    // What the tables were made from: the first sample, the sizes, the spacing and the thread count.
    const void* GetSamples() const { return m_Samples; }
    const int* GetDimensions() const { return m_Dimensions; }
    const double* GetSpacing() const { return m_Spacing; }
    int GetRayCasterThreads() const { return m_Threads; }
    bool IsSigned() const { return m_Signed; }

    // One entry per voxel, slice after slice, rows of columns.
    int64_t GetVoxelCount() const { return m_Voxels; }
    const uint16_t* GetNormals() const { return m_Normals; }
    const uint8_t* GetMagnitudes() const { return m_Magnitudes; }

private:
    RayCastGradients() = default;

    const void* m_Samples = nullptr;
    int m_Dimensions[3] = {0, 0, 0};
    double m_Spacing[3] = {1.0, 1.0, 1.0};
    int m_Threads = 1;
    bool m_Signed = false;
    int64_t m_Voxels = 0;
    // One block for both tables, the normals first: a large one is fresh memory with huge pages, which
    // the worker threads fill without waiting on thousands of page faults.
    NxMemoryVector m_Memory;
    uint16_t* m_Normals = nullptr;
    uint8_t* m_Magnitudes = nullptr;
};

} // namespace Visualization
