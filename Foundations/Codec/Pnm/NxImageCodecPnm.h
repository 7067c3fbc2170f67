#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// The PNM entry of the codec registry. Thumbnails: none; flags of saving are ignored.
bool NxImageCodecPnmLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags);
bool NxImageCodecPnmSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags);
bool NxImageCodecPnmReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);

// Installs the above into the registry. The program calls it once at start.
bool NxCodecPnmRegister();
