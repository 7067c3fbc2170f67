#include "Mesh/MillingDeserialize.h"

#include "Common/NumberText.h"
#include "Mesh/MillingItems.h"

#include <pugixml.hpp>

namespace MillingInformation {

Deserialize::Deserialize(Parameters& parameters) : m_Parameters(parameters) {}
Deserialize::~Deserialize() = default;

bool Deserialize::Read(const std::string& text) {
    try {
        pugi::xml_document document;
        document.load_buffer(text.data(), text.size());
        const pugi::xml_node root = document.select_node("/MillingInformations").node();
        if (!root) {
            return false;
        }
        const std::string version = root.attribute("version").value();
        m_Parameters.SetVersion(version);
        const pugi::xml_node items = document.select_node("/MillingInformations/BlockDescription/items").node();
        if (!items) {
            return false;
        }
        for (const MillingItemGroup& group : MillingItemGroups()) {
            if (version.compare(group.since) < 0) {
                continue;
            }
            std::vector<std::string> values;
            for (const char* name : group.names) {
                // Names come from the fixed table, never from the document, so the query is ours.
                const std::string query = std::string("item[@name='") + name + "']";
                const pugi::xml_node item = items.select_node(query.c_str()).node();
                if (!item) {
                    return false;
                }
                values.emplace_back(item.attribute("value").value());
            }
            if (group.text) {
                group.setText(m_Parameters, values[0]);
            } else {
                std::vector<double> numbers;
                for (const std::string& value : values) {
                    double number = 0.0;
                    numbers.push_back(Foundations::Common::StringToDouble(value, number) ? number : 0.0);
                }
                group.setNumbers(m_Parameters, numbers);
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace MillingInformation
