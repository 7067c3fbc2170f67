/*
 * Works on the raw bytes of JPEG streams without a codec library. NxJpegParseHeader walks the
 * marker segments up to the first scan and fills the info that NxJpegFrameFits then weighs against
 * the stream's length. The other two functions find the start marker and insert a comment behind
 * it.
 */
#include "Jpeg/NxJpegStream.h"

#include <climits>

// With skip, the caller's pointer and size move together past leading bytes, and stay moved when
// no start is found.
bool NxJpegFindStart(const unsigned char** data, int* size, bool skip) {
    if (data == nullptr || size == nullptr || *data == nullptr || *size <= 0)
        return false;
    for (;;) {
        if (*size >= 2 && (*data)[0] == 0xFF && (*data)[1] == 0xD8)
            return true;
        if (!skip || *size < 3)
            return false;
        ++*data;
        --*size;
    }
}

// True only if a frame header came before the first scan. After a false result the info may be
// partly filled.
bool NxJpegParseHeader(const unsigned char* data, size_t size, NxJpegStreamInfo& info) {
    info = NxJpegStreamInfo();
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8)
        return false;
    bool haveFrame = false;
    size_t pos = 2;
    for (;;) {
        if (pos >= size || data[pos] != 0xFF)
            return false;
        // Any number of 0xFF fill bytes may precede a marker code.
        while (pos < size && data[pos] == 0xFF)
            ++pos;
        if (pos >= size)
            return false;
        const unsigned marker = data[pos++];
        // These markers stand alone; reading a length after them would lose the segment
        // boundaries.
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7))
            continue;
        if (marker == 0xD8 || marker == 0xD9)
            return false;
        if (pos + 2 > size)
            return false;
        // Big-endian and counting its own two bytes: 00 11 is 17, which leaves 15 bytes of
        // content.
        const size_t length = (size_t(data[pos]) << 8) | data[pos + 1];
        if (marker == 0xFE && length < 2) {
            // A comment whose length field is too small is passed over, as the decoders do.
            pos += 2;
            continue;
        }
        if (length < 2 || pos + length > size)
            return false;
        const unsigned char* segment = data + pos + 2;
        const size_t segmentLength = length - 2;
        if (marker == 0xDA)
            return haveFrame;
        if (marker == 0xFE) {
            // A later comment replaces an earlier one, but an empty one does not.
            if (segmentLength > 0)
                info.comment.assign(reinterpret_cast<const char*>(segment), segmentLength);
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            if (!haveFrame) {
                if (segmentLength < 6)
                    return false;
                info.frameMarker = marker;
                info.precision = segment[0];
                info.height = (segment[1] << 8) | segment[2];
                info.width = (segment[3] << 8) | segment[4];
                info.components = segment[5];
                // Each component has three bytes after the six fixed ones, so three components
                // need 15.
                if (segmentLength < 6 + size_t(info.components) * 3)
                    return false;
                // The low two bits are 3 for the lossless markers, and bit 3 marks arithmetic
                // coding: 0xC3 is lossless with Huffman codes, 0xC9 arithmetic but not lossless.
                const unsigned process = marker & 0x03;
                info.lossless = process == 3;
                info.arithmetic = (marker & 0x08) != 0;
                haveFrame = true;
            }
        }
        pos += length;
    }
}

bool NxJpegFrameFits(const NxJpegStreamInfo& info, size_t streamSize) {
    if (info.width <= 0 || info.height <= 0 || info.components <= 0 || info.precision <= 0)
        return false;
    const int64_t sampleBytes = info.precision > 8 ? 2 : 1;
    const int64_t rowBytes = int64_t(info.width) * info.components * sampleBytes;
    if (rowBytes > INT_MAX || rowBytes * info.height > INT_MAX)
        return false;
    // The bounds below rest on Huffman codes taking at least one bit each, which arithmetic coding
    // does not.
    if (info.arithmetic)
        return true;
    const int64_t bitsAvailable = int64_t(streamSize) * 8;
    if (info.lossless)
        return int64_t(info.width) * info.height * info.components <= bitsAvailable;
    // At least one bit for each 8x8 block of a single component: 100 x 100 pixels make 13 * 13 =
    // 169 blocks, so 22 bytes are the least accepted.
    const int64_t blocks = (int64_t(info.width) + 7) / 8 * ((int64_t(info.height) + 7) / 8);
    return blocks <= bitsAvailable;
}

bool NxJpegInsertComment(std::vector<unsigned char>& stream, const std::string& text) {
    if (stream.size() < 2 || stream[0] != 0xFF || stream[1] != 0xD8 || text.size() > 65533)
        return false;
    if (text.empty())
        return true;
    // The length includes its own two bytes: "abc" gives 5, and the segment starts FF FE 00 05.
    const size_t length = text.size() + 2;
    std::vector<unsigned char> segment = {0xFF, 0xFE, static_cast<unsigned char>(length >> 8),
                                          static_cast<unsigned char>(length & 0xFF)};
    segment.insert(segment.end(), text.begin(), text.end());
    // Offset 2 is just behind the start marker, so the comment comes before every other segment.
    stream.insert(stream.begin() + 2, segment.begin(), segment.end());
    return true;
}
