#include "Pnm/NxImageCodecPnm.h"

#include "Codec/NxImageCodecEntry.h"
#include "Codec/NxImageProgress.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Pnm/NxImageDecoderPnm.h"
#include "Pnm/NxImageEncoderPnm.h"

bool NxImageCodecPnmLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags) {
    return NxImageCodecLoadWith<NxImageDecoderPnm>(image, path, progress, progressData, flags);
}

bool NxImageCodecPnmSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned) {
    return NxImageCodecSaveWith<NxImageEncoderPnm>(buffer, path, progress, progressData);
}

bool NxImageCodecPnmReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    return NxImageCodecReadInfoWith<NxDecoderPnm>(info, path);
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
