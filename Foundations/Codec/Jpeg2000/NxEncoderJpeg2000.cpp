/*
 * Encodes interleaved rows of 8 or 16-bit samples as JPEG 2000 through OpenJPEG. Both public
 * entries go through EncodeStream, which lends a stack-held Handler to the inherited Encode for
 * the length of one call. StartEncode creates the planar library image in it, WriteRow fills that
 * image, and FinishEncode compresses it and puts the bytes into the caller's vector. The steps
 * need that order: without a handler or an image they return false.
 */
#include "Jpeg2000/NxEncoderJpeg2000.h"

#include "FileUtils/MemoryToFile.h"
#include "Jpeg2000/NxOpenJpegStream.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <new>

// The image being built for one encode and where its stream goes.
class NxEncoderJpeg2000::Handler {
public:
    // Keeps a reference to the output, so the vector must outlive the handler.
    Handler(int format, std::vector<unsigned char>& output) : m_Format(format), m_Output(output) {}
    ~Handler() { Release(); }

    // Clears the pointer after freeing, since FinishEncode releases the image and the destructor
    // then calls this again.
    void Release() {
        if (m_Image != nullptr)
            opj_image_destroy(m_Image);
        m_Image = nullptr;
    }

    bool CreateImage(int width, int height, int channels, unsigned precision) {
        Release();
        if (width < 1 || height < 1 || (channels != 1 && channels != 3) || precision < 1 || precision > 16)
            return false;
        opj_image_cmptparm_t parameters[3];
        std::memset(parameters, 0, sizeof(parameters));
        for (int c = 0; c < channels; ++c) {
            parameters[c].dx = parameters[c].dy = 1;
            parameters[c].w = OPJ_UINT32(width);
            parameters[c].h = OPJ_UINT32(height);
            parameters[c].prec = precision;
            parameters[c].sgnd = 0;
        }
        m_Image = opj_image_create(OPJ_UINT32(channels), parameters, channels == 3 ? OPJ_CLRSPC_SRGB : OPJ_CLRSPC_GRAY);
        if (m_Image == nullptr)
            return false;
        // The image's area on the reference grid; with a step of 1 per sample, x1 and y1 equal the
        // sample counts.
        m_Image->x0 = m_Image->y0 = 0;
        m_Image->x1 = OPJ_UINT32(width);
        m_Image->y1 = OPJ_UINT32(height);
        return true;
    }

    int m_Format;
    std::vector<unsigned char>& m_Output;
    opj_image_t* m_Image = nullptr;
};

namespace {

// Spreads one interleaved row over the component planes, `start` being the index of the row's
// first sample in each plane. With three components, x = 2 and c = 1 read in[7].
template <typename T> void SplitRow(opj_image_t& image, int64_t start, int width, const T* in) {
    const unsigned count = image.numcomps;
    for (unsigned c = 0; c < count; ++c) {
        OPJ_INT32* out = image.comps[c].data + start;
        for (int x = 0; x < width; ++x)
            out[x] = OPJ_INT32(in[size_t(x) * count + c]);
    }
}

// Each resolution level halves the image; the library refuses more levels than the smaller side
// allows.
int ResolutionsFor(int width, int height) {
    // Starts at 6, which is five halvings. A smaller side of 21 gives 5, since 32 > 21 but 16
    // fits; a side of 1 gives 1, no halving at all.
    int resolutions = 6;
    const int side = std::min(width, height);
    while (resolutions > 1 && (1 << (resolutions - 1)) > side)
        --resolutions;
    return resolutions;
}

} // namespace

NxEncoderJpeg2000::NxEncoderJpeg2000(NxCodecProgress* progressSink) : NxEncoder(progressSink) {}

NxEncoderJpeg2000::NxEncoderJpeg2000(int w, int h, int c, int b, int allocated, NxCodecProgress* progressSink)
    : NxEncoder(w, h, c, b, allocated, progressSink) {}

NxEncoderJpeg2000::~NxEncoderJpeg2000() = default;

bool NxEncoderJpeg2000::EncodeStream(int format, std::vector<unsigned char>& stream) {
    Handler handler(format, stream);
    // Points at a local, so it is cleared before returning; a later call of the row methods then
    // fails instead of reaching a dead object.
    m_Handler = &handler;
    const bool ok = Encode();
    m_Handler = nullptr;
    // Both callers narrow the size to 32 bits, hence the upper limit.
    return ok && !stream.empty() && stream.size() <= size_t(INT32_MAX);
}

