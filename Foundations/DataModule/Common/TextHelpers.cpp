/*
 * Builds new strings from old ones: trimming, cutting, padding, replacing, splitting, and turning
 * numbers into text and back. The inputs are left unchanged, and the only state from outside is
 * the global locale, read where a foreign decimal point is replaced. Overloads for strings, C
 * strings and single characters convert their argument and end in one shared routine. Number
 * output goes through std::to_chars into a stack buffer and is then adjusted by hand for sign,
 * zeros and exponent, while printf-style output grows its buffer until the text fits.
 */
#include "Common/TextHelpers.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <locale>
#include <stdexcept>

namespace Orvane::DataModule {

namespace {

const char* const kWhiteSpace = " \t\r\n";

std::string TrimLeftSet(const std::string& text, const char* set, std::size_t setLength) {
    if (setLength == 0) {
        return text;
    }
    // The length goes along with the set because the single-character overloads pass the address
    // of one char with no terminator behind it. It also lets a string set contain a NUL byte. A
    // text made up only of set characters finds nothing and becomes empty.
    const std::size_t first = text.find_first_not_of(set, 0, setLength);
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimRightSet(const std::string& text, const char* set, std::size_t setLength) {
    if (setLength == 0) {
        return text;
    }
    const std::size_t last = text.find_last_not_of(set, std::string::npos, setLength);
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

const char* SetOrDefault(const char* characters) {
    return characters ? characters : kWhiteSpace;
}

// Digits of a 32-bit pattern, lower case, no padding.
std::string Digits(uint32_t value, bool hexadecimal) {
    // The longest results are ten decimal digits (4294967295) or eight hexadecimal ones.
    // std::to_chars writes no terminator, so the text is built from the returned end pointer.
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, hexadecimal ? 16 : 10);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string TrimLeft(const std::string& text, const std::string& characters) {
    return TrimLeftSet(text, characters.data(), characters.size());
}
std::string TrimLeft(const std::string& text, const char* characters) {
    const char* set = SetOrDefault(characters);
    return TrimLeftSet(text, set, std::strlen(set));
}
std::string TrimLeft(const std::string& text, char character) {
    return TrimLeftSet(text, &character, 1);
}

std::string TrimRight(const std::string& text, const std::string& characters) {
    return TrimRightSet(text, characters.data(), characters.size());
}
std::string TrimRight(const std::string& text, const char* characters) {
    const char* set = SetOrDefault(characters);
    return TrimRightSet(text, set, std::strlen(set));
}
std::string TrimRight(const std::string& text, char character) {
    return TrimRightSet(text, &character, 1);
}

std::string Trim(const std::string& text, const std::string& characters) {
    return TrimRight(TrimLeft(text, characters), characters);
}
std::string Trim(const std::string& text, const char* characters) {
    return TrimRight(TrimLeft(text, characters), characters);
}
std::string Trim(const std::string& text, char character) {
    return TrimRight(TrimLeft(text, character), character);
}

std::string Left(const std::string& text, std::size_t count) {
    return text.substr(0, count);
}

std::string Right(const std::string& text, std::size_t count) {
    // The size is compared first because the unsigned subtraction would wrap for a count beyond
    // the length.
    return text.size() > count ? text.substr(text.size() - count) : text;
}

std::string Mid(const std::string& text, std::size_t position, std::size_t count) {
    return text.substr(position, count); // std::out_of_range past the end
}

std::string DropRight(const std::string& text, std::size_t count) {
    return count < text.size() ? text.substr(0, text.size() - count) : std::string();
}

std::string PadRight(const std::string& text, char character, std::size_t count) {
    return text + std::string(count, character);
}

std::string FitToWidth(const std::string& text, char fill, std::size_t width, const std::string& ellipsis) {
    if (text.size() <= width) {
        return text + std::string(width - text.size(), fill);
    }
    // With width 5 and "..." two characters are kept, so "abcdefg" becomes "ab...". An ellipsis at
    // least as wide as the field keeps nothing of the text.
    const std::size_t keep = ellipsis.size() < width ? width - ellipsis.size() : 0;
    // The outer cut matters when the ellipsis is wider than the field: width 2 with "..." gives
    // "..".
    return (text.substr(0, keep) + ellipsis).substr(0, width);
}

std::string ReplaceChar(const std::string& text, char from, char to) {
    std::string result = text;
    for (char& c : result) {
        if (c == from) {
            c = to;
        }
    }
    return result;
}

std::string ReplaceAll(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    std::string result;
    result.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t found = text.find(from); found != std::string::npos; found = text.find(from, start)) {
        result.append(text, start, found - start);
        result += to;
        // The search goes on behind the whole match, so overlapping matches are not found:
        // replacing "aa" by "b" in "aaa" gives "ba".
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

std::string RemoveChar(const std::string& text, char character) {
    std::string result;
    result.reserve(text.size());
    for (char c : text) {
        if (c != character) {
            result += c;
        }
    }
    return result;
}

std::string XmlEscape(const std::string& text) {
    // The ampersand has to come first, because the later replacements insert ampersands of their
    // own: "<" would otherwise end as "&amp;lt;". Text that is already escaped is escaped once
    // more.
    std::string result = ReplaceAll(text, "&", "&amp;");
    result = ReplaceAll(result, "'", "&apos;");
    result = ReplaceAll(result, "\"", "&quot;");
    result = ReplaceAll(result, "<", "&lt;");
    return ReplaceAll(result, ">", "&gt;");
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0 && text.size() >= prefix.size();
}

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

bool ContainsChar(const std::string& text, char character) {
    return text.find(character) != std::string::npos;
}

bool ContainsOnly(const std::string& text, const std::string& characters) {
    // An empty text passes with every set; an empty set passes only with an empty text.
    return text.find_first_not_of(characters) == std::string::npos;
}

bool Equals(const std::string& first, const std::string& second) {
    return first == second;
}

std::string RemovePrefix(const std::string& text, const std::string& prefix) {
    if (!text.empty() && !prefix.empty() && StartsWith(text, prefix)) {
        return text.substr(prefix.size());
    }
    return text;
}

std::string RemoveSuffix(const std::string& text, const std::string& suffix) {
    if (!text.empty() && !suffix.empty() && EndsWith(text, suffix)) {
        return text.substr(0, text.size() - suffix.size());
    }
    return text;
}

std::string Join(const TextList& list, const std::string& separator) {
    std::string result;
    for (const std::string& text : list) {
        // The test looks at the result and not at the index, so leading empty texts leave no
        // separator: "", "a", "b" joined with "," give "a,b", while "a", "", "b" give "a,,b".
        // Joining the pieces of a Split therefore need not restore a text that began with the
        // separator.
        if (!result.empty()) {
            result += separator;
        }
        result += text;
    }
    return result;
}

std::size_t Split(const std::string& text, const std::string& separator, TextList& list) {
    // The list is emptied before the text is read, so the text must not be one of its own
    // elements.
    list.clear();
    if (separator.empty()) { // nothing to cut at: the whole text is the one piece
        list.push_back(text);
        return 1;
    }
    std::size_t start = 0;
    for (std::size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        list.emplace_back(text, start, found - start);
        start = found + separator.size();
    }
    // The rest is added even when it is empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    list.emplace_back(text, start, std::string::npos);
    return list.size();
}

std::size_t Split(const std::string& text, const char* separator, TextList& list) {
    // A null separator is turned into the empty one, as std::string must not be built from a null
    // pointer; the whole text then comes back as one piece.
    return Split(text, std::string(separator ? separator : ""), list);
}

std::size_t Split(const std::string& text, char separator, TextList& list) {
    return Split(text, std::string(1, separator), list);
}

std::size_t SplitBefore(const std::string& text, const std::string& separator, TextList& list) {
    list.clear();
    if (separator.empty()) {
        list.push_back(text);
        return 1;
    }
    std::size_t start = 0;
    // The search starts behind a leading separator, which would otherwise produce an empty first
    // piece. "/a/b" cut at "/" is first found at 2 and gives "/a" and "/b"; "a/b" gives "a" and
    // "/b".
    std::size_t found = text.find(separator, StartsWith(text, separator) ? separator.size() : 0);
    while (found != std::string::npos) {
        list.emplace_back(text, start, found - start);
        // The next piece starts at the separator itself, but the search has to resume behind it,
        // or it would find the same place again and never end.
        start = found;
        found = text.find(separator, found + separator.size());
    }
    list.emplace_back(text, start, std::string::npos);
    return list.size();
}

std::size_t SplitBefore(const std::string& text, const char* separator, TextList& list) {
    return SplitBefore(text, std::string(separator ? separator : ""), list);
}

std::size_t SplitBefore(const std::string& text, char separator, TextList& list) {
    return SplitBefore(text, std::string(1, separator), list);
}

std::string IntToString(int32_t value, bool hexadecimal, bool prefix) {
    if (hexadecimal) {
        // Hexadecimal shows the two's complement bits, so -1 gives "ffffffff" and no minus sign
        // appears.
        return (prefix ? "0x" : "") + Digits(static_cast<uint32_t>(value), true);
    }
    char buffer[16];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string UIntToString(uint32_t value, bool hexadecimal, bool prefix) {
    // The prefix counts only for hexadecimal; a decimal number is written without it.
    return (hexadecimal && prefix ? "0x" : "") + Digits(value, hexadecimal);
}

std::string PaddedIntToString(int32_t value, std::size_t width, bool hexadecimal, bool prefix) {
    if (hexadecimal) {
        const std::string digits = Digits(static_cast<uint32_t>(value), true);
        // The width covers the digits alone, so 255 with width 4 and the prefix gives "0x00ff",
        // six characters. Digits beyond the width are kept, not cut.
        const std::string zeros(digits.size() < width ? width - digits.size() : 0, '0');
        return (prefix ? "0x" : "") + zeros + digits;
    }
    const bool negative = value < 0;
    const std::string sign = negative ? "-" : (prefix ? "+" : "");
    // The magnitude is formed in unsigned arithmetic because negating INT32_MIN as a signed value
    // would overflow; here it gives 2147483648.
    const std::string digits =
        Digits(negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value), false);
    const std::size_t length = sign.size() + digits.size();
    // The sign takes one place of the width: 5 with width 4 and the prefix has length 2, gets two
    // zeros and becomes "+005".
    return sign + std::string(length < width ? width - length : 0, '0') + digits;
}

std::string HexDumpLine(int line, const void* data, int length, const std::string& prefix) {
    static const char kHex[] = "0123456789abcdef";
    const int64_t offset = static_cast<int64_t>(line) * 16;
    std::string result = prefix + PaddedIntToString(static_cast<int32_t>(offset), 8, true) + "  ";
    const int64_t left = static_cast<int64_t>(length) - offset;
    const int count = data && left > 0 ? static_cast<int>(left < 16 ? left : 16) : 0;
    const auto* bytes = static_cast<const unsigned char*>(data) + (count > 0 ? offset : 0);
    for (int i = 0; i < count; ++i) {
        result += kHex[bytes[i] >> 4];
        result += kHex[bytes[i] & 0x0f];
        // The wider gap after the eighth byte parts the line into two halves; a full or short line
        // ends in blanks.
        result += i == 7 ? "  " : " ";
    }
    return result;
}

std::string DoubleToString(double value, std::ios_base::fmtflags flags) {
    const std::ios_base::fmtflags floatField = flags & std::ios_base::floatfield;
    // Flags with neither bit, or with both as in std::ios_base::hexfloat, match neither test below
    // and keep the general form.
    std::chars_format format = std::chars_format::general;
    if (floatField == std::ios_base::scientific) {
        format = std::chars_format::scientific;
    } else if (floatField == std::ios_base::fixed) {
        format = std::chars_format::fixed;
    }
    // Fixed notation needs the most room: the largest double has 309 digits before the point, to
    // which come the sign, the point and eight decimals.
    char buffer[400];
    const auto converted = std::to_chars(buffer, buffer + sizeof buffer, value, format, 8);
    std::string text(buffer, converted.ptr);
    for (char& c : text) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    // glibc and to_chars give at least two exponent digits; the system writes at least three.
    const std::size_t exponent = text.find('E');
    if (exponent != std::string::npos && exponent + 1 < text.size()) {
        // Subtracts the "E" and the sign behind it. 1e8 arrives as "1E+08": 5 - 1 - 2 leaves 2
        // digits, so one zero goes in behind the sign and gives "1E+008".
        const std::size_t digits = text.size() - exponent - 2;
        if (digits < 3) {
            text.insert(exponent + 2, 3 - digits, '0');
        }
    }
    if ((flags & std::ios_base::showpos) && !text.empty() && text[0] != '-') {
        text.insert(text.begin(), '+');
    }
    return text;
}

std::string ReplaceDecimalPoint(const std::string& text, char character) {
    // The point comes from the current global locale, so where that is a comma, a "." in the text
    // stays as it is.
    const char point = std::use_facet<std::numpunct<char>>(std::locale()).decimal_point();
    return ReplaceChar(text, point, character);
}

std::string BoolToString(bool flag) {
    return flag ? "true" : "false";
}

bool StringToDouble(const std::string& text, double& result) {
    result = 0.0;
    // std::from_chars knows only "." whatever the locale. There is no support for thousands
    // separators: "1,234.5" becomes "1.234.5" and is read as 1.234.
    std::string copy = ReplaceChar(text, ',', '.');
    std::size_t start = copy.find_first_not_of(" \t\r\n\f\v");
    if (start == std::string::npos) {
        return false;
    }
    bool negative = false;
    // The sign is taken off here because std::from_chars rejects a leading plus.
    if (copy[start] == '+' || copy[start] == '-') {
        negative = copy[start] == '-';
        ++start;
    }
    // Only decimal numbers: no "inf", "nan", hexadecimal or a second sign.
    if (start >= copy.size() || !((copy[start] >= '0' && copy[start] <= '9') || copy[start] == '.')) {
        return false;
    }
    double value = 0.0;
    const char* begin = copy.data() + start;
    const auto parsed = std::from_chars(begin, copy.data() + copy.size(), value, std::chars_format::general);
    // A lone "." and a number out of range such as "1e999" end here, with the result still 0.
    if (parsed.ec != std::errc()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

std::string Format(const char* format, ...) {
    if (!format) {
        return std::string();
    }
    std::size_t size = 100;
    for (;;) {
        std::string buffer(size, '\0');
        va_list arguments;
        // The argument list is started afresh in each pass, because vsnprintf uses it up.
        va_start(arguments, format);
        const int written = std::vsnprintf(buffer.data(), size, format, arguments);
        va_end(arguments);
        if (written < 0) {
            // The C library reports a format it cannot apply (an invalid wide character, a result
            // beyond INT_MAX); a larger buffer would not help, so trying again would never end.
            return std::string();
        }
        // The count leaves out the terminator, so a count equal to the size means that the last
        // character was cut off. A text of 100 characters fails with the first buffer and gets 101
        // bytes in the next pass.
        if (static_cast<std::size_t>(written) < size) {
            buffer.resize(static_cast<std::size_t>(written));
            return buffer;
        }
        size = static_cast<std::size_t>(written) + 1;
    }
}

} // namespace Orvane::DataModule
