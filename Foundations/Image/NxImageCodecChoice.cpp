/*
 * Looks up a codec for a path and passes it on only if it supports the operation wanted.
 */
#include "Image/NxImageCodecChoice.h"

#include "CodecRegistry/NxImageCodecRegistry.h"

const NxImageCodec* NxImageCodecForLoading(const std::string& path, unsigned flags) {
    const NxImageCodec* codec = (flags & NxImageFlagByContent) != 0
                                    ? NxImageCodecFromId(NxImageCodecIdFromContent(path))
                                    : NxImageCodecFromFile(path, false);
    // The null test must come first, as the lookup may yield no codec to ask.
    return codec != nullptr && codec->CanLoad() ? codec : nullptr;
}

const NxImageCodec* NxImageCodecForSaving(const std::string& path) {
    const NxImageCodec* codec = NxImageCodecFromId(NxImageCodecIdFromExtension(path));
    return codec->CanSave() ? codec : nullptr;
}
