#pragma once

#include "Image/NxImageMemory.h"

// An owned image that loads itself from an image file through the codec registry. Callers that share
// images hold them through reference-counted pointers.
class NxImage : public NxImageMemory {
public:
    NxImage() = default;
    ~NxImage() override;

    using NxImageMemory::Create;
    // Unsigned samples of that geometry; alignment 0 is the library default.
    bool Create(int width, int height, unsigned channels, unsigned bits, int alignment = 0);

    // The codec is chosen by content when flag 4 is set, else by extension, and must be able to load.
    // Without one the image stays as it was.
    virtual bool Load(const std::string& path, NxImageProgressCallback progress, void* progressData,
                      unsigned flags);
    // For an image, reading the description loads the pixels.
    bool ReadInfo(const std::string& path, unsigned flags) override;
};
