#pragma once

#include "Mesh/MeshBuffer.h"
#include "Mesh/MeshNode.h"

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <string>

namespace Orvane::ObjectsIO {

// The mesh description document names every distinct node once by a positive id (pre-order, from 1)
// and every payload by a buffer key, "MESH_BUFFER_" or "PROCESSING_" and a number, which is also the
// custom-data key under which the payload is stored. The payloads never enter the document.
using MeshNodeIds = std::map<MeshNodePtr, std::int32_t>;
using MeshBufferKeys = std::map<MeshBufferPtr, std::string>;
// Buffer key to payload, in byte-wise key order.
using MeshBufferMap = std::map<std::string, MeshBufferPtr>;
using MeshBufferTypes = std::map<std::string, MeshBufferType>;

extern const char* const MeshDescriptionType;

MeshNodeIds NumberMeshNodes(const MeshTree& tree);
// A node's buffer gets the next "MESH_BUFFER_" key when it has none yet; every processing element
// met (shared nodes again too) moves the "PROCESSING_" counter and gives its buffer that key, so a
// buffer shared by a node and a processing step ends with its "PROCESSING_" key.
MeshBufferKeys AssignMeshBufferKeys(const MeshTree& tree);
std::string MakeMeshBufferKey(std::uint32_t number);
std::string MakeProcessingBufferKey(std::uint32_t number);

// Appends the Object3dList section to the parent and answers it.
pugi::xml_node WriteObject3dList(pugi::xml_node parent, const MeshNodeIds& ids, const MeshBufferKeys& keys);

// The key-to-type map of a document (node payloads, then processing payloads; a later entry of one key
// replaces an earlier one). Not a description: an empty map.
MeshBufferTypes ReadMeshBufferTypes(const std::string& text);

} // namespace Orvane::ObjectsIO