bool NxEncoderJpeg2000::EncodeToMemory(unsigned char*& data, int& size) {
    data = nullptr;
    size = 0;
    std::vector<unsigned char> stream;
    if (!CheckParameters() || !EncodeStream(NxJpeg2000Format_J2K, stream))
        return false;
    // On success the caller owns the array and frees it with delete[]; on failure it has null and
    // 0.
    data = new (std::nothrow) unsigned char[stream.size()];
    if (data == nullptr)
        return false;
    std::memcpy(data, stream.data(), stream.size());
    size = int(stream.size());
    return true;
}

bool NxEncoderJpeg2000::EncodeToFile(const std::string& path) {
    if (path.empty() || !CheckParameters())
        return false;
    int format = NxJpeg2000Format_J2K;
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of("/\\");
    // A dot in a folder name is no extension: "out.jp2/scan" has its last dot before the last
    // slash and becomes a bare codestream.
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) {
        std::string extension = path.substr(dot + 1);
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (extension == "jp2")
            format = NxJpeg2000Format_JP2;
    }
    std::vector<unsigned char> stream;
    if (!EncodeStream(format, stream))
        return false;
    return FileUtilsUTF8::MemoryToFile(stream.data(), uint32_t(stream.size())).Write(path);
}

bool NxEncoderJpeg2000::StartEncode() {
    return m_Handler != nullptr && m_Handler->CreateImage(width, height, channels, GetBitsAllocated());
}

bool NxEncoderJpeg2000::WriteRow(int row, const void* data, int size) {
    if (m_Handler == nullptr || m_Handler->m_Image == nullptr || data == nullptr || size != GetRowSize() || row < 0 ||
        row >= height)
        return false;
    // Widened before multiplying so that large images do not overflow int.
    const int64_t start = int64_t(row) * width;
    if (GetBitsAllocated() == 8)
        SplitRow(*m_Handler->m_Image, start, width, static_cast<const uint8_t*>(data));
    else if (GetBitsAllocated() == 16)
        SplitRow(*m_Handler->m_Image, start, width, static_cast<const uint16_t*>(data));
    else
        return false;
    return true;
}

bool NxEncoderJpeg2000::FinishEncode() {
    if (m_Handler == nullptr || m_Handler->m_Image == nullptr)
        return false;
    opj_codec_t* codec =
        opj_create_compress(m_Handler->m_Format == NxJpeg2000Format_JP2 ? OPJ_CODEC_JP2 : OPJ_CODEC_J2K);
    if (codec == nullptr)
        return false;
    NxOpenJpegSetHandlers(codec, "Encoder");
    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tile_size_on = OPJ_FALSE;
    parameters.tcp_numlayers = 1;
    // With one layer, a rate of 0 sets no size limit, which keeps the reversible coding lossless.
    parameters.tcp_rates[0] = 0;
    parameters.cp_disto_alloc = 1;
    parameters.cp_fixed_quality = 0;
    parameters.cp_fixed_alloc = 0;
    parameters.numresolution = ResolutionsFor(width, height);
    parameters.cblockw_init = 64;
    parameters.cblockh_init = 64;
    parameters.roi_compno = -1;
    parameters.subsampling_dx = 1;
    parameters.subsampling_dy = 1;
    parameters.tcp_mct = m_Handler->m_Image->numcomps == 3 ? 1 : 0;

    std::vector<unsigned char> stream;
    opj_stream_t* output = nullptr;
    bool ok = opj_setup_encoder(codec, &parameters, m_Handler->m_Image);
    if (ok)
        output = NxOpenJpegCreateWriteStream(stream);
    // `output` is still null when the setup failed, so this one test covers both failures.
    ok = output != nullptr && opj_start_compress(codec, m_Handler->m_Image, output) && opj_encode(codec, output) &&
         opj_end_compress(codec, output);
    if (output != nullptr)
        opj_stream_destroy(output);
    opj_destroy_codec(codec);
    m_Handler->Release();
    if (!ok || stream.empty())
        return false;
    // Only a finished stream reaches the caller; after a failure its vector is as it was.
    m_Handler->m_Output.swap(stream);
    return true;
}
