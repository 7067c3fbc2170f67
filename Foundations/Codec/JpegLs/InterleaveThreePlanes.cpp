/*
 * Both overloads hand their planes to SimpleInterlacerTemplate, instantiated for the sample type,
 * so callers need only two plain functions and not the template's header. Strides pass through
 * unchanged and stay in bytes, for 16-bit samples too.
 */
#include "JpegLs/InterleaveThreePlanes.h"

#include "Image/NxInterlacers.h"

bool InterleaveThreePlanes(const uint8_t* plane0, const uint8_t* plane1, const uint8_t* plane2, uint8_t* destination,
                           int samples, int rows, int sourceStride, int destinationStride) {
    return SimpleInterlacerTemplate<uint8_t>().Interlace(plane0, plane1, plane2, destination, samples, rows,
                                                         sourceStride, destinationStride);
}

bool InterleaveThreePlanes(const uint16_t* plane0, const uint16_t* plane1, const uint16_t* plane2,
                           uint16_t* destination, int samples, int rows, int sourceStride, int destinationStride) {
    return SimpleInterlacerTemplate<uint16_t>().Interlace(plane0, plane1, plane2, destination, samples, rows,
                                                          sourceStride, destinationStride);
}
