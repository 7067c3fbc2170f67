#pragma once

#include "Settings/SettingsImplementation.h"

#include <cstdint>
#include <string>

namespace Vantel {

// The INI-file back end. Changes collect in memory (the change tree) and reach the file at Sync:
// the file is read again when it changed on disk, the changes are applied to what was read, and
// the result replaces the file through a temporary file and a rename, so that another process's
// changes to other keys survive.
template <class Group> class SettingsFile : public SettingsImplementation {
public:
    // A store on the named file; an empty name makes a store held in memory only.
    explicit SettingsFile(const std::string& fileName);
    // "<application data>/<applicationPath>.ini": the machine's folder when system-wide, else the
    // user's.
    SettingsFile(const std::string& applicationPath, const std::string& organisation, int32_t systemWide);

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

private:
    struct FileState {
        double time = 0.0;
        uint32_t size = 0;
        uint64_t inode = 0;
    };

    bool DecideWritable();
    bool WriteText(const std::string& text);
    FileState ReadFileState() const;
    static void Apply(const Group& change, Group& target);
    static bool SameValues(const Group& one, const Group& other);

    Group m_FileTree;
    Group m_ChangeTree;
    char m_Writable = '?'; // '?' until the first change asks the file, again after a Sync that found it 'n'
    FileState m_Seen;
    std::string m_ApplicationDataFolder; // application form only
    bool m_Dropped = false;              // a change was dropped since the last Sync
};

} // namespace Vantel
