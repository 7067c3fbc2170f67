#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// The JPEG entry of the codec registry: loading and saving NxImage files and reading their headers.
// Thumbnails: none.
bool NxImageCodecJpegLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags);
// With flag 8 every image is written with 8-bit samples, else with the precision its significant bits
// ask for. The quality is the image library's JPEG quality; the compression mode is left as it is.
bool NxImageCodecJpegSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags);
bool NxImageCodecJpegReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);

// Installs the above into the registry and sets the JPEG quality and mode to their defaults. The
// program calls it once at start, before any image is loaded or saved.
bool NxCodecJpegRegister();
