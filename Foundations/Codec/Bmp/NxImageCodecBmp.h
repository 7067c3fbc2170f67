#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// The BMP entry of the codec registry, with a reader and writer of its own for Windows bitmaps: 1-, 4-,
// 8-, 16-, 24- and 32-bit files, RLE8, RLE4 and bit fields. Files whose colour table is a grey ramp load
// as one channel, all others as RGB, always with 8-bit samples. Saving writes 8-bit grey (with a ramp
// table) or 24-bit RGB of buffers of 8- or 16-bit storage.
bool NxImageCodecBmpLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags);
bool NxImageCodecBmpSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                         void* progressData, unsigned flags);
// Size of the file's image; reported as three channels of 8 bits whatever the file holds.
bool NxImageCodecBmpReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);
// The image scaled down by a whole factor so that its larger side is about 120 pixels.
bool NxImageCodecBmpLoadThumbnail(NxImage& image, const std::string& path);

// Loading from bytes in memory: what NxImageCodecBmpLoad does after reading the file.
bool NxImageCodecBmpLoadMemory(NxImage& image, const unsigned char* data, size_t size,
                               NxImageProgressCallback progress, void* progressData);

// Installs the above into the registry. The program calls it once at start.
bool NxCodecBmpRegister();
