#include "Annotation/Model/AnnotationText.h"

#include <climits>

namespace Annotation {

namespace {
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::string ToLowerCopy(const std::string& text) {
    std::string result(text);
    for (char& c : result)
        c = LowerAscii(c);
    return result;
}

std::string ToUpperCopy(const std::string& text) {
    std::string result(text);
    for (char& c : result)
        c = UpperAscii(c);
    return result;
}

std::string RemoveSpaces(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (const char c : text)
        if (c != ' ')
            result.push_back(c);
    return result;
}

int HexToInt(const std::string& text) {
    long long value = 0;
    for (const char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            break;
        value = value * 16 + digit;
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

int LeadingInteger(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (value <= static_cast<long long>(INT_MAX) + 1)
            value = value * 10 + (text[i] - '0');
    }
    if (negative)
        value = -value;
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::vector<std::string> SplitString(const std::string& text, const std::string& delimiters) {
    std::vector<std::string> tokens;
    if (text.empty())
        return tokens;
    const auto isDelimiter = [&delimiters](char c) { return delimiters.find(c) != std::string::npos; };

    std::size_t i = 0;
    while (i < text.size() && isDelimiter(text[i])) {
        tokens.emplace_back();
        ++i;
    }
    if (i == text.size()) {
        tokens.emplace_back();
        return tokens;
    }
    while (i < text.size()) {
        const std::size_t start = i;
        while (i < text.size() && !isDelimiter(text[i]))
            ++i;
        tokens.push_back(text.substr(start, i - start));
        std::size_t run = 0;
        while (i < text.size() && isDelimiter(text[i])) {
            ++run;
            ++i;
        }
        if (i < text.size() && run >= 2)
            tokens.insert(tokens.end(), run, std::string());
    }
    return tokens;
}

} // namespace Annotation
