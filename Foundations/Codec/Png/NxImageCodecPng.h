#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// The PNG entry of the codec registry, over libpng. Every image loads with 8-bit samples: palettes
// become RGB, 16-bit samples keep their high byte, bit depths below 8 are widened, and a transparency
// chunk gives an alpha channel only where the file has colour and alpha. Saving writes 8-bit grey, RGB or
// RGBA of buffers of 8- or 16-bit storage. Thumbnails: none.
bool NxImageCodecPngLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags);
bool NxImageCodecPngSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags);
// The file's own channels and bit depth: a palette file reports its index depth.
bool NxImageCodecPngReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);

// Installs the above into the registry. The program calls it once at start.
bool NxCodecPngRegister();
