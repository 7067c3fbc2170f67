#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// How the samples of a pixel lie in the planes of a frame.
namespace Interlacing {
enum Enum : int32_t {
    Planar = 0,             // one plane per sample, plane index = sample index
    Interlaced = 1,         // all samples of a pixel side by side in plane 0
    InterlacedReversed = 2, // as Interlaced with the first and third sample exchanged (BGR)
};
} // namespace Interlacing

} // namespace Orvane::DataModule
