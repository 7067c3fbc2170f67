/*
 * Converts points to and from the x, y and z attributes of XML elements. Both readers go through
 * ReadPoint and differ in the default for a missing x. Both writers append new elements through
 * WritePoint, so writing twice adds a second element instead of replacing the first.
 */
#include "VisuCore/Xml/VisuPointXml.h"

#include "VisuCore/Xml/XmlAttributeText.h"
#include "VisuCore/Xml/XmlFunctions.h"

namespace VisuUtils {
namespace {

void ReadPoint(const pugi::xml_node& element, double defaultX, CVisuPoint& point) {
    point.x = ReadDoubleAttribute(element.attribute("x"), defaultX);
    // x must be read first, as the new point.x is the default here: x="2" z="5" gives (2, 2, 5).
    point.y = ReadDoubleAttribute(element.attribute("y"), point.x);
    point.z = ReadDoubleAttribute(element.attribute("z"), point.x);
}

void WritePoint(pugi::xml_node element, const CVisuPoint& point) {
    SetDoubleAttribute(element, "x", point.x);
    SetDoubleAttribute(element, "y", point.y);
    SetDoubleAttribute(element, "z", point.z);
}

} // namespace

bool ReadNamedPoint(const pugi::xml_node& node, const char* name, CVisuPoint& point) {
    const pugi::xml_node element = node.child(name);
    if (!element)
        return false;
    // The point's old x is passed by value, so it survives as the default.
    ReadPoint(element, point.x, point);
    return true;
}

void WriteNamedPoint(pugi::xml_node node, const char* name, const CVisuPoint& point) {
    WritePoint(node.append_child(name), point);
}

void ReadPointList(const pugi::xml_node& node, std::vector<CVisuPoint>& points) {
    for (const pugi::xml_node& element : node.children("Point")) {
        CVisuPoint point;
        ReadPoint(element, 0.0, point);
        points.push_back(point);
    }
}

void WritePointList(pugi::xml_node node, const std::vector<CVisuPoint>& points) {
    for (const CVisuPoint& point : points)
        WritePoint(node.append_child("Point"), point);
}

} // namespace VisuUtils
