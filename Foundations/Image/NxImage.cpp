/*
 * Connects an image to the codecs: Load picks one for the path and hands it this object to fill.
 */
#include "Image/NxImage.h"

#include "Image/NxImageCodecChoice.h"

NxImage::~NxImage() {
    Reset();
}

bool NxImage::Create(int width, int height, unsigned channels, unsigned bits, int alignment) {
    return NxImageMemory::Create(NxBuffer2DInfo(width, height, channels, bits, true), alignment);
}

bool NxImage::Load(const std::string& path, NxImageProgressCallback progress, void* progressData,
                   unsigned flags) {
    const NxImageCodec* codec = NxImageCodecForLoading(path, flags);
    return codec != nullptr && codec->Load(*this, path, progress, progressData, flags);
}

bool NxImage::ReadInfo(const std::string& path, unsigned flags) {
    // Load is virtual, so a derived class's override also serves this call, which reports no
    // progress.
    return Load(path, nullptr, nullptr, flags);
}
