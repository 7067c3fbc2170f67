/*
 * Turns key handles into reads and rewrites of text hive files. A handle holds a shared Hive, a
 * path of names and its access bits, but no pointer into the tree, which a later call may replace.
 * A call converts its names to UTF-8 and passes a lambda to the Hive, which locks, brings its tree
 * up to date and runs the lambda on it. A change also takes the file lock and raises a flag that
 * has the whole tree written back. HiveFor gives handles on the same file path the same Hive, and
 * so the same mutex and cached tree.
 */
#include "Win32/RegistryKey.h"

#include "Win32/CodePage.h"
#include "Win32/CompareText.h"
#include "Win32/FileReplace.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <iterator>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Win32 {
namespace {

// The first line of a hive file must equal this text exactly; ParseHive refuses a file that starts
// otherwise, so changing it makes existing hives unreadable.
constexpr const char* HiveHeader = "ORVANE REGISTRY HIVE 1";
// The two bits that make an access mask a writing one. RegistryWrite (0x20006) contains both,
// RegistryRead (0x20019) neither.
constexpr unsigned SetValueRight = 0x0002;     // KEY_SET_VALUE
constexpr unsigned CreateSubKeyRight = 0x0004; // KEY_CREATE_SUB_KEY

// Orders both maps of a node, so "Name" and "NAME" are one entry. The spelling stored first stays,
// because a later write through operator[] finds the existing map key and replaces just what it
// maps to.
struct NoCaseLess {
    bool operator()(const std::string& a, const std::string& b) const { return CompareTextNoCase(a, b) < 0; }
};

struct HiveValue {
    uint32_t type = 0;
    std::vector<uint8_t> data;
};

// One key of the tree; the root is a node without a name of its own. std::map leaves its elements
// in place when others are added, so a pointer to a node stays good while siblings are inserted.
struct HiveNode {
    std::map<std::string, HiveNode, NoCaseLess> subKeys;
    std::map<std::string, HiveValue, NoCaseLess> values;
};

// Tells whether the file on disk is still the one last parsed. The inode changes when another file
// is renamed over it, and the change time moves even when a writer puts the modification time
// back. The default size of -1 matches no real file.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& o) const {
        return device == o.device && inode == o.inode && size == o.size &&
               modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               changed.tv_sec == o.changed.tv_sec && changed.tv_nsec == o.changed.tv_nsec;
    }
};

FileIdentity IdentityOf(const struct stat& st) {
    FileIdentity id;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = st.st_size;
    id.modified = st.st_mtim;
    id.changed = st.st_ctim;
    return id;
}

// An empty name counts as converted whatever the conversion answers, because "" is valid: it names
// the default value, or the parent itself in a key path.
bool ToUtf8Name(const std::u16string& wide, std::string& name) {
    return WideToMultiByte(CodePageUtf8, wide, name) || wide.empty();
}

// Splits a "\"-separated key path; a trailing "\" is allowed, an empty name elsewhere is not.
bool SplitKeyPath(const std::u16string& wide, std::vector<std::string>& names) {
    names.clear();
    std::string path;
    if (!ToUtf8Name(wide, path))
        return false;
    // An empty path gives no names and succeeds, which lets Open and Create address the parent
    // itself.
    if (path.empty())
        return true;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find('\\', start);
        const std::string name =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // The last piece may be empty: "A\B\" gives A and B. An empty piece before a separator
        // fails below, so "\A" and "A\\B" are refused.
        if (end == std::string::npos) {
            if (!name.empty())
                names.push_back(name);
            break;
        }
        if (name.empty())
            return false;
        names.push_back(name);
        start = end + 1;
    }
    return true;
}

// Makes a name fit for one line of the hive by writing the characters that have a meaning there as
// "%" and two hex digits: "a=b" becomes "a%3Db". Bytes from 0x80 up pass unchanged, so UTF-8 text
// stays readable in the file.
std::string Escape(const std::string& name) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char ch : name) {
        // Without the unsigned type, a byte above 0x7F could be negative, would pass the "< 0x20"
        // test and would index outside the hex table.
        const auto byte = static_cast<unsigned char>(ch);
        if (byte < 0x20 || byte == 0x7F || ch == '%' || ch == '=' || ch == '[' || ch == ']' || ch == '\\') {
            out += '%';
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else {
            out += ch;
        }
    }
    return out;
}

