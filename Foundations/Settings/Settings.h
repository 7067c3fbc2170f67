#pragma once

#include "Settings/SettingsValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantel {

class SettingsImplementation;

// A handle on a settings store: a tree of groups holding typed values, addressed by "/"-separated
// paths ("\" is accepted as well) relative to the handle's current group. Copies share the store
// and the current group until one of them enters or leaves a group. The store is an INI file
// (format 1) or the registry (format 0). Reads never fail: a missing key or a text that does not
// convert gives the caller's default.
class Settings {
public:
    static constexpr int32_t RegistryFormat = 0;
    static constexpr int32_t IniFormat = 1;

    // A store held in memory only.
    Settings();
    // An INI file when the path ends in ".ini" (any case), else the registry path.
    explicit Settings(const std::string& path);
    Settings(const std::string& path, int32_t format);
    // The application's own store: "<application data>/<path>.ini" or the registry key
    // "HKEY_CURRENT_USER/Software/<path>" ("HKEY_LOCAL_MACHINE/..." when system-wide).
    Settings(const std::string& path, const std::string& organisation, bool systemWide, int32_t format);
    Settings(const Settings& other);
    Settings& operator=(const Settings& other);
    ~Settings();

    void BeginGroup(const std::string& name);
    void EndGroup();
    std::string Group() const;
    std::vector<std::string> ChildGroups() const;
    std::vector<std::string> ChildKeys() const;

    bool Contains(const std::string& key) const;
    bool ContainsGroup(const std::string& key) const;
    void RemoveGroup(const std::string& key);
    SettingsValue::Kind ValueType(const std::string& key) const;
    void Remove(const std::string& key);

    void SetValue(const std::string& key, const std::string& value);
    void SetValue(const std::string& key, const char* value);
    void SetValue(const std::string& key, bool value);
    void SetValue(const std::string& key, int32_t value);
    void SetValue(const std::string& key, int64_t value);
    void SetValue(const std::string& key, double value);

    std::string Value(const std::string& key, const std::string& defaultValue) const;
    std::string Value(const std::string& key, const char* defaultValue) const;
    double Value(const std::string& key, double defaultValue) const;
    int32_t Value(const std::string& key, int32_t defaultValue) const;
    int64_t Value(const std::string& key, int64_t defaultValue) const;
    bool Value(const std::string& key, bool defaultValue) const;

    bool IsWritable() const;
    // Writes pending changes (INI) or flushes (registry). Answers false when changes made since the
    // last Sync did not reach the file or registry.
    bool Sync();
    // Removes every group and value of the store, whatever the current group.
    void Clear();

    std::string FileName() const;
    std::string ApplicationName() const;
    std::string OrganisationName() const;
    int32_t IsSystemWide() const;
    int32_t Format() const;

private:
    struct SharedState;

    explicit Settings(SettingsImplementation* implementation);
    void Detach();
    std::string FullPath(const std::string& key) const;

    SharedState* m_State;
};

} // namespace Vantel
