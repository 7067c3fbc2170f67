/*
 * Decodes one page of a TIFF image into rows, taking scanlines from libtiff and JPEG-compressed
 * pages from the JPEG decoder. Both open functions reset the state and pass a TIFF handle to Open,
 * which selects the page's directory and keeps a Handler in m_Handler for the length of the Decode
 * call. ReadHeader, StartDecode and ReadRow work only in that time and fail otherwise. ReadHeader
 * checks the tags and records which conversion the samples need; ReadRow then applies it in place,
 * in the caller's buffer. For a JPEG page StartDecode decodes the whole image first and ReadRow
 * copies rows out of that block.
 */
#include "Tiff/NxDecoderTiff.h"

#include "Jpeg/NxMemoryDecoderJpeg.h"
#include "Tiff/TiffWrapper.h"

#include <cstring>
#include <limits>
#include <memory>
#include <new>
#include <vector>

// What one open of a file or block holds: the handle (closed by the opener), its page table and the
// image of an embedded JPEG stream.
class NxDecoderTiff::Handler {
public:
    explicit Handler(TIFF* tif) : m_Tif(tif) { TiffGetPages(tif, m_Pages, true, false); }

    // Makes the frame's directory current and gives the page number and total to report. A total
    // of 0 is replaced by the number of table entries, and a page above the total by the frame
    // index: with three entries, frame 1, total 0 and page 9, the result is page 1 of 3. A
    // negative index arrives here as a huge unsigned value and fails the size test.
    bool SetFrame(unsigned frame, unsigned& page, unsigned& total) {
        page = total = 0;
        const auto found = m_Pages.find(frame);
        if (frame < m_Pages.size() && found != m_Pages.end()) {
            const TiffPage& entry = found->second;
            total = entry.total != 0 ? entry.total : unsigned(m_Pages.size());
            page = entry.page > total ? frame : entry.page;
            // TIFFSetDirectory reads the directory again, so it is skipped when the right one is
            // already current.
            if (entry.directory == TIFFCurrentDirectory(m_Tif) || TIFFSetDirectory(m_Tif, entry.directory))
                return true;
        }
        TIFFErrorExt(TIFFClientdata(m_Tif), "SetFrame", "Can't set frame %u of input file %s", frame,
                     TIFFFileName(m_Tif));
        return false;
    }

    // Reads the page's JPEG stream as raw bytes through the handle's own seek and read functions,
    // bypassing libtiff's codecs, and leaves the decoded image in m_Decoded.
    bool DecodeJpeg(NxCodecProgress* progress) {
        const uint32_t compression = TiffGetCompression(m_Tif);
        uint64_t offset = 0, length = 0;
        // Old-style JPEG pages give the place of the stream in tags of their own, not in the strip
        // tables.
        if (compression == COMPRESSION_OJPEG) {
            if (TIFFGetField(m_Tif, TIFFTAG_JPEGIFOFFSET, &offset) != 1 ||
                TIFFGetField(m_Tif, TIFFTAG_JPEGIFBYTECOUNT, &length) != 1)
                return false;
        } else {
            const uint64_t* offsets = nullptr;
            const uint64_t* counts = nullptr;
            if (TIFFGetField(m_Tif, TIFFTAG_STRIPOFFSETS, &offsets) != 1 ||
                TIFFGetField(m_Tif, TIFFTAG_STRIPBYTECOUNTS, &counts) != 1 || offsets == nullptr || counts == nullptr)
                return false;
            offset = offsets[0];
            length = counts[0];
        }
        const thandle_t handle = TIFFClientdata(m_Tif);
        const uint64_t fileSize = TIFFGetSizeProc(m_Tif)(handle);
        // The length is compared with the file size first, so the subtraction cannot wrap, as
        // offset + length could. With 1000 bytes and length 300 the largest offset is 700. The int
        // limit is there because OpenMemory takes an int size.
        if (length == 0 || length > uint64_t(std::numeric_limits<int32_t>::max()) || length > fileSize ||
            offset > fileSize - length)
            return false;
        std::vector<unsigned char> raw;
        // A length that passes the tests can still be close to 2 GiB; a failed allocation becomes
        // a refused page instead of an exception.
        try {
            raw.resize(size_t(length));
        } catch (const std::bad_alloc&) {
            return false;
        }
        if (TIFFGetSeekProc(m_Tif)(handle, offset, SEEK_SET) != offset ||
            TIFFGetReadProc(m_Tif)(handle, raw.data(), tmsize_t(length)) != tmsize_t(length))
            return false;
        void* block = nullptr;
        int size = 0;
        NxMemoryDecoderJpeg decoder(&block, &size, progress);
        const bool ok = decoder.OpenMemory(raw.data(), int(raw.size()), false);
        // Ownership is taken before ok is looked at, so a block left by a failed decode is freed
        // too.
        m_Decoded.reset(static_cast<unsigned char*>(block));
        m_DecodedSize = ok ? size : 0;
        if (!ok)
            return false;
        if (decoder.channels == 3 && decoder.bitsAllocated == 8) {
            const std::string bytes = TiffGetComment(m_Tif, 1);
            const std::string text = TiffGetComment(m_Tif, 0);
            // Our devices store such pages with red and blue exchanged and say so in the description.
            if (!bytes.empty() &&
                (bytes != text || (bytes.size() > 2 && bytes[1] == 'T' && bytes[0] >= 1 && bytes[0] <= 9))) {
                // The product is taken in 64 bits, and the second loop condition stops at the last
                // complete pixel: of 10 decoded bytes, three pixels are exchanged and the tenth
                // byte is left.
                const int64_t pixels = int64_t(decoder.width) * decoder.height;
                unsigned char* p = m_Decoded.get();
                for (int64_t i = 0; i < pixels && (i + 1) * 3 <= m_DecodedSize; ++i)
                    std::swap(p[i * 3], p[i * 3 + 2]);
            }
        }
        return true;
    }

