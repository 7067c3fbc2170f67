// One fuzz entry for the readers of outside files: the DICOM image codec, the BMP reader and the PNM
// decoder, chosen by the first byte of the input. Built as a libFuzzer target where the compiler
// supports -fsanitize=fuzzer, else as a program that replays the files named on its command line.
#include "Bmp/NxImageCodecBmp.h"
#include "Codec/NxMemoryDecoderTemplate.h"
#include "Dicom/NxImageCodecDicom.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Pnm/NxDecoderPnm.h"

#include <cstddef>
#include <cstdint>

namespace {

// Images above this many pixels are not decoded: the fuzzer hunts for bad reads, not for large
// allocations that a real file may legitimately ask for.
constexpr int64_t MaxPixels = 1 << 22;

void FuzzDicom(const uint8_t* data, size_t size) {
    NxBuffer2DInfo info;
    if (!NxImageCodecDicomReadInfoMemory(info, data, size) || int64_t(info.width) * info.height <= MaxPixels) {
        NxImage image;
        NxImageCodecDicomLoadMemory(image, data, size, nullptr, nullptr);
    }
    NxImage thumbnail;
    NxImageCodecDicomLoadThumbnailMemory(thumbnail, data, size);
}

void FuzzBmp(const uint8_t* data, size_t size) {
    if (size >= 26) {
        const int64_t width = int32_t(data[18] | (data[19] << 8) | (data[20] << 16) | (uint32_t(data[21]) << 24));
        const int64_t height = int32_t(data[22] | (data[23] << 8) | (data[24] << 16) | (uint32_t(data[25]) << 24));
        if (width * (height < 0 ? -height : height) > MaxPixels)
            return;
    }
    NxImage image;
    NxImageCodecBmpLoadMemory(image, data, size, nullptr, nullptr);
}

class MemoryDecoderPnm : public NxMemoryDecoderTemplate<NxDecoderPnm> {
public:
    using NxMemoryDecoderTemplate<NxDecoderPnm>::NxMemoryDecoderTemplate;
};

void FuzzPnm(const uint8_t* data, size_t size) {
    if (size > INT32_MAX)
        return;
    NxDecoderPnm header(nullptr);
    if (!header.OpenMemory(data, int(size), true) || int64_t(header.width) * header.height > MaxPixels)
        return;
    void* result = nullptr;
    int resultSize = 0;
    MemoryDecoderPnm decoder(&result, &resultSize, nullptr);
    decoder.OpenMemory(data, int(size), false);
    delete[] static_cast<unsigned char*>(result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    switch (data[0] % 3) {
    case 0:
        FuzzDicom(data + 1, size - 1);
        break;
    case 1:
        FuzzBmp(data + 1, size - 1);
        break;
    default:
        FuzzPnm(data + 1, size - 1);
        break;
    }
    return 0;
}
