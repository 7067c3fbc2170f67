#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <cstddef>
#include <string>

// The DICOM entry of the codec registry: single-frame pictures from DICOM files through a small parser of
// its own (native, JPEG and JPEG 2000 pixel data; MONOCHROME1, MONOCHROME2 and RGB; the icon image as
// thumbnail), and buffers saved as secondary-capture files. A multi-frame file gives its first frame.
bool NxImageCodecDicomLoad(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                           void* progressData, unsigned flags);
bool NxImageCodecDicomSave(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                           void* progressData, unsigned flags);
bool NxImageCodecDicomReadInfo(NxBuffer2DInfo& info, const std::string& path, unsigned flags);
bool NxImageCodecDicomHasThumbnail(const std::string& path);
bool NxImageCodecDicomLoadThumbnail(NxImage& image, const std::string& path);

// The same operations on a file's bytes in memory.
bool NxImageCodecDicomLoadMemory(NxImage& image, const void* data, size_t size, NxImageProgressCallback progress,
                                 void* progressData);
bool NxImageCodecDicomReadInfoMemory(NxBuffer2DInfo& info, const void* data, size_t size);
bool NxImageCodecDicomLoadThumbnailMemory(NxImage& image, const void* data, size_t size);

// Installs the above into the registry. The program calls it once at start.
bool NxCodecDicomRegister();
