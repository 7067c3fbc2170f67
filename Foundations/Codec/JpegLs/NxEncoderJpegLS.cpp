/*
 * Compresses an image to lossless JPEG-LS through CharLS, into a new memory block or a file. Each
 * EncodeTo method puts a Handler on its stack, points m_Handler at it for the length of Encode(),
 * and takes the result from m_Output. StartEncode sizes the raw buffer, WriteRow fills it, and
 * FinishEncode compresses it and adds the preset segment; all three return false when m_Handler is
 * null.
 */
#include "JpegLs/NxEncoderJpegLS.h"

#include "FileUtils/MemoryToFile.h"

#include <charls/charls.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

// The raw image of one encode, its parameters and the stream written.
class NxEncoderJpegLS::Handler {
public:
    charls::frame_info m_Frame{};
    size_t m_BytesPerLine = 0;
    std::vector<unsigned char> m_Raw;
    std::vector<unsigned char> m_Output;
};

namespace {

// Room for the markers around the coded data, which a tiny image would not cover by itself.
constexpr size_t MarkerAllowance = 1024;

// The default thresholds of the standard for a MAXVAL and NEAR 0.
charls::jpegls_pc_parameters DefaultParameters(int maximum) {
    // A value out of range becomes the lower bound, not the nearest one: with maximum 255,
    // clamp(300, 7) gives 7.
    auto clamp = [maximum](int value, int low) { return (value > maximum || value < low) ? low : value; };
    charls::jpegls_pc_parameters p{};
    p.maximum_sample_value = maximum;
    if (maximum >= 128) {
        // For 255 the factor is 1 and the thresholds are 3, 7 and 21. For 65535 the cap of 4095
        // gives factor 16 and thresholds 18, 67 and 276.
        const int factor = (std::min(maximum, 4095) + 128) / 256;
        p.threshold1 = clamp(factor * (3 - 2) + 2, 1);
        p.threshold2 = clamp(factor * (7 - 3) + 3, p.threshold1);
        p.threshold3 = clamp(factor * (21 - 4) + 4, p.threshold2);
    } else {
        // A maximum of 15 gives factor 16; the quotients 0, 0 and 1 are all raised to 2.
        const int factor = 256 / (maximum + 1);
        p.threshold1 = clamp(std::max(2, 3 / factor), 1);
        p.threshold2 = clamp(std::max(2, 7 / factor), p.threshold1);
        p.threshold3 = clamp(std::max(2, 21 / factor), p.threshold2);
    }
    p.reset_value = 64;
    return p;
}

// The library states its parameters only above 12 bits; the LSE segment goes in before the scan for
// the other precisions as well.
bool InsertPresetSegment(std::vector<unsigned char>& stream, const charls::jpegls_pc_parameters& p) {
    size_t at = 2;
    while (at + 4 <= stream.size() && stream[at] == 0xFF) {
        const unsigned marker = stream[at + 1];
        if (marker == 0xF8)
            return true;
        if (marker == 0xDA)
            break;
        // The length counts its own two bytes but not the marker, hence the extra 2: a length of
        // 11 moves on by 13.
        at += 2 + (size_t(stream[at + 2]) << 8 | stream[at + 3]);
    }
    // The loop also ends on a short stream or a byte that is not 0xFF, so the scan marker is
    // checked again before inserting.
    if (at + 2 > stream.size() || stream[at] != 0xFF || stream[at + 1] != 0xDA)
        return false;
    const int values[] = {p.maximum_sample_value, p.threshold1, p.threshold2, p.threshold3, p.reset_value};
    // The length 0x000D is 13: two bytes for itself, one for the type 1 and ten for the five
    // values.
    std::vector<unsigned char> segment = {0xFF, 0xF8, 0x00, 0x0D, 0x01};
    for (int v : values) {
        // High byte first, as in all JPEG segments: 276 is written as 01 14.
        segment.push_back(static_cast<unsigned char>(v >> 8));
        segment.push_back(static_cast<unsigned char>(v & 0xFF));
    }
    stream.insert(stream.begin() + std::ptrdiff_t(at), segment.begin(), segment.end());
    return true;
}

} // namespace

NxEncoderJpegLS::NxEncoderJpegLS(NxCodecProgress* progressSink) : NxEncoder(progressSink) {}

NxEncoderJpegLS::NxEncoderJpegLS(int w, int h, int c, int b, int allocated, NxCodecProgress* progressSink)
    : NxEncoder(w, h, c, b, allocated, progressSink) {}

