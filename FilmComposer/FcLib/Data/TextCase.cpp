/*
 * Converts a copy byte by byte; the cast to unsigned char matters because the C functions are
 * undefined for negative values other than EOF.
 */
#include "FcLib/Data/TextCase.h"

#include <cctype>

namespace FcLib {

std::string ToLowerCopy(const std::string& text) {
    std::string copy = text;
    for (char& ch : copy)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return copy;
}

std::string ToUpperCopy(const std::string& text) {
    std::string copy = text;
    for (char& ch : copy)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return copy;
}

} // namespace FcLib
