/*
 * Turns the display record of a graphic object into the element its XML starts from, and points
 * into attributes and back. The nodes are only handles into the handler's document, so a returned
 * element must be used while the handler lives.
 */
#include "Visualization/GraphicObjects/ObjectXml.h"

#include "VisuCore/GraphicObjects/CGraphicObjectContainer.h"
#include "VisuCore/GraphicObjects/VisuGOFlags.h"
#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

namespace Visualization::GraphicObjects {

pugi::xml_node AppendFlaggedElement(VisuUtils::XmlHandler& handler, const char* name,
                                    const CGraphicObjectContainer& record) {
    pugi::xml_node root = VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("Root");
    pugi::xml_node element = root.append_child(name);
    VisuGOFlags flags;
    // The record's view travels as the pipeline type and its visible as the visibility;
    // Overlay::Read takes both back from the flags under those names.
    flags.objectType = record.objectType;
    flags.pipelineType = record.view;
    flags.active = record.active;
    flags.visibility = record.visible;
    flags.red = record.red;
    flags.green = record.green;
    flags.blue = record.blue;
    VisuGOFlags::Write(element, flags);
    return element;
}

void SetPointAttributes(pugi::xml_node node, const Vector3d& point) {
    VisuUtils::SetDoubleAttribute(node, "x", point.x);
    VisuUtils::SetDoubleAttribute(node, "y", point.y);
    VisuUtils::SetDoubleAttribute(node, "z", point.z);
}

Vector3d ReadPointAttributes(const pugi::xml_node& node) {
    // An empty node has none of the attributes, so a missing point element reads as the origin.
    return Vector3d(VisuUtils::ReadDoubleAttribute(node.attribute("x"), 0.0),
                    VisuUtils::ReadDoubleAttribute(node.attribute("y"), 0.0),
                    VisuUtils::ReadDoubleAttribute(node.attribute("z"), 0.0));
}

} // namespace Visualization::GraphicObjects
