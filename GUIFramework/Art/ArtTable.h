#pragma once

#include <cstddef>

namespace VantelGUIFramework::Managers {

enum class ArtImageKind { None, Png, Xpm };

// One stored picture: PNG bytes, or XPM lines with one character a pixel.
struct ArtImage {
    ArtImageKind kind;
    const unsigned char* png;
    std::size_t pngSize;
    const char* const* xpm;
};

struct ArtEntry {
    const char* id;
    ArtImage image;
    // The framed picture of the four button backgrounds, taken while the flat switch is off; kind
    // None for every other entry.
    ArtImage framed;
};

// The compiled-in art table (drawn at build time from ArtTable.txt), in search order.
extern const ArtEntry ArtEntries[];
extern const std::size_t ArtEntryCount;

} // namespace VantelGUIFramework::Managers
