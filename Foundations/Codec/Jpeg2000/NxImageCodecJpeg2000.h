#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// The JPEG 2000 entry of the codec registry. Thumbnails: none; flags of saving are ignored.
bool NxImageCodecJpeg2000Load(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned flags);
bool NxImageCodecJpeg2000Save(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                              void* progressData, unsigned flags);
bool NxImageCodecJpeg2000ReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);

// Installs the above into the registry. The program calls it once at start.
bool NxCodecJpeg2000Register();