    TIFF* m_Tif;
    TiffPageMap m_Pages;
    std::unique_ptr<unsigned char[]> m_Decoded;
    int64_t m_DecodedSize = 0;
};

NxDecoderTiff::NxDecoderTiff(NxCodecProgress* progressSink) : NxDecoder(progressSink) {
    TiffInstallHandlers();
    NxDecoderTiff::Reset();
}

NxDecoderTiff::~NxDecoderTiff() = default;

// Takes over the handle and closes it whether or not decoding succeeds. The inner block ends the
// Handler's life before TIFFClose.
bool NxDecoderTiff::Open(void* handle, bool headerOnly) {
    TIFF* tif = static_cast<TIFF*>(handle);
    if (tif == nullptr)
        return false;
    bool result = false;
    {
        Handler handler(tif);
        unsigned page = 0, total = 0;
        if (handler.SetFrame(unsigned(frameIndex), page, total)) {
            // StartDecode clears progress for JPEG pages; without this copy later opens would
            // report nothing.
            NxCodecProgress* sink = progress;
            m_Handler = &handler;
            result = Decode(headerOnly);
            // The Handler lives on the stack, so the pointer must be cleared before the block
            // ends.
            m_Handler = nullptr;
            progress = sink;
            if (result) {
                // Set after Decode because ReadHeader calls Reset, which puts both numbers back to
                // 0.
                SetPageNumber(int(page));
                SetPageCount(int(total));
            }
        }
    }
    TIFFClose(tif);
    return result;
}

bool NxDecoderTiff::OpenFile(const std::string& path, bool headerOnly) {
    Reset();
    return Open(TiffOpenRead(path), headerOnly);
}

bool NxDecoderTiff::OpenMemory(const void* data, int size, bool headerOnly) {
    Reset();
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Byte order mark plus version 42 in that order. BigTIFF has version 43, so such a block is
    // refused here; OpenFile makes no such test of its own.
    if (bytes == nullptr || size < 4 ||
        !(std::memcmp(bytes, "II\x2A\x00", 4) == 0 || std::memcmp(bytes, "MM\x00\x2A", 4) == 0))
        return false;
    return Open(TiffOpenMemoryRead(data, size), headerOnly);
}

