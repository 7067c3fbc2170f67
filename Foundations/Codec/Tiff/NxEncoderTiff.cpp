/*
 * Writes an image as a TIFF with libtiff, first into a memory block and, for files, from there to
 * disk. EncodeToMemory keeps the open handle in m_Tif while Encode runs; SetTags and WriteRow use
 * it and fail without it. Tags must be set before the first row, as libtiff derives the row layout
 * from them. EncodeToFile adds a second pass for descriptions with embedded NULs, which libtiff's
 * string tag would cut short.
 */
#include "Tiff/NxEncoderTiff.h"

#include "FileUtils/MemoryToFile.h"
#include "Tiff/NxTiffSettings.h"
#include "Tiff/TiffWrapper.h"

#include <cstring>

namespace {

struct BlockContext {
    const unsigned char* data;
    uint64_t size;
};

// Copies a range or refuses it whole. Comparing size with what is left after offset avoids a sum
// that could wrap: of 100 bytes, 20 from offset 90 are refused because only 10 remain.
bool ReadFromBlock(void* context, uint64_t offset, void* buffer, size_t size) {
    const auto* block = static_cast<BlockContext*>(context);
    if (offset > block->size || size > block->size - offset)
        return false;
    std::memcpy(buffer, block->data + offset, size);
    return true;
}

// The written description's bytes in a block we wrote ourselves (classic TIFF, first directory).
bool FindDescription(const unsigned char* data, int size, uint64_t& offset, uint64_t& count) {
    if (data == nullptr || size < 8)
        return false;
    const bool little = data[0] == 'I' && data[1] == 'I';
    const bool big = data[0] == 'M' && data[1] == 'M';
    if (!little && !big)
        return false;
    // Bytes 4 to 7 hold the offset of the first directory in the file's byte order; 08 00 00 00 in
    // an "II" file is 8. Each byte is widened before its shift, so a high byte of 128 or more does
    // not turn negative.
    const uint64_t directory = little ? uint64_t(data[4]) | uint64_t(data[5]) << 8 | uint64_t(data[6]) << 16 |
                                            uint64_t(data[7]) << 24
                                      : uint64_t(data[7]) | uint64_t(data[6]) << 8 | uint64_t(data[5]) << 16 |
                                            uint64_t(data[4]) << 24;
    BlockContext context{data, uint64_t(size)};
    return TiffLocateDescription(ReadFromBlock, &context, uint64_t(size), directory, false, big, offset, count);
}

} // namespace

NxEncoderTiff::NxEncoderTiff(NxCodecProgress* progressSink) : NxEncoder(progressSink) {
    TiffInstallHandlers();
}

NxEncoderTiff::NxEncoderTiff(int w, int h, int c, int b, int allocated, NxCodecProgress* progressSink)
    : NxEncoder(w, h, c, b, allocated, progressSink) {
    TiffInstallHandlers();
}

NxEncoderTiff::~NxEncoderTiff() = default;

// On success the caller owns data and frees it with delete[]; on failure data is null and size 0.
bool NxEncoderTiff::EncodeToMemory(unsigned char*& data, int& size) {
    data = nullptr;
    size = 0;
    if (!CheckParameters())
        return false;
    void* block = nullptr;
    TIFF* tif = TiffOpenMemoryWrite(&block, &size);
    if (tif == nullptr)
        return false;
    m_Tif = tif;
    const bool ok = Encode();
    m_Tif = nullptr;
    // Closing writes what libtiff still holds back, such as the directory, so block and size are
    // read only afterwards.
    TIFFClose(tif);
    data = static_cast<unsigned char*>(block);
    if (!ok || data == nullptr) {
        delete[] data;
        data = nullptr;
        size = 0;
        return false;
    }
    return true;
}

bool NxEncoderTiff::EncodeToFile(const std::string& path) {
    if (path.empty())
        return false;
    // Every file is built in memory and replaces the target at once; a description with NUL bytes
    // goes in as a placeholder of its length and is then overwritten with its own bytes.
    const std::string comment = text;
    // A NUL as the last byte alone does not count: "a\0b" has one at 1 < 2 and is binary, "ab\0"
    // has its first at 2 and is not. Without a NUL, find returns npos, which is never smaller.
    const bool binary = !comment.empty() && comment.find('\0') < comment.size() - 1;
    // One character short, because libtiff stores the terminating NUL as well and the count then
    // equals the comment's size.
    if (binary)
        text = std::string(comment.size() - 1, 'X');
    unsigned char* data = nullptr;
    int size = 0;
    bool ok = EncodeToMemory(data, size);
    // Restored even when encoding failed, so the placeholder does not stay in the object.
    text = comment;
    if (ok && binary) {
        uint64_t offset = 0, count = 0;
        // The bytes are overwritten only when the stored length matches exactly; otherwise nothing
        // is written to disk.
        ok = FindDescription(data, size, offset, count) && count == comment.size();
        if (ok)
            std::memcpy(data + offset, comment.data(), comment.size());
    }
    if (ok)
        ok = FileUtilsUTF8::MemoryToFile(data, uint32_t(size)).Write(path);
    delete[] data;
    return ok;
}

bool NxEncoderTiff::ConfigureEncoder() {
    const unsigned allocated = GetBitsAllocated();
    return allocated != 0 && SetTags(allocated);
}

bool NxEncoderTiff::SetTags(unsigned bitsPerSample) {
    TIFF* tif = static_cast<TIFF*>(m_Tif);
    if (tif == nullptr || width <= 0 || height <= 0 || (channels != 1 && channels != 3))
        return false;
    // TIFFSetField is variadic and reads each value by the type its tag expects, hence the casts.
    // One strip holds the whole image.
    bool ok = TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, uint32_t(width)) &&
              TIFFSetField(tif, TIFFTAG_IMAGELENGTH, uint32_t(height)) &&
              TIFFSetField(tif, TIFFTAG_ORIENTATION, uint16_t(ORIENTATION_TOPLEFT)) &&
              TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, uint16_t(channels)) &&
              TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(bitsPerSample)) &&
              TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG)) &&
              TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
                           uint16_t(channels == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB)) &&
              TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, uint32_t(height));
    // 0 stores the rows uncompressed, 2 is LZW with horizontal differencing and other values are
    // plain LZW. 16-bit images asking for 2 get plain LZW.
    int compression = GetTiffCompression();
    if (bitsPerSample == 16 && compression == 2)
        compression = 1;
    if (compression == 0) {
        ok = ok && TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_NONE));
    } else {
        ok = ok && TIFFSetField(tif, TIFFTAG_COMPRESSION, uint16_t(COMPRESSION_LZW));
        // The predictor tag belongs to the LZW codec, so it can be set only after the compression.
        if (compression == 2)
            ok = ok && TIFFSetField(tif, TIFFTAG_PREDICTOR, uint16_t(PREDICTOR_HORIZONTAL));
    }
    const std::string now = TiffDateTimeNow();
    ok = ok && TIFFSetField(tif, TIFFTAG_DATETIME, now.c_str());
    ok = ok && TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, text.c_str());
    return ok;
}

bool NxEncoderTiff::WriteRow(int row, const void* data, int) {
    TIFF* tif = static_cast<TIFF*>(m_Tif);
    return tif != nullptr && TIFFWriteScanline(tif, const_cast<void*>(data), uint32_t(row), 0) == 1;
}

// With the option set, 12-bit samples in 16-bit storage give 12 - 16 = -4. The cast keeps the
// subtraction signed.
int NxEncoderTiff::GetSampleShift() {
    return optionFlag != 0 ? bits - int(GetBitsAllocated()) : 0;
}
