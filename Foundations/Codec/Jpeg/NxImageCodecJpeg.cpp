#include "Jpeg/NxImageCodecJpeg.h"

#include "Codec/NxImageCodecOperations.h"
#include "Codec/NxImageCodecRegistry.h"
#include "Codec/NxImageProgress.h"
#include "Image/NxImage.h"
#include "Image/NxImageSettings.h"
#include "Jpeg/NxDecoderJpeg.h"
#include "Jpeg/NxImageDecoderJpeg.h"
#include "Jpeg/NxImageEncoderJpeg.h"
#include "Jpeg/NxJpegSettings.h"

bool NxImageCodecJpegLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0 || path.empty())
        return false;
    NxImageProgress sink(&image, progress, progressData);
    NxImageDecoderJpeg decoder(&image, &sink);
    return decoder.OpenFile(path, false);
}

bool NxImageCodecJpegSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    if (path.empty())
        return false;
    const int quality = NxGetJpegQuality();
    SetJpegQuality(quality);
    NxImageProgress sink(&buffer, progress, progressData);
    if ((flags & NxImageFlagEightBitCoder) != 0) {
        NxImageEncoderJpeg8 encoder(&buffer, &sink);
        encoder.SetCompression(quality, encoder.GetCompressionMode());
        return encoder.EncodeToFile(path);
    }
    NxImageEncoderJpeg encoder(&buffer, &sink);
    encoder.SetCompression(quality, encoder.GetCompressionMode());
    return encoder.EncodeToFile(path);
}

bool NxImageCodecJpegReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    if (path.empty())
        return false;
    info.channels = 1;
    info.bits = 8;
    info.isUnsigned = true;
    info.width = 0;
    info.height = 0;
    NxDecoderJpeg decoder(nullptr);
    if (!decoder.OpenFile(path, true))
        return false;
    info.channels = unsigned(decoder.channels);
    info.bits = unsigned(decoder.bits);
    info.isUnsigned = true;
    info.width = decoder.width;
    info.height = decoder.height;
    return true;
}

bool NxCodecJpegRegister() {
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecJpegLoad;
        ops.save = NxImageCodecJpegSave;
        ops.readInfo = NxImageCodecJpegReadInfo;
        return ops;
    }();
    SetJpegQuality(GetDefaultJpegQuality());
    SetJpegCompressionMode(GetDefaultJpegCompressionMode());
    return NxImageCodecSetOperations(NxImageCodecId_JPEG, &operations);
}
