/*
 * Turns a tightly packed RGBA buffer into a PNG byte string or into the text lines of an XPM
 * picture. The PNG side appends finished chunks to one string and compresses all rows as a single
 * zlib stream. The XPM side gathers palette and rows in one pass over the pixels, and writes the
 * header afterwards because it states the number of colours. Both index width * height * 4 bytes,
 * so the buffer must hold at least that many.
 */
#include "ImageWriters.h"

#include <cstdio>
#include <map>

#include <zlib.h>

namespace ArtGenerator {
namespace {

void PutBigEndian32(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value >> 24);
    out += static_cast<char>(value >> 16);
    out += static_cast<char>(value >> 8);
    out += static_cast<char>(value);
}

// The length counts the data alone, while the checksum covers type and data, which is why the two
// are joined before crc32 runs. `type` must have at least four characters. Empty data still gives
// a complete chunk of 12 bytes.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    PutBigEndian32(out, static_cast<std::uint32_t>(crc));
}

} // namespace

std::string EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string out("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian32(header, static_cast<std::uint32_t>(width));
    PutBigEndian32(header, static_cast<std::uint32_t>(height));
    header += '\x08'; // bits per sample
    header += '\x06'; // RGBA
    // Compression, filter and interlace method, all zero: deflate, the standard filter set, rows
    // stored top to bottom in one pass.
    header += std::string(3, '\0');
    PutChunk(out, "IHDR", header);

    std::string raw;
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        // Each row carries its own filter byte, so `raw` grows to height * (stride + 1): 18 bytes
        // for a 2 x 2 picture.
        raw += '\0'; // no filter
        raw.append(reinterpret_cast<const char*>(rgba.data()) + y * stride, stride);
    }
    // compressBound gives the worst case; compress2 then overwrites packedSize with the length
    // really used, and the resize cuts the rest off.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress2(reinterpret_cast<Bytef*>(&packed[0]), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION);
    packed.resize(packedSize);
    PutChunk(out, "IDAT", packed);
    PutChunk(out, "IEND", std::string());
    return out;
}

std::vector<std::string> EncodeXpm(int width, int height, const std::vector<std::uint8_t>& rgba) {
    static const std::string names = " .#+@$%&*=-;>,')!~{]^/(_:<[}|1234567890abcdefghijklmnopqrstuvwxyz";
    std::map<std::uint32_t, char> palette; // 0xRRGGBB, or 1 << 24 for transparent
    std::vector<std::uint32_t> keys;
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Opaque (255, 128, 0) gives 0xFF8000. The transparent key lies above 0xFFFFFF, so no
            // colour can equal it, and clear pixels share one entry whatever their RGB.
            const std::uint32_t key = p[3] < 128 ? (1u << 24) : (std::uint32_t(p[0]) << 16) | (p[1] << 8) | p[2];
            auto found = palette.find(key);
            if (found == palette.end()) {
                if (palette.size() >= names.size())
                    return {};
                found = palette.emplace(key, names[palette.size()]).first;
                keys.push_back(key);
            }
            row += found->second;
        }
        rows.push_back(row);
    }
    std::vector<std::string> lines;
    lines.push_back(std::to_string(width) + " " + std::to_string(height) + " " + std::to_string(keys.size()) +
                    " 1");
    // `keys` keeps the order of first appearance, which is also the order of the characters in
    // `names`; walking the map would sort by colour value instead.
    for (std::uint32_t key : keys) {
        char text[32];
        if (key == (1u << 24))
            std::snprintf(text, sizeof text, "%c c None", palette[key]);
        else
            std::snprintf(text, sizeof text, "%c c #%06X", palette[key], static_cast<unsigned>(key));
        lines.push_back(text);
    }
    lines.insert(lines.end(), rows.begin(), rows.end());
    return lines;
}

} // namespace ArtGenerator
