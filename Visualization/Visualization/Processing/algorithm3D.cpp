/*
 * Holds the state shared by the volume algorithms: the chosen tools, the two volume pointers and a
 * copy of the input's size, which later changes to the volume do not reach.
 */
#include "Visualization/Processing/algorithm3D.h"

#include "BufferTools/BufferToolsSingleton.h"

namespace Visualization::Processing {

namespace {

// Any kind: the current instance, or the best one the machine runs.
constexpr BufferToolsKind AnyKind = 3;

} // namespace

algorithm3D::algorithm3D(BufferTools* tools)
    : m_Tools(tools != nullptr ? tools : BufferToolsSingleton::GetInstance(AnyKind)),
      m_ToolsGiven(tools != nullptr) {}

algorithm3D::~algorithm3D() = default;

bool algorithm3D::IsAvailable() const {
    return true;
}

bool algorithm3D::IsInPlace() const {
    return false;
}

// A null volume clears the pointer but leaves the previous size in place, so test m_Input before
// using the dimensions.
void algorithm3D::AttachInput(NxBuffer3D* volume) {
    m_Input = volume;
    if (volume == nullptr)
        return;
    m_Width = volume->width;
    m_Height = volume->height;
    m_Depth = volume->depth;
    m_RowPitch = volume->rowPitch;
}

void algorithm3D::SetOutput(NxBuffer3D* volume) {
    m_Output = volume;
}

} // namespace Visualization::Processing
