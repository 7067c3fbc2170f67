#pragma once

#include <string>

namespace FcLib {

// Copies with every byte turned to lower or upper case one at a time, by the current locale: the
// film composer compares its keywords (text types, image-type words) without regard to case this way.
std::string ToLowerCopy(const std::string& text);
std::string ToUpperCopy(const std::string& text);

} // namespace FcLib
