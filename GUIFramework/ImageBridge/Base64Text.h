#pragma once

#include <string>
#include <vector>

// Binary data carried in text (pictures inside XML documents), through the data module's one Base64
// codec. Any thread.
namespace VantelGUIFramework::Utils {

// Standard alphabet, "=" completing the last group, no line breaks. False for no bytes.
bool Base64Encode(const std::vector<unsigned char>& bytes, std::string& text);

// Decodes up to the first "=". Line breaks, spaces and tabs (which other writers wrap their text
// with) are skipped; any other character outside the alphabet refuses the whole text. True when at
// least one byte came out; on failure `bytes` is empty.
bool Base64Decode(const std::string& text, std::vector<unsigned char>& bytes);

} // namespace VantelGUIFramework::Utils
