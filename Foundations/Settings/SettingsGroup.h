#pragma once

#include "Settings/SettingsValue.h"

#include <map>
#include <string>

namespace Vantel {

// One group of the INI store's tree: subgroups and values ordered (and matched) by Compare. In the
// change tree of the INI store the removed flag marks a group that is to disappear from the file.
template <class Compare, int Variant> class SettingsGroup {
public:
    using Groups = std::map<std::string, SettingsGroup, Compare>;
    using Values = std::map<std::string, SettingsValue, Compare>;

    Groups& Subgroups() { return m_Groups; }
    const Groups& Subgroups() const { return m_Groups; }
    Values& GroupValues() { return m_Values; }
    const Values& GroupValues() const { return m_Values; }
    bool IsRemoved() const { return m_Removed; }
    bool IsEmpty() const { return m_Groups.empty() && m_Values.empty(); }

    // Descends through every component before the last "/"; answers the group reached (nullptr
    // when a component is missing and creating is false) and the text after the last "/".
    SettingsGroup* Walk(const std::string& path, bool creating, std::string& remainder);
    const SettingsGroup* Walk(const std::string& path, std::string& remainder) const;

    const SettingsGroup* FindGroup(const std::string& path) const;
    SettingsGroup* FindGroup(const std::string& path);
    const SettingsValue* FindValue(const std::string& path) const;
    SettingsGroup& GetOrCreateGroup(const std::string& path);
    SettingsValue& GetOrCreateValue(const std::string& path);

    void Clear();
    void FlagRemoved();

    // Reads an INI text into an empty group; false when the reader stopped before the end of the
    // text (a NUL byte). What was read up to there stays in the group.
    static bool Parse(const std::string& text, SettingsGroup& group);
    // Reads a file; false when it cannot be opened or Parse fails.
    static bool Load(const std::string& filePath, SettingsGroup& group);
    // The INI text of the group and everything below it.
    static void Write(const SettingsGroup& group, std::string& sink,
                      const std::string& pathPrefix = std::string());

private:
    Groups m_Groups;
    Values m_Values;
    bool m_Removed = false;
};

} // namespace Vantel
