#include "Mesh/MeshTreeDocument.h"

#include "Mesh/MeshXml.h"

#include <utility>
#include <vector>

namespace Orvane::ObjectsIO {
namespace {

std::int32_t IdOf(const pugi::xml_node& object3d) {
    const pugi::xml_attribute id = object3d.attribute("id");
    return id ? MeshXml::ParseInteger(id.value()) : 0;
}

pugi::xml_node Description(const pugi::xml_document& document) {
    return document.child("vantel").child("MeshDescription");
}

// The Object3dList entry (the first) and the Processing entries of each id, found in one walk.
struct DescriptionIndex {
    std::map<std::int32_t, pugi::xml_node> objects;
    std::map<std::int32_t, std::vector<pugi::xml_node>> processing;

    explicit DescriptionIndex(const pugi::xml_document& document) {
        const pugi::xml_node description = Description(document);
        const pugi::xml_node list = description.child("Object3dList");
        for (pugi::xml_node object = list.child("Object3d"); object; object = object.next_sibling("Object3d")) {
            objects.emplace(IdOf(object), object);
        }
        const pugi::xml_node processingList = description.child("ProcessingList");
        for (pugi::xml_node entry = processingList.child("Processing"); entry; entry = entry.next_sibling("Processing")) {
            processing[IdOf(entry.child("Object3d"))].push_back(entry);
        }
    }
};

// The node of one id, read on its first position.
MeshNodePtr MakeNode(const std::string& payloadKey, const DescriptionIndex& index, const pugi::xml_node& element,
                     std::int32_t id, const MeshBufferMap& payloads) {
    auto node = std::make_shared<MeshNode>();
    if (const pugi::xml_node matrix = element.child("Matrix")) {
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                node->SetMatrixElement(static_cast<std::uint16_t>(row), static_cast<std::uint16_t>(column),
                                       MeshXml::GetAttributeDouble(matrix, MeshXml::MatrixAttributeName(row, column), 0.0));
            }
        }
    }
    const auto found = index.objects.find(id);
    if (found != index.objects.end()) {
        const pugi::xml_node object = found->second;
        const pugi::xml_node part = object.child("MeshPart");
        if (MeshXml::HasText(part)) {
            node->SetPart(MeshPartTypeFromText(MeshXml::TextOf(part)));
        }
        const pugi::xml_node key = object.child("MeshBufferKey");
        const auto payload = MeshXml::HasText(key) ? payloads.find(MeshXml::TextOf(key)) : payloads.end();
        if (payload != payloads.end() && payload->second) {
            const MeshBufferPtr& buffer = payload->second;
            buffer->SetType(MeshBufferTypeFromText(MeshXml::TextOf(object.child("MeshBufferType"))));
            // A payload that does not turn back stays attached, empty, with its protocol.
            buffer->SetLoadedProtocol(payloadKey,
                                      MeshBufferProtocolFromText(MeshXml::TextOf(object.child("MeshBufferProtocol"))));
            node->SetBuffer(buffer);
        }
    }
    std::vector<ProcessingElementPtr> processing;
    const auto entries = index.processing.find(id);
    for (const pugi::xml_node& entry :
         entries != index.processing.end() ? entries->second : std::vector<pugi::xml_node>()) {
        auto element = std::make_shared<ProcessingElement>();
        const pugi::xml_node part = entry.child("ProcessPart");
        if (MeshXml::HasText(part)) {
            element->SetPart(MeshPartTypeFromText(MeshXml::TextOf(part)));
        }
        const pugi::xml_node version = entry.child("ProcessVersion");
        if (MeshXml::HasText(version)) {
            element->SetVersion(MeshXml::TextOf(version));
        }
        const pugi::xml_node key = entry.child("ProcessBufferKey");
        const auto payload = MeshXml::HasText(key) ? payloads.find(MeshXml::TextOf(key)) : payloads.end();
        if (payload != payloads.end() && payload->second) {
            element->SetBuffer(payload->second);
        }
        processing.push_back(element);
    }
    node->SetProcessing(processing);
    return node;
}

// One position: its node (shared with earlier positions of the same id), placed under the parent.
MeshTree::Position* PlaceNode(const std::string& payloadKey, const DescriptionIndex& index,
                              const pugi::xml_node& element, const MeshBufferMap& payloads, MeshTree& tree,
                              MeshTree::Position* parent, MeshNodeIdMap& ids) {
    const std::int32_t id = IdOf(element.child("Object3d"));
    MeshNodePtr node;
    if (id > 0) {
        const auto known = ids.find(id);
        if (known != ids.end()) {
            node = known->second;
        } else {
            node = MakeNode(payloadKey, index, element, id, payloads);
            ids[id] = node;
        }
    } else {
        node = std::make_shared<MeshNode>();
    }
    return parent ? tree.AppendChild(parent, node) : tree.InsertRoot(node);
}

} // namespace

