/*
 * Describes an image file by handing it to the codec chosen for loading; the readability test is
 * that same attempt on a throwaway description.
 */
#include "Image/NxBuffer2DInfo.h"

#include "Image/NxImageCodecChoice.h"

bool NxBuffer2DInfo::ReadInfo(const std::string& path, unsigned flags) {
    const NxImageCodec* codec = NxImageCodecForLoading(path, flags);
    return codec != nullptr && codec->ReadInfo(*this, path, flags);
}

bool NxBuffer2DInfo::IsReadable(const std::string& path, unsigned flags) {
    NxBuffer2DInfo scratch(0, 0, 1, 8, true);
    return scratch.ReadInfo(path, flags);
}
