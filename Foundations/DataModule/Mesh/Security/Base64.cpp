#include "Security/Base64.h"

namespace Security::Base64 {

namespace {
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
} // namespace

int DigitValue(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

std::size_t DecodeGroup(const int digits[4], std::uint8_t bytes[3]) {
    bytes[0] = static_cast<std::uint8_t>((digits[0] << 2) | (digits[1] >> 4));
    if (digits[2] < 0) {
        return 1;
    }
    bytes[1] = static_cast<std::uint8_t>(((digits[1] & 15) << 4) | (digits[2] >> 2));
    if (digits[3] < 0) {
        return 2;
    }
    bytes[2] = static_cast<std::uint8_t>(((digits[2] & 3) << 6) | digits[3]);
    return 3;
}

std::string Encode(const std::uint8_t* bytes, std::size_t count) {
    std::string text;
    text.reserve((count + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += Alphabet[(group >> 6) & 63];
        text += Alphabet[group & 63];
    }
    const std::size_t rest = count - i;
    if (rest != 0) {
        const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
        text += Alphabet[(group >> 18) & 63];
        text += Alphabet[(group >> 12) & 63];
        text += rest == 2 ? Alphabet[(group >> 6) & 63] : '=';
        text += '=';
    }
    return text;
}

std::vector<std::uint8_t> Decode(const std::string& text) {
    std::vector<std::uint8_t> decoded;
    // Reserved once: a buffer that grew would leave copies of what it held behind.
    decoded.reserve(text.size() / 4 * 3 + 2);
    int digits[4] = {-1, -1, -1, -1};
    int count = 0;
    std::uint8_t bytes[3];
    for (const char c : text) {
        const int value = DigitValue(c);
        if (value < 0) {
            break; // "=" and any stray character end the text
        }
        digits[count++] = value;
        if (count == 4) {
            decoded.insert(decoded.end(), bytes, bytes + DecodeGroup(digits, bytes));
            count = 0;
        }
    }
    if (count >= 2) {
        for (int k = count; k < 4; ++k) {
            digits[k] = -1;
        }
        decoded.insert(decoded.end(), bytes, bytes + DecodeGroup(digits, bytes));
    }
    return decoded;
}

bool IsWellFormed(const std::string& text) {
    std::size_t end = text.size();
    for (int padding = 0; padding < 2 && end > 0 && text[end - 1] == '='; ++padding) {
        --end;
    }
    if (end == 0) {
        return false;
    }
    for (std::size_t i = 0; i < end; ++i) {
        if (DigitValue(text[i]) < 0) {
            return false;
        }
    }
    return true;
}

} // namespace Security::Base64
