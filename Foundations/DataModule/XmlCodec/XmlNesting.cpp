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

std::string TerminatedForTinyXml(const std::string& text) {
    // More zero bytes than the longest character TinyXML steps over.
    constexpr std::size_t Padding = 8;
    std::string terminated = text.substr(0, text.find('\0'));
    terminated.append(Padding, '\0');
    return terminated;
}

std::size_t ElementNestingDepth(const std::string& whole) {
    // TinyXML stops at the first zero byte.
    const std::string text = whole.substr(0, whole.find('\0'));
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
