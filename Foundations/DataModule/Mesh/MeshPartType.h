#pragma once

#include <cstdint>
#include <string>

namespace Orvane::ObjectsIO {

// What a mesh node or a processing step holds: 0 unknown, 1 to 30 jaws, models, restorations and
// guides, 31 to 62 the permanent teeth and 63 to 82 the deciduous ones. The text is stored in mesh
// descriptions; texts compare whole and case-sensitively.
using MeshPartType = std::int32_t;

constexpr MeshPartType UnknownMeshPart = 0;
constexpr MeshPartType MeshPartTypeCount = 83;

// The value's text; any value outside the table gives the text of 0.
std::string MeshPartTypeToText(MeshPartType value);
// The value of exactly that text; any other text gives 0.
MeshPartType MeshPartTypeFromText(const std::string& text);

} // namespace Orvane::ObjectsIO
