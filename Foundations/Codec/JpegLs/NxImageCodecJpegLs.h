#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// The JPEG-LS entry of the codec registry. Thumbnails: none; flags of saving are ignored.
bool NxImageCodecJpegLsLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned flags);
bool NxImageCodecJpegLsSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned flags);
bool NxImageCodecJpegLsReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);

// Installs the above into the registry. The program calls it once at start.
bool NxCodecJpegLsRegister();
