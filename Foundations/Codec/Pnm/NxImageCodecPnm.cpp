#include "Pnm/NxImageCodecPnm.h"

#include "Codec/NxImageCodecOperations.h"
#include "Codec/NxImageCodecRegistry.h"
#include "Codec/NxImageProgress.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Pnm/NxImageDecoderPnm.h"
#include "Pnm/NxImageEncoderPnm.h"

bool NxImageCodecPnmLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0 || path.empty())
        return false;
    NxImageProgress sink(&image, progress, progressData);
    NxImageDecoderPnm decoder(&image, &sink);
    return decoder.OpenFile(path, false);
}

bool NxImageCodecPnmSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned) {
    if (path.empty())
        return false;
    NxImageProgress sink(&buffer, progress, progressData);
    NxImageEncoderPnm encoder(&buffer, &sink);
    return encoder.EncodeToFile(path);
}

bool NxImageCodecPnmReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    info.channels = 1;
    info.bits = 8;
    info.isUnsigned = true;
    info.width = 0;
    info.height = 0;
    if (path.empty())
        return false;
    NxDecoderPnm decoder(nullptr);
    if (!decoder.OpenFile(path, true))
        return false;
    info.channels = unsigned(decoder.channels);
    info.bits = unsigned(decoder.bits);
    info.isUnsigned = true;
    info.width = decoder.width;
    info.height = decoder.height;
    return true;
}

bool NxCodecPnmRegister() {
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecPnmLoad;
        ops.save = NxImageCodecPnmSave;
        ops.readInfo = NxImageCodecPnmReadInfo;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_PNM, &operations);
}
