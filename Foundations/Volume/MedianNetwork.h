#pragma once

#include <cstddef>
#include <cstdint>

// The 3D median filter of radius 1 as a network of exchanges: each exchange puts the smaller of two
// values on one wire and the larger on the other, so the whole filter is branch-free and runs on
// eight samples at once. Its inputs are the 27 samples of a window as three 3 x 3 arrays, one per
// column of the window (x - 1, x, x + 1), each sorted along both axes: the three slices are sorted
// at every position, then each rank across the three rows. The exchanges are Batcher's odd-even merge
// sort of 32 values (the 27 and five maxima) behind a sort of each triple across the columns, less
// every exchange that the order of the inputs makes idle and every one that cannot reach the median;
// what is left puts the 14th smallest value on OutputWire. Signed and unsigned samples alike: the
// median is the value, not a mean, so it is exact.
namespace MedianNetwork {

struct Exchange {
    uint8_t low, high;      // the wires that receive the smaller and the larger value
    bool keepLow, keepHigh; // whether a later exchange or the output reads that value
};

// The wire of the sample at (column, rank across slices, rank across rows) of a window.
inline constexpr uint8_t InputWire[3][3][3] = {{{6, 15, 8}, {13, 3, 12}, {10, 25, 26}},
                                               {{5, 0, 18}, {11, 9, 14}, {19, 24, 2}},
                                               {{20, 1, 21}, {7, 23, 4}, {22, 17, 16}}};
inline constexpr int Wires = 27;
inline constexpr int OutputWire = 19;

inline constexpr Exchange Exchanges[] = {
    {5, 6, true, true},    {6, 20, true, true},   {5, 6, false, true},   {0, 1, true, true},
    {1, 15, true, true},   {0, 1, false, true},   {8, 18, true, true},   {18, 21, true, true},
    {8, 18, true, true},   {7, 11, true, true},   {11, 13, true, true},  {7, 11, true, true},
    {3, 9, true, true},    {9, 23, true, true},   {3, 9, true, true},    {4, 12, true, true},
    {12, 14, true, true},  {4, 12, true, true},   {10, 19, true, true},  {19, 22, true, true},
    {10, 19, true, true},  {17, 24, true, true},  {24, 25, true, false}, {17, 24, true, true},
    {2, 16, true, true},   {16, 26, true, false}, {2, 16, true, true},   {6, 7, false, true},
    {8, 9, true, true},    {10, 11, true, true},  {12, 13, true, true},  {18, 19, true, true},
    {22, 23, true, true},  {1, 2, true, true},    {4, 7, false, true},   {8, 10, true, true},
    {9, 11, true, true},   {12, 15, true, true},  {17, 18, true, true},  {21, 23, true, true},
    {1, 3, false, true},   {9, 10, true, true},   {13, 15, true, true},  {19, 18, true, true},
    {21, 22, true, true},  {8, 12, false, true},  {9, 13, true, true},   {11, 14, true, true},
    {17, 20, false, true}, {19, 21, true, true},  {18, 22, true, false}, {16, 23, true, false},
    {10, 12, true, true},  {11, 13, true, true},  {18, 20, true, true},  {16, 21, true, false},
    {7, 3, true, true},    {9, 10, true, true},   {11, 12, true, true},  {13, 15, true, false},
    {19, 18, true, true},  {16, 20, true, true},  {2, 14, true, false},  {7, 9, false, true},
    {3, 10, false, true},  {2, 11, true, true},   {20, 24, true, false}, {2, 9, false, true},
    {10, 12, true, true},  {11, 13, true, false}, {18, 20, true, true},  {9, 10, true, true},
    {11, 12, true, true},  {16, 20, true, true},  {9, 19, false, true},  {10, 18, false, true},
    {11, 16, true, false}, {12, 20, true, false}, {11, 19, false, true}, {18, 12, true, false},
    {19, 18, true, false},
};

// The narrowest slice the vector form takes: one whole vector of medians per row.
int VectorMinimumWidth();

// Slice z of a radius-1 median of 16-bit samples: `slices` are source slices z - 1, z and z + 1, `out`
// slice z of the destination, all with rows of `pitch` bytes. Every sample of `out` is written: the
// median where the window fits (columns and rows 1 .. extent - 2), the source slice z on the frame.
// Width and height are at least 3.
void FilterSlice(const unsigned char* const slices[3], unsigned char* out, int width, int height,
                 size_t pitch, bool isSigned);

} // namespace MedianNetwork