bool NxDecoderTiff::ReadHeader() {
    if (m_Handler == nullptr)
        return false;
    Reset();
    TIFF* tif = m_Handler->m_Tif;
    const uint32_t samples = TiffGetSamplesPerPixel(tif);
    if (samples != 1 && samples != 3 && samples != 4)
        return false;
    uint16_t planar = PLANARCONFIG_CONTIG;
    // Planes stored apart would be read as the first plane only.
    if (samples > 1 && TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &planar) == 1 && planar != PLANARCONFIG_CONTIG)
        return false;
    // Results are gathered in locals and stored only after the last tag check, so a page refused
    // by then leaves the values set by Reset.
    int newChannels = int(samples);
    const bool grey = samples == 1;
    int newBits = int(TiffGetBitsPerSample(tif));
    bool sixBit = false;
    // Six-bit grey is reported as 8 bits because ReadRow unpacks it to one byte per sample.
    if (newBits == 6 && grey) {
        sixBit = true;
        newBits = 8;
    } else if (newBits != 8 && newBits != 16) {
        return false;
    }
    bool invert = false, dropAlpha = false, palette = false;
    uint16_t* red = nullptr;
    uint16_t* green = nullptr;
    uint16_t* blue = nullptr;
    switch (TiffGetPhotometric(tif)) {
    case PHOTOMETRIC_MINISWHITE:
        if (!grey || sixBit)
            return false;
        invert = true;
        break;
    case PHOTOMETRIC_MINISBLACK:
        if (!grey)
            return false;
        break;
    case PHOTOMETRIC_RGB:
        if (samples == 1)
            return false;
        if (samples == 4) {
            dropAlpha = true;
            newChannels = 3;
        }
        break;
    case PHOTOMETRIC_PALETTE:
        // A 6-bit map has 64 entries: such files are not read.
        if (!grey || sixBit || TIFFGetField(tif, TIFFTAG_COLORMAP, &red, &green, &blue) != 1 || red == nullptr ||
            green == nullptr || blue == nullptr)
            return false;
        palette = true;
        {
            // Each map has one 16-bit entry per possible index, 256 entries or 512 bytes for 8-bit
            // samples. When all three maps are equal the palette is grey and one channel is
            // enough.
            const size_t bytes = (size_t(1) << newBits) * sizeof(uint16_t);
            if (std::memcmp(red, green, bytes) != 0 || std::memcmp(red, blue, bytes) != 0)
                newChannels = 3;
        }
        break;
    default:
        return false;
    }
    const uint32_t w = TiffGetWidth(tif), h = TiffGetHeight(tif);
    if (w < 1 || h < 1 || w > uint32_t(INT32_MAX) || h > uint32_t(INT32_MAX))
        return false;
    width = int(w);
    height = int(h);
    channels = newChannels;
    bits = newBits;
    SetBitsAllocated(newBits);
    m_Invert = invert;
    m_DropAlpha = dropAlpha;
    m_Palette = palette;
    // The maps belong to the TIFF handle: rows must be converted while it is open and still on
    // this directory.
    m_Red = red;
    m_Green = green;
    m_Blue = blue;
    m_SixBit = sixBit;
    SetText(TiffGetComment(tif, 0), 0);
    SetText(TiffGetComment(tif, 1), 1);
    pageCount = int(m_Handler->m_Pages.size());
    // Rows are computed in 64 bits; one that does not fit an int is refused here, not wrapped later.
    return GetRowSize() > 0;
}

int NxDecoderTiff::GetRowSize() {
    // Sized for the row as it is read, so a fourth sample counts although it is dropped later: 100
    // pixels of 16-bit RGB plus alpha need 800 bytes. A colour palette row of 100 8-bit pixels
    // gets 300, which leaves LookUp room to expand it. 0 means the row is empty or too long for an
    // int.
    const int64_t size = int64_t(bitsAllocated) * width / 8 * (channels + (m_DropAlpha ? 1 : 0));
    return size > 0 && size <= std::numeric_limits<int32_t>::max() ? int(size) : 0;
}

bool NxDecoderTiff::StartDecode() {
    if (m_Handler == nullptr)
        return false;
    const uint32_t compression = TiffGetCompression(m_Handler->m_Tif);
    // Other compressions need no preparation, since ReadRow has libtiff decode them line by line.
    if (compression != COMPRESSION_OJPEG && compression != COMPRESSION_JPEG)
        return true;
    if (!m_Handler->DecodeJpeg(progress))
        return false;
    // The JPEG decoder reported the progress already.
    progress = nullptr;
    return true;
}

namespace {

template <typename T> void Invert(void* buffer, int count, T mask) {
    T* p = static_cast<T*>(buffer);
    for (int i = 0; i < count; ++i)
        p[i] ^= mask;
}

// Works from left to right in place: the target 3x is never ahead of the source 4x, so no unread
// sample is overwritten. The last quarter of the row keeps old values.
template <typename T> void DropFourth(void* buffer, int width) {
    T* p = static_cast<T*>(buffer);
    for (int x = 0; x < width; ++x) {
        p[3 * x] = p[4 * x];
        p[3 * x + 1] = p[4 * x + 1];
        p[3 * x + 2] = p[4 * x + 2];
    }
}

// Replaces palette indices by their map entries in place. The maps hold 16-bit values; a shift of
// 8 brings them to 8 bits, so 0xFFFF becomes 255.
template <typename T>
void LookUp(void* buffer, int width, int channels, const uint16_t* red, const uint16_t* green, const uint16_t* blue,
            int shift) {
    T* p = static_cast<T*>(buffer);
    // Runs from the right because a colour pixel grows to three samples: starting at the left,
    // pixel 0 would overwrite the indices of pixels 1 and 2.
    for (int x = width - 1; x >= 0; --x) {
        const T index = p[x];
        if (channels == 3) {
            p[3 * x] = T(red[index] >> shift);
            p[3 * x + 1] = T(green[index] >> shift);
            p[3 * x + 2] = T(blue[index] >> shift);
        } else {
            p[x] = T(red[index] >> shift);
        }
    }
}

} // namespace

