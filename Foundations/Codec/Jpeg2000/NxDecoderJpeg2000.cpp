#include "Jpeg2000/NxDecoderJpeg2000.h"

#include "Jpeg2000/NxOpenJpegStream.h"

#include <cstdint>

// The OpenJPEG objects of one open: the bytes, the format found and the decoded image.
class NxDecoderJpeg2000Stream {
public:
    NxDecoderJpeg2000Stream(const unsigned char* data, size_t size) : m_Data(data), m_Size(size) {}
    ~NxDecoderJpeg2000Stream() { Release(); }

    void Release() {
        if (m_Image != nullptr)
            opj_image_destroy(m_Image);
        m_Image = nullptr;
    }

    // One pass of the library over the bytes: the main header only, or the whole stream.
    bool Run(bool headerOnly) {
        Release();
        if (m_Format == NxJpeg2000Format_Unknown)
            return false;
        opj_codec_t* codec = opj_create_decompress(m_Format == NxJpeg2000Format_JP2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
        if (codec == nullptr)
            return false;
        NxOpenJpegSetHandlers(codec, "Decoder");
        opj_dparameters_t parameters;
        opj_set_default_decoder_parameters(&parameters);
        parameters.decod_format = m_Format;
        // No thread of the library's own: a frame decodes on the thread that asked for it, which is
        // one of a volume's workers, where a pool of one thread per pass started two threads a frame,
        // each with a heap of its own.
        bool ok = opj_setup_decoder(codec, &parameters) && opj_codec_set_threads(codec, 0);
        opj_stream_t* stream = ok ? NxOpenJpegCreateReadStream(m_Data, m_Size) : nullptr;
        ok = stream != nullptr && opj_read_header(stream, codec, &m_Image) && m_Image != nullptr;
        if (ok && !headerOnly)
            ok = opj_decode(codec, stream, m_Image) && opj_end_decompress(codec, stream);
        if (stream != nullptr)
            opj_stream_destroy(stream);
        opj_destroy_codec(codec);
        if (!ok)
            Release();
        return ok;
    }

    const unsigned char* m_Data;
    size_t m_Size;
    NxJpeg2000Format m_Format = NxJpeg2000Format_Unknown;
    opj_image_t* m_Image = nullptr;
};

namespace {

// Components that do not cover the image sample for sample would be indexed past their end.
bool IsFullSize(const opj_image_t& image, bool decoded) {
    const uint32_t width = image.x1 - image.x0;
    const uint32_t height = image.y1 - image.y0;
    if (image.comps == nullptr || image.x1 <= image.x0 || image.y1 <= image.y0 || image.x0 != 0 || image.y0 != 0)
        return false;
    for (uint32_t i = 0; i < image.numcomps; ++i) {
        const opj_image_comp_t& c = image.comps[i];
        if (c.dx != 1 || c.dy != 1 || c.x0 != 0 || c.y0 != 0 || c.prec < 1 || c.prec > 16)
            return false;
        if (decoded && (c.w != width || c.h != height || c.data == nullptr || c.factor != 0))
            return false;
    }
    return true;
}

// Narrowing keeps the low bits: a signed component's negative sample becomes its two's complement in the
// row's width (the low 16 bits of -1024 are the stored sample a signed reader expects), and a sample wider
// than the row keeps what fits.
template <typename T> void CopyRow(const opj_image_t& image, int64_t start, int width, T* out) {
    const unsigned count = image.numcomps;
    for (unsigned c = 0; c < count; ++c) {
        const OPJ_INT32* source = image.comps[c].data + start;
        for (int x = 0; x < width; ++x)
            out[size_t(x) * count + c] = static_cast<T>(static_cast<uint32_t>(source[x]));
    }
}

} // namespace

template class NxMemoryStreamDecoder<NxDecoderJpeg2000Stream>;

NxDecoderJpeg2000::NxDecoderJpeg2000(NxCodecProgress* progressSink) : NxMemoryStreamDecoder(progressSink) {}

NxDecoderJpeg2000::~NxDecoderJpeg2000() = default;

bool NxDecoderJpeg2000::ReadHeader() {
    Reset();
    if (m_Stream == nullptr)
        return false;
    m_Stream->m_Format = NxJpeg2000DetectFormat(m_Stream->m_Data, m_Stream->m_Size);
    // The library's pass over the header allocates for every tile of the image the stream states: the
    // sink sees the stated image first and may refuse it.
    NxJpeg2000StatedImage stated;
    if (!NxJpeg2000ReadStatedImage(m_Stream->m_Data, m_Stream->m_Size, m_Stream->m_Format, stated) ||
        stated.width > uint32_t(INT32_MAX) || stated.height > uint32_t(INT32_MAX)) {
        m_Stream->m_Format = NxJpeg2000Format_Unknown;
        return false;
    }
    width = int(stated.width);
    height = int(stated.height);
    channels = int(stated.components);
    bits = int(stated.precision);
    SetBitsAllocated(bits);
    if (!AcceptsFrame() || !m_Stream->Run(true)) {
        m_Stream->m_Format = NxJpeg2000Format_Unknown;
        return false;
    }
    const opj_image_t& image = *m_Stream->m_Image;
    if (!IsFullSize(image, false) || image.x1 - image.x0 != stated.width ||
        image.y1 - image.y0 != stated.height || image.numcomps != stated.components ||
        image.comps[0].prec != stated.precision)
        return false;
    SetText("", 0);
    SetText("", 1);
    pageCount = 1;
    // Rows are handed out whole: one must fit an int.
    return int64_t(bitsAllocated / 8) * channels * width <= INT32_MAX;
}

bool NxDecoderJpeg2000::StartDecode() {
    return m_Stream != nullptr && m_Stream->Run(false) && IsFullSize(*m_Stream->m_Image, true) &&
           int(m_Stream->m_Image->numcomps) == channels;
}

bool NxDecoderJpeg2000::ReadRow(int row, void* buffer, int size) {
    if (m_Stream == nullptr || m_Stream->m_Image == nullptr || size != GetRowSize() || row < 0 ||
        row >= height || (channels != 1 && channels != 3))
        return false;
    const int64_t start = int64_t(row) * width;
    if (bitsAllocated == 8)
        CopyRow(*m_Stream->m_Image, start, width, static_cast<uint8_t*>(buffer));
    else if (bitsAllocated == 16)
        CopyRow(*m_Stream->m_Image, start, width, static_cast<uint16_t*>(buffer));
    else
        return false;
    return true;
}
