#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace DicomImageLoader {

// How the grey values of an image are mapped for display: its rescale, its VOI windows (centre,
// width), the offset that moved signed samples into the unsigned range, and whether MONOCHROME1
// asks for black and white to be swapped.
struct DicomWindowList {
    double slope = 1.0;
    double intercept = 0.0;
    std::vector<std::pair<int32_t, int32_t>> windows;
    int32_t offset = 0;
    int32_t invert = 0;

    void Clear() { *this = DicomWindowList(); }
};

} // namespace DicomImageLoader
