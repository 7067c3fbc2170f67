/*
 * Connects the image library's TIFF load, save and read-info calls to the decoder and encoders.
 * Registration puts three functions into a table and hands it to the codec registry. A save first
 * copies the image library's compression mode into the codec library's process-wide setting, then
 * picks an encoder by flag, so saves running side by side share that setting.
 */
#include "Tiff/NxImageCodecTiff.h"

#include "Codec/NxImageCodecEntry.h"
#include "Codec/NxImageProgress.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Image/NxImageSettings.h"
#include "Tiff/NxImageDecoderTiff.h"
#include "Tiff/NxImageEncoderTiff.h"
#include "Tiff/NxTiffSettings.h"

bool NxImageCodecTiffLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    return NxImageCodecLoadWith<NxImageDecoderTiff>(image, path, progress, progressData, flags);
}

bool NxImageCodecTiffSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    if (path.empty())
        return false;
    const int mode = NxGetTiffCompression();
    // Modes 0 and 2 pass unchanged; any other value, say 5, becomes 1.
    SetTiffCompression(mode == 0 ? 0 : mode == 2 ? 2 : 1);
    NxImageProgress sink(&buffer, progress, progressData);
    if ((flags & NxImageFlagEightBitCoder) != 0) {
        NxImageEncoderTiff8 encoder(&buffer, &sink);
        return encoder.EncodeToFile(path);
    }
    NxImageEncoderTiff encoder(&buffer, &sink);
    // The 8-bit flag takes precedence: with both flags set, control has already returned.
    encoder.optionFlag = (flags & NxImageFlagTiffOption) != 0 ? 1 : 0;
    return encoder.EncodeToFile(path);
}

bool NxImageCodecTiffReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    return NxImageCodecReadInfoWith<NxDecoderTiff>(info, path);
}

bool NxCodecTiffRegister() {
    // Static, so the address given to the registry stays valid after the return.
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
