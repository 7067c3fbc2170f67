/*
 * Decodes a JPEG-LS stream held in memory through CharLS and hands it out as packed pixel rows.
 * ReadHeader checks the frame and fills the public size fields, StartDecode relies on those fields
 * to decode the whole image into m_Image, and ReadRow copies or packs one row from there. The
 * three share m_Stream, and ReadRow fails while m_Image is empty. Exceptions of the library are
 * caught in the first two steps and turned into false.
 */
#include "JpegLs/NxDecoderJpegLS.h"
#include "Codec/NxEndOfImage.h"

#include "JpegLs/InterleaveThreePlanes.h"

#include <charls/charls.h>

#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

// The bytes of one open, what their header says and the decoded image.
class NxDecoderJpegLSStream {
public:
    // Only the pointer is kept, so the bytes must outlive this object.
    NxDecoderJpegLSStream(const unsigned char* data, size_t size) : m_Data(data), m_Size(size) {}

    const unsigned char* m_Data;
    size_t m_Size;
    charls::frame_info m_Frame{};
    charls::interleave_mode m_Interleave = charls::interleave_mode::none;
    std::vector<unsigned char> m_Image;
};

namespace {

// Packs one row of separate planes. `planeBytes` is in bytes but `rowStart` is in samples, because
// it is added after the cast to T. With two components, sample x = 3 of plane 1 goes to out[7].
template <typename T>
void Gather(const unsigned char* image, int64_t planeBytes, int components, int width, int64_t rowStart, T* out) {
    for (int c = 0; c < components; ++c) {
        const T* plane = reinterpret_cast<const T*>(image + planeBytes * c) + rowStart;
        for (int x = 0; x < width; ++x)
            out[size_t(x) * size_t(components) + size_t(c)] = plane[x];
    }
}


} // namespace

// The instantiation has to stand here, where the stream class is complete; the header only
// declares it extern.
template class NxMemoryStreamDecoder<NxDecoderJpegLSStream>;

NxDecoderJpegLS::NxDecoderJpegLS(NxCodecProgress* progressSink) : NxMemoryStreamDecoder(progressSink) {}

NxDecoderJpegLS::~NxDecoderJpegLS() = default;

bool NxDecoderJpegLS::ReadHeader() {
    Reset();
    if (m_Stream == nullptr)
        return false;
    m_Stream->m_Frame = charls::frame_info{};
    try {
        charls::jpegls_decoder decoder;
        decoder.source(m_Stream->m_Data, m_Stream->m_Size);
        decoder.read_header();
        m_Stream->m_Frame = decoder.frame_info();
        m_Stream->m_Interleave = decoder.interleave_mode();
    } catch (const std::exception&) {
        m_Stream->m_Frame = charls::frame_info{};
        return false;
    }
    const charls::frame_info& frame = m_Stream->m_Frame;
    // Pixels of more than four components are not gathered; such streams are refused whole.
    if (frame.width < 1 || frame.height < 1 || frame.width > uint32_t(INT32_MAX) || frame.height > uint32_t(INT32_MAX) ||
        frame.component_count < 1 || frame.component_count > 4 || frame.bits_per_sample < 2 ||
        frame.bits_per_sample > 16)
        return false;
    width = int(frame.width);
    height = int(frame.height);
    channels = frame.component_count;
    bits = frame.bits_per_sample;
    SetBitsAllocated(bits);
    SetText("", 0);
    SetText("", 1);
    pageCount = 1;
    // A packed row must fit the int sizes that ReadRow works with. At 16 allocated bits and four
    // channels a width of 268435455 gives 2147483640 bytes and passes; one more column is refused.
    return int64_t(bitsAllocated / 8) * channels * width <= INT32_MAX;
}

bool NxDecoderJpegLS::StartDecode() {
    if (m_Stream == nullptr || width <= 0)
        return false;
    m_Stream->m_Image.clear();
    try {
        // CharLS spins for seconds on a scan that runs out of data before an end-of-image marker; a
        // cut stream gets one, which ends the scan at once.
        const unsigned char* data = m_Stream->m_Data;
        size_t size = m_Stream->m_Size;
        // Declared outside the decoder's calls because `data` may point into it until decode has
        // returned.
        std::vector<unsigned char> completed;
        NxCompleteEndOfImage(data, size, completed);
        charls::jpegls_decoder decoder;
        decoder.source(data, size);
        decoder.read_header();
        // Samples above 8 bits take two bytes, so 10 x 4 pixels of three 12-bit channels need 240.
        // ReadRow computes its offsets from the same fields, so a library size that differs is
        // refused before anything is allocated.
        const size_t expected = size_t((bits + 7) / 8) * size_t(channels) * size_t(width) * size_t(height);
        if (decoder.destination_size() != expected)
            return false;
        m_Stream->m_Image.resize(expected);
        decoder.decode(m_Stream->m_Image.data(), m_Stream->m_Image.size());
    } catch (const std::exception&) {
        // A partly decoded image is dropped, which makes ReadRow refuse every row.
        m_Stream->m_Image.clear();
        return false;
    }
    return true;
}

bool NxDecoderJpegLS::ReadRow(int row, void* buffer, int size) {
    if (m_Stream == nullptr || m_Stream->m_Image.empty() || buffer == nullptr || row < 0 || row >= height)
        return false;
    const int bytes = (bits + 7) / 8;
    const int64_t componentRow = int64_t(width) * bytes;
    const int64_t pixelRow = componentRow * channels;
    if (size < pixelRow || bits > 16)
        return false;
    const unsigned char* image = m_Stream->m_Image.data();
    // Line and sample interleave both come out of the library as packed pixels, and a single
    // component is packed by nature, so the row is copied as it is.
    if (channels == 1 || m_Stream->m_Interleave != charls::interleave_mode::none) {
        std::memcpy(buffer, image + pixelRow * row, size_t(pixelRow));
        return true;
    }
    const int64_t planeBytes = componentRow * height;
    const int64_t offset = componentRow * row;
    if (channels == 3) {
        if (bytes == 1)
            return InterleaveThreePlanes(image + offset, image + planeBytes + offset, image + 2 * planeBytes + offset,
                                         static_cast<uint8_t*>(buffer), width, 1, int(componentRow), int(pixelRow));
        // Offsets here count samples, not bytes. For 13 x 7 at 12 bits a plane is 182 bytes or 91
        // samples, and row 2 starts at sample 26.
        const auto* planes = reinterpret_cast<const uint16_t*>(image);
        const int64_t planeSamples = planeBytes / 2;
        const int64_t start = int64_t(width) * row;
        return InterleaveThreePlanes(planes + start, planes + planeSamples + start, planes + 2 * planeSamples + start,
                                     static_cast<uint16_t*>(buffer), width, 1, int(componentRow), int(pixelRow));
    }
    // Two and four channels arrive here; three have returned above.
    if (bytes == 1)
        Gather(image, planeBytes, channels, width, int64_t(width) * row, static_cast<uint8_t*>(buffer));
    else
        Gather(image, planeBytes, channels, width, int64_t(width) * row, static_cast<uint16_t*>(buffer));
    return true;
}
