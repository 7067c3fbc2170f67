#include "Tiff/NxImageCodecTiff.h"

#include "Codec/NxImageCodecOperations.h"
#include "Codec/NxImageCodecRegistry.h"
#include "Codec/NxImageProgress.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Image/NxImageSettings.h"
#include "Tiff/NxImageDecoderTiff.h"
#include "Tiff/NxImageEncoderTiff.h"
#include "Tiff/NxTiffSettings.h"

bool NxImageCodecTiffLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0 || path.empty())
        return false;
    NxImageProgress sink(&image, progress, progressData);
    NxImageDecoderTiff decoder(&image, &sink);
    return decoder.OpenFile(path, false);
}

bool NxImageCodecTiffSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    if (path.empty())
        return false;
    const int mode = NxGetTiffCompression();
    SetTiffCompression(mode == 0 ? 0 : mode == 2 ? 2 : 1);
    NxImageProgress sink(&buffer, progress, progressData);
    if ((flags & NxImageFlagEightBitCoder) != 0) {
        NxImageEncoderTiff8 encoder(&buffer, &sink);
        return encoder.EncodeToFile(path);
    }
    NxImageEncoderTiff encoder(&buffer, &sink);
    encoder.optionFlag = (flags & NxImageFlagTiffOption) != 0 ? 1 : 0;
    return encoder.EncodeToFile(path);
}

bool NxImageCodecTiffReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    if (path.empty())
        return false;
    info.channels = 1;
    info.bits = 8;
    info.isUnsigned = true;
    info.width = 0;
    info.height = 0;
    NxDecoderTiff decoder(nullptr);
    if (!decoder.OpenFile(path, true))
        return false;
    info.channels = unsigned(decoder.channels);
    info.bits = unsigned(decoder.bits);
    info.isUnsigned = true;
    info.width = decoder.width;
    info.height = decoder.height;
    return true;
}

bool NxCodecTiffRegister() {
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecTiffLoad;
        ops.save = NxImageCodecTiffSave;
        ops.readInfo = NxImageCodecTiffReadInfo;
        return ops;
    }();
    SetTiffCompression(GetDefaultTiffCompression());
    return NxImageCodecSetOperations(NxImageCodecId_TIFF, &operations);
}
