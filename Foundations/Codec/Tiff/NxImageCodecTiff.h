#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// The TIFF entry of the codec registry. Loading reads the first page. Saving takes the image
// library's TIFF compression; flag 2 shifts samples up to the written sample width, flag 8 writes
// 8-bit samples. Thumbnails: none.
bool NxImageCodecTiffLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags);
bool NxImageCodecTiffSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags);
bool NxImageCodecTiffReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);

// Installs the above into the registry and sets the TIFF compression to its default. The program
// calls it once at start.
bool NxCodecTiffRegister();
