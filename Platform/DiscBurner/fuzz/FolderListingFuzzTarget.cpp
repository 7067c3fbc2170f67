// One fuzz entry for the disc burner's reader of xorriso's folder listings, whose names come from a disc
// of anywhere: any bytes as the listing. Every name read is a name (not empty, no NUL byte), and the
// names written again as xorriso quotes and codes them read back the same.
#include "DiscBurner/DiscDrive.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// A name as xorriso lists it with its encoded output: between single quotes, a quote as '"'"', a
// back-slash doubled, every other byte outside printable ASCII as \NNN.
std::string Listed(const std::string& name) {
    std::string line = "R:1: '";
    for (const char c : name) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\'') {
            line += "'\"'\"'";
        } else if (c == '\\') {
            line += "\\\\";
        } else if (byte < 0x20 || byte >= 0x7f) {
            char code[5];
            std::snprintf(code, sizeof code, "\\%03o", byte);
            line += code;
        } else {
            line += c;
        }
    }
    return line + "'\n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> names = Platform::DiscBurner::ReadFolderListing(text);
    std::string again;
    for (const std::string& name : names) {
        if (name.empty() || name.find('\0') != std::string::npos)
            __builtin_trap();
        again += Listed(name);
    }
    if (Platform::DiscBurner::ReadFolderListing(again) != names)
        __builtin_trap();
    return 0;
}
