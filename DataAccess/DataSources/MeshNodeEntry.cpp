/*
 * Flattens the mesh tree of a file into a list of nodes with their accumulated matrices.
 * CollectMeshNodes reads the tree and the number map, then walks the positions with its own stack,
 * on which each position waits together with the matrix of its parent.
 */
#include "DataSources/MeshNodeEntry.h"

#include "Mesh/MeshDataSetHelper.h"

#include <map>
#include <utility>

namespace VeloCore {

namespace {

using Orvane::ObjectsIO::MeshNodePtr;
using Orvane::ObjectsIO::MeshTree;

// Node to number; a node listed under several numbers keeps the lowest.
std::map<const Orvane::ObjectsIO::MeshNode*, std::uint32_t> NumbersOf(const Orvane::ObjectsIO::MeshNodeIdMap& ids) {
    std::map<const Orvane::ObjectsIO::MeshNode*, std::uint32_t> numbers;
    for (const auto& [id, node] : ids) {
        // emplace leaves an existing entry alone, so the first number met for a node stays: with 3
        // and 7 both naming one node, it keeps 3.
        numbers.emplace(node.get(), static_cast<std::uint32_t>(id));
    }
    return numbers;
}

Matrix4 NodeMatrix(const Orvane::ObjectsIO::MeshNode& node) {
    Matrix4 matrix{};
    for (std::uint16_t row = 0; row < 4; ++row) {
        for (std::uint16_t column = 0; column < 4; ++column) {
            // Row-major index: row 1, column 2 lands in element 6.
            matrix[row * 4 + column] = node.GetMatrixElement(row, column);
        }
    }
    return matrix;
}

} // namespace

Matrix4 MultiplyMatrix4(const Matrix4& a, const Matrix4& b) {
    Matrix4 c{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Row of a times column of b; element 6, for example, is row 1 of a with column 2 of
            // b. The order of the factors matters.
            c[row * 4 + column] = a[row * 4 + 0] * b[0 * 4 + column] + a[row * 4 + 1] * b[1 * 4 + column] +
                                  a[row * 4 + 2] * b[2 * 4 + column] + a[row * 4 + 3] * b[3 * 4 + column];
        }
    }
    return c;
}

std::vector<MeshNodeEntry> CollectMeshNodes(const std::string& path) {
    std::vector<MeshNodeEntry> entries;
    const Orvane::ObjectsIO::MeshDataSetHelper helper(path, true);
    MeshTree tree;
    Orvane::ObjectsIO::MeshNodeIdMap ids;
    if (!helper.IsValid() || !helper.IsOpened() || !helper.ReadTree(tree, ids) || tree.Empty()) {
        return entries;
    }
    const auto numbers = NumbersOf(ids);
    // Walked without recursion, children pushed last first: trees come from files and may be deep.
    std::vector<std::pair<const MeshTree::Position*, Matrix4>> pending;
    // The root has no parent, so it starts with the identity matrix that a new entry holds.
    pending.emplace_back(tree.Root(), MeshNodeEntry().matrix);
    while (!pending.empty()) {
        // Taken as a copy, because pop_back destroys the element on the stack.
        const auto [position, incoming] = pending.back();
        pending.pop_back();
        const MeshNodePtr& node = position->Value();
        if (!node) {
            continue;
        }
        MeshNodeEntry entry;
        if (const auto found = numbers.find(node.get()); found != numbers.end()) {
            entry.number = found->second;
        }
        entry.part = node->GetPart();
        entry.matrix = MultiplyMatrix4(incoming, NodeMatrix(*node));
        if (const auto buffer = node->GetBuffer(); buffer && buffer->GetData() != nullptr) {
            // Copied with its explicit size, so zero bytes inside the payload are kept.
            entry.payload.assign(buffer->GetData(), buffer->GetSize());
        }
        // Counts down from ChildCount with child - 1 as the index, since an unsigned counter
        // cannot go below zero. Child 0 is pushed last and therefore visited next.
        for (std::size_t child = position->ChildCount(); child > 0; --child) {
            pending.emplace_back(position->Child(child - 1), entry.matrix);
        }
        // Moved only now, because the loop above still hands entry.matrix to the children.
        entries.push_back(std::move(entry));
    }
    return entries;
}

} // namespace VeloCore
