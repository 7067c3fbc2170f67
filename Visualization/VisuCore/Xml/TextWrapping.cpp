/*
 * Breaks long text into lines for XML storage and takes the blanks out again; the functions share
 * no state.
 */
#include "VisuCore/Xml/TextWrapping.h"

namespace VisuUtils {

std::string WrapText(const std::string& text, int width) {
    if (text.empty())
        return text;
    std::string wrapped;
    wrapped.reserve(text.size() + (width > 0 ? text.size() / std::size_t(width) : 0) + 2);
    wrapped.push_back('\n');
    for (std::size_t i = 0; i < text.size(); ++i) {
        wrapped.push_back(text[i]);
        // With width 4, "abcdefgh" becomes "\nabcd\nefgh\n\n": a length that is a multiple of the
        // width ends in two line feeds.
        if (width > 0 && (i + 1) % std::size_t(width) == 0)
            wrapped.push_back('\n');
    }
    wrapped.push_back('\n');
    return wrapped;
}

std::string StripWhitespace(const std::string& text) {
    std::string stripped;
    stripped.reserve(text.size());
    for (const char c : text)
        if (c != '\t' && c != '\n' && c != '\r' && c != ' ')
            stripped.push_back(c);
    return stripped;
}

} // namespace VisuUtils
