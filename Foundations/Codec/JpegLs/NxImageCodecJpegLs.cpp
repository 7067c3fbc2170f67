/*
 * Connects the JPEG-LS decoder and encoder to the codec registry. Loading, saving and reading the
 * header each forward to a shared helper template, given the class that does the work, and the
 * register function installs the three as one table of operations.
 */
#include "JpegLs/NxImageCodecJpegLs.h"

#include "Codec/NxImageCodecEntry.h"
#include "Codec/NxImageProgress.h"
#include "CodecRegistry/NxImageCodecOperations.h"
#include "CodecRegistry/NxImageCodecRegistry.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "JpegLs/NxImageDecoderJpegLS.h"
#include "JpegLs/NxImageEncoderJpegLS.h"

bool NxImageCodecJpegLsLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                            void* progressData, unsigned flags) {
    return NxImageCodecLoadWith<NxImageDecoderJpegLS>(image, path, progress, progressData, flags);
}

bool NxImageCodecJpegLsSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned) {
    return NxImageCodecSaveWith<NxImageEncoderJpegLS>(buffer, path, progress, progressData);
}

bool NxImageCodecJpegLsReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned) {
    // Takes the plain decoder, as no NxImage is to be filled here.
    return NxImageCodecReadInfoWith<NxDecoderJpegLS>(info, path);
}

bool NxCodecJpegLsRegister() {
    // Static because the registry is given its address, which has to stay valid after the return.
    // It is built on the first call, and later calls pass the same table.
    static const NxImageCodecOperations operations = [] {
        NxImageCodecOperations ops;
        ops.load = NxImageCodecJpegLsLoad;
        ops.save = NxImageCodecJpegLsSave;
        ops.readInfo = NxImageCodecJpegLsReadInfo;
        return ops;
    }();
    return NxImageCodecSetOperations(NxImageCodecId_JPEGLS, &operations);
}
