#pragma once

#include <array>
#include <cstdint>

// The oblique cut planes and their crop box as a layout built for clipping finds them: the facade
// keeps them while such a layout lives and gives them back when it goes.
struct OrientedPlanesState {
    std::array<std::int32_t, 6> extent{};
    // The 4 x 4 matrices of the three planes, row order.
    std::array<std::array<double, 16>, 3> matrices{};
    std::array<double, 3> cropCentre{};
    std::array<double, 3> cropEdges{};
};
