#pragma once

#include <string>

namespace Vantel {

// UTF-8 settings text to UTF-16 for the platform and back; a malformed input gives an empty result.
std::u16string ToWide(const std::string& text);
std::string ToUtf8(const std::u16string& wide);

} // namespace Vantel
