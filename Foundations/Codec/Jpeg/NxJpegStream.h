#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the markers before the first scan of a JPEG stream say. Read by our own code: the decoding
// libraries for 12 and 16 bits report neither size nor precision, and the comment is ours to read.
struct NxJpegStreamInfo {
    int precision = 0;
    int width = 0;
    int height = 0;
    int components = 0;
    unsigned frameMarker = 0; // 0xC0 ... 0xCF
    bool lossless = false;
    bool arithmetic = false;
    std::string comment; // the last COM segment's bytes
};

// True when the block starts with FF D8. With `skip`, moves *data and *size past the bytes before the
// first FF D8, false when there is none (they then describe what is left).
bool NxJpegFindStart(const unsigned char** data, int* size, bool skip);

// Walks the markers from SOI to the first SOS. False for a stream that is cut short before it, that has
// no frame header, or whose segments do not fit the block.
bool NxJpegParseHeader(const unsigned char* data, size_t size, NxJpegStreamInfo& info);

// Whether a frame of that header can be decoded into memory: its rows and the whole frame fit an int,
// and a Huffman-coded stream of `streamSize` bytes can hold that many samples at all (every block of a
// DCT stream and every sample of a lossless one costs at least one bit).
bool NxJpegFrameFits(const NxJpegStreamInfo& info, size_t streamSize);

// A COM segment with `text` right after the SOI marker; false when the text does not fit one segment
// or the stream does not begin with SOI.
bool NxJpegInsertComment(std::vector<unsigned char>& stream, const std::string& text);
