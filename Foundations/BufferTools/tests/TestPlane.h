#pragma once

#include <cstdint>
#include <random>
#include <vector>

// A plane in its own exactly sized block, so that AddressSanitizer sees any access past it. The
// pitch may leave padding at the end of each row, filled with a marker to show stray writes.
template <class T> struct TestPlane {
    int32_t width;
    int32_t height;
    int32_t pitch; // bytes
    std::vector<T> samples;

    TestPlane(int32_t w, int32_t h, int32_t padding = 0, T fill = T(0))
        : width(w), height(h), pitch((w + padding) * static_cast<int32_t>(sizeof(T))),
          samples(static_cast<size_t>(w + padding) * static_cast<size_t>(h), fill) {}

    T* data() { return samples.data(); }
    const T* data() const { return samples.data(); }
    int32_t stride() const { return pitch / static_cast<int32_t>(sizeof(T)); }
    T& at(int32_t x, int32_t y) { return samples[static_cast<size_t>(y) * stride() + x]; }
    T at(int32_t x, int32_t y) const { return samples[static_cast<size_t>(y) * stride() + x]; }

    void Randomise(unsigned seed, int32_t low, int32_t high) {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int32_t> pick(low, high);
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x)
                at(x, y) = static_cast<T>(pick(random));
    }
};
