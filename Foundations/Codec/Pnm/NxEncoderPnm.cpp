#include "Pnm/NxEncoderPnm.h"

#include "Win32/TemporaryFile.h"

#include <new>
#include <sstream>

NxEncoderPnm::NxEncoderPnm(NxCodecProgress* progress) : NxEncoder(progress) {}

NxEncoderPnm::NxEncoderPnm(int width, int height, int channels, int bits, int bitsAllocated,
                           NxCodecProgress* progress)
    : NxEncoder(width, height, channels, bits, bitsAllocated, progress) {}

NxEncoderPnm::~NxEncoderPnm() = default;

bool NxEncoderPnm::EncodeToString(std::string& bytes) {
    std::ostringstream stream(std::ios::out | std::ios::binary);
    m_Stream = &stream;
    const bool result = Encode();
    m_Stream = nullptr;
    if (result)
        bytes = stream.str();
    return result;
}

bool NxEncoderPnm::EncodeToFile(const std::string& path) {
    if (path.empty() || !CheckParameters())
        return false;
    std::string bytes;
    return EncodeToString(bytes) && Platform::Win32::TemporaryFile::WriteWhole(path, bytes.data(), bytes.size());
}

bool NxEncoderPnm::EncodeToMemory(unsigned char*& data, int& size) {
    data = nullptr;
    size = 0;
    if (!CheckParameters())
        return false;
    std::string bytes;
    if (!EncodeToString(bytes) || bytes.size() > size_t(INT32_MAX))
        return false;
    data = new (std::nothrow) unsigned char[bytes.size()];
    if (data == nullptr)
        return false;
    std::copy(bytes.begin(), bytes.end(), data);
    size = int(bytes.size());
    return true;
}

bool NxEncoderPnm::ConfigureEncoder() {
    if (m_Stream == nullptr || !m_Stream->good() || width <= 0 || height <= 0 || (channels != 1 && channels != 3) ||
        bits < 8 || bits > 16)
        return false;
    *m_Stream << (channels == 1 ? "P5" : "P6") << ' ' << width << ' ' << height << ' ' << ((1u << bits) - 1)
              << ' ';
    m_Stream->flush();
    return m_Stream->good();
}

bool NxEncoderPnm::WriteRow(int, const void* data, int size) {
    if (m_Stream == nullptr || !m_Stream->good())
        return false;
    const int64_t samples = int64_t(channels) * width;
    if (GetBitsAllocated() <= 8) {
        if (size != samples)
            return false;
        m_Stream->write(static_cast<const char*>(data), size);
    } else {
        if (size != 2 * samples)
            return false;
        const uint16_t* in = static_cast<const uint16_t*>(data);
        std::string row(size_t(size), '\0');
        for (int64_t i = 0; i < samples; ++i) {
            row[size_t(2 * i)] = char(in[i] >> 8);
            row[size_t(2 * i + 1)] = char(in[i] & 0xFF);
        }
        m_Stream->write(row.data(), std::streamsize(row.size()));
    }
    m_Stream->flush();
    return m_Stream->good();
}
