/*
 * Loads, saves and describes BMP files and registers these operations with the codec registry.
 * Loading works on the whole file in memory: ReadHeaders checks the fixed headers, then BmpReader
 * reads the colour table or channel masks, tests the claimed size against the bytes present,
 * creates the image and fills it through LoadRows or LoadRle. The order matters, because the
 * colour table decides whether the image gets one plane or three. Saving builds the complete file
 * in a vector and writes it out in one call at the end. A progress callback that returns false
 * makes a load or save fail.
 */
#include "Bmp/NxImageCodecBmp.h"

#include "Codec/NxImageCodecEntry.h"
#include "Codec/NxSampleTo8.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "FileUtils/FileOpenUTF8.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

namespace {

constexpr uint32_t FileHeaderSize = 14;
// Together with the file header this makes 54 bytes, the least that ReadHeaders accepts and all
// that NxImageCodecBmpReadInfo reads.
constexpr uint32_t InfoHeaderSize = 40;

// Little-endian reads from the file's bytes; every read is checked against the end.
class BmpBytes {
public:
    BmpBytes(const unsigned char* data, size_t size) : m_Data(data), m_Size(size) {}
    // The end itself is a valid position, from which a read of one byte or more then fails.
    // Keeping m_Position at or below m_Size is what lets Read subtract the two.
    bool Seek(uint64_t position) {
        if (position > m_Size)
            return false;
        m_Position = size_t(position);
        return true;
    }
    bool Read(void* out, size_t count) {
        // Compared with what is left rather than as position + count, which could wrap round for a
        // huge count.
        if (count > m_Size - m_Position)
            return false;
        std::memcpy(out, m_Data + m_Position, count);
        m_Position += count;
        return true;
    }
    bool Byte(uint8_t& out) { return Read(&out, 1); }
    size_t Size() const { return m_Size; }
    // Makes no check of its own. Load uses it for position 0 only and hands the size to
    // ReadHeaders along with it.
    const unsigned char* At(size_t position) const { return m_Data + position; }

private:
    const unsigned char* m_Data;
    size_t m_Size;
    size_t m_Position = 0;
};

uint16_t U16(const unsigned char* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

uint32_t U32(const unsigned char* p) {
    // Each byte is widened before the shift: as a plain int, a top byte of 128 or more shifted by
    // 24 would run into the sign bit.
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

// heightField is the signed value as stored; height is its absolute value and bottomUp its sign.
// Code that walks rows uses the latter two.
struct BmpHeader {
    uint32_t dataOffset = 0;
    uint32_t headerSize = 0;
    int32_t width = 0;
    int32_t heightField = 0;
    int32_t height = 0;
    bool bottomUp = true;
    uint16_t bitsPerPixel = 0;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
};

// Fills `header` from the first 54 bytes and returns false if they cannot describe an image. Bit
// depth and compression are only copied here; Load decides which pairs it can read.
bool ReadHeaders(const unsigned char* data, size_t size, BmpHeader& header) {
    if (size < FileHeaderSize + InfoHeaderSize)
        return false;
    // The bytes 'B' (0x42) and 'M' (0x4D), read as a little-endian number.
    if (U16(data) != 0x4D42)
        return false;
    header.dataOffset = U32(data + 10);
    const unsigned char* info = data + FileHeaderSize;
    header.headerSize = U32(info);
    header.width = int32_t(U32(info + 4));
    header.heightField = int32_t(U32(info + 8));
    const uint16_t planes = U16(info + 12);
    header.bitsPerPixel = U16(info + 14);
    header.compression = U32(info + 16);
    header.coloursUsed = U32(info + 32);
    // INT32_MIN is refused because it has no positive counterpart, so the negation below would
    // overflow.
    if (header.dataOffset == 0 || header.headerSize < InfoHeaderSize || header.width <= 0 ||
        header.heightField == 0 || header.heightField == INT32_MIN || planes != 1)
        return false;
    header.height = header.heightField < 0 ? -header.heightField : header.heightField;
    header.bottomUp = header.heightField > 0;
    return true;
}

// One channel of a bit-field pixel, widened (or cut) to 8 bits.
struct BitField {
    // Finds where the mask starts and how many ones follow: 0x03E0 gives shift 5 and ones 5. A
    // zero mask must return first, since the search for its lowest one would never succeed.
    explicit BitField(uint32_t mask) : mask(mask) {
        if (mask == 0)
            return;
        while (((mask >> shift) & 1u) == 0)
            ++shift;
        // The test against 32 comes first so that a mask reaching the top bit, such as 0xFF000000,
        // ends the loop without a shift by 32.
        while (shift + ones < 32 && ((mask >> (shift + ones)) & 1u) != 0)
            ++ones;
    }
    // A 5-bit field holding 31 becomes 31 << 3 = 248, the low bits staying zero; a 10-bit field
    // holding 1023 becomes 1023 >> 2 = 255. A channel without a mask is 0.
    uint8_t Value(uint32_t pixel) const {
        if (mask == 0)
            return 0;
        const uint32_t v = (pixel & mask) >> shift;
        // Fields wider than 8 bits keep their high bits.
        return ones <= 8 ? uint8_t(v << (8 - ones)) : uint8_t(v >> (ones - 8));
    }
    uint32_t mask;
    unsigned shift = 0;
    unsigned ones = 0;
};

// Serves a single load: the members are filled step by step during Load and are not cleared for
// another one.
class BmpReader {
public:
    BmpReader(const unsigned char* data, size_t size, NxImageProgressCallback progress, void* progressData)
        : m_Bytes(data, size), m_Progress(progress), m_ProgressData(progressData) {}

    // Up to the call of image.Create a refusal leaves `image` untouched; after it, a failed or
    // cancelled load resets the image, so the caller gets no half-filled picture.
    bool Load(NxImage& image) {
        if (!ReadHeaders(m_Bytes.At(0), m_Bytes.Size(), m_Header))
            return false;
        const BmpHeader& h = m_Header;
        const uint16_t bpp = h.bitsPerPixel;
        const uint32_t c = h.compression;
        const bool indexed = bpp == 1 || bpp == 4 || bpp == 8;
        // Compression 0 is plain rows, 1 is run-length coding of 8-bit indexes, 2 the same for
        // 4-bit indexes, and 3 is plain rows with channel masks.
        if (!((bpp == 1 && c == 0) || (bpp == 4 && (c == 0 || c == 2)) || (bpp == 8 && (c == 0 || c == 1)) ||
              ((bpp == 16 || bpp == 32) && (c == 0 || c == 3)) || (bpp == 24 && c == 0)))
            return false;
        // Has to come before the image is created, as it sets m_Grey and with it the number of
        // planes.
        if (indexed && !ReadColourTable())
            return false;
        if (bpp == 16 || bpp == 32) {
            // Defaults in the order red, green, blue: five bits each for 16-bit pixels, eight each
            // for 32-bit ones.
            uint32_t masks[3] = {bpp == 16 ? 0x7C00u : 0xFF0000u, bpp == 16 ? 0x03E0u : 0xFF00u,
                                 bpp == 16 ? 0x001Fu : 0xFFu};
            if (c == 3) {
                unsigned char raw[12];
                // The masks lie directly behind the first 40 bytes of the info header, at byte 54
                // of the file, also when headerSize is larger.
                if (!m_Bytes.Seek(FileHeaderSize + InfoHeaderSize) || !m_Bytes.Read(raw, sizeof raw))
                    return false;
                for (int i = 0; i < 3; ++i)
                    masks[i] = U32(raw + 4 * i);
            }
            m_Fields = {BitField(masks[0]), BitField(masks[1]), BitField(masks[2])};
        }
        const uint64_t rowBits = uint64_t(h.width) * bpp;
        // Rows are stored in multiples of four bytes. Five pixels of 24 bits take 15 bytes and 1
        // of padding; the outer % 4 turns a padding of 4 into 0 for rows that already fit.
        m_RowBytes = (rowBits + 7) / 8;
        m_Padding = (4 - m_RowBytes % 4) % 4;
        // Uncompressed rows must all be in the file: refuse the lie before the image is allocated.
        if (c == 0 || c == 3) {
            // The last row may lack its padding: a 5 x 2 image of 24 bits at offset 54 needs 54 +
            // 2 * 16 = 86 bytes, and 85 are accepted. Even the largest width and height at 32 bits
            // keep this sum within 64 bits.
            const uint64_t needed = uint64_t(h.dataOffset) + (m_RowBytes + m_Padding) * uint64_t(h.height);
            if (needed - m_Padding > m_Bytes.Size())
                return false;
        }
        // Compressed rows: a code of two bytes writes at most 255 pixels and a delta of four moves at most
        // 255 columns or rows, so the bytes after the data offset bound the size they can describe. A header
        // that claims more is refused before the image and its index buffer are allocated.
        if (c == 1 || c == 2) {
            // Without this test the subtraction below would wrap to a huge number and the bound
            // would refuse nothing.
            if (h.dataOffset >= m_Bytes.Size())
                return false;
            const uint64_t data = m_Bytes.Size() - h.dataOffset;
            // For example, 10 bytes of data allow a width of up to 1276 and a height of up to 638.
            if (uint64_t(h.width) > data * 255 / 2 + 1 || uint64_t(h.height) > data * 255 / 4 + 1)
                return false;
        }
        if (!image.Create(h.width, h.height, m_Grey ? 1 : 3, 8))
            return false;
        const bool ok = (c == 1 || c == 2) ? LoadRle(image) : LoadRows(image);
        if (!ok)
            image.Reset();
        return ok;
    }

private:
    bool ReadColourTable() {
        const BmpHeader& h = m_Header;
        const uint32_t full = h.bitsPerPixel == 1 ? 2 : h.bitsPerPixel == 4 ? 16 : 256;
        uint32_t count = full;
        // A smaller count from the header shortens the table. One-bit images always read two
        // entries, because both are examined below.
        if (h.bitsPerPixel != 1 && h.coloursUsed != 0 && h.coloursUsed < full)
            count = h.coloursUsed;
        // The table follows the whole info header, whatever its version.
        if (!m_Bytes.Seek(uint64_t(FileHeaderSize) + h.headerSize))
            return false;
        m_Table.assign(count, 0);
        for (uint32_t i = 0; i < count; ++i) {
            unsigned char entry[4];
            if (!m_Bytes.Read(entry, 4))
                return false;
            // The file stores blue, green, red and a fourth byte, so the number reads 0x00RRGGBB
            // when that last byte is zero.
            m_Table[i] = U32(entry);
        }
        if (h.bitsPerPixel == 1) {
            if (m_Table[0] == 0x000000 && m_Table[1] == 0xFFFFFF)
                m_Grey = true;
            else if (m_Table[0] == 0xFFFFFF && m_Table[1] == 0x000000) {
                m_Grey = true;
                m_InvertGrey = true;
            }
            return true;
        }
        // An even grey ramp needs one plane only. Index i must be i * step: with 16 colours index
        // 5 is 0x555555 and index 15 is 0xFFFFFF, with 256 colours index 5 is 0x050505. One entry
        // off the ramp makes the image load as three planes.
        const uint32_t step = h.bitsPerPixel == 4 ? 0x111111 : 0x010101;
        m_Grey = true;
        for (uint32_t i = 0; i < count; ++i)
            m_Grey = m_Grey && m_Table[i] == i * step;
        return true;
    }

    // The pixel of a colour-table index, into the planes of `image` at (x, y).
    void PutIndex(NxImage& image, int x, int y, uint32_t index) const {
        // Pixels can name an index past a shortened table; they become 0.
        const uint32_t entry = index < m_Table.size() ? m_Table[index] : 0;
        const int64_t offset = int64_t(y) * image.GetPitch() + x;
        if (m_Grey) {
            const uint8_t blue = uint8_t(entry & 0xFF);
            image.GetPlane(0)[offset] = m_InvertGrey ? uint8_t(255 - blue) : blue;
            return;
        }
        image.GetPlane(0)[offset] = uint8_t(entry >> 16);
        image.GetPlane(1)[offset] = uint8_t(entry >> 8);
        image.GetPlane(2)[offset] = uint8_t(entry);
    }

    // Needs an image of three planes. That holds for 16, 24 and 32 bits, where no colour table is
    // read and m_Grey stays false.
    void PutRgb(NxImage& image, int x, int y, uint8_t r, uint8_t g, uint8_t b) const {
        const int64_t offset = int64_t(y) * image.GetPitch() + x;
        image.GetPlane(0)[offset] = r;
        image.GetPlane(1)[offset] = g;
        image.GetPlane(2)[offset] = b;
    }

    bool LoadRows(NxImage& image) {
        const BmpHeader& h = m_Header;
        std::vector<unsigned char> row;
        try {
            row.resize(size_t(m_RowBytes));
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (!m_Bytes.Seek(h.dataOffset))
            return false;
        // r counts image rows from the top. Bottom-up files need a seek for each row, since image
        // row 0 is the last one stored; top-down files are read straight on from the data offset.
        for (int r = 0; r < h.height; ++r) {
            if (m_Progress != nullptr && !m_Progress(&image, r, m_ProgressData))
                return false;
            if (h.bottomUp &&
                !m_Bytes.Seek(uint64_t(h.dataOffset) + uint64_t(h.height - 1 - r) * (m_RowBytes + m_Padding)))
                return false;
            if (!m_Bytes.Read(row.data(), row.size()))
                return false;
            // Top-down rows follow one another; the size check above left the last one's padding optional.
            if (!h.bottomUp && r + 1 < h.height && m_Padding != 0) {
                unsigned char pad[3];
                if (!m_Bytes.Read(pad, size_t(m_Padding)))
                    return false;
            }
            const unsigned char* p = row.data();
            for (int x = 0; x < h.width; ++x) {
                switch (h.bitsPerPixel) {
                case 1:
                    // The leftmost pixel is in the highest bit: x = 10 is bit 5 of byte 1.
                    PutIndex(image, x, r, (p[x / 8] >> (7 - x % 8)) & 1u);
                    break;
                case 4:
                    // The left pixel of each pair is in the high half of the byte.
                    PutIndex(image, x, r, (x % 2 == 0) ? (p[x / 2] >> 4) : (p[x / 2] & 0x0F));
                    break;
                case 8:
                    PutIndex(image, x, r, p[x]);
                    break;
                case 16:
                case 32: {
                    const uint32_t pixel = h.bitsPerPixel == 16 ? U16(p + 2 * x) : U32(p + 4 * x);
                    PutRgb(image, x, r, m_Fields[0].Value(pixel), m_Fields[1].Value(pixel),
                           m_Fields[2].Value(pixel));
                    break;
                }
                case 24:
                    // Stored as blue, green, red.
                    PutRgb(image, x, r, p[3 * x + 2], p[3 * x + 1], p[3 * x]);
                    break;
                }
            }
        }
        return true;
    }

    // Decodes into a buffer of indexes in file row order first, then copies it to the image with
    // the rows turned as needed. The data must finish with the end code (0, 1); running out of
    // bytes before it fails the load.
    bool LoadRle(NxImage& image) {
        const BmpHeader& h = m_Header;
        const bool rle8 = h.compression == 1;
        const uint64_t pixels = uint64_t(h.width) * uint64_t(h.height);
        std::vector<uint8_t> indexes;
        try {
            // Pixels that the codes skip, by a delta or an early end of line, keep index 0.
            indexes.assign(size_t(pixels), 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (!m_Bytes.Seek(h.dataOffset))
            return false;
        int64_t x = 0, y = 0;
        // Positions outside the image are dropped but x still advances, so a run that is too long
        // neither writes past the row nor spills into the next one.
        auto put = [&](uint32_t index) {
            if (x >= 0 && x < h.width && y >= 0 && y < h.height)
                indexes[size_t(y * h.width + x)] = uint8_t(index);
            ++x;
        };
        for (;;) {
            // For 8-bit data progress is reported here, once per code and with the file row; for
            // 4-bit data it is reported in the copy loop below. y can pass the image height
            // through line ends and deltas, hence the limit to the int range.
            if (rle8 && m_Progress != nullptr && !m_Progress(&image, int(std::min<int64_t>(y, INT32_MAX)), m_ProgressData))
                return false;
            uint8_t count, value;
            if (!m_Bytes.Byte(count) || !m_Bytes.Byte(value))
                return false;
            if (count > 0) {
                // A 4-bit run alternates the two halves of its byte: count 5 with value 0x3A gives
                // 3, A, 3, A, 3.
                for (unsigned i = 0; i < count; ++i)
                    put(rle8 ? value : (i % 2 == 0 ? value >> 4 : value & 0x0F));
                continue;
            }
            if (value == 0) {
                ++y;
                x = 0;
            } else if (value == 1) {
                break;
            } else if (value == 2) {
                uint8_t dx, dy;
                if (!m_Bytes.Byte(dx) || !m_Bytes.Byte(dy))
                    return false;
                x += dx;
                y += dy;
            } else {
                // Values from 3 up announce that many literal pixels. With 4 bits, 5 pixels take 3
                // bytes, and `done` keeps the unused low half of the third from being written.
                const unsigned bytes = rle8 ? value : (value + 1u) / 2;
                unsigned done = 0;
                for (unsigned i = 0; i < bytes; ++i) {
                    uint8_t b;
                    if (!m_Bytes.Byte(b))
                        return false;
                    if (rle8) {
                        put(b);
                        continue;
                    }
                    put(b >> 4);
                    if (++done < value) {
                        put(b & 0x0F);
                        ++done;
                    }
                }
                // Literal data is filled up to an even number of bytes, so the 3 bytes above are
                // followed by one more that must be skipped to stay in step with the codes.
                if (bytes % 2 == 1) {
                    uint8_t pad;
                    if (!m_Bytes.Byte(pad))
                        return false;
                }
            }
        }
        for (int r = 0; r < h.height; ++r) {
            if (!rle8 && m_Progress != nullptr && !m_Progress(&image, r, m_ProgressData))
                return false;
            const int fileRow = h.bottomUp ? h.height - 1 - r : r;
            const uint8_t* in = indexes.data() + size_t(fileRow) * size_t(h.width);
            for (int col = 0; col < h.width; ++col)
                PutIndex(image, col, r, in[col]);
        }
        return true;
    }

    BmpBytes m_Bytes;
    NxImageProgressCallback m_Progress;
    void* m_ProgressData;
    BmpHeader m_Header;
    std::vector<uint32_t> m_Table;
    bool m_Grey = false;
    bool m_InvertGrey = false;
    // Red, green and blue in that order; filled for 16 and 32 bits per pixel only.
    std::vector<BitField> m_Fields;
    uint64_t m_RowBytes = 0;
    uint64_t m_Padding = 0;
};

void Put16(std::vector<unsigned char>& out, uint32_t value) {
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

// The low half goes first, which keeps the bytes little-endian as U32 reads them.
void Put32(std::vector<unsigned char>& out, uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

} // namespace

bool NxImageCodecBmpLoadMemory(NxImage& image, const unsigned char* data, size_t size,
                               NxImageProgressCallback progress, void* progressData) {
    if (data == nullptr)
        return false;
    BmpReader reader(data, size, progress, progressData);
    return reader.Load(image);
}

bool NxImageCodecBmpLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags) {
    // The thumbnail function calls back here with flags 0, so the two do not call each other
    // endlessly.
    if ((flags & NxImageFlagThumbnailOnly) != 0)
        return NxImageCodecBmpLoadThumbnail(image, path);
    std::vector<unsigned char> bytes;
    if (path.empty() || !Platform::Win32::ReadFileContents(path, bytes))
        return false;
    return NxImageCodecBmpLoadMemory(image, bytes.data(), bytes.size(), progress, progressData);
}

bool NxImageCodecBmpReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    if (path.empty())
        return false;
    // From here on `info` holds the defaults, also when the file turns out to be missing or
    // unreadable.
    NxImageCodecDefaultInfo(info);
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return false;
    unsigned char headers[FileHeaderSize + InfoHeaderSize];
    const bool read = std::fread(headers, 1, sizeof headers, file) == sizeof headers;
    std::fclose(file);
    BmpHeader header;
    if (!read || !ReadHeaders(headers, sizeof headers, header))
        return false;
    info.width = header.width;
    info.height = header.height;
    info.channels = 3;
    info.bits = 8;
    info.isUnsigned = true;
    return true;
}

bool NxImageCodecBmpLoadThumbnail(NxImage& image, const std::string& path) {
    NxImage whole;
    if (!NxImageCodecBmpLoad(whole, path, nullptr, nullptr, 0))
        return false;
    // A 1000 x 600 image gives 1000 / 120 = 8 and so a thumbnail of 125 x 75. Images whose longer
    // side is under 240 keep their size.
    const int factor = std::max(1, std::max(whole.width, whole.height) / 120);
    const int width = whole.width / factor;
    const int height = whole.height / factor;
    if (!image.Create(width, height, whole.channels, 8))
        return false;
    for (unsigned c = 0; c < whole.channels; ++c)
        for (int y = 0; y < height; ++y) {
            // Takes the first sample of each factor x factor square; nothing is averaged.
            const unsigned char* in = whole.GetPlane(int(c)) + int64_t(y) * factor * whole.GetPitch();
            unsigned char* out = image.GetPlane(int(c)) + int64_t(y) * image.GetPitch();
            for (int x = 0; x < width; ++x)
                out[x] = in[int64_t(x) * factor];
        }
    return true;
}

bool NxImageCodecBmpSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned) {
    if (path.empty() || !buffer.IsValid() || (buffer.channels != 1 && buffer.channels != 3) ||
        (buffer.GetStorageBits() != 8 && buffer.GetStorageBits() != 16) || buffer.width <= 0 || buffer.height <= 0)
        return false;
    const uint32_t channels = buffer.channels;
    const uint64_t rowBytes = uint64_t(channels) * uint64_t(buffer.width);
    const uint64_t padding = (4 - rowBytes % 4) % 4;
    // 54 bytes of headers, plus 256 * 4 = 1024 for the grey table of a one-channel image.
    const uint32_t offset = channels == 1 ? 1078 : 54;
    const uint64_t fileSize = offset + uint64_t(buffer.height) * (rowBytes + padding);
    // The size field in the header has 32 bits.
    if (fileSize > 0xFFFFFFFFull)
        return false;
    std::vector<unsigned char> out;
    try {
        // Getting all the memory here puts the one large allocation inside the try block; the
        // appends below stay within it.
        out.reserve(size_t(fileSize));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The fields follow one another without names, so their order and widths must match the
    // offsets that ReadHeaders uses.
    Put16(out, 0x4D42);
    Put32(out, uint32_t(fileSize));
    Put16(out, 0);
    Put16(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, uint32_t(buffer.width));
    // A positive height marks the rows as bottom-up, which the loop below has to follow.
    Put32(out, uint32_t(buffer.height));
    Put16(out, 1);
    Put16(out, 8 * channels);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 9200);
    Put32(out, 9200);
    Put32(out, 0);
    Put32(out, 0);
    // Entry i is i * 0x010101, the ramp ReadColourTable looks for, so a saved grey image loads
    // again with one plane.
    if (channels == 1)
        for (uint32_t i = 0; i < 256; ++i)
            Put32(out, i | (i << 8) | (i << 16));
    for (int written = 0; written < buffer.height; ++written) {
        // Nothing has been written to `path` yet, so cancelling leaves a file already there as it
        // was.
        if (progress != nullptr && !progress(&buffer, written, progressData))
            return false;
        const int y = buffer.height - 1 - written;
        for (int x = 0; x < buffer.width; ++x) {
            if (channels == 3) {
                out.push_back(NxSampleTo8(NxBufferSample(buffer, 2, x, y), buffer.bits));
                out.push_back(NxSampleTo8(NxBufferSample(buffer, 1, x, y), buffer.bits));
                out.push_back(NxSampleTo8(NxBufferSample(buffer, 0, x, y), buffer.bits));
            } else {
                out.push_back(NxSampleTo8(NxBufferSample(buffer, 0, x, y), buffer.bits));
            }
        }
        out.insert(out.end(), size_t(padding), 0);
    }
    // The header already states fileSize, so a buffer of another length must not be written.
    if (out.size() != fileSize)
        return false;
    return Platform::Win32::TemporaryFile::WriteWhole(path, out.data(), out.size());
}

bool NxCodecBmpRegister() {
    // Static because the registry is given its address; a local object would be gone once this
    // function returns.
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecBmpLoad;
        ops.save = NxImageCodecBmpSave;
        ops.readInfo = NxImageCodecBmpReadInfo;
        ops.loadThumbnail = NxImageCodecBmpLoadThumbnail;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_BMP, &operations);
}
