#pragma once

#include "Visualization/Realist/R3DContainers.h"

#include <string>

// One colour set of the rendering catalogue as the rendering parameters hand it out: its catalogue key
// and label (UTF-8), whether it is the current manufacturer's default or one of its favourites, whether
// it came with the application, and the colour set itself as the realistic renderer reads it.
class ColorSetEntry {
public:
    // Empty texts, no flag and a colour set reset to "not set".
    ColorSetEntry() = default;

    const std::string& GetKey() const { return key; }
    const std::string& GetLabel() const { return label; }

    // The colour sets alone decide (the renderer's comparison): an entry the library reports has
    // neither the key nor the label under which the catalogue holds the same colours.
    bool IsSameColorSet(const ColorSetEntry& other) const { return colorSet == other.colorSet; }
    bool operator==(const ColorSetEntry& other) const { return IsSameColorSet(other); }
    bool operator!=(const ColorSetEntry& other) const { return !IsSameColorSet(other); }

    std::string key;
    std::string label;
    bool isDefault = false;
    bool favorite = false;
    bool system = false;
    R3D::Container::ColorSet colorSet;
};