// Takes both letter cases, since names are escaped with upper-case digits and value data is
// written with lower-case ones. -1 marks any other character.
int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    return -1;
}

bool Unescape(const std::string& text, std::string& name) {
    name.clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        // Both digits must lie within the text: "%41" has size 3 and passes at i = 0, while "%4"
        // has size 2 and fails.
        if (i + 2 >= text.size())
            return false;
        const int high = HexDigit(text[i + 1]);
        const int low = HexDigit(text[i + 2]);
        if (high < 0 || low < 0)
            return false;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

// Appends a node and then its subtree, each key under its full path. A key "A" with a 4-byte value
// "Count" of type 4 and an empty subkey "B" gives "[A]", "Count=4:01000000" and "[A\B]". The names
// are escaped before they are joined, so the "\" between them is the only one in a path.
void WriteNode(const HiveNode& node, const std::string& path, std::string& out) {
    // A key without values still gets its section line, or it would vanish at the next read. The
    // root alone can be left out, as it exists in any parsed tree.
    if (!path.empty() || !node.values.empty()) {
        out += "[" + path + "]\n";
        for (const auto& [name, value] : node.values) {
            out += Escape(name) + "=" + std::to_string(value.type) + ":";
            static const char* hex = "0123456789abcdef";
            for (const uint8_t byte : value.data) {
                out += hex[byte >> 4];
                out += hex[byte & 15];
            }
            out += "\n";
        }
    }
    for (const auto& [name, child] : node.subKeys)
        WriteNode(child, path.empty() ? Escape(name) : path + "\\" + Escape(name), out);
}

// Reads back what WriteNode wrote and fails at the first malformed line, when `root` may be half
// filled; Refresh therefore parses into a local tree. Sections with the same path merge, and of
// two lines for one value the later wins.
bool ParseHive(const std::string& text, HiveNode& root) {
    root = HiveNode();
    // Values ahead of any section line belong to the root, as do those under "[]".
    HiveNode* current = &root;
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(pos, end - pos);
        pos = end + 1;
        if (first) {
            if (line != HiveHeader)
                return false;
            first = false;
            continue;
        }
        if (line.empty())
            continue;
        if (line.front() == '[') {
            if (line.back() != ']' || line.size() < 2)
                return false;
            const std::string path = line.substr(1, line.size() - 2);
            current = &root;
            if (path.empty())
                continue;
            size_t start = 0;
            for (;;) {
                const size_t slash = path.find('\\', start);
                std::string name;
                if (!Unescape(
                        path.substr(start, slash == std::string::npos ? std::string::npos : slash - start),
                        name) ||
                    name.empty())
                    return false;
                // Creates the key when it is new, so a section brings its parents into being even
                // if they have no section of their own.
                current = &current->subKeys[name];
                if (slash == std::string::npos)
                    break;
                start = slash + 1;
            }
            continue;
        }
        const size_t equals = line.find('=');
        // The colon is searched for after the "=". Escape leaves ":" alone in names, so a name may
        // contain one, but it never leaves a bare "=" there.
        const size_t colon = equals == std::string::npos ? std::string::npos : line.find(':', equals);
        if (colon == std::string::npos)
            return false;
        std::string name;
        if (!Unescape(line.substr(0, equals), name))
            return false;
        const std::string typeText = line.substr(equals + 1, colon - equals - 1);
        // At most ten digits, enough for 4294967295, keep strtoull from overflowing; the test
        // after it refuses what does not fit 32 bits, such as 9999999999.
        if (typeText.empty() || typeText.size() > 10 ||
            typeText.find_first_not_of("0123456789") != std::string::npos)
            return false;
        const unsigned long long type = std::strtoull(typeText.c_str(), nullptr, 10);
        if (type > 0xFFFFFFFFull)
            return false;
        const std::string hexText = line.substr(colon + 1);
        if (hexText.size() % 2 != 0)
            return false;
        HiveValue value;
        value.type = static_cast<uint32_t>(type);
        for (size_t i = 0; i < hexText.size(); i += 2) {
            const int high = HexDigit(hexText[i]);
            const int low = HexDigit(hexText[i + 1]);
            if (high < 0 || low < 0)
                return false;
            value.data.push_back(static_cast<uint8_t>(high * 16 + low));
        }
        current->values[name] = std::move(value);
    }
    // Still true when no line was read, so an empty file counts as malformed and not as an empty
    // hive.
    return !first;
}

