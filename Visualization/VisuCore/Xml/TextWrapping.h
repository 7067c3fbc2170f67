#pragma once

#include <string>

// Line breaking of long encoded payloads kept as XML text.
namespace VisuUtils {

// An empty text unchanged; otherwise a line feed, the text with a line feed after every width-th
// character, and one more line feed. A width below 1 breaks nowhere inside the text.
std::string WrapText(const std::string& text, int width);
// The text without tabs, line feeds, carriage returns and spaces: undoes WrapText.
std::string StripWhitespace(const std::string& text);

} // namespace VisuUtils
