#include "ImageBridge/Base64Text.h"

#include "Security/Data.h"

namespace VantelGUIFramework::Utils {
namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

bool Base64Encode(const std::vector<unsigned char>& bytes, std::string& text) {
    if (bytes.empty())
        return false;
    Security::Data data;
    data.Assign(bytes.data(), bytes.size());
    text = data.ToBase64();
    return !text.empty();
}

bool Base64Decode(const std::string& text, std::vector<unsigned char>& bytes) {
    bytes.clear();
    std::string clean;
    clean.reserve(text.size());
    for (const char c : text) {
        if (c == '=')
            break;
        if (c == '\r' || c == '\n' || c == ' ' || c == '\t')
            continue;
        if (!InAlphabet(c))
            return false;
        clean += c;
    }
    Security::Data data;
    if (clean.empty() || !data.FromBase64(clean))
        return false;
    bytes.assign(data.GetBytes(), data.GetBytes() + data.GetLength());
    return true;
}

} // namespace VantelGUIFramework::Utils
