#include "Mesh/MillingInformation.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/InstanceDataRow.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/MillingDeserialize.h"
#include "Mesh/MillingSerialize.h"

#include <charconv>
#include <regex>

namespace MillingInformation {

using Orvane::ObjectsIO::GetCustomDataText;
using Orvane::ObjectsIO::HasCustomDataItem;
using Orvane::ObjectsIO::SetCustomDataText;

const char* const MillingInformationKey = "MILLING_INFORMATION";
const char* const InterfaceSemanticVersionKey = "MILLING_INTERFACESEMANTICVERSION";

struct MillingInformation::Implementation {
    Parameters parameters;
    std::string version;
};

MillingInformation::MillingInformation() : m_Implementation(std::make_unique<Implementation>()) {}
MillingInformation::~MillingInformation() = default;

void MillingInformation::SetParameters(const Parameters& parameters) {
    m_Implementation->parameters = parameters;
}

void MillingInformation::GetParameters(Parameters& parameters) const {
    parameters = m_Implementation->parameters;
}

bool MillingInformation::Read(const Orvane::DataModule::InstanceDataRow& row) {
    std::string text;
    if (!GetCustomDataText(row, MillingInformationKey, text) || text.empty() ||
        !Deserialize(m_Implementation->parameters).Read(text)) {
        return false;
    }
    std::string version;
    if (GetCustomDataText(row, InterfaceSemanticVersionKey, version)) {
        m_Implementation->version = version;
    }
    return true;
}

bool MillingInformation::Write(Orvane::DataModule::InstanceDataRow& row) const {
    std::string text;
    const bool written = Serialize(m_Implementation->parameters).Write(text);
    SetCustomDataText(row, MillingInformationKey, text);
    SetCustomDataText(row, InterfaceSemanticVersionKey, m_Implementation->version);
    return written;
}

void MillingInformation::SetInterfaceSemanticVersion(std::int32_t major, std::int32_t minor, std::int32_t patch) {
    m_Implementation->version = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
}

void MillingInformation::GetInterfaceSemanticVersion(std::int32_t& major, std::int32_t& minor,
                                                     std::int32_t& patch) const {
    major = minor = patch = 0;
    static const std::regex pattern("([0-9]+)\\.([0-9]+)\\.([0-9]+)");
    std::smatch match;
    if (!std::regex_search(m_Implementation->version, match, pattern)) {
        return;
    }
    std::int32_t numbers[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        const std::string group = match[i + 1].str();
        const auto result = std::from_chars(group.data(), group.data() + group.size(), numbers[i]);
        if (result.ec != std::errc() || result.ptr != group.data() + group.size()) {
            return;
        }
    }
    major = numbers[0];
    minor = numbers[1];
    patch = numbers[2];
}

const std::string& MillingInformation::GetInterfaceSemanticVersionText() const {
    return m_Implementation->version;
}

bool LoadFromAdapter(Orvane::DataModule::DataAdapterModule::DataAdapter& adapter,
                     Orvane::DataModule::InstanceDataRow& row) {
    return adapter.FillCustomData(&row, MillingInformationKey) && HasCustomDataItem(row, MillingInformationKey) &&
           adapter.FillCustomData(&row, InterfaceSemanticVersionKey) &&
           HasCustomDataItem(row, InterfaceSemanticVersionKey);
}

} // namespace MillingInformation
