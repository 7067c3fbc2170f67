#include "Mesh/MeshDescription.h"

#include "Mesh/MeshXml.h"

namespace Orvane::ObjectsIO {

const char* const MeshDescriptionType = "MeshDescription";

MeshNodeIds NumberMeshNodes(const MeshTree& tree) {
    MeshNodeIds ids;
    std::int32_t next = 1;
    for (const auto* position : tree.PrefixOrder()) {
        const MeshNodePtr& node = position->Value();
        if (node && ids.emplace(node, next).second) {
            ++next;
        }
    }
    return ids;
}

MeshBufferKeys AssignMeshBufferKeys(const MeshTree& tree) {
    MeshBufferKeys keys;
    std::uint32_t meshNumber = 1;
    std::uint32_t processingNumber = 1;
    for (const auto* position : tree.PrefixOrder()) {
        const MeshNodePtr& node = position->Value();
        if (!node) {
            continue;
        }
        const MeshBufferPtr buffer = node->GetBuffer();
        if (buffer && keys.find(buffer) == keys.end()) {
            keys[buffer] = MakeMeshBufferKey(meshNumber++);
        }
        for (const ProcessingElementPtr& element : node->GetProcessing()) {
            keys[element ? element->GetBuffer() : MeshBufferPtr()] = MakeProcessingBufferKey(processingNumber++);
        }
    }
    return keys;
}

std::string MakeMeshBufferKey(std::uint32_t number) {
    return "MESH_BUFFER_" + std::to_string(number);
}

std::string MakeProcessingBufferKey(std::uint32_t number) {
    return "PROCESSING_" + std::to_string(number);
}

pugi::xml_node WriteObject3dList(pugi::xml_node parent, const MeshNodeIds& ids, const MeshBufferKeys& keys) {
    pugi::xml_node list = parent.append_child("Object3dList");
    std::map<std::int32_t, MeshNodePtr> byId;
    for (const auto& [node, id] : ids) {
        byId[id] = node;
    }
    for (const auto& [id, node] : byId) {
        pugi::xml_node object = list.append_child("Object3d");
        object.append_attribute("id") = id;
        MeshXml::AppendTextElement(object, "MeshPart", MeshPartTypeToText(node->GetPart()));
        if (const MeshBufferPtr buffer = node->GetBuffer()) {
            const auto key = keys.find(buffer);
            MeshXml::AppendTextElement(object, "MeshBufferKey", key != keys.end() ? key->second : "UNKNOWN");
            MeshXml::AppendTextElement(object, "MeshBufferType", MeshBufferTypeToText(buffer->GetType()));
            MeshXml::AppendTextElement(object, "MeshBufferProtocol", MeshBufferProtocolToText(buffer->GetProtocol()));
        }
    }
    return list;
}

MeshBufferTypes ReadMeshBufferTypes(const std::string& text) {
    MeshBufferTypes types;
    pugi::xml_document document;
    MeshXml::Parse(document, text);
    const pugi::xml_node description = document.child("vantel").child("MeshDescription");
    const struct {
        const char* list;
        const char* entry;
        const char* key;
        const char* type;
    } sections[] = {{"Object3dList", "Object3d", "MeshBufferKey", "MeshBufferType"},
                    {"ProcessingList", "Processing", "ProcessBufferKey", "ProcessBufferType"}};
    for (const auto& section : sections) {
        const pugi::xml_node list = description.child(section.list);
        for (pugi::xml_node entry = list.child(section.entry); entry; entry = entry.next_sibling(section.entry)) {
            const pugi::xml_node key = entry.child(section.key);
            if (MeshXml::HasText(key)) {
                types[MeshXml::TextOf(key)] = MeshBufferTypeFromText(MeshXml::TextOf(entry.child(section.type)));
            }
        }
    }
    return types;
}

} // namespace Orvane::ObjectsIO
