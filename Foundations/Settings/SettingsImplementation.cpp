#include "Settings/SettingsImplementation.h"

namespace Vantel {

SettingsImplementation::SettingsImplementation(const std::string& applicationPath,
                                               const std::string& organisation, int32_t systemWide,
                                               int32_t format)
    : m_ApplicationPath(applicationPath), m_Organisation(organisation), m_SystemWide(systemWide),
      m_Format(format) {}

SettingsImplementation::~SettingsImplementation() = default;

bool SettingsImplementation::Contains(const std::string& key) {
    return !Value(key).IsNull();
}

SettingsValue::Kind SettingsImplementation::ValueType(const std::string& key) {
    const SettingsValue value = Value(key);
    return value.IsNull() ? SettingsValue::None : value.GetKind();
}

} // namespace Vantel
