#pragma once

#include "CodecRegistry/NxImageCodec.h"

#include <string>

// How buffers and images pick their codec. Loading and header reading: by content when flag 4 is set,
// else by extension, and only a codec that can load. Saving: by extension, only a codec that can save.
// Null when none fits.
const NxImageCodec* NxImageCodecForLoading(const std::string& path, unsigned flags);
const NxImageCodec* NxImageCodecForSaving(const std::string& path);
