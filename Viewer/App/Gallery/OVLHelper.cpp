/*
 * Finds the first overlays element by XPath; null pugixml handles make a missing element or
 * attribute read as empty text, so neither needs a check.
 */
#include "App/Gallery/OVLHelper.h"

#include <pugixml.hpp>

#include <exception>

namespace Gallery::Core {

OVLHelper::OVLHelper(const std::string& path) {
    try {
        pugi::xml_document document;
        if (!document.load_file(path.c_str()))
            return;
        const pugi::xpath_node node = document.select_node("//overlays");
        m_Reference = node.node().attribute("reference").value();
    } catch (const std::exception&) {
        m_Reference.clear();
    }
}

} // namespace Gallery::Core
