#include "Mesh/ProcessingElement.h"

namespace Orvane::ObjectsIO {

ProcessingElement::ProcessingElement() : m_Buffer(std::make_shared<MeshBuffer>()), m_Version("1.0") {}

} // namespace Orvane::ObjectsIO
