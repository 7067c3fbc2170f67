#pragma once

#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Geometry/Vector3d.h"

#include <pugixml.hpp>

class CGraphicObjectContainer;

namespace VisuUtils {
class XmlHandler;
}

// The steps the XML of the graphic objects (measures, notes) takes alike.
namespace Visualization::GraphicObjects {

// Every exception but the library's own becomes a VisuException.
template <class Work> void AsVisuException(Work&& work) {
    try {
        work();
    } catch (const Visualization::VisuException&) {
        throw;
    } catch (...) {
        throw Visualization::VisuException();
    }
}

// A new element of that name under a "Root" element of the handler's document, carrying the display
// flags of the object's record (kind, view, active, visibility, colour).
pugi::xml_node AppendFlaggedElement(VisuUtils::XmlHandler& handler, const char* name,
                                    const CGraphicObjectContainer& record);

// The point as the attributes x, y and z of the node; read back with 0 for a missing one.
void SetPointAttributes(pugi::xml_node node, const Vector3d& point);
Vector3d ReadPointAttributes(const pugi::xml_node& node);

} // namespace Visualization::GraphicObjects
