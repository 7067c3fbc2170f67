#pragma once

#include "Visualization/Processing/Volume3DRoutines.h"

#include <cstddef>
#include <cstdint>

// The per-sample operations of the nonlinear diffusion on unsigned 16-bit sample blocks of
// dims.Count () samples (a dimension of 0 or below: none). Diffusivities are fixed-point numbers in which
// 2048 stands for 1; gradient components and updates are biased by 32767 (32767 means 0); intensities are
// 12-bit values. Each works in place where the blocks are the same and refuses null blocks; slices run on
// all cores, with results equal to a run on one.
namespace Visualization::Processing {

// The fixed-point scale of the diffusivities: 2^-11.
constexpr double DiffusivityScale = 1.0 / 2048.0;

// out = table[index] for every sample. False, nothing written, for a table of fewer than 65536 entries,
// which would leave indices without an entry.
bool ApplyLut16(const uint16_t* indices, uint16_t* output, const VolumeDimensionVector& dims,
                const uint16_t* table, size_t tableLength);

// v = bias + trunc(scale w (v - bias)), kept to 16 bits, for every weight w and biased value v (in
// place). The product is formed in double precision, exact for 16-bit weights and values at the scale
// 2^-11.
bool ApplyFluxWeights(const uint16_t* weights, uint16_t* values, const VolumeDimensionVector& dims,
                      double scale, int bias);

// v = clamp(v + dt (u - 32767), 0, 4095), formed in single precision and truncated, for every intensity v
// (in place) and biased update u.
bool AddBiasedUpdate(uint16_t* values, const uint16_t* update, const VolumeDimensionVector& dims, float dt);

} // namespace Visualization::Processing
