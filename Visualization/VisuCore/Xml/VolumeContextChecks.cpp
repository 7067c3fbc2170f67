/*
 * Parses the text into a local pugixml tree and looks below the root's GraphicObjects child,
 * stopping at the first collection with two elements.
 */
#include "VisuCore/Xml/VolumeContextChecks.h"

#include <pugixml.hpp>

namespace {

int CountChildElements(const pugi::xml_node& node) {
    int count = 0;
    for (const pugi::xml_node& child : node.children()) {
        // Character data is a child node too and must not count as an object.
        if (child.type() == pugi::node_element) {
            ++count;
        }
    }
    return count;
}

} // namespace

bool HasMultipleGraphicObjects(const std::string& text) {
    pugi::xml_document document;
    if (text.empty() || !document.load_buffer(text.data(), text.size())) {
        return false;
    }
    const pugi::xml_node objects = document.document_element().child("GraphicObjects");
    // Without a root or GraphicObjects the node is null and its child range empty.
    for (const pugi::xml_node& collection : objects.children()) {
        if (collection.type() == pugi::node_element && CountChildElements(collection) > 1) {
            return true;
        }
    }
    return false;
}
