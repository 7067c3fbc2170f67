#pragma once

// The trilinear walks of the slab ray caster over 16-bit samples, eight rays at a time in vector
// registers where the processor has AVX2 (checked at run time). They give the pixels of the portable
// walks (RayCastLoop.h) bit for bit: the same fixed-point positions, cells, weights and roundings, only
// lane by lane. Included by the caster's sources only.

#include <cstddef>

namespace RayCastLoop {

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

// Up to eight neighbouring rays of one row (n of them) and the pixel of the first; the others follow.
// `row`: the rays are a row of the volume (RayCastVector::IsRow), as their set-up found.
struct RayGroup {
    Ray rays[8];
    int n;
    bool row;
    unsigned short* pixels;
};

// The most groups a vector walk takes at once.
constexpr int MaxGroups = 16;

} // namespace RayCastLoop

namespace RayCastVector {

// Whether the vector walks run: the processor has AVX2 and they are allowed.
bool IsAvailable();
// Allowed unless a test compares them with the portable walks (process-wide; set it while no render
// runs).
void SetAllowed(bool allowed);

// 16-bit samples of one component and their table indices: index = clamp(value + shift, 0, last), last
// below 32768.
// The volume has at least two voxels along x, the element offsets of the rows and slices are inc1 and
// inc2, those of a cell's upper corners up1 and up2 (0 along an axis of one voxel), and every offset
// fits 31 bits.
struct Samples16 {
    const void* scalars;
    bool isSigned;
    std::ptrdiff_t inc1, inc2;
    std::ptrdiff_t up1, up2;
    int shift;
    unsigned int last;

    // Whether the shift suits the vector walks' 16-bit arithmetic: any shift of the samples' own range
    // (a signed minimum of -32768 .. 32767, an unsigned one of 0 .. 65535) does.
    bool ShiftFits() const {
        return isSigned ? shift >= -32767 && shift <= 32768 : shift >= -65535 && shift <= 0;
    }
    // What a sample loses on its way to an index: -shift, signed samples being first raised by 32768.
    unsigned int Offset() const { return static_cast<unsigned int>(isSigned ? 32768 - shift : -shift); }
};

// The first and the last positions in the caster's fixed point, (v + 1) x 32767 rounded, of the rays of
// the n (at most eight) neighbouring pixels x, x + 1, ... of row y (first[axis][i] for the i-th), as
// CRayCastMapperOrtho::ComputeRayInfo forms them from the slab-to-voxels matrix (affine), the pixel size
// and the half thickness h, when both ends of each ray lie in the box (within 65000 voxels of the
// origin). False, writing nothing, when one does not or the vector walks do not run.
bool RowEnds(const float matrix[16], float pixelSize, float h, const double box[6], int x, int y, int n,
             unsigned int first[3][8], unsigned int last[3][8]);

// The first positions along x, as RowEnds gives them, of the eight rays of pixels x .. x + 7 of row y
// that follow a row of the volume on the same row of pixels (its last ray at x - 1), where they are one
// too and share its positions and ends along y and z: the matrix takes the pixel's column into x alone,
// their x ends lie in the box, no ray moves along x and their cells follow one another. False, writing
// nothing, otherwise or when the vector walks do not run.
bool NextRowPositions(const float matrix[16], float pixelSize, float h, const double box[6], int x, int y,
                      unsigned int position[8]);

// Whether the vector walks run and the group is a row of the volume: eight rays on neighbouring cells
// of one row of the volume that move along y and z only, together and by as many samples (the rays of
// a plane whose rows run along x, its normal along y or z). The walks take the groups of such rows on
// one track (one position in y and z for all their rays) together, much faster than other groups.
bool IsRow(const RayCastLoop::RayGroup& group);
// Whether eight rays whole in the volume, with these first and last positions (as RowEnds gives them)
// and this shared direction (CRayCastMapperOrtho::ComputeRayInfo's form), are a row of the volume.
bool RowLanes(const unsigned int first[3][8], const unsigned int last[3][8], const unsigned int direction[3]);

// Each group's pixels (four values, one after the other) get the colour of the largest interpolated
// index of their rays, fully opaque; a ray without samples gives (0, 0, 0, 0). The rays of all groups
// (at most MaxGroups) advance together, one sample at a time.
void CastMaximum(const Samples16& samples, const RayCastLoop::RayGroup* groups, int count,
                 const unsigned short* color);
// Likewise the opacity-weighted mean colour, alpha the opacity of the mean red.
void CastAverage(const Samples16& samples, const RayCastLoop::RayGroup* groups, int count,
                 const unsigned short* color, const unsigned short* opacity);

} // namespace RayCastVector
