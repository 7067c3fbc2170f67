#pragma once

#include "Visualization/Processing/Volume3DRoutines.h"

#include <cstdint>

class NxBuffer3D;

// Operations on the single sample block of one-channel volumes that the volume kernels need: exchanging
// two axes and clearing. Sample (x, y, z) of a block lies at x + (y + z height) width: rows follow each
// other without a gap. The block forms exist once per sample width (the 16-bit form serves signed and
// unsigned samples) and trust their blocks: each must hold width x height x depth samples, and source
// and destination must not overlap. The volume forms check their volumes first and write nothing when a
// check fails. Slices run on all cores; the results equal a run on one.
namespace Visualization::Processing {

// Whether the volume's samples lie in the single block the kernels address: one channel, a sample
// kind of 1 to 4, every dimension at least 1, contiguous, and a row pitch of exactly width samples, so
// that the block holds width x height x depth samples.
bool HoldsSampleBlock(const NxBuffer3D& volume);

// destination (y, x, z) = source (x, y, z): the destination has width h, height w, depth d.
void TransposeXY(const uint8_t* source, uint8_t* destination, const VolumeDimensionVector& dims);
void TransposeXY(const uint16_t* source, uint16_t* destination, const VolumeDimensionVector& dims);
void TransposeXY(const uint32_t* source, uint32_t* destination, const VolumeDimensionVector& dims);
// destination (x, z, y) = source (x, y, z): width w, height d, depth h. Whole rows move.
void TransposeYZ(const uint8_t* source, uint8_t* destination, const VolumeDimensionVector& dims);
void TransposeYZ(const uint16_t* source, uint16_t* destination, const VolumeDimensionVector& dims);
void TransposeYZ(const uint32_t* source, uint32_t* destination, const VolumeDimensionVector& dims);
// destination (z, y, x) = source (x, y, z): width d, height h, depth w.
void TransposeXZ(const uint8_t* source, uint8_t* destination, const VolumeDimensionVector& dims);
void TransposeXZ(const uint16_t* source, uint16_t* destination, const VolumeDimensionVector& dims);
void TransposeXZ(const uint32_t* source, uint32_t* destination, const VolumeDimensionVector& dims);

// The exchanges between volumes: the output must have the exchanged shape, the input's storage bytes and
// signedness, a sample kind of 1 to 4, and both must hold their sample blocks (HoldsSampleBlock) in
// distinct memory. False, nothing written, otherwise.
bool TransposeXYVolume(const NxBuffer3D& input, NxBuffer3D& output);
bool TransposeYZVolume(const NxBuffer3D& input, NxBuffer3D& output);
bool TransposeXZVolume(const NxBuffer3D& input, NxBuffer3D& output);

// Every sample of the volume becomes 0; false for a sample kind of 0 or a volume whose samples are not
// one block (HoldsSampleBlock).
bool ClearVolume(NxBuffer3D& volume);

} // namespace Visualization::Processing
