#include "Pnm/NxDecoderPnm.h"

#include "FileUtils/FileOpenUTF8.h"
#include "Pnm/PnmWrapper.h"

#include <fstream>
#include <sstream>

namespace {

// Bytes left in a seekable stream from its current position; -1 when it cannot tell.
int64_t RemainingBytes(std::istream& stream) {
    const std::istream::pos_type here = stream.tellg();
    if (here == std::istream::pos_type(-1))
        return -1;
    stream.seekg(0, std::ios::end);
    const std::istream::pos_type end = stream.tellg();
    stream.seekg(here);
    if (end == std::istream::pos_type(-1) || !stream.good())
        return -1;
    return int64_t(end) - int64_t(here);
}

} // namespace

NxDecoderPnm::NxDecoderPnm(NxCodecProgress* progress) : NxDecoder(progress) {
    Reset();
}

NxDecoderPnm::~NxDecoderPnm() = default;

void NxDecoderPnm::Reset() {
    NxDecoder::Reset();
    m_Format = -1;
    m_Kind = -1;
    m_Raw = false;
    m_RowBytes = 0;
}

bool NxDecoderPnm::DecodeStream(std::istream& stream, bool headerOnly) {
    m_Stream = &stream;
    const bool result = Decode(headerOnly);
    m_Stream = nullptr;
    return result;
}

bool NxDecoderPnm::OpenFile(const std::string& path, bool headerOnly) {
    Reset();
    if (Utf8ToWide(path).empty())
        return false;
    std::ifstream file(path, std::ios::in | std::ios::binary);
    if (!file.is_open())
        return false;
    return DecodeStream(file, headerOnly);
}

bool NxDecoderPnm::OpenMemory(const void* data, int size, bool headerOnly) {
    Reset();
    const char* bytes = static_cast<const char*>(data);
    if (bytes == nullptr || size < 3 || bytes[0] != 'P' || bytes[1] < '1' || bytes[1] > '7')
        return false;
    std::istringstream stream(std::string(bytes, size_t(size)), std::ios::in | std::ios::binary);
    return DecodeStream(stream, headerOnly);
}

bool NxDecoderPnm::ReadHeader() {
    Reset();
    if (m_Stream == nullptr)
        return false;
    unsigned w = 0, h = 0, maxval = 0;
    int format = -1;
    if (!PnmReadHeader(*m_Stream, w, h, maxval, format) || w == 0 || h == 0)
        return false;
    width = int(w);
    height = int(h);
    m_Format = format;
    switch (format) {
    case PnmFormatP1:
    case PnmFormatP4:
        m_Kind = PnmFormatP1;
        break;
    case PnmFormatP2:
    case PnmFormatP5:
        m_Kind = PnmFormatP2;
        break;
    case PnmFormatP3:
    case PnmFormatP6:
        m_Kind = PnmFormatP3;
        break;
    default:
        m_Kind = -1;
    }
    m_Raw = format >= PnmFormatP4 && format <= PnmFormatP7;
    int significant = 8;
    if (m_Kind != PnmFormatP1) {
        significant = 0;
        while (significant < 17 && (uint32_t(1) << significant) <= maxval)
            ++significant;
        if (significant < 8 || significant > 16)
            return false;
    }
    bits = significant;
    SetBitsAllocated(significant);
    if (m_Kind == PnmFormatP1 || m_Kind == PnmFormatP2)
        channels = 1;
    else if (m_Kind == PnmFormatP3)
        channels = 3;
    else
        return false;
    const int64_t rowBytes = int64_t(width) * (bitsAllocated / 8) * channels;
    if (rowBytes > INT32_MAX)
        return false;
    m_RowBytes = int32_t(rowBytes);
    // A raw image that the stream cannot hold would fail at its first short row anyway: refuse it before
    // anything as large as the header claims is allocated.
    if (m_Raw) {
        const int64_t fileRow = m_Kind == PnmFormatP1 ? (int64_t(width) + 7) / 8 : rowBytes;
        const int64_t remaining = RemainingBytes(*m_Stream);
        if (remaining >= 0 && remaining / height < fileRow)
            return false;
    }
    SetText("", 0);
    pageCount = 1;
    return true;
}

bool NxDecoderPnm::StartDecode() {
    if (m_Stream == nullptr)
        return false;
    if (m_Raw)
        return true;
    // A plain sample takes at least one character, and in PGM and PPM a separator too: an image that the
    // rest of the stream cannot spell out is refused before its rows are allocated.
    const int64_t samples = int64_t(width) * height * channels;
    const int64_t needed = m_Kind == PnmFormatP1 ? samples : 2 * samples - 1;
    const int64_t remaining = RemainingBytes(*m_Stream);
    return remaining < 0 || remaining >= needed;
}

bool NxDecoderPnm::ReadRow(int, void* buffer, int size) {
    if (m_Stream == nullptr || size != m_RowBytes || !m_Stream->good())
        return false;
    unsigned char* out = static_cast<unsigned char*>(buffer);
    const int samples = channels * width;
    if (m_Raw && m_Kind == PnmFormatP1) {
        int byte = 0;
        for (int x = 0; x < width; ++x) {
            if (x % 8 == 0) {
                byte = m_Stream->get();
                if (byte == std::char_traits<char>::eof())
                    return false;
            }
            out[x] = (byte & (0x80 >> (x % 8))) != 0 ? 0 : 255;
        }
        return true;
    }
    if (m_Raw) {
        m_Stream->read(reinterpret_cast<char*>(out), size);
        if (!m_Stream->good())
            return false;
        if (bits > 8) {
            uint16_t* samples16 = reinterpret_cast<uint16_t*>(out);
            for (int i = 0; i < samples; ++i) {
                const unsigned char* pair = out + 2 * i;
                samples16[i] = uint16_t((pair[0] << 8) | pair[1]);
            }
        }
        return true;
    }
    // The data ends where the file does: the first missing sample fails the row.
    if (m_Kind == PnmFormatP1) {
        for (int x = 0; x < width; ++x) {
            if (!PnmSkipToSample(*m_Stream))
                return false;
            out[x] = PnmGetBit(*m_Stream) ? 0 : 255;
        }
        return true;
    }
    for (int i = 0; i < samples; ++i) {
        if (!PnmSkipToSample(*m_Stream))
            return false;
        const unsigned value = PnmGetUnsigned(*m_Stream);
        if (bitsAllocated <= 8)
            out[i] = static_cast<unsigned char>(value);
        else
            reinterpret_cast<uint16_t*>(out)[i] = static_cast<uint16_t>(value);
    }
    return true;
}
