/*
 * Forwards notifications to an optional parent, owns the pre-filter and picks stored model
 * elements by name and version.
 */
#include "Visualization/Realist/BasicModel.h"

#include "Visualization/Volume/IVolumeFilter.h"

#include <tinyxml.h>

namespace R3D {

BasicModel::BasicModel(const std::string& name, int version, IModelObserver* parent)
    : m_Parent(parent), m_Name(name), m_Version(version) {}

// Defined where IVolumeFilter.h is included, because unique_ptr needs the complete type to delete
// the filter.
BasicModel::~BasicModel() = default;

void BasicModel::Notify(int kind, int argument) {
    if (m_Parent != nullptr)
        m_Parent->Notify(kind, argument);
}

IVolumeFilter* BasicModel::GetPreFilter() {
    // The model keeps ownership; the pointer is invalid once SetPreFilter replaces the filter.
    return m_PreFilter.get();
}

void BasicModel::SetPreFilter(std::unique_ptr<IVolumeFilter> filter) {
    m_PreFilter = std::move(filter);
}

std::map<int, const TiXmlElement*> BasicModel::FindModelElements(const TiXmlElement& element,
                                                                 const std::string& name) {
    std::map<int, const TiXmlElement*> found;
    for (const TiXmlElement* child = element.FirstChildElement("Model"); child != nullptr;
         child = child->NextSiblingElement("Model")) {
        const char* childName = child->Attribute("name");
        int version = 0;
        // The null test comes first because comparing a std::string with a null pointer is
        // undefined.
        if (childName == nullptr || name != childName ||
            child->QueryIntAttribute("version", &version) != TIXML_SUCCESS)
            continue;
        found[version] = child;
    }
    return found;
}

} // namespace R3D
