#include "Jpeg2000/NxImageCodecJpeg2000.h"

#include "Codec/NxImageCodecOperations.h"
#include "Codec/NxImageCodecRegistry.h"
#include "Codec/NxImageProgress.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Jpeg2000/NxImageDecoderJpeg2000.h"
#include "Jpeg2000/NxImageEncoderJpeg2000.h"

bool NxImageCodecJpeg2000Load(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0 || path.empty())
        return false;
    NxImageProgress sink(&image, progress, progressData);
    NxImageDecoderJpeg2000 decoder(&image, &sink);
    return decoder.OpenFile(path, false);
}

bool NxImageCodecJpeg2000Save(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned) {
    if (path.empty())
        return false;
    NxImageProgress sink(&buffer, progress, progressData);
    NxImageEncoderJpeg2000 encoder(&buffer, &sink);
    return encoder.EncodeToFile(path);
}

bool NxImageCodecJpeg2000ReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    if (path.empty())
        return false;
    info.channels = 1;
    info.bits = 8;
    info.isUnsigned = true;
    info.width = 0;
    info.height = 0;
    NxDecoderJpeg2000 decoder(nullptr);
    if (!decoder.OpenFile(path, true))
        return false;
    info.channels = unsigned(decoder.channels);
    info.bits = unsigned(decoder.bits);
    info.isUnsigned = true;
    info.width = decoder.width;
    info.height = decoder.height;
    return true;
}

bool NxCodecJpeg2000Register() {
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecJpeg2000Load;
        ops.save = NxImageCodecJpeg2000Save;
        ops.readInfo = NxImageCodecJpeg2000ReadInfo;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_JPEG2000, &operations);
}
