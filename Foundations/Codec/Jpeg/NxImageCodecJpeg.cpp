/*
 * Connects the JPEG coders to the image codec registry. Loading and reading headers go to shared
 * templates, while saving builds an encoder around the buffer and runs it to a file.
 * NxCodecJpegRegister resets the process-wide settings and hands the registry a table of the three
 * functions.
 */
#include "Jpeg/NxImageCodecJpeg.h"

#include "Codec/NxImageCodecEntry.h"
#include "Codec/NxImageProgress.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxImage.h"
#include "Image/NxImageSettings.h"
#include "Jpeg/NxDecoderJpeg.h"
#include "Jpeg/NxImageDecoderJpeg.h"
#include "Jpeg/NxImageEncoderJpeg.h"
#include "Jpeg/NxJpegSettings.h"

bool NxImageCodecJpegLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    return NxImageCodecLoadWith<NxImageDecoderJpeg>(image, path, progress, progressData, flags);
}

bool NxImageCodecJpegSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    if (path.empty())
        return false;
    const int quality = NxGetJpegQuality();
    // The quality is stored in the codec's own process-wide setting too, so encoders made later
    // start with it. The one made below is also given it directly, together with the mode it
    // already holds.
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
    return NxImageCodecReadInfoWith<NxDecoderJpeg>(info, path);
}

bool NxCodecJpegRegister() {
    // Static, so the address given to the registry stays valid after this function returns; the
    // table is filled on the first call only.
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
