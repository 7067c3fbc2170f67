#pragma once

#include "Common/TextHelpers.h"

namespace Orvane::DataModule {

// Split (every occurrence, empty pieces kept, an empty text gives one empty piece) of text in ISO
// 2022 code extensions: an occurrence inside a run of a multi-byte G0 set (after ESC $ B, ESC $ @,
// ESC $ A or ESC $ ( F, up to the next ESC) is a byte of a character, not a delimiter. Designations
// of G1 (ESC $ ) C, ESC - A ...) leave G0, and so the delimiters, as they were.
std::size_t SplitIso2022(const std::string& text, const std::string& separator, TextList& list);

} // namespace Orvane::DataModule
