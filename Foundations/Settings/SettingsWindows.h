#pragma once

#include "Settings/SettingsImplementation.h"

#include <memory>
#include <string>

namespace Vantel {

// The registry back end: a group is a registry key, a value a registry value of that key. Every
// operation goes to the registry at once; only the store's own key stays open.
class SettingsWindows : public SettingsImplementation {
public:
    // A registry path such as "HKEY_CURRENT_USER/Software/Vendor/App"; without a root name the
    // path lies below HKEY_LOCAL_MACHINE.
    explicit SettingsWindows(const std::string& registryPath);
    // "HKEY_CURRENT_USER/Software/<applicationPath>", or "HKEY_LOCAL_MACHINE/..." when system-wide.
    SettingsWindows(const std::string& applicationPath, const std::string& organisation, int32_t systemWide);
    ~SettingsWindows() override;

    bool IsWritable() override;
    std::vector<std::string> ChildGroups(const std::string& group) override;
    bool ContainsGroup(const std::string& path) override;
    void RemoveGroup(const std::string& path) override;
    std::vector<std::string> ChildKeys(const std::string& group) override;
    bool Contains(const std::string& key) override;
    SettingsValue::Kind ValueType(const std::string& key) override;
    SettingsValue Value(const std::string& key) override;
    void SetValue(const std::string& key, const SettingsValue& value) override;
    bool Sync(bool flush) override;
    void Clear() override;

    // Store paths as key paths: "/" becomes "\", a run of "/" one "\", a leading "/" is dropped.
    static std::string ToKeyPath(const std::string& path);

private:
    struct Keys;

    void Resolve();
    bool EnsureResolved();

    std::unique_ptr<Keys> m_Keys;
    std::string m_KeyPath; // the store's own key below the root, "\"-separated
    bool m_Writable = false;
    bool m_Dropped = false; // a change was dropped or failed since the last Sync
};

} // namespace Vantel