void WriteMeshDescription(const MeshTree& tree, std::string& text, MeshBufferMap& payloads) {
    text.clear();
    payloads.clear();
    pugi::xml_document document;
    pugi::xml_node description = MeshXml::CreateEnvelope(document, MeshDescriptionType).append_child("MeshDescription");
    const MeshNodeIds ids = NumberMeshNodes(tree);
    const MeshBufferKeys keys = AssignMeshBufferKeys(tree);
    for (const auto& [buffer, key] : keys) {
        payloads[key] = buffer;
    }
    WriteObject3dList(description, ids, keys);
    WriteProcessingList(description, ids, keys);
    WriteMeshTree(description, tree, ids);
    description.append_child("GeometricProperties");
    text += MeshXml::PrintCompact(document);
}

pugi::xml_node WriteProcessingList(pugi::xml_node parent, const MeshNodeIds& ids, const MeshBufferKeys& keys) {
    pugi::xml_node list = parent.append_child("ProcessingList");
    std::map<std::int32_t, MeshNodePtr> byId;
    for (const auto& [node, id] : ids) {
        byId[id] = node;
    }
    std::int32_t counter = 1;
    for (const auto& [id, node] : byId) {
        for (const ProcessingElementPtr& element : node->GetProcessing()) {
            if (!element) {
                continue;
            }
            pugi::xml_node entry = list.append_child("Processing");
            entry.append_attribute("id") = counter++;
            MeshXml::AppendTextElement(entry, "ProcessPart", MeshPartTypeToText(element->GetPart()));
            MeshXml::AppendTextElement(entry, "ProcessVersion", element->GetVersion());
            entry.append_child("Object3d").append_attribute("id") = id;
            if (const MeshBufferPtr buffer = element->GetBuffer()) {
                const auto key = keys.find(buffer);
                MeshXml::AppendTextElement(entry, "ProcessBufferKey", key != keys.end() ? key->second : "UNKNOWN");
                MeshXml::AppendTextElement(entry, "ProcessBufferType", MeshBufferTypeToText(buffer->GetType()));
            }
        }
    }
    return list;
}

pugi::xml_node WriteMeshTree(pugi::xml_node parent, const MeshTree& tree, const MeshNodeIds& ids) {
    pugi::xml_node section = parent.append_child("MeshTree");
    if (!tree.Empty()) {
        WriteMeshNode(tree, tree.Root(), ids, section);
    }
    return section;
}

void WriteMeshNode(const MeshTree& /*tree*/, const MeshTree::Position* position, const MeshNodeIds& ids,
                   pugi::xml_node parent) {
    // Depth first without recursion: trees read from outside documents may be deep.
    std::vector<std::pair<const MeshTree::Position*, pugi::xml_node>> pending{{position, parent}};
    while (!pending.empty()) {
        auto [current, into] = pending.back();
        pending.pop_back();
        if (current == nullptr || !current->Value()) {
            continue;
        }
        const MeshNode& node = *current->Value();
        pugi::xml_node element = into.append_child("MeshNode");
        pugi::xml_node matrix = element.append_child("Matrix");
        for (int row = 0; row < 4; ++row) {
            for (int column = 0; column < 4; ++column) {
                MeshXml::SetAttributeDouble(matrix, MeshXml::MatrixAttributeName(row, column),
                                            node.GetMatrixElement(static_cast<std::uint16_t>(row),
                                                                  static_cast<std::uint16_t>(column)));
            }
        }
        const auto id = ids.find(current->Value());
        element.append_child("Object3d").append_attribute("id") = id != ids.end() ? id->second : -1;
        for (std::size_t child = current->ChildCount(); child-- > 0;) {
            pending.emplace_back(current->Child(child), element);
        }
    }
}

void ReadMeshTree(const std::string& payloadKey, const std::string& text, const MeshBufferMap& payloads,
                  MeshTree& tree, MeshNodeIdMap& ids) {
    tree.Clear();
    ids.clear();
    pugi::xml_document document;
    MeshXml::Parse(document, text);
    const pugi::xml_node root = Description(document).child("MeshTree").child("MeshNode");
    if (root) {
        ReadMeshNode(payloadKey, document, root, payloads, tree, nullptr, ids);
    }
}

void ReadMeshNode(const std::string& payloadKey, const pugi::xml_document& document, const pugi::xml_node& element,
                  const MeshBufferMap& payloads, MeshTree& tree, MeshTree::Position* parent, MeshNodeIdMap& ids) {
    // Document order without recursion, so that the first position of an id defines its node.
    const DescriptionIndex index(document);
    std::vector<std::pair<pugi::xml_node, MeshTree::Position*>> pending{{element, parent}};
    while (!pending.empty()) {
        auto [current, under] = pending.back();
        pending.pop_back();
        MeshTree::Position* position = PlaceNode(payloadKey, index, current, payloads, tree, under, ids);
        std::vector<pugi::xml_node> children;
        for (pugi::xml_node child = current.child("MeshNode"); child; child = child.next_sibling("MeshNode")) {
            children.push_back(child);
        }
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.emplace_back(*child, position);
        }
    }
}

} // namespace Orvane::ObjectsIO
