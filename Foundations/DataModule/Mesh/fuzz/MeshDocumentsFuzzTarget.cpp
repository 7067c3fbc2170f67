// One fuzz entry for what a mesh instance's custom data brings from outside: the mesh description (its
// key-to-type map and the tree with payloads under its keys, protected ones turned back), the
// acquisition information and milling documents, and the payload codec's Base64, snappy and
// protected forms. Every input goes through all of them.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Mesh/AcquisitionInformation.h"
#include "Mesh/MeshTreeDocument.h"
#include "Mesh/MillingDeserialize.h"
#include "Mesh/MillingParameters.h"
#include "Security/Data.h"
#include "Security/Protection.h"

using namespace Orvane::ObjectsIO;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string key = "1.2.826.0.1.3680043.2.1125.3.1";

    MeshBufferMap payloads;
    for (const auto& [name, type] : ReadMeshBufferTypes(text)) {
        payloads[name] = std::make_shared<MeshBuffer>(text.data(), text.size() / 2, type);
    }
    MeshTree tree;
    MeshNodeIdMap ids;
    ReadMeshTree(key, text, payloads, tree, ids);
    std::string written;
    MeshBufferMap keys;
    WriteMeshDescription(tree, written, keys);

    AcquisitionInformation record;
    record.ReadXml(text, true);
    record.ReadXml(text, false);
    record.WriteXml(true);

    MillingInformation::Parameters parameters;
    MillingInformation::Deserialize(parameters).Read(text);

    Security::Data bytes;
    if (bytes.FromBase64(text)) {
        bytes.Uncompress();
    }
    Security::Data raw(text);
    raw.Uncompress();
    std::string plain;
    Security::UnprotectData(key, text, plain);
    return 0;
}
