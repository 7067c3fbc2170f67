#include "Mesh/MillingSerialize.h"

#include "Common/NumberText.h"
#include "Mesh/MillingItems.h"

#include <pugixml.hpp>

#include <sstream>

namespace MillingInformation {

const char* const WrittenVersion = "1.2";

Serialize::Serialize(const Parameters& parameters) : m_Parameters(parameters) {}
Serialize::~Serialize() = default;

bool Serialize::Write(std::string& text) const {
    try {
        pugi::xml_document document;
        pugi::xml_node declaration = document.append_child(pugi::node_declaration);
        declaration.append_attribute("version") = "1.0";
        declaration.append_attribute("encoding") = "UTF-8";
        pugi::xml_node root = document.append_child("MillingInformations");
        root.append_attribute("version") = WrittenVersion;
        pugi::xml_node items = root.append_child("BlockDescription").append_child("items");
        for (const MillingItemGroup& group : MillingItemGroups()) {
            const std::vector<double> numbers = group.text ? std::vector<double>() : group.getNumbers(m_Parameters);
            for (std::size_t i = 0; i < group.names.size(); ++i) {
                pugi::xml_node item = items.append_child("item");
                item.append_attribute("name") = group.names[i];
                const std::string value = group.text ? group.getText(m_Parameters)
                                                     : Foundations::Common::DoubleToString(numbers[i], '.');
                item.append_attribute("value") = value.c_str();
            }
        }
        std::ostringstream stream;
        document.save(stream, "\t", pugi::format_default, pugi::encoding_utf8);
        text = stream.str();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace MillingInformation