std::atomic<RegistryKey::LockFunction> g_Lock{nullptr};

int LockFile(int descriptor) {
    // Loaded once into a local, so that a SetLockFunction call on another thread cannot change the
    // pointer between the test and the call.
    const RegistryKey::LockFunction function = g_Lock.load();
    return function ? function(descriptor, LOCK_EX) : ::flock(descriptor, LOCK_EX);
}

// Creates each missing folder from the top down: "/a/b" tries "/a" and then "/a/b". The search
// starts one past the previous slash, which also keeps the leading "/" from being taken as a
// folder of its own.
bool MakeFolders(const std::string& folder) {
    if (folder.empty())
        return false;
    std::string partial;
    size_t pos = 0;
    while (pos != std::string::npos) {
        pos = folder.find('/', pos + 1);
        partial = folder.substr(0, pos);
        if (partial.empty())
            continue;
        if (::mkdir(partial.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
    }
    struct stat st;
    // mkdir answers EEXIST for a plain file of that name too, so the result has to be checked to
    // be a folder.
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Counts UTF-16 units, which differ from the stored bytes: "é" is two bytes in UTF-8 but one unit,
// and a character outside the basic plane is four bytes and two units.
uint32_t Utf16Length(const std::string& name) {
    std::u16string wide;
    MultiByteToWide(CodePageUtf8, name, wide);
    return static_cast<uint32_t>(wide.size());
}

// A variable that is set but empty counts as unset.
std::string EnvironmentFolder(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? std::string(value) : std::string();
}

// These names serve both RootFromName and the hive file names, so a changed one would also leave
// the existing file of that root behind.
const char* RootName(RegistryRoot root) {
    switch (root) {
    case RegistryRoot::ClassesRoot:
        return "HKEY_CLASSES_ROOT";
    case RegistryRoot::CurrentConfig:
        return "HKEY_CURRENT_CONFIG";
    case RegistryRoot::CurrentUser:
        return "HKEY_CURRENT_USER";
    case RegistryRoot::LocalMachine:
        return "HKEY_LOCAL_MACHINE";
    case RegistryRoot::Users:
        return "HKEY_USERS";
    }
    return "";
}

// Walks down name by name; an empty path gives the root. The pointer is good only while the hive's
// mutex is held, since a refresh replaces the whole tree.
const HiveNode* FindNode(const HiveNode& root, const std::vector<std::string>& path) {
    const HiveNode* node = &root;
    for (const auto& name : path) {
        const auto it = node->subKeys.find(name);
        if (it == node->subKeys.end())
            return nullptr;
        node = &it->second;
    }
    return node;
}

HiveNode* FindNode(HiveNode& root, const std::vector<std::string>& path) {
    // Casting const away is allowed here because the tree came in as non-const.
    return const_cast<HiveNode*>(FindNode(static_cast<const HiveNode&>(root), path));
}

} // namespace

// One hive file with its tree as last read. One lock per hive serialises this process's threads;
// the lock file serialises processes.
class RegistryKey::Hive {
public:
    explicit Hive(std::string file) : m_File(std::move(file)) {}

    // Runs `reader` with the mutex held, so the reader must not call back into this hive:
    // std::mutex is not recursive. No file lock is taken; a read relies on writers replacing the
    // file by a rename, which shows either the old content or the new.
    template <class Reader> RegistryStatus Read(Reader reader) {
        std::lock_guard<std::mutex> guard(m_Mutex);
        const RegistryStatus status = Refresh(false);
        if (status != RegistryStatus::Success)
            return status;
        return reader(static_cast<const HiveNode&>(m_Root));
    }

    // Read of the key at `path`; NotFound when it is gone.
    template <class Reader> RegistryStatus ReadKey(const std::vector<std::string>& path, Reader reader) {
        return Read([&](const HiveNode& root) {
            const HiveNode* node = FindNode(root, path);
            return node ? reader(*node) : RegistryStatus::NotFound;
        });
    }

    // The change answers its status and sets `changed` when the tree differs from the file.
    template <class Change> RegistryStatus Modify(Change change) {
        std::lock_guard<std::mutex> guard(m_Mutex);
        if (!CanWriteLocked())
            return RegistryStatus::AccessDenied;
        // The lock sits on a file of its own because the hive itself is replaced at each write,
        // and a lock on the old file would not stop a process that opens the new one. O_CLOEXEC
        // keeps a program started meanwhile from inheriting the descriptor and holding the lock
        // on.
        const int lock = ::open((m_File + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (lock < 0)
            return RegistryStatus::AccessDenied;
        // Without the lock another process could write the hive at the same time: the write fails.
        int locked;
        // A signal may interrupt the wait for the lock; that is no refusal, so it waits again.
        while ((locked = LockFile(lock)) != 0 && errno == EINTR) {
        }
        if (locked != 0) {
            ::close(lock);
            return RegistryStatus::IoError;
        }
        // Forced, because the change must build on what the file holds now. A rewrite of equal
        // size within one tick of the file clock could otherwise pass for the version already in
        // memory.
        RegistryStatus status = Refresh(true);
        if (status == RegistryStatus::Success) {
            bool changed = false;
            // A change must decide on failure before it touches the tree: a failed status skips
            // the write, yet the tree stays cached as if it matched the file.
            status = change(m_Root, changed);
            if (status == RegistryStatus::Success && changed) {
                std::string text = std::string(HiveHeader) + "\n";
                WriteNode(m_Root, std::string(), text);
                struct stat st;
                if (ReplaceFileContents(m_File, text) && ::stat(m_File.c_str(), &st) == 0) {
                    // Remembers the file just written, so the next read does not parse this
                    // process's own change again.
                    m_Identity = IdentityOf(st);
                } else {
                    m_Loaded = false; // the tree holds a change the file does not: read it again
                    status = RegistryStatus::IoError;
                }
            }
        }
        ::close(lock);
        return status;
    }

    // Modify of the key at `path`; NotFound when it is gone.
    template <class Change> RegistryStatus ModifyKey(const std::vector<std::string>& path, Change change) {
        return Modify([&](HiveNode& root, bool& changed) {
            HiveNode* node = FindNode(root, path);
            return node ? change(*node, changed) : RegistryStatus::NotFound;
        });
    }

    bool CanWrite() {
        std::lock_guard<std::mutex> guard(m_Mutex);
        return CanWriteLocked();
    }

private:
    // Needs m_Mutex held by the caller; Modify already holds it and could not lock it again
    // through CanWrite. Asking also creates the hive's folder when it is missing. The folder must
    // be writable because the lock file and the renamed replacement are both made in it.
    bool CanWriteLocked() {
        if (m_File.empty())
            return false;
        const std::string folder = FolderOf(m_File);
        if (!MakeFolders(folder) || ::access(folder.c_str(), W_OK) != 0)
            return false;
        return !IsReadOnlyFile(m_File);
    }

    // Brings the tree up to date with the file; needs m_Mutex held. A hive without a file is an
    // empty tree and a success, so a root can be read before anything was ever stored in it.
    RegistryStatus Refresh(bool force) {
        struct stat st;
        if (m_File.empty() || ::stat(m_File.c_str(), &st) != 0) {
            m_Root = HiveNode();
            m_Identity = FileIdentity();
            m_Loaded = true;
            return RegistryStatus::Success;
        }
        const FileIdentity identity = IdentityOf(st);
        // The usual path of a read: a single stat and no parsing while the file stays the same.
        if (!force && m_Loaded && identity == m_Identity)
            return RegistryStatus::Success;
        std::string text;
        HiveNode root;
        if (!ReadFileContents(m_File, text) || !ParseHive(text, root)) {
            // The old tree stays in place but no longer counts as loaded, so the next call tries
            // the file again instead of answering from it.
            m_Loaded = false;
            return RegistryStatus::Corrupt;
        }
        m_Root = std::move(root);
        // This is the identity taken before the file was read. If a writer replaces the file in
        // between, the stored identity is the older one and the next read parses again; taken
        // afterwards, it could label old content as new.
        m_Identity = identity;
        m_Loaded = true;
        return RegistryStatus::Success;
    }

    // Empty when no folder could be told for the root; such a hive reads as empty and refuses
    // every change.
    const std::string m_File;
    std::mutex m_Mutex;
    HiveNode m_Root;
    FileIdentity m_Identity;
    bool m_Loaded = false;
};

namespace {

// Finds the live Hive of a file or makes one. The map holds weak pointers, so a Hive and its
// cached tree go when the last key on it closes. Entries are matched by the text of the path.
std::shared_ptr<RegistryKey::Hive> HiveFor(const std::string& file) {
    static std::mutex mutex;
    static std::map<std::string, std::weak_ptr<RegistryKey::Hive>> hives;
    std::lock_guard<std::mutex> guard(mutex);
    // Drops the entries of hives that are gone, so the map does not grow with each path ever used.
    // It runs before `slot` is taken, as erasing that entry would leave the reference dangling.
    for (auto it = hives.begin(); it != hives.end();)
        it = it->second.expired() ? hives.erase(it) : std::next(it);
    auto& slot = hives[file];
    std::shared_ptr<RegistryKey::Hive> hive = slot.lock();
    if (!hive) {
        hive = std::make_shared<RegistryKey::Hive>(file);
        slot = hive;
    }
    return hive;
}

} // namespace

RegistryKey::RegistryKey() = default;
RegistryKey::~RegistryKey() = default;
// A moved-from key is closed, because moving empties its shared_ptr and IsOpen goes by that alone.
RegistryKey::RegistryKey(RegistryKey&& other) noexcept = default;
RegistryKey& RegistryKey::operator=(RegistryKey&& other) noexcept = default;

RegistryKey::LockFunction RegistryKey::SetLockFunction(LockFunction function) {
    return g_Lock.exchange(function);
}

std::string RegistryKey::HiveFilePath(RegistryRoot root) {
    std::string folder;
    if (root == RegistryRoot::CurrentUser) {
        folder = EnvironmentFolder("ORVANE_REGISTRY_USER_DIR");
        if (folder.empty()) {
            std::string config = EnvironmentFolder("XDG_CONFIG_HOME");
            // A relative XDG_CONFIG_HOME is ignored as if unset, so the hive does not depend on
            // the current folder. With HOME=/home/me the folder then becomes
            // /home/me/.config/orvane/registry.
            if (config.empty() || config.front() != '/') {
                const std::string home = EnvironmentFolder("HOME");
                config = home.empty() ? std::string() : home + "/.config";
            }
            if (!config.empty())
                folder = config + "/orvane/registry";
        }
    } else {
        folder = EnvironmentFolder("ORVANE_REGISTRY_MACHINE_DIR");
        if (folder.empty())
            folder = "/var/lib/orvane/registry";
    }
    if (folder.empty())
        return std::string();
    // Trailing slashes go, so that "/data" and "/data/" give one path and thereby one shared Hive
    // in HiveFor.
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder + "/" + RootName(root) + ".reg";
}

// Cannot fail and does not touch the disk: a missing file or folder shows only when the key is
// used. The environment is read on each call, while keys already open stay with their hive.
RegistryKey RegistryKey::Root(RegistryRoot root) {
    RegistryKey key;
    key.m_Hive = HiveFor(HiveFilePath(root));
    key.m_Access = RegistryRead | RegistryWrite;
    return key;
}

bool RegistryKey::RootFromName(const std::string& name, RegistryRoot& root) {
    for (const RegistryRoot candidate :
         {RegistryRoot::ClassesRoot, RegistryRoot::CurrentConfig, RegistryRoot::CurrentUser,
          RegistryRoot::LocalMachine, RegistryRoot::Users}) {
        if (name == RootName(candidate)) {
            root = candidate;
            return true;
        }
    }
    return false;
}

bool RegistryKey::IsOpen() const {
    return m_Hive != nullptr;
}

void RegistryKey::Close() {
    m_Hive.reset();
    m_Path.clear();
    m_Access = 0;
}

// This key changes only on success; after a failure it still refers to what it had open. `parent`
// may be this key itself, as its path and hive are copied before they are assigned.
RegistryStatus RegistryKey::Open(const RegistryKey& parent, const std::u16string& subKey, unsigned access) {
    if (!parent.IsOpen())
        return RegistryStatus::InvalidHandle;
    std::vector<std::string> names;
    if (!SplitKeyPath(subKey, names))
        return RegistryStatus::InvalidName;
    std::vector<std::string> path = parent.m_Path;
    path.insert(path.end(), names.begin(), names.end());
    std::shared_ptr<Hive> hive = parent.m_Hive;
    // Checked before the lookup, so a writing open on a hive that cannot be written gives
    // AccessDenied even when the key does not exist.
    if ((access & (SetValueRight | CreateSubKeyRight)) != 0 && !hive->CanWrite())
        return RegistryStatus::AccessDenied;
    const RegistryStatus status = hive->Read([&](const HiveNode& root) {
        return FindNode(root, path) ? RegistryStatus::Success : RegistryStatus::NotFound;
    });
    if (status != RegistryStatus::Success)
        return status;
    m_Hive = std::move(hive);
    m_Path = std::move(path);
    m_Access = access;
    return RegistryStatus::Success;
}

RegistryStatus RegistryKey::Create(const RegistryKey& parent, const std::u16string& subKey, unsigned access,
                                   bool* created) {
    if (created)
        *created = false;
    if (!parent.IsOpen())
        return RegistryStatus::InvalidHandle;
    std::vector<std::string> names;
    if (!SplitKeyPath(subKey, names))
        return RegistryStatus::InvalidName;
    std::vector<std::string> path = parent.m_Path;
    path.insert(path.end(), names.begin(), names.end());
    std::shared_ptr<Hive> hive = parent.m_Hive;
    // An existing key opens as it is; only a missing one needs a hive that can be written.
    RegistryStatus status = hive->Read([&](const HiveNode& root) {
        return FindNode(root, path) ? RegistryStatus::Success : RegistryStatus::NotFound;
    });
    if (status == RegistryStatus::Success)
        return Open(parent, subKey, access);
    bool lastCreated = false;
    status = hive->Modify([&](HiveNode& root, bool& changed) {
        // The parent may have been deleted since it was opened. Without this test the loop below
        // would quietly bring it back, along with every key above it.
        if (!FindNode(root, parent.m_Path))
            return RegistryStatus::NotFound;
        HiveNode* node = &root;
        for (const auto& name : path) {
            auto it = node->subKeys.find(name);
            // Ends up telling about the last name alone, which is what `created` reports: creating
            // A\B where A exists gives true. Looking again under the lock also keeps it right when
            // another process made the key after the first read.
            lastCreated = it == node->subKeys.end();
            if (lastCreated) {
                it = node->subKeys.emplace(name, HiveNode()).first;
                changed = true;
            }
            node = &it->second;
        }
        return RegistryStatus::Success;
    });
    if (status != RegistryStatus::Success)
        return status;
    if (created)
        *created = lastCreated;
    m_Hive = std::move(hive);
    m_Path = std::move(path);
    m_Access = access;
    return RegistryStatus::Success;
}

// `type` and `data` are written only when the value is found.
RegistryStatus RegistryKey::QueryValue(const std::u16string& name, RegistryType& type,
                                       std::vector<uint8_t>& data) const {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    std::string utf8;
    if (!ToUtf8Name(name, utf8))
        return RegistryStatus::InvalidName;
    return m_Hive->ReadKey(m_Path, [&](const HiveNode& node) {
        const auto it = node.values.find(utf8);
        if (it == node.values.end())
            return RegistryStatus::NotFound;
        type = static_cast<RegistryType>(it->second.type);
        data = it->second.data;
        return RegistryStatus::Success;
    });
}

RegistryStatus RegistryKey::SetValue(const std::u16string& name, RegistryType type, const void* data,
                                     size_t size) {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    if ((m_Access & SetValueRight) == 0)
        return RegistryStatus::AccessDenied;
    std::string utf8;
    if (!ToUtf8Name(name, utf8))
        return RegistryStatus::InvalidName;
    const auto* bytes = static_cast<const uint8_t*>(data);
    return m_Hive->ModifyKey(m_Path, [&](HiveNode& node, bool& changed) {
        HiveValue& value = node.values[utf8];
        value.type = static_cast<uint32_t>(type);
        // A size of 0 stores an empty value, and `data` may then be null. The bytes are copied, so
        // the caller's buffer is free once the call returns.
        value.data.assign(bytes, bytes + size);
        changed = true;
        return RegistryStatus::Success;
    });
}

RegistryStatus RegistryKey::DeleteValue(const std::u16string& name) {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    if ((m_Access & SetValueRight) == 0)
        return RegistryStatus::AccessDenied;
    std::string utf8;
    if (!ToUtf8Name(name, utf8))
        return RegistryStatus::InvalidName;
    return m_Hive->ModifyKey(m_Path, [&](HiveNode& node, bool& changed) {
        // A missing value leaves `changed` false, so the file is not rewritten.
        if (node.values.erase(utf8) == 0)
            return RegistryStatus::NotFound;
        changed = true;
        return RegistryStatus::Success;
    });
}

RegistryStatus RegistryKey::DeleteKey(const std::u16string& subKey) {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    std::vector<std::string> names;
    // An empty path is refused, since a key cannot delete itself this way; the code below also
    // relies on a last name being there.
    if (!SplitKeyPath(subKey, names) || names.empty())
        return RegistryStatus::InvalidName;
    std::vector<std::string> parentPath = m_Path;
    // The last name is looked up apart from its parent: "B\C" on a key at A gives the parent path
    // A, B and the name C.
    parentPath.insert(parentPath.end(), names.begin(), names.end() - 1);
    return m_Hive->Modify([&](HiveNode& root, bool& changed) {
        HiveNode* parent = FindNode(root, parentPath);
        if (!parent)
            return RegistryStatus::NotFound;
        const auto it = parent->subKeys.find(names.back());
        if (it == parent->subKeys.end())
            return RegistryStatus::NotFound;
        if (!it->second.subKeys.empty())
            return RegistryStatus::KeyHasSubkeys;
        // Takes the values along. Other handles on the key stay open, but their reads and changes
        // answer NotFound unless a key of that path is created again.
        parent->subKeys.erase(it);
        changed = true;
        return RegistryStatus::Success;
    });
}

// The index counts in the tree as it is at this call. After key 0 is deleted the former key 1 has
// index 0, so a loop that deletes while it counts up skips entries; counting down avoids that.
RegistryStatus RegistryKey::EnumKey(uint32_t index, std::u16string& name) const {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    return m_Hive->ReadKey(m_Path, [&](const HiveNode& node) {
        if (index >= node.subKeys.size())
            return RegistryStatus::NoMoreItems;
        auto it = node.subKeys.begin();
        std::advance(it, index);
        MultiByteToWide(CodePageUtf8, it->first, name);
        return RegistryStatus::Success;
    });
}

RegistryStatus RegistryKey::EnumValue(uint32_t index, std::u16string& name, RegistryType* type) const {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    return m_Hive->ReadKey(m_Path, [&](const HiveNode& node) {
        if (index >= node.values.size())
            return RegistryStatus::NoMoreItems;
        auto it = node.values.begin();
        // A map has no direct access by index, so each call steps from the start and the cost of a
        // full enumeration grows with the square of the count.
        std::advance(it, index);
        MultiByteToWide(CodePageUtf8, it->first, name);
        if (type)
            *type = static_cast<RegistryType>(it->second.type);
        return RegistryStatus::Success;
    });
}

RegistryStatus RegistryKey::QueryInfo(RegistryKeyInfo& info) const {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    return m_Hive->ReadKey(m_Path, [&](const HiveNode& node) {
        // Reset here, inside the lambda, so the caller's numbers stay as they were when the key is
        // gone, and old maxima do not carry over into the new ones.
        info = RegistryKeyInfo();
        info.subKeys = static_cast<uint32_t>(node.subKeys.size());
        info.values = static_cast<uint32_t>(node.values.size());
        for (const auto& entry : node.subKeys)
            info.maxSubKeyLength = std::max(info.maxSubKeyLength, Utf16Length(entry.first));
        for (const auto& [name, value] : node.values) {
            info.maxValueNameLength = std::max(info.maxValueNameLength, Utf16Length(name));
            info.maxValueDataLength =
                std::max(info.maxValueDataLength, static_cast<uint32_t>(value.data.size()));
        }
        return RegistryStatus::Success;
    });
}

RegistryStatus RegistryKey::Flush() {
    if (!IsOpen())
        return RegistryStatus::InvalidHandle;
    // Going through ReadKey also answers NotFound for a key deleted meanwhile and Corrupt for a
    // malformed hive.
    return m_Hive->ReadKey(m_Path, [](const HiveNode&) { return RegistryStatus::Success; });
}

} // namespace Platform::Win32
