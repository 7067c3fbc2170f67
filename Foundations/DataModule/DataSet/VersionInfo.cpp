#include "DataSet/VersionInfo.h"

#include "DataSet/SoftwareVersionEntry.h"

namespace Orvane::DataModule {

void VersionInfo::Parse(const std::string& text) {
    if (text.empty()) {
        return;
    }
    const SoftwareVersionEntry entry(text, std::string(), std::string());
    for (std::size_t position = 0; position < entry.GetNumberCount(); ++position) {
        m_Components.push_back(entry.GetNumber(position));
    }
}

std::string VersionInfo::ToString(const std::string& separator) const {
    std::string text;
    for (std::size_t position = 0; position < m_Components.size(); ++position) {
        if (position > 0) {
            text += separator;
        }
        text += std::to_string(m_Components[position]);
    }
    return text;
}

int32_t VersionInfo::GetComponent(std::size_t position) const {
    return position < m_Components.size() ? m_Components[position] : 0;
}

bool IsVersionBefore2_6(const VersionInfo& version) {
    return version.GetMajor() < 2 || (version.GetMajor() == 2 && version.GetMinor() < 6);
}

} // namespace Orvane::DataModule
