#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The two stored forms of a picture: PNG bytes and XPM text lines.
namespace ArtGenerator {

// 8-bit RGBA PNG of the pixels (row by row, four bytes a pixel).
std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

// XPM lines (header, colours, rows) with one character a pixel; pixels of alpha below 128 are the
// transparent colour "None", the others keep their exact colour. Empty when the picture has more
// colours than the character set can name.
std::vector<std::string> EncodeXpm(int width, int height, const std::vector<std::uint8_t>& rgba);

} // namespace ArtGenerator
