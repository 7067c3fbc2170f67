#include "XmlCodec/XmlNesting.h"

#include <algorithm>
#include <cstring>

#include <tinyxml.h>

namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule {

namespace {
bool StartsAt(const std::string& text, std::size_t at, const char* prefix) {
    return text.compare(at, std::strlen(prefix), prefix) == 0;
}

// The position after the end mark, or the end of the text.
std::size_t After(const std::string& text, std::size_t from, const char* mark) {
    const std::size_t found = text.find(mark, from);
    return found == std::string::npos ? text.size() : found + std::strlen(mark);
}

std::string Print(const TiXmlNode& node, bool indented) {
    TiXmlPrinter printer;
    if (!indented) {
        printer.SetStreamPrinting();
    }
    node.Accept(&printer);
    return printer.Str();
}
} // namespace

namespace {
// The length of the UTF-8 character that starts at `at` (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF); 0 when no character starts there.
std::size_t Utf8CharacterAt(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// The code point the Windows code page 1252 gives a byte of 0x80 or more.
unsigned WindowsCharacter(unsigned char byte) {
    static const unsigned short specials[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    return byte < 0xA0 ? specials[byte - 0x80] : byte;
}

void AppendUtf8(unsigned code, std::string& out) {
    if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    }
    out += static_cast<char>(0x80 | (code & 0x3F));
}
} // namespace

std::string ToValidUtf8(const std::string& text) {
    std::string out;
    std::size_t copied = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8CharacterAt(text, at);
        if (length != 0) {
            at += length;
            continue;
        }
        if (out.empty()) {
            out.reserve(text.size() + 16);
        }
        out.append(text, copied, at - copied);
        AppendUtf8(WindowsCharacter(static_cast<unsigned char>(text[at])), out);
        copied = ++at;
    }
    if (copied == 0) {
        return text;
    }
    out.append(text, copied, std::string::npos);
    return out;
}

std::string TerminatedForTinyXml(const std::string& text) {
    // More zero bytes than the longest character TinyXML steps over.
    constexpr std::size_t Padding = 8;
    // Made at its size at once: a copy grown by the padding would have held twice the text a moment.
    const std::size_t length = std::min(text.find('\0'), text.size());
    std::string terminated;
    terminated.reserve(length + Padding);
    terminated.assign(text, 0, length);
    terminated.append(Padding, '\0');
    return terminated;
}

std::size_t ElementNestingDepth(const std::string& whole) {
    // TinyXML stops at the first zero byte; only a text that holds one is copied to end there, the
    // others (catalogues of many megabytes among them) are read where they are.
    const std::size_t zero = whole.find('\0');
    const std::string cut = zero == std::string::npos ? std::string() : whole.substr(0, zero);
    const std::string& text = zero == std::string::npos ? whole : cut;
    std::size_t depth = 0;
    std::size_t deepest = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        at = text.find('<', at);
        if (at == std::string::npos) {
            break;
        }
        if (StartsAt(text, at, "<!--")) {
            at = After(text, at + 4, "-->");
        } else if (StartsAt(text, at, "<![CDATA[")) {
            at = After(text, at + 9, "]]>");
        } else if (StartsAt(text, at, "<?") || StartsAt(text, at, "<!")) {
            at = After(text, at + 2, ">");
        } else if (StartsAt(text, at, "</")) {
            depth = depth > 0 ? depth - 1 : 0;
            at = After(text, at + 2, ">");
        } else {
            // An opening tag, to its ">" outside quotes; "/>" closes it at once.
            char quote = 0;
            std::size_t end = at + 1;
            for (; end < text.size(); ++end) {
                const char c = text[end];
                if (quote != 0) {
                    quote = c == quote ? 0 : quote;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '>') {
                    break;
                }
            }
            const bool empty = end < text.size() && text[end - 1] == '/';
            if (!empty) {
                deepest = std::max(deepest, ++depth);
            }
            at = end + 1;
        }
    }
    return deepest;
}

bool IsNestingAcceptable(const std::string& text) {
    return ElementNestingDepth(text) <= MaxElementNesting;
}

std::string PrintIndented(const TiXmlNode& node) {
    return Print(node, true);
}

std::string PrintCompact(const TiXmlNode& node) {
    return Print(node, false);
}

} // namespace Orvane::DataModule::DataAdapterModule::XmlCodecModule
