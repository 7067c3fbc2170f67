/*
 * Supplies the null probe list that content lookup skips over.
 */
#include "CodecRegistry/NxImageCodec.h"

const NxImageCodecSignature* const* NxImageCodec::GetSignatures() const {
    return nullptr;
}
