#include "Mesh/MeshNode.h"

namespace Orvane::ObjectsIO {

MeshNode::MeshNode(MeshPartType part) : m_Part(part) {
    SetIdentity();
}

MeshNode::~MeshNode() = default;

double MeshNode::GetMatrixElement(std::uint16_t row, std::uint16_t column) const {
    return row > 3 || column > 3 ? 0.0 : m_Matrix[row * 4 + column];
}

void MeshNode::SetMatrixElement(std::uint16_t row, std::uint16_t column, double value) {
    if (row <= 3 && column <= 3) {
        m_Matrix[row * 4 + column] = value;
    }
}

void MeshNode::GetMatrix(double values[16]) const {
    for (int i = 0; i < 16; ++i) {
        values[i] = m_Matrix[i];
    }
}

void MeshNode::SetMatrix(const double values[16]) {
    for (int i = 0; i < 16; ++i) {
        m_Matrix[i] = values[i];
    }
}

void MeshNode::GetMatrixTransposed(double values[16]) const {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            values[column * 4 + row] = m_Matrix[row * 4 + column];
        }
    }
}

void MeshNode::SetMatrixTransposed(const double values[16]) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            m_Matrix[row * 4 + column] = values[column * 4 + row];
        }
    }
}

void MeshNode::SetIdentity() {
    for (int i = 0; i < 16; ++i) {
        m_Matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    }
}

} // namespace Orvane::ObjectsIO
