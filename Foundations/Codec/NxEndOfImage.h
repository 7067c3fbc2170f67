#pragma once

#include <cstddef>

// Whether a JPEG-family stream (JPEG or JPEG-LS) ends with its end-of-image marker, allowing for the pad
// byte of a DICOM fragment. Decoders that would wait for more data on a cut stream are given one.
inline bool NxEndsWithEndOfImage(const unsigned char* stream, size_t size) {
    if (size >= 3 && stream[size - 1] == 0)
        --size;
    return size >= 2 && stream[size - 2] == 0xFF && stream[size - 1] == 0xD9;
}
