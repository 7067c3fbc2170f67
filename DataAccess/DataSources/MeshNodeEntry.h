#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace VeloCore {

using Matrix4 = std::array<double, 16>;

// One node of the mesh tree of a mesh file, placed in the file's frame.
struct MeshNodeEntry {
    // The node's number in the tree's node-number map; 0 when the map does not hold the node.
    std::uint32_t number = 0;
    std::int32_t part = 0;
    // The node's plain payload bytes; empty without a payload.
    std::string payload;
    // Row-major: the node matrices multiplied from the root down to this node.
    Matrix4 matrix = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

// The nodes of the mesh tree stored in the file, each before its children and the children in
// tree order; a position without a node is left out together with everything below it. Empty when
// the file is not a readable mesh file.
std::vector<MeshNodeEntry> CollectMeshNodes(const std::string& path);

// A × B, all row-major.
Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b);

} // namespace VeloCore
