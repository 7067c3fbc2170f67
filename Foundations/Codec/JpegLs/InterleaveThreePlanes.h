#pragma once

#include <cstdint>

// Three planes of samples into rows of packed pixels: for each of `rows` rows, sample i of planes 0, 1
// and 2 goes to positions 3i, 3i + 1 and 3i + 2 of the destination; the sources then advance by
// `sourceStride` and the destination by `destinationStride` bytes. Returns true.
bool InterleaveThreePlanes(const uint8_t* plane0, const uint8_t* plane1, const uint8_t* plane2, uint8_t* destination,
                           int samples, int rows, int sourceStride, int destinationStride);
bool InterleaveThreePlanes(const uint16_t* plane0, const uint16_t* plane1, const uint16_t* plane2,
                           uint16_t* destination, int samples, int rows, int sourceStride, int destinationStride);
