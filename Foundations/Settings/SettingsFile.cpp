#include "Settings/SettingsFile.h"

#include "Settings/NoCaseCompare.h"
#include "Settings/SettingsGroup.h"
#include "Win32/CompareText.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace Vantel {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The per-user and machine-wide application-data folders, created when missing; empty when none
// can be told or made.
std::string ApplicationDataFolder(bool systemWide) {
    std::string folder;
    if (systemWide) {
        folder = Environment("ORVANE_COMMON_APPDATA_DIR");
        if (folder.empty())
            folder = "/var/lib/orvane";
    } else {
        folder = Environment("ORVANE_APPDATA_DIR");
        if (folder.empty()) {
            folder = Environment("XDG_CONFIG_HOME");
            if (folder.empty() || folder.front() != '/') {
                const std::string home = Environment("HOME");
                folder = home.empty() ? std::string() : home + "/.config";
            }
        }
    }
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// Creates every missing folder of the path; "" and "/" need none.
bool MakeFolders(const std::string& folder) {
    for (size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string partial = folder.substr(0, slash);
        if (!partial.empty() && ::mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            break;
    }
    struct stat st;
    return folder.empty() || (::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

// Whether the folder takes a temporary file: one is made and removed again by the one maker, which notes
// it first in the record of the settings' writes in force there, so that one a viewer killed in between
// left is known for its by that record and removed at a later start.
bool TakesTemporaryFile(const std::string& folder) {
    std::string probe;
    const int descriptor = Platform::Win32::TemporaryFile::Create(folder, "INI", "", probe);
    if (descriptor < 0)
        return false;
    Platform::Win32::TemporaryFile::Remove(probe);
    ::close(descriptor);
    return true;
}

// The folders of the file's path are created and a temporary file is made (and removed again) in
// the file's folder. A bare file name has no folder to prepare.
bool PrepareFolders(const std::string& file) {
    const std::string folder = Platform::Win32::FolderOf(file);
    return !folder.empty() && MakeFolders(folder) && TakesTemporaryFile(folder);
}

bool FileIsMissing(const std::string& file) {
    struct stat st;
    return ::stat(file.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

bool WriteDirectly(const std::string& file, const std::string& text) {
    if (Platform::Win32::IsReadOnlyFile(file))
        return false;
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    const char* data = text.data();
    size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            ::close(fd);
            return false;
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // Closed whether or not the flush succeeds.
    const bool flushed = ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

// The reader stops at a NUL byte: a name or text holding one would make the whole file unreadable
// once written, so it is refused instead.
bool Storable(const std::string& key, const SettingsValue& value) {
    if (value.IsNull())
        return true; // a removal writes nothing
    return key.find('\0') == std::string::npos &&
           (value.GetKind() != SettingsValue::String ||
            value.ToString(std::string()).find('\0') == std::string::npos);
}

std::string Slashed(std::string path) {
    for (char& ch : path)
        if (ch == '\\')
            ch = '/';
    return path;
}

// Whether the file lies in the user's home folder (the profile), compared without regard to case.
bool IsInUserProfile(const std::string& file) {
    std::string home = Slashed(Environment("HOME"));
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    if (home.empty() || home.size() > 260)
        return false;
    const std::string name = Slashed(file);
    return name.size() > home.size() && name[home.size()] == '/' &&
           Platform::Win32::CompareTextNoCase(name.substr(0, home.size()), home) == 0;
}

} // namespace

template <class Group>
SettingsFile<Group>::SettingsFile(const std::string& fileName) : SettingsImplementation("", "", 1, 1) {
    m_FileName = fileName;
    if (fileName.empty() || IsInUserProfile(fileName))
        m_SystemWide = 0;
}

template <class Group>
SettingsFile<Group>::SettingsFile(const std::string& applicationPath, const std::string& organisation,
                                  int32_t systemWide)
    : SettingsImplementation(applicationPath, organisation, systemWide, 1) {
    const std::string folder = ApplicationDataFolder(systemWide != 0);
    if (!folder.empty() && MakeFolders(folder)) {
        m_ApplicationDataFolder = folder;
        m_FileName = folder + "/" + applicationPath + ".ini";
    } else {
        m_FileName = "/" + applicationPath + ".ini";
    }
}

template <class Group> bool SettingsFile<Group>::DecideWritable() {
    if (m_FileName.empty())
        return true;
    if (FileIsMissing(m_FileName))
        return PrepareFolders(m_FileName);
    if (Platform::Win32::IsReadOnlyFile(m_FileName))
        return false;
    const int fd = ::open(m_FileName.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

template <class Group> bool SettingsFile<Group>::IsWritable() {
    if (m_Writable == '?')
        m_Writable = DecideWritable() ? 'y' : 'n';
    return m_Writable == 'y';
}

template <class Group> typename SettingsFile<Group>::FileState SettingsFile<Group>::ReadFileState() const {
    FileState state;
    struct stat st;
    if (::stat(m_FileName.c_str(), &st) == 0 && S_ISREG(st.st_mode)) {
        state.time = static_cast<double>(st.st_mtim.tv_sec) + static_cast<double>(st.st_mtim.tv_nsec) * 1e-9;
        state.size = static_cast<uint32_t>(st.st_size);
        state.inode = static_cast<uint64_t>(st.st_ino);
    }
    return state;
}

template <class Group> std::vector<std::string> SettingsFile<Group>::ChildGroups(const std::string& group) {
    std::string remainder;
    const Group* fileGroup = static_cast<const Group&>(m_FileTree).Walk(group, remainder);
    const Group* changeGroup = static_cast<const Group&>(m_ChangeTree).Walk(group, remainder);
    const auto gone = [](const Group& g) { return g.IsRemoved() && g.IsEmpty(); };
    std::set<std::string> names;
    if (fileGroup) {
        for (const auto& entry : fileGroup->Subgroups()) {
            if (changeGroup) {
                const auto change = changeGroup->Subgroups().find(entry.first);
                if (change != changeGroup->Subgroups().end() && gone(change->second))
                    continue;
            }
            names.insert(entry.first);
        }
    }
    if (changeGroup)
        for (const auto& entry : changeGroup->Subgroups())
            if (!gone(entry.second))
                names.insert(entry.first);
    return std::vector<std::string>(names.begin(), names.end());
}

template <class Group> std::vector<std::string> SettingsFile<Group>::ChildKeys(const std::string& group) {
    std::string remainder;
    const Group* fileGroup = static_cast<const Group&>(m_FileTree).Walk(group, remainder);
    const Group* changeGroup = static_cast<const Group&>(m_ChangeTree).Walk(group, remainder);
    std::set<std::string> names;
    if (fileGroup) {
        for (const auto& entry : fileGroup->GroupValues()) {
            if (changeGroup) {
                const auto change = changeGroup->GroupValues().find(entry.first);
                if (change != changeGroup->GroupValues().end() && change->second.IsNull())
                    continue;
            }
            names.insert(entry.first);
        }
    }
    if (changeGroup)
        for (const auto& entry : changeGroup->GroupValues())
            if (!entry.second.IsNull())
                names.insert(entry.first);
    return std::vector<std::string>(names.begin(), names.end());
}

template <class Group> bool SettingsFile<Group>::ContainsGroup(const std::string& path) {
    const Group* change = static_cast<const Group&>(m_ChangeTree).FindGroup(path);
    if (change && change->IsRemoved() && change->IsEmpty())
        return false;
    return change || static_cast<const Group&>(m_FileTree).FindGroup(path);
}

template <class Group> void SettingsFile<Group>::RemoveGroup(const std::string& path) {
    if (!IsWritable()) {
        m_Dropped = true;
        return;
    }
    Group* change = m_ChangeTree.FindGroup(path);
    if (!change) {
        if (!static_cast<const Group&>(m_FileTree).FindGroup(path))
            return;
        change = &m_ChangeTree.GetOrCreateGroup(path);
    }
    change->FlagRemoved();
}

template <class Group> bool SettingsFile<Group>::Contains(const std::string& key) {
    if (const SettingsValue* change = static_cast<const Group&>(m_ChangeTree).FindValue(key))
        return !change->IsNull();
    const SettingsValue* stored = static_cast<const Group&>(m_FileTree).FindValue(key);
    return stored && !stored->IsNull();
}

template <class Group> SettingsValue::Kind SettingsFile<Group>::ValueType(const std::string& key) {
    const SettingsValue value = Value(key);
    return value.IsNull() ? SettingsValue::None : value.GetKind();
}

template <class Group> SettingsValue SettingsFile<Group>::Value(const std::string& key) {
    if (const SettingsValue* change = static_cast<const Group&>(m_ChangeTree).FindValue(key))
        return *change;
    if (const SettingsValue* stored = static_cast<const Group&>(m_FileTree).FindValue(key))
        return *stored;
    return SettingsValue();
}

template <class Group>
void SettingsFile<Group>::SetValue(const std::string& key, const SettingsValue& value) {
    if (!IsWritable() || !Storable(key, value)) {
        m_Dropped = true;
        return;
    }
    if (value.IsNull()) {
        if (static_cast<const Group&>(m_ChangeTree).FindValue(key) ||
            static_cast<const Group&>(m_FileTree).FindValue(key))
            m_ChangeTree.GetOrCreateValue(key) = SettingsValue();
        return;
    }
    m_ChangeTree.GetOrCreateValue(key) = value;
}

// Whether the two trees hold the same values: the same keys and groups, each value of the same text (a
// number set where the file holds it as text, or the other way round, is the same value).
template <class Group> bool SettingsFile<Group>::SameValues(const Group& one, const Group& other) {
    const auto held = [](const auto& values) {
        std::size_t count = 0;
        for (const auto& entry : values)
            count += entry.second.IsNull() || entry.second.GetKind() == SettingsValue::None ? 0 : 1;
        return count;
    };
    if (held(one.GroupValues()) != held(other.GroupValues()) ||
        one.Subgroups().size() != other.Subgroups().size())
        return false;
    for (const auto& [key, value] : one.GroupValues()) {
        if (value.IsNull() || value.GetKind() == SettingsValue::None)
            continue;
        const auto found = other.GroupValues().find(key);
        if (found == other.GroupValues().end() || found->second.IsNull() ||
            found->second.GetKind() == SettingsValue::None ||
            found->second.ToString(std::string()) != value.ToString(std::string()))
            return false;
    }
    for (const auto& [name, subgroup] : one.Subgroups()) {
        const auto found = other.Subgroups().find(name);
        if (found == other.Subgroups().end() || !SameValues(subgroup, found->second))
            return false;
    }
    return true;
}

template <class Group> void SettingsFile<Group>::Apply(const Group& change, Group& target) {
    for (const auto& [name, subgroup] : change.Subgroups()) {
        if (subgroup.IsRemoved() && subgroup.IsEmpty()) {
            target.Subgroups().erase(name);
            continue;
        }
        Group& destination = target.Subgroups()[name];
        if (subgroup.IsRemoved())
            destination.Clear();
        Apply(subgroup, destination);
    }
    for (const auto& [key, value] : change.GroupValues()) {
        if (value.IsNull())
            target.GroupValues().erase(key);
        else
            target.GroupValues()[key] = value;
    }
}

// Through a temporary file when the file's folder takes one; directly only when it does not (a
// file whose folder cannot be written). A failed replacement leaves the old file whole and is not
// followed by a direct write, which could leave it half written.
template <class Group> bool SettingsFile<Group>::WriteText(const std::string& text) {
    std::string folder = Platform::Win32::FolderOf(m_FileName);
    if (folder.empty())
        folder = ".";
    if (MakeFolders(folder) && TakesTemporaryFile(folder))
        return Platform::Win32::ReplaceFileContents(m_FileName, text);
    return WriteDirectly(m_FileName, text);
}

template <class Group> bool SettingsFile<Group>::Sync(bool) {
    const bool dropped = m_Dropped;
    m_Dropped = false;
    // A file that refused changes is asked again at the next change: it may have been made writable.
    if (m_Writable == 'n')
        m_Writable = '?';
    if (m_FileName.empty())
        return !dropped;
    Group fresh;
    bool reloaded = false;
    FileState current;
    if (!FileIsMissing(m_FileName)) {
        current = ReadFileState();
        if (m_Seen.time == 0.0 || current.time != m_Seen.time || current.size != m_Seen.size ||
            current.inode != m_Seen.inode) {
            if (!Group::Load(m_FileName, fresh))
                return false;
            reloaded = true;
        }
    }
    if (!m_ChangeTree.IsEmpty()) {
        if (!reloaded)
            fresh = m_FileTree;
        const Group held = fresh;
        Apply(m_ChangeTree, fresh);
        std::string text;
        Group::Write(fresh, text);
        // Changes that leave the file's values as they are (values set to what they were, a number set
        // where the file holds its text) write nothing: the file keeps its bytes, however another
        // writer (an export's copy of the settings) laid them out.
        const bool unchanged = !FileIsMissing(m_FileName) && SameValues(held, fresh);
        if (!unchanged && !Platform::Win32::FileHoldsContents(m_FileName, text) && !WriteText(text))
            return false;
        m_Writable = 'y';
        m_FileTree = std::move(fresh);
        m_ChangeTree = Group();
        m_Seen = ReadFileState();
        return !dropped;
    }
    if (reloaded) {
        m_FileTree = std::move(fresh);
        m_Seen = current;
    }
    return !dropped;
}

template <class Group> void SettingsFile<Group>::Clear() {
    if (!IsWritable()) {
        m_Dropped = true;
        return;
    }
    m_FileTree = Group();
    m_ChangeTree = Group();
    if (m_FileName.empty())
        return;
    ::unlink(m_FileName.c_str());
    std::string folder = m_FileName;
    for (size_t slash = folder.find_last_of('/'); slash != std::string::npos && slash > 0;
         slash = folder.find_last_of('/')) {
        folder.erase(slash);
        if (!m_ApplicationDataFolder.empty() && folder == m_ApplicationDataFolder)
            break;
        if (::rmdir(folder.c_str()) != 0)
            break;
    }
}

template class SettingsFile<SettingsGroup<NoCaseCompare, 0>>;

} // namespace Vantel
