#pragma once

#include "Codec/NxImageProgress.h"
#include "CodecRegistry/NxImageCodec.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"

#include <string>

// The registry entry functions that every codec built on the decoder and encoder framework shares:
// a codec names its image decoder, image encoder and header decoder, and adds only what differs
// (settings, flags) around them.

// Loads a whole image; thumbnails only are refused (these codecs have none).
template <class ImageDecoder>
bool NxImageCodecLoadWith(NxImage& image, const std::string& path, NxImageProgressCallback progress,
                          void* progressData, unsigned flags) {
    if ((flags & NxImageFlagThumbnailOnly) != 0 || path.empty())
        return false;
    NxImageProgress sink(&image, progress, progressData);
    ImageDecoder decoder(&image, &sink);
    return decoder.OpenFile(path, false);
}

// Saves the buffer with an encoder the caller has already set up.
template <class ImageEncoder>
bool NxImageCodecSaveWith(const NxBuffer2D& buffer, const std::string& path, NxImageProgressCallback progress,
                          void* progressData) {
    if (path.empty())
        return false;
    NxImageProgress sink(&buffer, progress, progressData);
    ImageEncoder encoder(&buffer, &sink);
    return encoder.EncodeToFile(path);
}

// What an image's info holds when its header could not be read: 1 x 8-bit, 0 x 0.
inline void NxImageCodecDefaultInfo(NxBuffer2DInfo& info) {
    info.channels = 1;
    info.bits = 8;
    info.isUnsigned = true;
    info.width = 0;
    info.height = 0;
}

// Reads the size and pixel type from the header alone; on failure the info holds the default.
template <class Decoder> bool NxImageCodecReadInfoWith(NxBuffer2DInfo& info, const std::string& path) {
    NxImageCodecDefaultInfo(info);
    if (path.empty())
        return false;
    Decoder decoder(nullptr);
    if (!decoder.OpenFile(path, true))
        return false;
    info.channels = unsigned(decoder.channels);
    info.bits = unsigned(decoder.bits);
    info.width = decoder.width;
    info.height = decoder.height;
    return true;
}
