#pragma once

#include "Mesh/MeshBuffer.h"
#include "Mesh/MeshPartType.h"
#include "Mesh/NTree.h"
#include "Mesh/ProcessingElement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Orvane::ObjectsIO {

// One node of a mesh tree: what it is, where it is (a 4 by 4 matrix stored row by row), its payload
// and its processing steps. Copies share the payload and the processing elements.
class MeshNode {
public:
    explicit MeshNode(MeshPartType part = UnknownMeshPart);
    MeshNode(const MeshNode& other) = default;
    MeshNode& operator=(const MeshNode& other) = default;
    virtual ~MeshNode();

    MeshPartType GetPart() const { return m_Part; }
    void SetPart(MeshPartType part) { m_Part = part; }

    // Rows and columns above 3 read 0 and are not written.
    double GetMatrixElement(std::uint16_t row, std::uint16_t column) const;
    void SetMatrixElement(std::uint16_t row, std::uint16_t column, double value);
    void GetMatrix(double values[16]) const;
    void SetMatrix(const double values[16]);
    // Column by column.
    void GetMatrixTransposed(double values[16]) const;
    void SetMatrixTransposed(const double values[16]);
    void SetIdentity();

    MeshBufferPtr GetBuffer() const { return m_Buffer; }
    void SetBuffer(const MeshBufferPtr& buffer) { m_Buffer = buffer; }
    std::vector<ProcessingElementPtr> GetProcessing() const { return m_Processing; }
    void SetProcessing(const std::vector<ProcessingElementPtr>& processing) { m_Processing = processing; }

private:
    MeshPartType m_Part;
    double m_Matrix[16];
    MeshBufferPtr m_Buffer;
    std::vector<ProcessingElementPtr> m_Processing;
};

using MeshNodePtr = std::shared_ptr<MeshNode>;
// Positions own their place in the tree; a node may stand at several positions.
using MeshTree = NTree<MeshNodePtr>;

} // namespace Orvane::ObjectsIO
