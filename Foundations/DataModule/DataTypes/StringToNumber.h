#pragma once

#include <charconv>
#include <limits>
#include <string>
#include <type_traits>

namespace Orvane::DataModule {

// Reads a decimal integer the way a stream extraction does: leading white space skipped, an
// optional sign, digits up to the first byte that cannot continue the number; an out-of-range
// number gives the type's limit. Always true; the result is 0 when the text holds no number.
template <typename T> bool StringToNumber(const std::string& text, T& result) {
    static_assert(std::is_integral_v<T>, "integers only");
    result = 0;
    std::size_t at = text.find_first_not_of(" \t\r\n\f\v");
    if (at == std::string::npos) {
        return true;
    }
    bool negative = false;
    if (text[at] == '+' || text[at] == '-') {
        negative = text[at] == '-';
        ++at;
    }
    if ((negative && std::is_unsigned_v<T>) || at >= text.size() || text[at] < '0' || text[at] > '9') {
        return true;
    }
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    // Parse the magnitude in the widest type of the same signedness, then apply the sign.
    using Wide = std::conditional_t<std::is_signed_v<T>, long long, unsigned long long>;
    Wide magnitude = 0;
    const auto parsed = std::from_chars(begin, end, magnitude);
    if (parsed.ptr == begin) {
        return true;
    }
    if (parsed.ec == std::errc::result_out_of_range) {
        result = negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        return true;
    }
    if constexpr (std::is_signed_v<T>) {
        const long long value = negative ? -magnitude : magnitude;
        if (value > static_cast<long long>(std::numeric_limits<T>::max())) {
            result = std::numeric_limits<T>::max();
        } else if (value < static_cast<long long>(std::numeric_limits<T>::min())) {
            result = std::numeric_limits<T>::min();
        } else {
            result = static_cast<T>(value);
        }
    } else {
        result = magnitude > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max()
                                                           : static_cast<T>(magnitude);
    }
    return true;
}

} // namespace Orvane::DataModule
