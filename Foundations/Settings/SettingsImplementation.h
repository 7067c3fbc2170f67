#pragma once

#include "Settings/SettingsValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantel {

// The back end of a settings store. Key and group paths are full paths from the store's root with
// "/" between components; a group path handed to ChildGroups and ChildKeys is empty or ends in "/".
class SettingsImplementation {
public:
    SettingsImplementation(const std::string& applicationPath, const std::string& organisation,
                           int32_t systemWide, int32_t format);
    virtual ~SettingsImplementation();
    SettingsImplementation(const SettingsImplementation&) = delete;
    SettingsImplementation& operator=(const SettingsImplementation&) = delete;

    virtual bool IsWritable() = 0;
    virtual std::vector<std::string> ChildGroups(const std::string& group) = 0;
    virtual bool ContainsGroup(const std::string& path) = 0;
    virtual void RemoveGroup(const std::string& path) = 0;
    virtual std::vector<std::string> ChildKeys(const std::string& group) = 0;
    virtual bool Contains(const std::string& key);
    virtual SettingsValue::Kind ValueType(const std::string& key);
    virtual SettingsValue Value(const std::string& key) = 0;
    virtual void SetValue(const std::string& key, const SettingsValue& value) = 0;
    // Brings the store and its medium in step. Answers false when changes asked for since the
    // last Sync did not reach the medium (dropped because the store cannot be written, or still
    // pending because reading or writing the medium failed).
    virtual bool Sync(bool flush) = 0;
    virtual void Clear() = 0;

    const std::string& FileName() const { return m_FileName; }
    const std::string& ApplicationName() const { return m_ApplicationPath; }
    const std::string& OrganisationName() const { return m_Organisation; }
    int32_t IsSystemWide() const { return m_SystemWide; }
    int32_t Format() const { return m_Format; }

    // Shared ownership by the handles' state records.
    void AddReference() { ++m_References; }
    // Answers true when this was the last reference; the caller then syncs and deletes.
    bool ReleaseReference() { return --m_References == 0; }

protected:
    std::string m_FileName;
    std::string m_ApplicationPath;
    std::string m_Organisation;
    int32_t m_SystemWide;
    int32_t m_Format;

private:
    int32_t m_References = 1;
};

} // namespace Vantel
