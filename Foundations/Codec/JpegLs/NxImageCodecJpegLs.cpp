#include "JpegLs/NxImageCodecJpegLs.h"

#include "Codec/NxImageCodecOperations.h"
#include "Codec/NxImageCodecRegistry.h"
#include "Codec/NxImageProgress.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "JpegLs/NxImageDecoderJpegLS.h"
#include "JpegLs/NxImageEncoderJpegLS.h"

bool NxImageCodecJpegLsLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0 || path.empty())
        return false;
    NxImageProgress sink(&image, progress, progressData);
    NxImageDecoderJpegLS decoder(&image, &sink);
    return decoder.OpenFile(path, false);
}

bool NxImageCodecJpegLsSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned) {
    if (path.empty())
        return false;
    NxImageProgress sink(&buffer, progress, progressData);
    NxImageEncoderJpegLS encoder(&buffer, &sink);
    return encoder.EncodeToFile(path);
}

bool NxImageCodecJpegLsReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    if (path.empty())
        return false;
    info.channels = 1;
    info.bits = 8;
    info.isUnsigned = true;
    info.width = 0;
    info.height = 0;
    NxDecoderJpegLS decoder(nullptr);
    if (!decoder.OpenFile(path, true))
        return false;
    info.channels = unsigned(decoder.channels);
    info.bits = unsigned(decoder.bits);
    info.isUnsigned = true;
    info.width = decoder.width;
    info.height = decoder.height;
    return true;
}

bool NxCodecJpegLsRegister() {
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecJpegLsLoad;
        ops.save = NxImageCodecJpegLsSave;
        ops.readInfo = NxImageCodecJpegLsReadInfo;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_JPEGLS, &operations);
}
