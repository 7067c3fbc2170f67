#pragma once

#include "CodecRegistry/NxImageCodec.h"

// The reading and writing of one format, registered into the registry's entry for it by the library
// that implements the format (NxImageCodecSetOperations). An entry without operations, or a null
// operation, answers false. Thumbnails default to none.
struct NxImageCodecOperations {
    bool (*load)(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                 void* progressData, unsigned flags) = nullptr;
    bool (*save)(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                 void* progressData, unsigned flags) = nullptr;
    bool (*readInfo)(NxBuffer2DInfo& info, const std::string& path, unsigned flags) = nullptr;
    bool (*hasThumbnail)(const std::string& path) = nullptr;
    bool (*loadThumbnail)(NxImage& image, const std::string& path) = nullptr;
};
