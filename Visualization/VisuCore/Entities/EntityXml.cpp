/*
 * Carries numbers and points between the entities and XML. A document lives for one call of
 * WriteUnderRoot or ReadSelected, which lends a node of it to a callback; WritePoints and
 * ReadPoints work on such a node and send each coordinate through SetNumber or ReadNumber.
 */
#include "VisuCore/Entities/EntityXml.h"

#include "Common/NumberText.h"
#include "VisuCore/Base/VisuExceptions.h"
#include "VisuCore/Geometry/Vector3d.h"
#include "VisuCore/Xml/XmlFunctions.h"
#include "VisuCore/Xml/XmlHandler.h"
#include "VisuCore/Xml/XmlHandlerAccessor.h"

namespace Visualization::Entities::Xml {

std::string WriteUnderRoot(const char* name, const std::function<void(pugi::xml_node element)>& fill) {
    VisuUtils::XmlHandler handler;
    pugi::xml_node root = VisuUtils::XmlHandlerAccessor(handler).GetDocument().append_child("Root");
    fill(root.append_child(name));
    // The text is taken while the handler, a local, still exists; the callback must keep no node
    // for later.
    return VisuUtils::NodeToString(root);
}

void ReadSelected(const std::string& text, const char* query,
                  const std::function<void(pugi::xml_node node)>& read) {
    VisuUtils::XmlHandler handler(text);
    read(VisuUtils::XmlHandlerAccessor(handler).SelectNode(query));
}

void SetNumber(pugi::xml_node node, const char* name, double value) {
    node.append_attribute(name) = Foundations::Common::DoubleToString(value, '.').c_str();
}

void ReadNumber(const pugi::xml_node& node, const char* name, double& value) {
    // A missing attribute, or a null node, gives an empty string here rather than a null pointer.
    Foundations::Common::StringToDouble(node.attribute(name).value(), value);
}

void WritePoints(pugi::xml_node parent, const std::vector<Vector3d>& points) {
    for (const Vector3d& point : points) {
        pugi::xml_node element = parent.append_child("Point");
        SetNumber(element, "x", point.x);
        SetNumber(element, "y", point.y);
        SetNumber(element, "z", point.z);
    }
}

std::vector<Vector3d> ReadPoints(const pugi::xml_node& parent) {
    std::vector<Vector3d> points;
    for (const pugi::xml_node& element : parent.children("Point")) {
        // A new point per element, so an unread coordinate never inherits the previous point's.
        Vector3d point;
        ReadNumber(element, "x", point.x);
        ReadNumber(element, "y", point.y);
        ReadNumber(element, "z", point.z);
        points.push_back(point);
    }
    return points;
}

void ConvertFailures(const std::function<void()>& work) {
    try {
        work();
    } catch (const VisuException&) {
        // Rethrows the same object, so a derived exception type survives; this handler has to
        // precede the catch-all.
        throw;
    } catch (...) {
        throw VisuException();
    }
}

} // namespace Visualization::Entities::Xml
