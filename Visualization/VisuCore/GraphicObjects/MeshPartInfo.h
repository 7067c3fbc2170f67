#pragma once

#include <string>
#include <utility>

// One part of a mesh as the application shows it: identifier, visibility, colour (0..1) and name.
struct MeshPartInfo {
    MeshPartInfo() = default;
    MeshPartInfo(int partId, bool partVisible, double r, double g, double b, std::string partName)
        : id(partId), visible(partVisible), red(r), green(g), blue(b), name(std::move(partName)) {}

    int id = 0;
    bool visible = true;
    double red = 1.0;
    double green = 1.0;
    double blue = 1.0;
    std::string name;
};
