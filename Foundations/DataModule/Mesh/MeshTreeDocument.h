#pragma once

#include "Mesh/MeshDescription.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace Orvane::ObjectsIO {

// Node id to node, as a document read them.
using MeshNodeIdMap = std::map<std::int32_t, MeshNodePtr>;

// The whole mesh description of a tree, and the payloads to store under their keys (a processing
// element without a buffer leaves its key with no payload).
void WriteMeshDescription(const MeshTree& tree, std::string& text, MeshBufferMap& payloads);

// Rebuilds a tree from a description and the payloads loaded under its keys: positions naming one
// id share one node; payloads declared "SECUREDATA1" are turned back with the payload key. Anything
// that is not a description gives an empty tree.
void ReadMeshTree(const std::string& payloadKey, const std::string& text, const MeshBufferMap& payloads,
                  MeshTree& tree, MeshNodeIdMap& ids);

// The sections, appended to the parent.
pugi::xml_node WriteProcessingList(pugi::xml_node parent, const MeshNodeIds& ids, const MeshBufferKeys& keys);
pugi::xml_node WriteMeshTree(pugi::xml_node parent, const MeshTree& tree, const MeshNodeIds& ids);
// A position and everything below it (a position without a node writes nothing, nor anything below).
void WriteMeshNode(const MeshTree& tree, const MeshTree::Position* position, const MeshNodeIds& ids,
                   pugi::xml_node parent);

// Places the node of one MeshNode element under the parent position (the root when there is none) and
// reads the elements below it.
void ReadMeshNode(const std::string& payloadKey, const pugi::xml_document& document, const pugi::xml_node& element,
                  const MeshBufferMap& payloads, MeshTree& tree, MeshTree::Position* parent, MeshNodeIdMap& ids);

} // namespace Orvane::ObjectsIO
