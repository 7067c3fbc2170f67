#include "VisuCore/Layouts/LayoutDescription.h"

#include "VisuCore/Enums/LayoutType.h"
#include "VisuCore/Enums/PipelineType.h"
#include "VisuCore/Xml/XmlFunctions.h"

#include <algorithm>
#include <limits>

namespace {

// Documents carry doubles; the views keep floats. A value beyond the float range becomes its largest
// value rather than an undefined conversion.
float ReadFraction(const pugi::xml_node& node, const char* name, double defaultValue) {
    const double value = VisuUtils::ReadDoubleAttribute(node.attribute(name), defaultValue);
    constexpr double largest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(value, -largest, largest));
}

} // namespace

LayoutDescription::LayoutDescription() = default;

LayoutDescription::LayoutDescription(const std::string& text) {
    // A document that does not parse to its end reads as one without elements: what the parser made of
    // its beginning is not taken as a layout.
    pugi::xml_document document;
    if (!document.load_string(text.c_str()))
        return;
    const pugi::xml_node root = document.select_node("//LayoutDescription").node();
    if (!root)
        return;
    m_LayoutType = LayoutType::FromString(root.child("LayoutType").attribute("type").as_string());
    for (const pugi::xml_node group : root.children("Group")) {
        Group& views = m_Groups.emplace_back();
        for (const pugi::xml_node view : group.children("View")) {
            ViewEntry entry;
            entry.pipelineType = PipelineType::FromString(view.attribute("type").as_string());
            entry.positionX = ReadFraction(view, "posX", 0.0);
            entry.positionY = ReadFraction(view, "posY", 0.0);
            entry.sizeX = ReadFraction(view, "sizeX", 1.0);
            entry.sizeY = ReadFraction(view, "sizeY", 1.0);
            views.push_back(entry);
        }
    }
}

LayoutDescription::LayoutDescription(const LayoutDescription& other) = default;
LayoutDescription& LayoutDescription::operator=(const LayoutDescription& other) = default;
LayoutDescription::~LayoutDescription() = default;

int LayoutDescription::GetLayoutType() const {
    return m_LayoutType;
}

const std::vector<LayoutDescription::Group>& LayoutDescription::GetGroups() const {
    return m_Groups;
}

std::size_t LayoutDescription::GetViewCount() const {
    std::size_t count = 0;
    for (const Group& group : m_Groups)
        count += group.size();
    return count;
}