NxEncoderJpegLS::~NxEncoderJpegLS() = default;

bool NxEncoderJpegLS::EncodeToMemory(unsigned char*& data, int& size) {
    // Cleared first, so every failure leaves the caller with a null pointer and size 0.
    data = nullptr;
    size = 0;
    if (!CheckParameters())
        return false;
    Handler handler;
    m_Handler = &handler;
    const bool ok = Encode();
    // The handler is a local, so the pointer must not survive this call.
    m_Handler = nullptr;
    if (!ok || handler.m_Output.empty() || handler.m_Output.size() > size_t(INT32_MAX))
        return false;
    // The caller owns this array and frees it with delete[].
    data = new (std::nothrow) unsigned char[handler.m_Output.size()];
    if (data == nullptr)
        return false;
    std::memcpy(data, handler.m_Output.data(), handler.m_Output.size());
    size = int(handler.m_Output.size());
    return true;
}

bool NxEncoderJpegLS::EncodeToFile(const std::string& path) {
    if (path.empty() || !CheckParameters())
        return false;
    Handler handler;
    m_Handler = &handler;
    const bool ok = Encode();
    m_Handler = nullptr;
    if (!ok || handler.m_Output.empty() || handler.m_Output.size() > UINT32_MAX)
        return false;
    return FileUtilsUTF8::MemoryToFile(handler.m_Output.data(), uint32_t(handler.m_Output.size())).Write(path);
}

bool NxEncoderJpegLS::StartEncode() {
    if (m_Handler == nullptr)
        return false;
    // The storage width is coded, not the significant bits: a 12-bit image in 16-bit storage
    // becomes a 16-bit stream.
    const unsigned precision = GetBitsAllocated();
    // The library codes 2 to 16 bits; we write what the storage holds.
    if (width < 1 || height < 1 || channels < 1 || channels > 4 || (precision != 8 && precision != 16))
        return false;
    m_Handler->m_Frame = charls::frame_info{uint32_t(width), uint32_t(height), int32_t(precision), channels};
    m_Handler->m_BytesPerLine = size_t(width) * (precision + 7) / 8 * size_t(channels);
    try {
        // Zero-filled, so rows that are not written, and the rest of a row written short, are
        // coded as zeros.
        m_Handler->m_Raw.assign(m_Handler->m_BytesPerLine * size_t(height), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

bool NxEncoderJpegLS::WriteRow(int row, const void* data, int size) {
    if (m_Handler == nullptr || m_Handler->m_Raw.empty() || data == nullptr || size < 0 ||
        size_t(size) > m_Handler->m_BytesPerLine || row < 0 || row >= height)
        return false;
    std::memcpy(m_Handler->m_Raw.data() + m_Handler->m_BytesPerLine * size_t(row), data, size_t(size));
    return true;
}

bool NxEncoderJpegLS::FinishEncode() {
    if (m_Handler == nullptr || m_Handler->m_Raw.empty())
        return false;
    m_Handler->m_Output.clear();
    const charls::jpegls_pc_parameters preset = DefaultParameters((1 << m_Handler->m_Frame.bits_per_sample) - 1);
    try {
        charls::jpegls_encoder encoder;
        // Line interleave suits the packed pixels that WriteRow stores; a single component has
        // nothing to interleave and uses none.
        encoder.frame_info(m_Handler->m_Frame)
            .interleave_mode(channels > 1 ? charls::interleave_mode::line : charls::interleave_mode::none)
            .near_lossless(0)
            .encoding_options(charls::encoding_options::include_pc_parameters_jai)
            .preset_coding_parameters(preset);
        // Coded data larger than the raw image is refused; only the markers get room of their own.
        std::vector<unsigned char> output(m_Handler->m_Raw.size() + MarkerAllowance);
        encoder.destination(output.data(), output.size());
        // The library throws when the destination is too small, which ends in the handler below as
        // a plain false.
        const size_t written = encoder.encode(m_Handler->m_Raw.data(), m_Handler->m_Raw.size(),
                                              uint32_t(m_Handler->m_BytesPerLine));
        // Cut to the bytes written before the segment goes in, so no unused room follows the
        // stream.
        output.resize(written);
        if (!InsertPresetSegment(output, preset))
            return false;
        // Handed over only once complete, so m_Output stays empty after any failure.
        m_Handler->m_Output.swap(output);
    } catch (const std::exception&) {
        m_Handler->m_Output.clear();
        return false;
    }
    return true;
}
