#pragma once

#include "Mesh/MeshBuffer.h"
#include "Mesh/MeshPartType.h"

#include <memory>
#include <string>

namespace Orvane::ObjectsIO {

// One processing step of a mesh node, with a payload of its own.
class ProcessingElement {
public:
    // A new empty buffer, part 0, version "1.0".
    ProcessingElement();

    MeshBufferPtr GetBuffer() const { return m_Buffer; }
    void SetBuffer(const MeshBufferPtr& buffer) { m_Buffer = buffer; }
    MeshPartType GetPart() const { return m_Part; }
    void SetPart(MeshPartType part) { m_Part = part; }
    const std::string& GetVersion() const { return m_Version; }
    void SetVersion(const std::string& version) { m_Version = version; }

private:
    MeshBufferPtr m_Buffer;
    MeshPartType m_Part = UnknownMeshPart;
    std::string m_Version;
};

using ProcessingElementPtr = std::shared_ptr<ProcessingElement>;

} // namespace Orvane::ObjectsIO
