/*
 * Connects the JPEG 2000 decoder and encoder to the codec registry. Load and save hand the work to
 * shared templates, instantiated with the decoder that fills an NxImage and the encoder that reads
 * an NxBuffer2D; reading the info takes the plain decoder, as there is no image to fill.
 */
#include "Jpeg2000/NxImageCodecJpeg2000.h"

#include "Codec/NxImageCodecEntry.h"
#include "Codec/NxImageProgress.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Jpeg2000/NxImageDecoderJpeg2000.h"
#include "Jpeg2000/NxImageEncoderJpeg2000.h"

bool NxImageCodecJpeg2000Load(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned flags) {
    return NxImageCodecLoadWith<NxImageDecoderJpeg2000>(image, path, progress, progressData, flags);
}

bool NxImageCodecJpeg2000Save(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned) {
    return NxImageCodecSaveWith<NxImageEncoderJpeg2000>(buffer, path, progress, progressData);
}

bool NxImageCodecJpeg2000ReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    return NxImageCodecReadInfoWith<NxDecoderJpeg2000>(info, path);
}

bool NxCodecJpeg2000Register() {
    // The registry is given a pointer, so the table is static: built on the first call and the
    // same on later ones.
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecJpeg2000Load;
        ops.save = NxImageCodecJpeg2000Save;
        ops.readInfo = NxImageCodecJpeg2000ReadInfo;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_JPEG2000, &operations);
}
