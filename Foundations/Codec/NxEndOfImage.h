#pragma once

#include <cstddef>
#include <vector>

// Whether a JPEG-family stream (JPEG or JPEG-LS) ends with its end-of-image marker, allowing for the pad
// byte of a DICOM fragment. Decoders that would wait for more data on a cut stream are given one.
inline bool NxEndsWithEndOfImage(const unsigned char* stream, size_t size) {
    if (size >= 3 && stream[size - 1] == 0)
        --size;
    return size >= 2 && stream[size - 2] == 0xFF && stream[size - 1] == 0xD9;
}

// A stream without its end-of-image marker gets one: `data` and `size` then describe a copy in
// `completed` with the marker appended. Libraries that wait for more data on a cut stream finish it so.
inline void NxCompleteEndOfImage(const unsigned char*& data, size_t& size, std::vector<unsigned char>& completed) {
    if (NxEndsWithEndOfImage(data, size))
        return;
    completed.reserve(size + 2);
    completed.assign(data, data + size);
    completed.push_back(0xFF);
    completed.push_back(0xD9);
    data = completed.data();
    size = completed.size();
}
