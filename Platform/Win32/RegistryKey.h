#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Win32 {

// The registry, emulated on files. Each predefined root is one hive file: HKEY_CURRENT_USER in the
// user's folder, the other roots in the machine's folder (see HiveFilePath). A hive is a tree of
// keys; a key holds subkeys and typed values. Key and value names are UTF-16 at this interface, as
// in the W calls, and compare without regard to case; a key path separates its names with "\".
//
// Every change re-reads the hive under an exclusive lock of "<hive>.lock" (flock, so threads and
// processes both wait their turn) and writes the whole hive through a temporary file and a rename,
// so concurrent writers never lose each other's keys and a crash leaves the previous hive whole.
// Reads see the latest hive written by anyone.

enum class RegistryRoot { ClassesRoot, CurrentConfig, CurrentUser, LocalMachine, Users };

// Value types with the registry's numbers.
enum class RegistryType : uint32_t {
    None = 0,
    String = 1,       // REG_SZ: UTF-16 text, normally with its terminator
    ExpandString = 2, // REG_EXPAND_SZ: as String; never expanded here
    Binary = 3,       // REG_BINARY
    Dword = 4,        // REG_DWORD: 4 bytes, little-endian
    DwordBigEndian = 5,
    Qword = 11, // REG_QWORD: 8 bytes, little-endian
};

enum class RegistryStatus {
    Success,
    NotFound,      // the key or value does not exist, or the key was deleted meanwhile
    AccessDenied,  // the handle lacks the access, or the hive cannot be written
    NoMoreItems,   // an enumeration index past the end
    InvalidName,   // an empty name inside a key path, or a name that is not valid UTF-16
    InvalidHandle, // a closed key
    KeyHasSubkeys, // DeleteKey of a key that still has subkeys
    Corrupt,       // the hive file is malformed; it is left untouched
    IoError,       // the hive could not be written; it keeps its previous content
};

// Access rights, combined with "|".
enum RegistryAccess : unsigned {
    RegistryRead = 0x20019,  // KEY_READ
    RegistryWrite = 0x20006, // KEY_WRITE
    // There is one view of the registry here; the 64-bit view flag is accepted and changes nothing.
    RegistryView64 = 0x100,
};

struct RegistryKeyInfo {
    uint32_t subKeys = 0;
    uint32_t maxSubKeyLength = 0; // UTF-16 units, without terminator
    uint32_t values = 0;
    uint32_t maxValueNameLength = 0; // UTF-16 units, without terminator
    uint32_t maxValueDataLength = 0; // bytes
};

// An open key: a handle that closes itself. Predefined roots are open from Root() on, with read
// and write access; the access of a hive that cannot be written is refused at the first change.
class RegistryKey {
public:
    RegistryKey();
    ~RegistryKey();
    RegistryKey(RegistryKey&& other) noexcept;
    RegistryKey& operator=(RegistryKey&& other) noexcept;
    RegistryKey(const RegistryKey&) = delete;
    RegistryKey& operator=(const RegistryKey&) = delete;

    static RegistryKey Root(RegistryRoot root);
    // The root named "HKEY_CURRENT_USER", ... (exact upper-case name); false for any other name.
    static bool RootFromName(const std::string& name, RegistryRoot& root);

    bool IsOpen() const;
    void Close();

    // RegOpenKeyExW: opens parent\subKey ("" opens the parent again). Write access on a hive that
    // cannot be written is refused.
    RegistryStatus Open(const RegistryKey& parent, const std::u16string& subKey, unsigned access);
    // RegCreateKeyExW: opens parent\subKey, creating it and every missing key on the way.
    RegistryStatus Create(const RegistryKey& parent, const std::u16string& subKey, unsigned access,
                          bool* created = nullptr);

    // RegQueryValueExW: the type and the whole data of a value ("" is the unnamed default value).
    RegistryStatus QueryValue(const std::u16string& name, RegistryType& type,
                              std::vector<uint8_t>& data) const;
    // RegSetValueExW: stores the value with its type, replacing what was there.
    RegistryStatus SetValue(const std::u16string& name, RegistryType type, const void* data, size_t size);
    // RegDeleteValueW.
    RegistryStatus DeleteValue(const std::u16string& name);
    // RegDeleteKeyW: deletes this\subKey with its values; a key that has subkeys is refused.
    RegistryStatus DeleteKey(const std::u16string& subKey);

    // RegEnumKeyExW and RegEnumValueW: the names at an index, in case-insensitive name order;
    // NoMoreItems past the end.
    RegistryStatus EnumKey(uint32_t index, std::u16string& name) const;
    RegistryStatus EnumValue(uint32_t index, std::u16string& name, RegistryType* type = nullptr) const;
    // RegQueryInfoKeyW.
    RegistryStatus QueryInfo(RegistryKeyInfo& info) const;
    // RegFlushKey: every change is already on disk when its call returns; this checks the handle.
    RegistryStatus Flush();

    // The hive file of a root. HKEY_CURRENT_USER: "$ORVANE_REGISTRY_USER_DIR/HKEY_CURRENT_USER.reg",
    // without that variable "$XDG_CONFIG_HOME/orvane/registry/..." (else "$HOME/.config/..."). The
    // other roots: "$ORVANE_REGISTRY_MACHINE_DIR/<root name>.reg", by default under
    // /var/lib/orvane/registry. Empty when no folder can be told.
    static std::string HiveFilePath(RegistryRoot root);

    // Test seam: the call that takes the lock of a hive's lock file before a write (flock by default),
    // so that a lock the system refuses can be simulated. Answers the previous function; nullptr
    // restores flock.
    using LockFunction = int (*)(int descriptor, int operation);
    static LockFunction SetLockFunction(LockFunction function);

    class Hive;

private:
    std::shared_ptr<Hive> m_Hive;
    std::vector<std::string> m_Path; // UTF-8 names from the root
    unsigned m_Access = 0;
};

} // namespace Platform::Win32
