/*
 * Keeps a global and a local settings store and passes every read and write to the one the
 * caller's flag names. The constructor decides for each store separately whether it is an INI
 * file; after that the path setters move both stores to the same group, in which the key calls
 * then work. Changes pass TakesChanges and stay in the store until Sync. Under HoldWrites a Sync
 * only marks its store, and the last ReleaseWrites does the writing. The export helpers copy both
 * stores into INI files without the secret settings.
 */
#include "Core/Config/VeloConfigPaths.h"

#include "Core/Config/VeloParameter.h"

#include "Common/WxUtf8.h"
#include "FileUtils/FileUtilsUTF8.h"
#include "FileUtils/SpecialFolders.h"
#include "SQLite/ImplantDatabaseKey.h"
#include "Security/KeyConstant.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

using Foundations::Common::FromUtf8;
using Foundations::Common::ToUtf8;

namespace {

constexpr const char* SharedGroup = "Shared/General";
constexpr const char* ApplicationGroup = "Tessaly";
constexpr const char* CompanyKey = "VANTEL";
constexpr const char* GlobalFile = "GlobalConfig.ini";
constexpr const char* LocalFile = "LocalConfig.ini";
constexpr const char* AppDataPathKey = "AppDataPath";
constexpr const char* LanguageKey = "Language";
// The organisation the registry stores are opened with; the registry paths do not contain it.
constexpr const char* Organisation = "com.bellmoor";
// The machine-wide store's place under the local machine's "Software" key.
constexpr const char* MachineRegistryPath = "Classes/VANTEL";

wxString Wide(const char* text) {
    return wxString::FromUTF8(text);
}

std::string Prefix(bool shared) {
    return shared ? SharedGroup : ApplicationGroup;
}

// The error_code overload does not throw, so a path that cannot be examined counts as missing, as
// do an empty path and a folder.
bool FileExists(const std::string& path) {
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(std::filesystem::path(path), error);
}

Vantel::Settings IniStoreOrEmpty(const std::string& file) {
    return FileExists(file) ? Vantel::Settings(file, Vantel::Settings::IniFormat) : Vantel::Settings();
}

// The settings that hold secrets, by their path from the store's root.
bool IsKeySetting(const std::string& path) {
    const auto sameText = [](const std::string& a, const char* b) {
        const std::string other(b);
        return a.size() == other.size() && std::equal(a.begin(), a.end(), other.begin(), [](char x, char y) {
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    return sameText(path, Security::KeyConstant::SettingKey) ||
           sameText(path, Orvane::DataModule::SQLiteModule::ImplantDatabaseKey::SettingKey);
}

// Copies every value of the source's current group as text, then every subgroup, into the target's
// current group; path is the group's path from the source's root.
void CopyGroup(Vantel::Settings& source, Vantel::Settings& target, const std::string& path) {
    for (const std::string& key : source.ChildKeys()) {
        if (!IsKeySetting(path + key)) {
            target.SetValue(key, source.Value(key, std::string()));
        }
    }
    for (const std::string& group : source.ChildGroups()) {
        source.BeginGroup(group);
        target.BeginGroup(group);
        CopyGroup(source, target, path + group + "/");
        target.EndGroup();
        source.EndGroup();
    }
}

// Brings a handle to the store's root, from where BeginGroup and RemoveGroup take full paths.
void LeaveAllGroups(Vantel::Settings& store) {
    // EndGroup leaves one entered group at a time; the count bounds the loop should a store ever
    // keep a group it cannot leave.
    for (int guard = 0; guard < 1024 && !store.Group().empty(); ++guard) {
        store.EndGroup();
    }
}

// Writes one store into an INI file; a missing file is replaced by a new temporary one.
bool ExportStore(const Vantel::Settings& store, wxString& file) {
    std::string path = ToUtf8(file);
    if (!FileExists(path)) {
        std::error_code error;
        // On a failure here or in Create the function returns before FromUtf8, so the caller's
        // name stays as it was.
        const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
        std::string created;
        const int descriptor =
            error ? -1
                  : Platform::Win32::TemporaryFile::Create(folder.string(), "VeloConfig", ".ini", created);
        if (descriptor < 0) {
            return false;
        }
        ::close(descriptor);
        // The descriptor served only to create the file; the store below opens it by name.
        path = created;
        FromUtf8(path, file);
    }
    Vantel::Settings target(path, Vantel::Settings::IniFormat);
    // Tested before anything is copied, so a read-only file fails at once.
    if (!target.IsWritable()) {
        return false;
    }
    // A handle of its own: leaving its groups does not move the group the caller has selected in
    // the store.
    Vantel::Settings source(store);
    // IsKeySetting compares paths counted from the root. Started inside a group, the copy would
    // build shorter paths, and the secret settings would no longer be recognised and left out.
    LeaveAllGroups(source);
    CopyGroup(source, target, std::string());
    return target.Sync();
}

// Shared by GetInstance and ReplaceInstance; a static inside the function is built at first use.
std::unique_ptr<VeloConfigPaths>& InstanceSlot() {
    static std::unique_ptr<VeloConfigPaths> instance;
    return instance;
}

} // namespace

VeloConfigPaths& VeloConfigPaths::GetInstance() {
    std::unique_ptr<VeloConfigPaths>& instance = InstanceSlot();
    if (!instance) {
        instance = std::make_unique<VeloConfigPaths>(FileUtilsUTF8::GetProgramFolder());
    }
    return *instance;
}

// Destroys the previous object, so a reference taken from an earlier GetInstance must not be used
// afterwards.
void VeloConfigPaths::ReplaceInstance(std::unique_ptr<VeloConfigPaths> paths) {
    InstanceSlot() = std::move(paths);
}

// The choice is made once, for each store alone: with only GlobalConfig.ini in the folder, the
// global store is that file and the local one the registry. An INI file that appears later is not
// noticed by this object.
VeloConfigPaths::VeloConfigPaths(const std::string& programFolder) : m_ProgramFolder(programFolder) {
    const std::string globalFile = FileUtilsUTF8::JoinPath(programFolder, GlobalFile);
    m_Global = FileExists(globalFile) ? Vantel::Settings(globalFile, Vantel::Settings::IniFormat)
                                      : Vantel::Settings(MachineRegistryPath, Organisation, true,
                                                         Vantel::Settings::RegistryFormat);
    const std::string localFile = FileUtilsUTF8::JoinPath(programFolder, LocalFile);
    m_Local = FileExists(localFile)
                  ? Vantel::Settings(localFile, Vantel::Settings::IniFormat)
                  : Vantel::Settings(CompanyKey, Organisation, false, Vantel::Settings::RegistryFormat);
}

// Never falls back to the registry, unlike the constructor that takes a folder.
VeloConfigPaths::VeloConfigPaths(const wxString& globalFile, const wxString& localFile)
    : m_Global(IniStoreOrEmpty(ToUtf8(globalFile))), m_Local(IniStoreOrEmpty(ToUtf8(localFile))),
      m_ProgramFolder(FileUtilsUTF8::GetProgramFolder()) {}

VeloConfigPaths::~VeloConfigPaths() = default;

Vantel::Settings& VeloConfigPaths::Store(bool local) {
    return local ? m_Local : m_Global;
}

// Notes a refusal under index 0 for the global and 1 for the local store, so that a caller who
// ignores the false of a write still learns of it from Sync or ReleaseWrites.
bool VeloConfigPaths::TakesChanges(bool local) {
    if (Store(local).IsWritable())
        return true;
    m_Refused[local ? 1 : 0] = true;
    return false;
}

// Both stores move together because the caller names the store only with each key. BeginGroup
// nests in the current group, so the old groups are left first; otherwise a second selection would
// land inside the first.
void VeloConfigPaths::SelectGroup(const std::string& group) {
    for (Vantel::Settings* store : {&m_Global, &m_Local}) {
        LeaveAllGroups(*store);
        if (!group.empty()) {
            store->BeginGroup(group);
        }
    }
}

// Prefix and path are simply joined: "/Layout" selects "Tessaly/Layout", or
// "Shared/General/Layout" when shared. Without its leading "/" it would select "TessalyLayout".
void VeloConfigPaths::SetPath(const wxString& path, bool shared) {
    SelectGroup(Prefix(shared) + ToUtf8(path));
}

void VeloConfigPaths::SetRootPath(const wxString& path) {
    SelectGroup(ToUtf8(path));
}

bool VeloConfigPaths::ReadString(const wxString& key, wxString& value, bool local) {
    const Vantel::Settings& store = Store(local);
    const std::string name = ToUtf8(key);
    // Tells a missing key from one that holds an empty text, which is read and answers true.
    if (!store.Contains(name)) {
        return false;
    }
    return FromUtf8(store.Value(name, std::string()), value);
}

// Reads through ReadString, so a stored value that is not UTF-8 counts as missing here too and
// leaves the output alone.
bool VeloConfigPaths::ReadDouble(const wxString& key, double& value, bool local) {
    wxString text;
    if (!ReadString(key, text, local)) {
        return false;
    }
    ToDoubleAnySeparator(text, value);
    return true;
}

bool VeloConfigPaths::WriteString(const wxString& key, const wxString& value, bool local) {
    Vantel::Settings& store = Store(local);
    if (!TakesChanges(local)) {
        return false;
    }
    store.SetValue(ToUtf8(key), ToUtf8(value));
    return true;
}

bool VeloConfigPaths::WriteInt(const wxString& key, int value, bool local) {
    Vantel::Settings& store = Store(local);
    if (!TakesChanges(local)) {
        return false;
    }
    store.SetValue(ToUtf8(key), static_cast<int32_t>(value));
    return true;
}

bool VeloConfigPaths::WriteDouble(const wxString& key, double value, bool local) {
    Vantel::Settings& store = Store(local);
    if (!TakesChanges(local)) {
        return false;
    }
    store.SetValue(ToUtf8(key), value);
    return true;
}

bool VeloConfigPaths::WriteBool(const wxString& key, bool value, bool local) {
    Vantel::Settings& store = Store(local);
    if (!TakesChanges(local)) {
        return false;
    }
    store.SetValue(ToUtf8(key), value);
    return true;
}

// True means that the store takes changes, not that the key was there.
bool VeloConfigPaths::DeleteEntry(const wxString& key, bool local) {
    Vantel::Settings& store = Store(local);
    if (!TakesChanges(local)) {
        return false;
    }
    store.Remove(ToUtf8(key));
    return true;
}

// An empty path removes the whole prefix group, such as everything under "Tessaly".
bool VeloConfigPaths::DeleteGroup(const wxString& path, bool local, bool shared) {
    // A second handle on the same store: it goes to the root for the removal while the selected
    // group stays.
    Vantel::Settings root(Store(local));
    LeaveAllGroups(root);
    if (!TakesChanges(local)) {
        return false;
    }
    root.RemoveGroup(Prefix(shared) + ToUtf8(path));
    return Sync(local);
}

bool VeloConfigPaths::Sync(bool local) {
    // The refusal flag is left alone under a hold, so the last release can still report it.
    if (m_Holds > 0) {
        m_Held[local ? 1 : 0] = true;
        return true;
    }
    // Cleared on reading, so each refusal is reported once. The store's Sync stands before the
    // flag in the result, so a refused change does not keep accepted ones from being written.
    const bool refused = std::exchange(m_Refused[local ? 1 : 0], false);
    return Store(local).Sync() && !refused;
}

void VeloConfigPaths::HoldWrites() {
    ++m_Holds;
}

std::string VeloConfigPaths::WhyUnwritable(const std::string& file) {
    struct stat info {};
    const bool there = ::stat(file.c_str(), &info) == 0;
    // A file that does not exist yet depends on its folder's permissions, so the folder is probed
    // instead.
    const std::string probed = there ? file : Platform::Win32::FolderOf(file);
    if (!probed.empty() && ::access(probed.c_str(), W_OK) != 0)
        return std::strerror(errno);
    // Reached when access allows writing although no write bit is set, as it does for root: a mode
    // of 0444 has nothing in common with 0222. Other users normally get the system's words above.
    if (there && (info.st_mode & 0222) == 0)
        return "the file is read-only";
    return std::string();
}

bool VeloConfigPaths::ReleaseWrites(std::vector<std::string>* unwritten) {
    // A release without a hold does nothing, and the count never drops below 0. After two holds
    // the first release only counts down to 1; the second one writes.
    if (m_Holds == 0 || --m_Holds > 0) {
        return true;
    }
    bool written = true;
    for (const bool local : {false, true}) {
        const int index = local ? 1 : 0;
        // Writes alone do not mark a store; a Sync asked for during the hold or a refused change
        // does. An unmarked store is not touched.
        if (!m_Held[index] && !m_Refused[index])
            continue;
        Vantel::Settings& store = Store(local);
        // Sync may leave errno alone, so it is zeroed before the call and copied right after it,
        // before other calls can change it. A value other than 0 then belongs to this Sync.
        errno = 0;
        const bool synced = store.Sync();
        const int error = errno;
        const bool refused = std::exchange(m_Refused[index], false);
        // Changes the store keeps but could not write stay to be written at the next release, which
        // may find nothing more to change.
        m_Held[index] = !synced;
        if (synced && !refused)
            continue;
        written = false;
        if (unwritten != nullptr) {
            // The error number counts only if Sync itself failed. A store that synced but had
            // refused a change gets its reason from the file's permissions. Without a reason the
            // file name stands alone.
            const std::string reason = !synced && error != 0 ? std::strerror(error) : WhyUnwritable(store.FileName());
            unwritten->push_back(store.FileName() + (reason.empty() ? std::string() : ": " + reason));
        }
    }
    return written;
}

wxString VeloConfigPaths::GetConfigFilePath(const wxString& folderName, const wxString& fileName) {
    const std::string folder = ToUtf8(folderName);
    const std::string name = ToUtf8(fileName);
    const std::string beside =
        FileUtilsUTF8::JoinPath(FileUtilsUTF8::JoinPath(m_ProgramFolder, folder), name);
    wxString answer;
    if (FileExists(beside)) {
        FromUtf8(beside, answer);
        return answer;
    }
    // Moves both stores to the root, so a caller has to select its group again afterwards. When
    // the file lies beside the program, the selected group is kept.
    SetRootPath(wxString());
    wxString root;
    if (!ReadString(Wide(AppDataPathKey), root, false)) {
        return wxString();
    }
    std::string path = ToUtf8(root);
    // The stored root may be written with backslashes: "D:\Data" with folder "Cfg" and name
    // "a.xml" gives "D:/Data/Tessaly/Cfg/a.xml".
    std::replace(path.begin(), path.end(), '\\', '/');
    path = FileUtilsUTF8::JoinPath(
        FileUtilsUTF8::JoinPath(FileUtilsUTF8::JoinPath(path, ApplicationGroup), folder), name);
    FromUtf8(path, answer);
    return answer;
}

Vantel::Settings VeloConfigPaths::GetStore(bool local) const {
    return local ? m_Local : m_Global;
}

// Both exports run before the results are combined, so a failed global file does not prevent the
// local one.
bool VeloConfigPaths::ExportToFiles(wxString& globalFile, wxString& localFile) {
    const bool global = ExportStore(m_Global, globalFile);
    const bool local = ExportStore(m_Local, localFile);
    return global && local;
}

wxString VeloConfigPaths::GetSharedGroupName() {
    return Wide(SharedGroup);
}
// This name is also the application's settings group and its folder under the configuration root;
// changing the constant moves both.
wxString VeloConfigPaths::GetApplicationName() {
    return Wide(ApplicationGroup);
}
wxString VeloConfigPaths::GetCompanyKeyName() {
    return Wide(CompanyKey);
}
wxString VeloConfigPaths::GetGlobalFileName() {
    return Wide(GlobalFile);
}
wxString VeloConfigPaths::GetLocalFileName() {
    return Wide(LocalFile);
}
wxString VeloConfigPaths::GetAppDataPathKey() {
    return Wide(AppDataPathKey);
}
wxString VeloConfigPaths::GetLanguageKey() {
    return Wide(LanguageKey);
}
