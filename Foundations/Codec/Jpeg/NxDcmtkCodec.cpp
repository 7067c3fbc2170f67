#include "Jpeg/NxDcmtkCodec.h"
#include "Codec/NxDecoderWarnings.h"
#include "Codec/NxEndOfImage.h"
#include "Codec/NxWorkMemory.h"

#include "Jpeg/NxJpegLibrary.h"

#include <dcmtk/config/osconfig.h>
#include <dcmtk/dcmjpeg/djcparam.h>
#include <dcmtk/dcmjpeg/djdijg12.h>
#include <dcmtk/dcmjpeg/djdijg16.h>
#include <dcmtk/dcmjpeg/djdijg8.h>
#include <dcmtk/dcmjpeg/djeijg12.h>
#include <dcmtk/dcmjpeg/djeijg16.h>
#include <dcmtk/dcmjpeg/djeijg8.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// Colour streams written lossy are YCbCr, lossless ones RGB; decoding turns lossy YCbCr into RGB, as
// libjpeg-turbo does for 8-bit streams. The codec objects keep a pointer to these for their life.
const DJCodecParameter& DecodeParameters() {
    static const DJCodecParameter parameters(ECC_lossyYCbCr, EDC_lossyOnly, EUC_never, EPC_default);
    return parameters;
}

const DJCodecParameter& EncodeParameters() {
    static const DJCodecParameter parameters(ECC_lossyYCbCr, EDC_lossyOnly, EUC_never, EPC_default);
    return parameters;
}

// The work memory of the 16-bit build, whose decoder makes for every frame a table of 700 KB (the
// sample range limits of 16-bit samples) that it fills and frees when the frame is done: such blocks
// come from the thread's work mapping, every smaller one from the heap.
void* GetWorkMemory(size_t size) {
    void* block = NxWorkMemory::Take(size);
    return block != nullptr ? block : std::malloc(size);
}

void FreeWorkMemory(void* object) {
    if (!NxWorkMemory::GiveBack(object))
        std::free(object);
}

// A decoder of the IJG builds whose warnings about the stream's data (written by the library's log)
// also reach the thread's watches.
template <class Decoder> class WatchedDecoder : public Decoder {
public:
    WatchedDecoder() : Decoder(DecodeParameters(), OFFalse) {}
    void emitMessage(int level) const override {
        Decoder::emitMessage(level);
        if (level < 0)
            NxReportDecoderWarning("Corrupt JPEG data");
    }
};

} // namespace

// The 16-bit build's system memory functions, which its memory manager calls for every pool (they
// take the place of the build's own, which call malloc and free).
extern "C" {
void* jpeg16_get_small(void*, size_t size) {
    return GetWorkMemory(size);
}
void jpeg16_free_small(void*, void* object, size_t) {
    FreeWorkMemory(object);
}
void* jpeg16_get_large(void*, size_t size) {
    return GetWorkMemory(size);
}
void jpeg16_free_large(void*, void* object, size_t) {
    FreeWorkMemory(object);
}
}

bool NxDcmtkDecodeFrame(int precision, const unsigned char* stream, size_t streamSize, unsigned char* frame,
                        size_t frameSize) {
    if (stream == nullptr || frame == nullptr || streamSize > UINT32_MAX - 2 || frameSize > UINT32_MAX)
        return false;
    // The library asks for more data when the stream ends early; an end-of-image marker lets it finish
    // the frame with what there is. Only such a stream is copied to get one.
    std::vector<unsigned char> completed;
    NxCompleteEndOfImage(stream, streamSize, completed);
    std::unique_ptr<DJDecoder> decoder;
    switch (precision) {
    case 8:
        decoder = std::make_unique<WatchedDecoder<DJDecompressIJG8Bit>>();
        break;
    case 12:
        decoder = std::make_unique<WatchedDecoder<DJDecompressIJG12Bit>>();
        break;
    case 16:
        decoder = std::make_unique<WatchedDecoder<DJDecompressIJG16Bit>>();
        break;
    default:
        return false;
    }
    OFCondition status = decoder->init();
    if (status.good())
        // The library's signature is not const, but it only reads the stream.
        status = decoder->decode(const_cast<Uint8*>(stream), Uint32(streamSize), frame, Uint32(frameSize),
                                 OFFalse);
    if (status.bad()) {
        NxJpegReportMessage(true, status.text());
        return false;
    }
    return true;
}

bool NxDcmtkEncodeFrame(int precision, bool lossless, int quality, int width, int height, int channels,
                        std::vector<unsigned char>& frame, std::vector<unsigned char>& stream) {
    stream.clear();
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535 || (channels != 1 && channels != 3))
        return false;
    const Uint8 q = Uint8(std::clamp(quality, 0, 100));
    std::unique_ptr<DJEncoder> encoder;
    switch (precision) {
    case 8:
        if (lossless)
            encoder = std::make_unique<DJCompressIJG8Bit>(EncodeParameters(), EJM_lossless, 1, 0);
        else
            encoder = std::make_unique<DJCompressIJG8Bit>(EncodeParameters(), EJM_sequential, q);
        break;
    case 12:
        if (lossless)
            encoder = std::make_unique<DJCompressIJG12Bit>(EncodeParameters(), EJM_lossless, 1, 0);
        else
            encoder = std::make_unique<DJCompressIJG12Bit>(EncodeParameters(), EJM_sequential, q);
        break;
    case 16:
        encoder = std::make_unique<DJCompressIJG16Bit>(EncodeParameters(), EJM_lossless, 1, 0);
        break;
    default:
        return false;
    }
    const EP_Interpretation interpretation = channels == 3 ? EPI_RGB : EPI_Monochrome2;
    Uint8* output = nullptr;
    Uint32 length = 0;
    OFCondition status;
    if (precision == 8)
        status = encoder->encode(Uint16(width), Uint16(height), interpretation, Uint16(channels),
                                 frame.data(), output, length);
    else
        status = encoder->encode(Uint16(width), Uint16(height), interpretation, Uint16(channels),
                                 reinterpret_cast<Uint16*>(frame.data()), output, length);
    if (status.bad() || output == nullptr) {
        delete[] output;
        NxJpegReportMessage(false, status.bad() ? status.text() : "no output");
        return false;
    }
    stream.assign(output, output + length);
    delete[] output;
    // The library pads to an even length for DICOM; a file ends at its end-of-image marker.
    if (stream.size() >= 3 && stream.back() == 0 && stream[stream.size() - 3] == 0xFF &&
        stream[stream.size() - 2] == 0xD9)
        stream.pop_back();
    return true;
}