bool NxDecoderTiff::ReadRow(int row, void* buffer, int size) {
    if (m_Handler == nullptr || buffer == nullptr || size <= 0 || row < 0 || row >= height)
        return false;
    if (m_Handler->m_Decoded) {
        // The rows of the decoded block follow one another without gaps, so size is also the
        // distance between them. After this copy none of the conversions below is applied.
        const int64_t start = int64_t(row) * size;
        if (start + size > m_Handler->m_DecodedSize)
            return false;
        std::memcpy(buffer, m_Handler->m_Decoded.get() + start, size_t(size));
        return true;
    }
    TIFF* tif = m_Handler->m_Tif;
    // TIFFReadScanline writes a full scanline whatever the buffer holds, so the length must be
    // checked first.
    if (TIFFScanlineSize64(tif) > uint64_t(size) || TIFFReadScanline(tif, buffer, uint32_t(row), 0) != 1)
        return false;
    // ReadHeader sets at most one of these four flags, so their order does not matter. The mask
    // has all sample bits set: with 8 bits, 10 becomes 245.
    if (m_Invert) {
        if (bitsAllocated == 8)
            Invert<uint8_t>(buffer, size, uint8_t((1u << bits) - 1));
        else if (bitsAllocated == 16)
            Invert<uint16_t>(buffer, size / 2, uint16_t((1u << bits) - 1));
        else
            return false;
    } else if (m_DropAlpha) {
        if (bitsAllocated == 8)
            DropFourth<uint8_t>(buffer, width);
        else if (bitsAllocated == 16)
            DropFourth<uint16_t>(buffer, width);
        else
            return false;
    } else if (m_Palette) {
        if (bitsAllocated == 8)
            LookUp<uint8_t>(buffer, width, channels, m_Red, m_Green, m_Blue, 8);
        else if (bitsAllocated == 16)
            LookUp<uint16_t>(buffer, width, channels, m_Red, m_Green, m_Blue, 0);
        else
            return false;
    } else if (m_SixBit) {
        if (bitsAllocated != 8)
            return false;
        auto* p = static_cast<uint8_t*>(buffer);
        // Four samples share three bytes. The packed bytes are copied first because output byte 1
        // would otherwise replace input still needed for pixel 2, which starts at bit 12.
        const size_t packed = (size_t(width) * 6 + 7) / 8;
        const std::vector<uint8_t> source(p, p + packed);
        for (int x = 0; x < width; ++x) {
            const size_t bit = size_t(x) * 6;
            // Two bytes are joined so that a sample crossing a byte border can be cut out in one
            // step: pixel 1 starts at bit 6 and is shifted down by 10 - 6 = 4. Past the packed
            // data 0 is used; with four pixels the last one starts at bit 18 and lies wholly in
            // byte 2, so nothing is lost.
            const unsigned pair = unsigned(source[bit / 8]) << 8 | (bit / 8 + 1 < packed ? source[bit / 8 + 1] : 0);
            const unsigned sample = (pair >> (10 - bit % 8)) & 0x3F;
            // Scales 0 to 63 up to 0 to 252; full white does not reach 255.
            p[x] = uint8_t(sample << 2);
        }
    }
    return true;
}

const std::string& NxDecoderTiff::GetText(int kind) {
    return kind == 0 ? text : m_Bytes;
}

void NxDecoderTiff::SetText(const std::string& value, int kind) {
    if (kind == 0)
        text = value;
    else
        m_Bytes = value;
}

// Leaves m_Handler alone, because ReadHeader calls this in the middle of an open and uses the
// handler afterwards.
void NxDecoderTiff::Reset() {
    NxDecoder::Reset();
    m_Invert = m_DropAlpha = m_Palette = m_SixBit = false;
    m_Red = m_Green = m_Blue = nullptr;
    SetPageCount(0);
    SetPageNumber(0);
}

int NxDecoderTiff::GetPageCount() {
    return m_PageTotal;
}

int NxDecoderTiff::GetPageNumber() {
    return m_PageNumber;
}

void NxDecoderTiff::SetPageCount(int count) {
    m_PageTotal = count;
}

void NxDecoderTiff::SetPageNumber(int number) {
    m_PageNumber = number;
}
