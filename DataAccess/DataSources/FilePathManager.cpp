#include "DataSources/FilePathManager.h"

#include "DataSources/FilePathManagerXmlDoc.h"
#include "DataSources/IOFSWrapperFiles.h"
#include "DataSources/PersistenceLog.h"
#include "FileUtils/FileSystemAccess.h"
#include "Volume/VolumeParallel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace IOWrapper {
namespace {

std::u16string Units(const wxString& text) {
    std::u16string units;
    units.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
        const uint32_t c = (*it).GetValue();
        if (c > 0xFFFF) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

// The first UTF-16 code unit of a code point: the code point itself in the basic plane, its lead
// surrogate above.
uint32_t FirstUnit(uint32_t c) {
    return c > 0xFFFF ? 0xD800 + ((c - 0x10000) >> 10) : c;
}

std::string Utf8(const wxString& text) {
    return text.utf8_string();
}

wxString FromUtf8(const char* text) {
    return wxString::FromUTF8(text);
}

// The text of a stored attribute, into `to`: plain ASCII (a table's UIDs, types and the names of a
// volume's files as a rule) is widened as it is, in one allocation; anything else is decoded as UTF-8.
// The toolkit's strings have no move: the result is swapped in, not copied.
void AssignUtf8(wxString& to, const char* text) {
    const char* end = text;
    while (static_cast<unsigned char>(*end) - 1u < 0x7Fu)
        ++end;
    wxString read = *end == '\0' ? wxString::FromAscii(text, static_cast<size_t>(end - text)) : FromUtf8(text);
    to.swap(read);
}

// Exists, is a plain file holding at least one byte, and this process may open it for reading. Asked of
// the file system (the file's status and the kernel's access check for the process's own identity)
// rather than by opening and closing the file: every file of a volume is checked when the volume is
// registered or its table read, and an open and a close of each of a volume's hundreds of files was a
// third of a browser's scan. A pipe or a device is refused before anything could wait on it. Asked
// relative to its folder's handle when one is given, which spares the walk along the whole path.
bool IsReadableNonEmptyFile(const std::string& file, int folder, const char* name) {
    if (file.empty())
        return false;
    const int at = folder >= 0 ? folder : AT_FDCWD;
    const char* path = folder >= 0 ? name : file.c_str();
    struct stat info {};
    return ::fstatat(at, path, &info, 0) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
           ::faccessat(at, path, R_OK, AT_EACCESS) == 0;
}

// Whether the path is a folder there now ("" is the root).
bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.empty() ? "/" : path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// What the file a loaded entry names is now, asked as IsReadableNonEmptyFile asks: gone (not there, or no
// plain file), there and not readable by this process (its mode, a share that does not answer now, or
// empty: `reason` tells why), or fit. A store never lists an empty file (it puts a finished one in
// place), so a listed file that is empty is damaged, not gone.
signed char StoredFileState(const std::string& file, int folder, const char* name, int& reason) {
    if (file.empty())
        return FilePathManager::FileGone;
    const int at = folder >= 0 ? folder : AT_FDCWD;
    const char* path = folder >= 0 ? name : file.c_str();
    struct stat info {};
    if (::fstatat(at, path, &info, 0) != 0) {
        reason = errno;
        if (reason != ENOENT && reason != ENOTDIR)
            return FilePathManager::FileUnreadable;
        // Gone from a folder that is there, the file was removed. A folder gone as a whole (a share away
        // for a moment, a copy of the volume's folder that has not reached it yet) may come back with all
        // it held: its files stay listed meanwhile, as files that cannot be read now.
        reason = ENOENT;
        return folder >= 0 || IsFolder(file.substr(0, file.rfind('/'))) ? FilePathManager::FileGone
                                                                         : FilePathManager::FileUnreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = S_ISDIR(info.st_mode) ? EISDIR : ENOENT;
        return FilePathManager::FileGone;
    }
    if (info.st_size == 0) {
        reason = FilePathManager::EmptyFile;
        return FilePathManager::FileUnreadable;
    }
    if (::faccessat(at, path, R_OK, AT_EACCESS) != 0) {
        reason = errno;
        return FilePathManager::FileUnreadable;
    }
    return FilePathManager::FileFit;
}

wxString FolderOf(const wxFileName& file) {
    return FilePathManager::FullPath(file).GetPath();
}

// Where a file the stored table names may lie: in the table's folder or below it, and an x-ray guide also
// directly in a folder beside it, where guides are stored. A path anywhere else comes from a damaged or
// crafted table; it is not taken in, so that no operation of the data source ever overwrites, moves or
// deletes a file outside the volume's folders on the word of a document.
bool MayLieAt(const wxString& folder, const wxFileName& full, const wxString& type) {
    if (FsFiles::IsInside(folder, full))
        return true;
    if (type != "XRayGuide")
        return false;
    namespace fs = std::filesystem;
    const fs::path own = fs::u8path(Utf8(folder)).lexically_normal();
    const fs::path guideFolder = fs::u8path(Utf8(full.GetPath())).lexically_normal();
    const fs::path name = guideFolder.filename();
    return own.has_relative_path() && !name.empty() && name != ".." && name != "." &&
           guideFolder.parent_path() == own.parent_path();
}

// A relative path made of plain names only, separated by single "/" (no ".", "..", backslash or empty
// name): resolved against a folder it names a file inside that folder's tree, and the folder and the
// path together are already its full form.
bool IsPlainRelative(const wxString& text) {
    if (text.empty() || text[0] == '/')
        return false;
    size_t start = 0;
    while (start <= text.length()) {
        size_t end = text.find('/', start);
        if (end == wxString::npos)
            end = text.length();
        const size_t length = end - start;
        if (length == 0 || (length == 1 && text[start] == '.') ||
            (length == 2 && text[start] == '.' && text[start + 1] == '.'))
            return false;
        start = end + 1;
    }
    return text.find('\\') == wxString::npos;
}

bool EndsWithSeparator(const wxString& folder) {
    return !folder.empty() && folder.Last() == '/';
}

// The full path of a plain relative path below a folder in full form.
wxString Below(const wxString& folder, const wxString& relative) {
    wxString full;
    full.reserve(folder.length() + 1 + relative.length());
    full << folder;
    if (!EndsWithSeparator(folder))
        full << wxUniChar('/');
    return full << relative;
}

// The path of a file relative to a folder in full form, when the file lies below it (both in full
// form); empty otherwise.
wxString RelativeBelow(const wxString& folder, const wxString& full) {
    const wxString root = EndsWithSeparator(folder) ? folder : folder + wxUniChar('/');
    if (full.length() <= root.length() || !full.StartsWith(root))
        return wxString();
    return full.Mid(root.length());
}

// A path as a save writes it: relative to the table's folder (full forms both).
wxString StoredPath(const wxString& folder, const wxString& full) {
    wxString below = RelativeBelow(folder, full);
    if (below.empty()) {
        wxFileName relative(full);
        relative.MakeRelativeTo(folder);
        below = relative.GetFullPath(wxPATH_UNIX);
    }
    return below;
}

// Whether the stored pairs (elements of the name, the two attributes each) are the table's pairs, each
// once, in whatever order: what a save would write in their place, give or take the order, which tells
// nothing (a table reads into the same tables whatever the order of its elements).
template <class Table>
bool SamePairs(const pugi::xml_node& stored, const char* name, const Table& table) {
    std::size_t count = 0;
    for (pugi::xml_node entry = stored.child(name); entry; entry = entry.next_sibling(name), ++count) {
        const wxString parent = FromUtf8(entry.attribute("ParentUid").value());
        const wxString child = FromUtf8(entry.attribute("ChildUid").value());
        const auto range = table.equal_range(parent);
        if (std::none_of(range.first, range.second, [&child](const auto& pair) { return pair.second == child; }))
            return false;
    }
    return count == table.size();
}

void ReplaceChild(pugi::xml_node parent, const char* name, pugi::xml_node& child) {
    parent.remove_child(name);
    child = parent.append_child(name);
}

} // namespace

// A handle on the folder of the last file checked, kept while a table is read.
class FilePathManager::FolderCache {
public:
    FolderCache() = default;
    FolderCache(const FolderCache&) = delete;
    FolderCache& operator=(const FolderCache&) = delete;
    ~FolderCache() {
        if (m_Handle >= 0)
            ::close(m_Handle);
    }
    // The handle on the folder of a file (its full path, the folder's the `length` bytes before its name),
    // -1 when it cannot be had.
    int Handle(const std::string& file, size_t length) {
        if (m_Handle < 0 || m_Folder.size() != length || file.compare(0, length, m_Folder) != 0) {
            if (m_Handle >= 0)
                ::close(m_Handle);
            m_Folder.assign(file, 0, length);
            m_Handle = ::open(m_Folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        return m_Handle;
    }

private:
    std::string m_Folder;
    int m_Handle = -1;
};

// One file entry of a stored table, as read: its attributes' texts (owned by the document), then what
// they name and whether it may be taken in.
struct FilePathManager::StoredFile {
    const char* storedPath = "";
    const char* storedType = "";
    const char* storedUid = "";
    // The path's full text, made when the entry is taken in (at the load for a path in another form
    // than the plain one).
    wxString full;
    wxString type;
    wxString uid;
    // The path as the file system takes it.
    std::string file;
    // A plain path below the table's folder, the form a save writes.
    bool plain = false;
    // Left out whatever its file: a path outside the volume's folders, no path, UID or type, or a path
    // an entry before it names.
    bool refused = false;
    // -1 not asked yet, else the file's state (FileGone, FileFit, FileUnreadable) and why it did not read.
    signed char fit = -1;
    int reason = 0;
    // Taken in or dropped.
    bool resolved = false;
};

// The entries of a loaded table that are not all taken in yet.
struct FilePathManager::StoredTable {
    StoredTable(const wxString& applicationName, const wxString& applicationVersion)
        : document(applicationName, applicationVersion) {}
    // Holds the entries' texts.
    FilePathManagerXmlDoc document;
    wxString folder;
    // The folder as the file system takes it, ending with "/".
    std::string folderText;
    std::vector<StoredFile> entries;
    // A UID's entries in the table's order, those before `next` taken in or dropped.
    struct Run {
        std::vector<std::uint32_t> items;
        std::size_t next = 0;
    };
    std::unordered_map<std::string_view, Run> byUid;
    // The entry of each path, by its text as the file system takes it.
    std::unordered_map<std::string_view, std::uint32_t> byFile;
    // An entry was dropped: the table differs from its file.
    bool dropped = false;
};

namespace {

// The full text of a plain stored path, once.
void MakeFull(const wxString& folder, const char* stored, bool plain, wxString& full) {
    if (!plain || !full.empty())
        return;
    wxString text;
    AssignUtf8(text, stored);
    wxString made = Below(folder, text);
    full.swap(made);
}

// Plain ASCII names with single "/" between them, the table's own form of a path in its folder's tree
// (as IsPlainRelative, read from the stored bytes).
bool IsPlainAsciiRelative(const char* text) {
    if (*text == '\0' || *text == '/')
        return false;
    const char* name = text;
    for (const char* at = text;; ++at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        if (c == '\0' || c == '/') {
            const std::size_t length = static_cast<std::size_t>(at - name);
            if (length == 0 || (length == 1 && name[0] == '.') || (length == 2 && name[0] == '.' && name[1] == '.'))
                return false;
            if (c == '\0')
                return true;
            name = at + 1;
        } else if (c >= 0x80 || c == '\\') {
            return false;
        }
    }
}

} // namespace

bool FilePathManager::IsFit(StoredFile& entry) const {
    if (entry.fit < 0)
        entry.fit = StoredFileState(entry.file, -1, nullptr, entry.reason);
    KeepIfHeld(entry);
    return entry.fit != FileGone;
}

void FilePathManager::KeepIfHeld(StoredFile& entry) const {
    if (entry.fit != FileGone || m_KeptWhenGone.count(entry.type) == 0)
        return;
    entry.fit = FileUnreadable;
    if (entry.reason == 0)
        entry.reason = ENOENT;
}

void FilePathManager::NoteState(const StoredFile& entry, const wxString& full) const {
    if (entry.fit == FileGone)
        m_NamedUnfit.insert(full);
    else if (entry.fit == FileUnreadable)
        m_Unreadable[full] = entry.reason;
}

void FilePathManager::ReadStoredFiles(const StoredTable& table, std::vector<StoredFile>& entries,
                                      const std::function<void(std::size_t, std::size_t)>& take) {
    // A run of entries, checked through a handle of its own on the folder of the last file checked.
    const auto read = [&](std::size_t begin, std::size_t end) {
        FolderCache folders;
        for (std::size_t i = begin; i < end; ++i) {
            StoredFile& entry = entries[i];
            if (entry.resolved)
                continue;
            MakeFull(table.folder, entry.storedPath, entry.plain, entry.full);
            if (entry.fit >= 0)
                continue;
            const std::size_t slash = entry.file.rfind('/');
            const int handle = slash != std::string::npos && slash > 0 ? folders.Handle(entry.file, slash) : -1;
            const char* name = entry.file.c_str() + (slash != std::string::npos ? slash + 1 : 0);
            entry.fit = StoredFileState(entry.file, handle, name, entry.reason);
        }
    };
    // A volume's table names hundreds of files, each asked of the file system twice: runs of them are
    // read at once on the worker threads, and the runs read are taken in, in the table's order, on this
    // thread while the later ones are read.
    constexpr std::size_t Run = 32;
    const std::size_t runs = (entries.size() + Run - 1) / Run;
    if (runs < 2) {
        read(0, entries.size());
        take(0, entries.size());
        return;
    }
    VolumeParallel::ForOrderedByCaller(
        static_cast<int>(runs),
        [&](int run, int) {
            const std::size_t begin = static_cast<std::size_t>(run) * Run;
            read(begin, std::min(entries.size(), begin + Run));
        },
        [&](int run) {
            const std::size_t begin = static_cast<std::size_t>(run) * Run;
            take(begin, std::min(entries.size(), begin + Run));
            return true;
        });
}

void FilePathManager::Settle() const {
    if (!m_Stored)
        return;
    StoredTable& table = *m_Stored;
    ReadStoredFiles(table, table.entries, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            StoredFile& entry = table.entries[i];
            if (entry.resolved)
                continue;
            entry.resolved = true;
            KeepIfHeld(entry);
            NoteState(entry, entry.full);
            if (entry.fit == FileGone ||
                !Enter(std::move(entry.full), std::move(entry.type), entry.uid, std::move(entry.file)))
                m_Changed = true;
        }
    });
    m_Stored.reset();
}

void FilePathManager::SettleUid(const wxString& uid) const {
    if (!m_Stored || m_Files.find(uid) != m_Files.end())
        return;
    StoredTable& table = *m_Stored;
    const std::string key = Utf8(uid);
    const auto found = table.byUid.find(key);
    if (found == table.byUid.end())
        return;
    StoredTable::Run& run = found->second;
    while (run.next < run.items.size()) {
        StoredFile& entry = table.entries[run.items[run.next++]];
        if (entry.resolved)
            continue;
        entry.resolved = true;
        MakeFull(table.folder, entry.storedPath, entry.plain, entry.full);
        const bool fit = IsFit(entry);
        NoteState(entry, entry.full);
        if (fit && Enter(std::move(entry.full), std::move(entry.type), entry.uid, std::move(entry.file)))
            return;
        table.dropped = true;
        m_Changed = true;
    }
}

bool FilePathManager::FindStored(const wxString& full, wxString& uid) const {
    if (!m_Stored)
        return false;
    const std::string file = Utf8(full);
    const auto found = m_Stored->byFile.find(file);
    if (found == m_Stored->byFile.end())
        return false;
    StoredFile& entry = m_Stored->entries[found->second];
    if (entry.resolved)
        return false;
    if (!IsFit(entry)) {
        // Dropped when its UID's entries are taken in.
        NoteState(entry, full);
        m_Changed = true;
        return false;
    }
    uid = entry.uid;
    return true;
}

size_t FilePathManager::PathHash::operator()(PathKey key) const noexcept {
    return std::hash<std::basic_string_view<wxStringCharType>>()(View(*key.text));
}

bool Utf16Less::operator()(const wxString& left, const wxString& right) const {
    // The order of the texts' UTF-16 code units, read from their code points without converting them:
    // at the first code point that differs, two of one plane compare as they are (surrogate pairs keep
    // the order of what they encode), one of the basic plane and one above by the first unit of each.
    wxString::const_iterator l = left.begin(), r = right.begin();
    for (; l != left.end() && r != right.end(); ++l, ++r) {
        const uint32_t a = (*l).GetValue(), b = (*r).GetValue();
        if (a == b)
            continue;
        if ((a > 0xFFFF) == (b > 0xFFFF))
            return a < b;
        const uint32_t ua = FirstUnit(a), ub = FirstUnit(b);
        if (ua != ub)
            return ua < ub;
        // A lone surrogate against a pair that begins with it: the units themselves decide.
        return Units(left) < Units(right);
    }
    return l == left.end() && r != right.end();
}

FilePathManager::FilePathManager(const wxString& applicationName, const wxString& applicationVersion)
    : m_ApplicationName(applicationName), m_ApplicationVersion(applicationVersion) {}

FilePathManager::~FilePathManager() = default;

FilePathManager::FileState FilePathManager::StateOf(const wxFileName& file, int& reason) {
    reason = 0;
    return static_cast<FileState>(StoredFileState(Utf8(FullPath(file).GetFullPath()), -1, nullptr, reason));
}

wxFileName FilePathManager::FullPath(const wxFileName& path) {
    wxString text = path.GetFullPath();
    text.Replace("\\", "/");
    wxFileName full(text);
    if (!text.empty())
        full.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return full;
}

bool FilePathManager::AddFile(const wxFileName& path, const wxString& type, const wxString& uid) {
    return AddFullPath(FullPath(path).GetFullPath(), type, uid);
}

bool FilePathManager::AddFullPath(const wxString& text, const wxString& type, const wxString& uid) {
    // A new entry goes after the loaded ones of its UID, and its path must be nobody's.
    Settle();
    if (uid.empty() || type.empty() || m_ByPath.find(PathKey{&text}) != m_ByPath.end())
        return false;
    std::string file = Utf8(text);
    if (!IsReadableNonEmptyFile(file, -1, nullptr))
        return false;
    return Register(wxString(text), wxString(type), uid, std::move(file));
}

bool FilePathManager::Register(wxString&& full, wxString&& type, const wxString& uid, std::string&& file) {
    const wxString path = full;
    if (!Enter(std::move(full), std::move(type), uid, std::move(file)))
        return false;
    m_RemovedSinceSync.erase(path);
    m_Changed = true;
    return true;
}

bool FilePathManager::Enter(wxString&& full, wxString&& type, const wxString& uid, std::string&& file) const {
    if (uid.empty() || type.empty())
        return false;
    if (m_ByPath.find(PathKey{&full}) != m_ByPath.end())
        return false;
    // A table's entries come in its order, a volume's hundreds of files under one UID: each goes after
    // the last as a rule (an entry of an earlier UID is put in its place all the same). The toolkit's
    // strings have no move: the texts are swapped into the new entry, not copied.
    const auto entry = m_Files.emplace_hint(m_Files.end(), std::piecewise_construct, std::forward_as_tuple(uid),
                                            std::forward_as_tuple());
    entry->second.Type.swap(type);
    entry->second.FullPath.swap(full);
    entry->second.Utf8Path = std::move(file);
    m_ByPath.emplace(PathKey{&entry->second.FullPath}, uid);
    return true;
}

void FilePathManager::ForgetPath(const wxString& full) {
    const auto found = m_ByPath.find(PathKey{&full});
    if (found != m_ByPath.end() && found->first.text == &full)
        m_ByPath.erase(found);
}

wxString FilePathManager::NewKey() const {
    for (unsigned long key = 0;; ++key) {
        const wxString text = wxString::Format("%lu", key);
        if (!HasFile(text))
            return text;
    }
}

bool FilePathManager::AddFileWithNewKey(const wxFileName& path, const wxString& type, wxString& uid) {
    const wxString key = NewKey();
    const bool added = AddFile(path, type, key);
    uid = added ? key : wxString();
    return added;
}

bool FilePathManager::AddFilesWithNewKey(const std::vector<wxFileName>& paths, const wxString& type, wxString& uid) {
    const wxString key = NewKey();
    bool added = !paths.empty();
    for (const wxFileName& path : paths)
        if (!(added = AddFile(path, type, key)))
            break;
    uid = added ? key : wxString();
    return added;
}

bool FilePathManager::HasFile(const wxString& uid) const {
    SettleUid(uid);
    return m_Files.find(uid) != m_Files.end();
}

bool FilePathManager::HasPath(const wxFileName& path) const {
    wxString uid;
    return FindUidByPath(path, uid);
}

bool FilePathManager::IsNamed(const wxFileName& path) const {
    return HasPath(path) || m_NamedUnfit.count(FullPath(path).GetFullPath()) != 0;
}

bool FilePathManager::FindUidByPath(const wxFileName& path, wxString& uid) const {
    const wxString full = FullPath(path).GetFullPath();
    const auto found = m_ByPath.find(PathKey{&full});
    if (found != m_ByPath.end()) {
        uid = found->second;
        return true;
    }
    if (FindStored(full, uid))
        return true;
    uid.clear();
    return false;
}

std::map<wxString, int> FilePathManager::GetUnreadable() const {
    Settle();
    std::map<wxString, int> unreadable;
    for (const auto& [path, reason] : m_Unreadable)
        if (m_ByPath.find(PathKey{&path}) != m_ByPath.end())
            unreadable.emplace(path, reason);
    return unreadable;
}

std::vector<wxString> FilePathManager::GetGone() const {
    Settle();
    std::vector<wxString> gone;
    for (const wxString& path : m_NamedUnfit)
        if (m_ByPath.find(PathKey{&path}) == m_ByPath.end())
            gone.push_back(path);
    return gone;
}

void FilePathManager::KeepWhenGone(const wxString& type) {
    m_KeptWhenGone.insert(type);
}

bool FilePathManager::GetFile(const wxString& uid, wxFileName& path, wxString& type) const {
    SettleUid(uid);
    const auto found = m_Files.find(uid);
    if (found == m_Files.end()) {
        path.Clear();
        type.clear();
        return false;
    }
    path = wxFileName(found->second.FullPath);
    type = found->second.Type;
    return true;
}

bool FilePathManager::GetPath(const wxString& uid, wxFileName& path) const {
    wxString type;
    return GetFile(uid, path, type);
}

bool FilePathManager::GetType(const wxString& uid, wxString& type) const {
    wxFileName path;
    return GetFile(uid, path, type);
}

bool FilePathManager::GetFiles(const wxString& uid, std::vector<wxFileName>& paths) const {
    Settle();
    paths.clear();
    const auto range = m_Files.equal_range(uid);
    for (auto it = range.first; it != range.second; ++it)
        paths.emplace_back(it->second.FullPath);
    return !paths.empty();
}

bool FilePathManager::GetFullPaths(const wxString& uid, std::vector<std::string>& paths) const {
    Settle();
    paths.clear();
    const auto range = m_Files.equal_range(uid);
    for (auto it = range.first; it != range.second; ++it)
        paths.push_back(it->second.Utf8Path);
    return !paths.empty();
}

bool FilePathManager::RemoveFile(const wxString& uid) {
    // Whether the UID keeps an entry, and so its relations, depends on all of its entries.
    Settle();
    const auto found = m_Files.find(uid);
    if (found == m_Files.end())
        return false;
    m_RemovedSinceSync.insert(found->second.FullPath);
    ForgetPath(found->second.FullPath);
    m_Files.erase(found);
    m_Changed = true;
    // The defaults set again below stand as they stood: none of them is set here anew.
    const std::set<wxString> setHere = m_DefaultsSetSinceSync;
    RelationTable relations;
    relations.swap(m_Relations);
    for (const auto& [parent, child] : relations)
        if (parent != uid && child != uid)
            AddRelation(parent, child);
    DefaultTable defaults;
    defaults.swap(m_Defaults);
    for (const auto& [parent, child] : defaults)
        if (child != uid)
            SetDefault(parent, child);
    m_DefaultsSetSinceSync = setHere;
    return true;
}

bool FilePathManager::MoveFilesToNewKey(const std::vector<wxFileName>& paths, const wxString& from, wxString& to) {
    Settle();
    std::vector<wxString> moving;
    for (const wxFileName& path : paths) {
        wxString full = FullPath(path).GetFullPath();
        const auto found = m_ByPath.find(PathKey{&full});
        if (found == m_ByPath.end() || found->second != from ||
            std::find(moving.begin(), moving.end(), full) != moving.end())
            return false;
        moving.push_back(std::move(full));
    }
    const auto range = m_Files.equal_range(from);
    if (moving.empty() || moving.size() >= static_cast<std::size_t>(std::distance(range.first, range.second)))
        return false;
    const wxString key = !to.empty() && !HasFile(to) ? to : NewKey();
    for (const wxString& full : moving) {
        auto entry = m_Files.lower_bound(from);
        while (entry->second.FullPath != full)
            ++entry;
        ForgetPath(entry->second.FullPath);
        FileEntry moved = std::move(entry->second);
        m_Files.erase(entry);
        Enter(std::move(moved.FullPath), std::move(moved.Type), key, std::move(moved.Utf8Path));
    }
    m_Changed = true;
    to = key;
    return true;
}

bool FilePathManager::AddRelation(const wxString& parent, const wxString& child) {
    if (!HasFile(parent) || !HasFile(child))
        return false;
    const auto range = m_Relations.equal_range(parent);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == child)
            return true;
    m_Relations.emplace(parent, child);
    m_Changed = true;
    return true;
}

bool FilePathManager::MoveChild(const wxString& child, const wxString& from, const wxString& to) {
    if (!HasFile(child) || !HasFile(from) || !AddRelation(to, child))
        return false;
    const auto range = m_Relations.equal_range(from);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second == child) {
            m_Relations.erase(it);
            break;
        }
    m_RelationsMovedSinceSync.emplace(from, child);
    m_Changed = true;
    return true;
}

bool FilePathManager::GetChildrenOfType(const wxString& uid, const wxString& type,
                                        std::vector<wxString>& children) const {
    if (!HasFile(uid) || type.empty())
        return false;
    const auto range = m_Relations.equal_range(uid);
    for (auto it = range.first; it != range.second; ++it) {
        wxString childType;
        if (GetType(it->second, childType) && childType == type &&
            std::find(children.begin(), children.end(), it->second) == children.end())
            children.push_back(it->second);
    }
    return true;
}

void FilePathManager::CollectInto(const wxString& uid, std::vector<wxString>& descendants) const {
    const auto range = m_Relations.equal_range(uid);
    for (auto it = range.first; it != range.second; ++it) {
        if (std::find(descendants.begin(), descendants.end(), it->second) != descendants.end())
            continue;
        descendants.push_back(it->second);
        CollectInto(it->second, descendants);
    }
}

bool FilePathManager::CollectDescendants(const wxString& uid, std::vector<wxString>& descendants) const {
    if (!HasFile(uid))
        return false;
    CollectInto(uid, descendants);
    return true;
}

bool FilePathManager::CountParents(const wxString& uid, int& count) const {
    if (!HasFile(uid))
        return false;
    std::vector<wxString> parents;
    for (const auto& [parent, child] : m_Relations)
        if (child == uid && std::find(parents.begin(), parents.end(), parent) == parents.end())
            parents.push_back(parent);
    count = static_cast<int>(parents.size());
    return true;
}

bool FilePathManager::SetDefault(const wxString& parent, const wxString& child) {
    std::vector<wxString> descendants;
    if (!HasFile(child) || !CollectDescendants(parent, descendants) ||
        std::find(descendants.begin(), descendants.end(), child) == descendants.end())
        return false;
    wxString& current = m_Defaults[parent];
    if (current != child) {
        current = child;
        m_DefaultsSetSinceSync.insert(parent);
        m_Changed = true;
    }
    return true;
}

bool FilePathManager::GetDefault(const wxString& parent, wxString& child) const {
    if (!HasFile(parent))
        return false;
    const auto found = m_Defaults.find(parent);
    child = found != m_Defaults.end() ? found->second : wxString();
    return found != m_Defaults.end();
}

const FilePathManager::FileTable& FilePathManager::GetFileTable() const {
    Settle();
    return m_Files;
}

void FilePathManager::Clear() {
    m_Stored.reset();
    m_ListedTwice.clear();
    m_Files.clear();
    m_ByPath.clear();
    m_Relations.clear();
    m_Defaults.clear();
    m_Changed = true;
}

void FilePathManager::FolderMoved(const wxString& from, const wxString& to) {
    const wxString oldRoot = FullPath(wxFileName::DirName(from)).GetPath(wxPATH_GET_SEPARATOR);
    const wxString newRoot = FullPath(wxFileName::DirName(to)).GetPath(wxPATH_GET_SEPARATOR);
    // Both parts are in full form already.
    const auto moved = [&](const wxString& full) {
        return wxFileName(newRoot + full.Mid(oldRoot.length())).GetFullPath();
    };
    for (auto& [uid, entry] : m_Files)
        if (entry.FullPath.StartsWith(oldRoot)) {
            ForgetPath(entry.FullPath);
            entry.FullPath = moved(entry.FullPath);
            entry.Utf8Path = Utf8(entry.FullPath);
            m_ByPath.emplace(PathKey{&entry.FullPath}, uid);
            m_Changed = true;
        }
    // The folder is renamed already: loaded entries not looked at yet are looked at where their files
    // lie now, never at the old place, where none is left.
    if (m_Stored) {
        StoredTable& table = *m_Stored;
        table.byFile.clear();
        for (StoredFile& entry : table.entries) {
            if (entry.resolved)
                continue;
            MakeFull(table.folder, entry.storedPath, entry.plain, entry.full);
            if (!entry.full.StartsWith(oldRoot))
                continue;
            wxString full = moved(entry.full);
            entry.full.swap(full);
            entry.file = Utf8(entry.full);
            entry.fit = -1;
            m_Changed = true;
        }
        Settle();
    }
}

bool FilePathManager::Load(const wxFileName& file) {
    Clear();
    m_Unreadable.clear();
    m_SyncKnown = false;
    auto table = std::make_unique<StoredTable>(m_ApplicationName, m_ApplicationVersion);
    FilePathManagerXmlDoc& document = table->document;
    Portability::XmlStream bytes;
    bool loaded = !file.GetFullPath().empty() && FileSystemAccess::Read(file, bytes) &&
                  document.LoadText(bytes.GetText());
    const pugi::xml_node manager = loaded ? document.GetFilesManagerNode() : pugi::xml_node();
    loaded = loaded && manager;
    if (loaded) {
        PersistenceLog& log = PersistenceLog::Instance();
        const std::string name = Utf8(file.GetFullName());
        const wxString folder = FolderOf(file);
        table->folder = folder;
        table->folderText = Utf8(folder) + (EndsWithSeparator(folder) ? "" : "/");
        // Files first: relations need their files, defaults their relations.
        const pugi::xml_node files = manager.child("Files");
        std::vector<StoredFile>& stored = table->entries;
        stored.reserve(static_cast<size_t>(std::distance(files.children("File").begin(), files.children("File").end())));
        for (pugi::xml_node entry = files.child("File"); entry; entry = entry.next_sibling("File")) {
            StoredFile read;
            read.storedPath = entry.attribute("Path").value();
            read.storedType = entry.attribute("Type").value();
            read.storedUid = entry.attribute("Uid").value();
            stored.push_back(std::move(read));
        }
        m_ByPath.reserve(stored.size());
        table->byFile.reserve(stored.size());
        // What each entry names, without asking the file system: whether a save would write the entries
        // as they stand (each path in the form a save writes, none left out; their order tells nothing, a
        // table reading into the same tables whatever it is) and which entries each UID has. Their files
        // are asked for as the entries are first needed.
        bool asStored = true;
        int standing = 0;
        StoredTable::Run* run = nullptr;
        for (std::size_t i = 0; i < stored.size(); ++i) {
            StoredFile& entry = stored[i];
            // A volume's entries share their type and UID: the previous entry's are copied.
            const StoredFile* previous = i > 0 ? &stored[i - 1] : nullptr;
            if (previous != nullptr && std::strcmp(previous->storedType, entry.storedType) == 0)
                entry.type = previous->type;
            else
                AssignUtf8(entry.type, entry.storedType);
            const bool sameUid = previous != nullptr && std::strcmp(previous->storedUid, entry.storedUid) == 0;
            if (sameUid)
                entry.uid = previous->uid;
            else
                AssignUtf8(entry.uid, entry.storedUid);
            bool outside = false;
            bool savedForm = false;
            if (IsPlainAsciiRelative(entry.storedPath)) {
                entry.plain = true;
                // The same path as the file system takes it, made from the texts as stored.
                entry.file.assign(table->folderText).append(entry.storedPath);
            } else {
                wxString text;
                AssignUtf8(text, entry.storedPath);
                // The table's own form of a file in its folder's tree takes the short way.
                entry.plain = IsPlainRelative(text);
                if (entry.plain) {
                    entry.file.assign(table->folderText).append(entry.storedPath);
                } else if (!text.empty()) {
                    const wxFileName path = FsFiles::Resolve(folder, text);
                    wxString full = path.GetFullPath();
                    entry.full.swap(full);
                    outside = !MayLieAt(folder, path, entry.type);
                    entry.file = Utf8(entry.full);
                    // An x-ray guide beside the folder is stored relative to it as a save writes it.
                    savedForm = StoredPath(folder, entry.full) == text;
                }
            }
            if (outside)
                log.Print(2, "%s names a file outside the volume folder, left out : %s", name.c_str(),
                          entry.file.c_str());
            // An entry without a path names no file (it would name the folder); a path is registered once.
            entry.refused = outside || entry.uid.empty() || entry.type.empty() || entry.file.empty();
            if (!entry.refused &&
                !table->byFile.emplace(std::string_view(entry.file), static_cast<std::uint32_t>(i)).second) {
                // The later entry leaves the table, which is told: its UID, with what hangs below it, may
                // be another than the first's.
                entry.refused = true;
                log.Print(2, "%s lists %s more than once: the entry of UID %s after the first leaves it",
                          name.c_str(), entry.file.c_str(), Utf8(entry.uid).c_str());
                m_ListedTwice.push_back(FromUtf8(entry.file.c_str()));
            }
            entry.resolved = entry.refused;
            asStored = asStored && !entry.refused && (entry.plain || savedForm);
            if (entry.refused)
                continue;
            ++standing;
            if (run == nullptr || !sameUid || previous->refused)
                run = &table->byUid[std::string_view(entry.storedUid)];
            run->items.push_back(static_cast<std::uint32_t>(i));
        }
        m_Stored = std::move(table);
        log.Print(PersistenceLog::OutcomeSeverity(bool(files)),
                  "%successfull deserialization of file table relatives : %s file table size : %d",
                  PersistenceLog::Outcome(bool(files)), name.c_str(), standing);
        const pugi::xml_node relations = manager.child("FilesRelations");
        for (pugi::xml_node entry = relations.child("FilesRelation"); entry;
             entry = entry.next_sibling("FilesRelation"))
            AddRelation(FromUtf8(entry.attribute("ParentUid").value()), FromUtf8(entry.attribute("ChildUid").value()));
        IOWRAPPER_LOG_OUTCOME(bool(relations),
                              "%successfull deserialization of relations table for main node : %s, relation size :%d ",
                              manager.name(), static_cast<int>(m_Relations.size()));
        const pugi::xml_node defaults = manager.child("DefaultFiles");
        for (pugi::xml_node entry = defaults.child("DefaultFile"); entry; entry = entry.next_sibling("DefaultFile"))
            SetDefault(FromUtf8(entry.attribute("ParentUid").value()), FromUtf8(entry.attribute("ChildUid").value()));
        IOWRAPPER_LOG_OUTCOME(bool(defaults),
                              "%successfull deserialization of default table for main node : %s, default table size :%d",
                              manager.name(), static_cast<int>(m_Defaults.size()));
        wxDateTime latest;
        const bool dated = document.GetLatestAccessDate(latest);
        if (dated && (!m_LastKnownDate.IsValid() || m_LastKnownDate.IsEarlierThan(latest)))
            m_LastKnownDate = latest;
        loaded = files && relations && defaults && dated;
        const bool dropped = m_Stored && m_Stored->dropped;
        m_Changed = !loaded || !asStored || dropped || !SamePairs(relations, "FilesRelation", m_Relations) ||
                    !SamePairs(defaults, "DefaultFile", m_Defaults);
        if (!loaded)
            Clear();
    }
    if (loaded)
        Synced(bytes.GetText());
    m_SyncWritten = false;
    ForgetChangesSinceSync();
    if (!loaded && !wxFileName::FileExists(file.GetFullPath())) {
        // A folder opened for the first time has no table yet: nothing failed to load.
        PersistenceLog::Instance().Print(3, "No xml file to load yet : %s", Utf8(file.GetFullName()).c_str());
    } else {
        IOWRAPPER_LOG_OUTCOME(loaded, "%successfull xml file load : %s", Utf8(file.GetFullName()).c_str());
    }
    return loaded;
}

bool FilePathManager::Save(const wxFileName& file) {
    Settle();
    PersistenceLog& log = PersistenceLog::Instance();
    FilePathManagerXmlDoc document(m_ApplicationName, m_ApplicationVersion);
    Portability::XmlStream bytes;
    const bool loaded = !file.GetFullPath().empty() && FileSystemAccess::Read(file, bytes) &&
                        document.LoadText(bytes.GetText());
    if (loaded && m_LastKnownDate.IsValid()) {
        wxDateTime onDisk;
        if (document.GetLatestAccessDate(onDisk)) {
            if (onDisk.IsLaterThan(m_LastKnownDate))
                log.Print(2, "FilesManager.xml has been modified elsewhere !!!");
            else if (onDisk.IsEarlierThan(m_LastKnownDate))
                log.Print(2, "FilesManager.xml has been modified elsewhere with an earlier date !");
        }
    }
    if (!loaded && !document.CreateNew())
        return false;
    pugi::xml_node manager = document.GetFilesManagerNode();
    if (!manager)
        return false;
    const std::string name = Utf8(file.GetFullName());
    // Another viewer of the folder saved its table since this one was read or written: what it listed
    // is kept.
    if (loaded && !IsSynced(bytes.GetText())) {
        int taken = 0;
        bool lacking = false;
        TakeIn(manager, FolderOf(file), taken, lacking);
        log.Print(2, "%s was saved by another writer since it was read here: %d of its entries taken in",
                  name.c_str(), taken);
    }

    pugi::xml_node files;
    ReplaceChild(manager, "Files", files);
    const wxString folder = FolderOf(file);
    for (const auto& [uid, entry] : m_Files) {
        pugi::xml_node element = files.append_child("File");
        element.append_attribute("Uid") = Utf8(uid).c_str();
        element.append_attribute("Path") = Utf8(StoredPath(folder, entry.FullPath)).c_str();
        element.append_attribute("Type") = Utf8(entry.Type).c_str();
    }
    IOWRAPPER_LOG_OUTCOME(bool(files), "%successfull serialization of file table relatives : %s, file table size :%d ",
                          name.c_str(), static_cast<int>(m_Files.size()));
    pugi::xml_node relations;
    ReplaceChild(manager, "FilesRelations", relations);
    for (const auto& [parent, child] : m_Relations) {
        pugi::xml_node element = relations.append_child("FilesRelation");
        element.append_attribute("ParentUid") = Utf8(parent).c_str();
        element.append_attribute("ChildUid") = Utf8(child).c_str();
    }
    IOWRAPPER_LOG_OUTCOME(bool(relations),
                          "%successfull serialization of relations table for main node : %s, relations size : %d",
                          manager.name(), static_cast<int>(m_Relations.size()));
    pugi::xml_node defaults;
    ReplaceChild(manager, "DefaultFiles", defaults);
    for (const auto& [parent, child] : m_Defaults) {
        pugi::xml_node element = defaults.append_child("DefaultFile");
        element.append_attribute("ParentUid") = Utf8(parent).c_str();
        element.append_attribute("ChildUid") = Utf8(child).c_str();
    }
    IOWRAPPER_LOG_OUTCOME(bool(defaults),
                          "%successfull serialization of default table for main node : %s, default table size : %d",
                          manager.name(), static_cast<int>(m_Defaults.size()));

    document.SetModified();
    std::string text;
    const bool written = document.Save(file, text);
    if (written) {
        Synced(text);
        m_SyncWritten = true;
        ForgetChangesSinceSync();
    }
    wxDateTime latest;
    // The date of the access-log entry just written counts only once it is in the file: a write that
    // failed left the file with its earlier date, which the next save must not take for another writer's.
    const bool dated = document.GetLatestAccessDate(latest);
    if (written && dated && (!m_LastKnownDate.IsValid() || m_LastKnownDate.IsEarlierThan(latest)))
        m_LastKnownDate = latest;
    if (files && relations && defaults && written)
        m_Changed = false;
    const bool saved = files && relations && defaults && written && dated;
    IOWRAPPER_LOG_OUTCOME(saved, "%successfull xml file save : %s", name.c_str());
    return saved;
}

void FilePathManager::Synced(const std::string& bytes) {
    m_SyncKnown = true;
    m_SyncedSize = bytes.size();
    m_SyncedDigest = std::hash<std::string_view>()(std::string_view(bytes));
}

bool FilePathManager::HoldsWhatThisWrote(const wxFileName& file) const {
    Portability::XmlStream bytes;
    return m_SyncWritten && FileSystemAccess::Read(file, bytes) && IsSynced(bytes.GetText());
}

bool FilePathManager::NamesBelow(const wxString& folder) const {
    Settle();
    const wxString root = FullPath(wxFileName::DirName(folder)).GetPath(wxPATH_GET_SEPARATOR);
    for (const auto& [uid, entry] : m_Files)
        if (entry.FullPath.StartsWith(root))
            return true;
    for (const wxString& named : m_NamedUnfit)
        if (named.StartsWith(root))
            return true;
    return false;
}

bool FilePathManager::IsSynced(const std::string& bytes) const {
    return m_SyncKnown && bytes.size() == m_SyncedSize &&
           std::hash<std::string_view>()(std::string_view(bytes)) == m_SyncedDigest;
}

bool FilePathManager::HoldsTables(const pugi::xml_node& manager, const wxString& folder) const {
    Settle();
    // The stored entries by UID, each UID's in their order (the order of the UIDs tells nothing).
    std::multimap<wxString, pugi::xml_node, Utf16Less> stored;
    const pugi::xml_node files = manager.child("Files");
    for (pugi::xml_node element = files.child("File"); element; element = element.next_sibling("File"))
        stored.emplace(FromUtf8(element.attribute("Uid").value()), element);
    if (stored.size() != m_Files.size())
        return false;
    auto element = stored.begin();
    for (auto entry = m_Files.begin(); entry != m_Files.end(); ++entry, ++element)
        if (entry->first != element->first ||
            Utf8(StoredPath(folder, entry->second.FullPath)) != element->second.attribute("Path").value() ||
            Utf8(entry->second.Type) != element->second.attribute("Type").value())
            return false;
    return files && SamePairs(manager.child("FilesRelations"), "FilesRelation", m_Relations) &&
           SamePairs(manager.child("DefaultFiles"), "DefaultFile", m_Defaults) && manager.child("FilesRelations") &&
           manager.child("DefaultFiles");
}

void FilePathManager::ForgetChangesSinceSync() {
    m_RemovedSinceSync.clear();
    m_DefaultsSetSinceSync.clear();
    m_RelationsMovedSinceSync.clear();
}

bool FilePathManager::Keep(const wxFileName& file) {
    if (!m_SyncKnown)
        return !m_Changed || Save(file);
    Portability::XmlStream bytes;
    const bool read = FileSystemAccess::Read(file, bytes);
    if (m_Changed) {
        // Changed and changed back (an entry a store added and took back): the file as this manager last
        // read or wrote it holds the tables still, and is not written again.
        FilePathManagerXmlDoc document(m_ApplicationName, m_ApplicationVersion);
        const pugi::xml_node manager = read && IsSynced(bytes.GetText()) && document.LoadText(bytes.GetText())
                                           ? document.GetFilesManagerNode()
                                           : pugi::xml_node();
        if (manager && HoldsTables(manager, FolderOf(file))) {
            m_Changed = false;
            ForgetChangesSinceSync();
            return true;
        }
        return Save(file);
    }
    if (read && IsSynced(bytes.GetText()))
        return true;
    FilePathManagerXmlDoc document(m_ApplicationName, m_ApplicationVersion);
    const pugi::xml_node manager =
        read && document.LoadText(bytes.GetText()) ? document.GetFilesManagerNode() : pugi::xml_node();
    // Gone or no longer a table: this one is written again.
    if (!manager)
        return Save(file);
    int taken = 0;
    bool lacking = false;
    TakeIn(manager, FolderOf(file), taken, lacking);
    return !lacking || Save(file);
}

void FilePathManager::TakeIn(const pugi::xml_node& manager, const wxString& folder, int& taken,
                             bool& lacking) {
    Settle();
    taken = 0;
    lacking = false;
    // Their entries, each path in the full form this table keys its paths by; those outside the volume's
    // folders, or without a path, UID or type, are left out as a load leaves them out.
    struct Theirs {
        wxString uid, type, full;
    };
    std::vector<Theirs> entries;
    std::set<wxString> theirPaths;
    const wxString& root = folder;
    for (pugi::xml_node element = manager.child("Files").child("File"); element;
         element = element.next_sibling("File")) {
        Theirs entry;
        AssignUtf8(entry.uid, element.attribute("Uid").value());
        AssignUtf8(entry.type, element.attribute("Type").value());
        wxString stored;
        AssignUtf8(stored, element.attribute("Path").value());
        if (entry.uid.empty() || entry.type.empty() || stored.empty())
            continue;
        if (IsPlainRelative(stored)) {
            entry.full = Below(root, stored);
        } else {
            const wxFileName path = FsFiles::Resolve(root, stored);
            if (!MayLieAt(root, path, entry.type))
                continue;
            entry.full = path.GetFullPath();
        }
        theirPaths.insert(entry.full);
        entries.push_back(std::move(entry));
    }
    // A series their writer parted from one of this table's volumes (a file of it named where an older
    // table listed every file of the folder under the first series' volume) is parted here too, under
    // their key where it is free: this write would otherwise put it back under the first series, with
    // the analyses stored of it. Not where their volume takes files of two of this table's volumes (an
    // older writer's table again), nor where this table's volume keeps its first file with them.
    std::map<wxString, std::vector<const wxString*>> theirVolumes;
    for (const Theirs& entry : entries)
        if (entry.type == "Volume")
            theirVolumes[entry.uid].push_back(&entry.full);
    for (const auto& [theirKey, paths] : theirVolumes) {
        std::set<wxString> keys;
        std::vector<wxFileName> known;
        for (const wxString* full : paths) {
            const auto found = m_ByPath.find(PathKey{full});
            if (found != m_ByPath.end()) {
                keys.insert(found->second);
                known.emplace_back(*full);
            }
        }
        wxFileName first;
        wxString type;
        if (keys.size() != 1 || !GetFile(*keys.begin(), first, type) || type != "Volume" ||
            theirPaths.count(first.GetFullPath()) == 0 ||
            std::any_of(paths.begin(), paths.end(), [&first](const wxString* full) { return *full == first.GetFullPath(); }))
            continue;
        const wxString from = *keys.begin();
        wxString key = theirKey;
        if (MoveFilesToNewKey(known, from, key))
            PersistenceLog::Instance().Print(2, "%d files of the volume %s were parted from it as the volume %s by "
                                                "another writer: they are the volume %s here",
                                             static_cast<int>(known.size()), Utf8(from).c_str(),
                                             Utf8(theirKey).c_str(), Utf8(key).c_str());
    }
    // Their UIDs as this table names the same objects.
    std::map<wxString, wxString> mine;
    for (Theirs& entry : entries) {
        const auto known = m_ByPath.find(PathKey{&entry.full});
        if (known != m_ByPath.end()) {
            mine.emplace(entry.uid, known->second);
            continue;
        }
        if (m_RemovedSinceSync.count(entry.full) != 0)
            continue;
        std::string file = Utf8(entry.full);
        StoredFile state;
        state.type = entry.type;
        state.fit = StoredFileState(file, -1, nullptr, state.reason);
        KeepIfHeld(state);
        NoteState(state, entry.full);
        if (state.fit == FileGone)
            continue;
        const auto named = mine.find(entry.uid);
        const wxString key = named != mine.end()
                                 ? named->second
                                 : (m_Files.find(entry.uid) == m_Files.end() ? entry.uid : NewKey());
        if (Register(wxString(entry.full), wxString(entry.type), key, std::move(file))) {
            mine.emplace(entry.uid, key);
            ++taken;
        }
    }
    // An entry of this table whose file is gone, and which their table no longer names: removed there
    // (a deleted snapshot); it goes here too, so that no save writes it back.
    std::vector<std::pair<wxString, wxString>> gone;
    for (const auto& [uid, entry] : m_Files) {
        int reason = 0;
        if (theirPaths.count(entry.FullPath) == 0 &&
            StoredFileState(entry.Utf8Path, -1, nullptr, reason) == FileGone)
            gone.emplace_back(uid, entry.FullPath);
    }
    for (const auto& [uid, full] : gone) {
        const auto range = m_Files.equal_range(uid);
        if (std::distance(range.first, range.second) == 1) {
            RemoveFile(uid);
            continue;
        }
        for (auto it = range.first; it != range.second; ++it)
            if (it->second.FullPath == full) {
                m_RemovedSinceSync.insert(full);
                ForgetPath(it->second.FullPath);
                m_Files.erase(it);
                m_Changed = true;
                break;
            }
    }
    const auto ours = [&mine](const char* uid, wxString& key) {
        const auto found = mine.find(wxString::FromUTF8(uid));
        if (found == mine.end())
            return false;
        key = found->second;
        return true;
    };
    // Each pair of their section's items (a parent and a child) whose two entries this table has, by
    // this table's keys.
    const auto eachPairOfOurs = [&manager, &ours](const char* section, const char* item, const auto& take) {
        for (pugi::xml_node element = manager.child(section).child(item); element;
             element = element.next_sibling(item)) {
            wxString parent, child;
            if (ours(element.attribute("ParentUid").value(), parent) &&
                ours(element.attribute("ChildUid").value(), child))
                take(parent, child);
        }
    };
    std::set<std::pair<wxString, wxString>> theirRelations;
    eachPairOfOurs("FilesRelations", "FilesRelation", [&](const wxString& parent, const wxString& child) {
        if (m_RelationsMovedSinceSync.count({parent, child}) != 0)
            return;
        theirRelations.emplace(parent, child);
        AddRelation(parent, child);
    });
    std::map<wxString, wxString> theirDefaults;
    eachPairOfOurs("DefaultFiles", "DefaultFile", [&](const wxString& parent, const wxString& child) {
        theirDefaults[parent] = child;
        if (m_DefaultsSetSinceSync.count(parent) == 0 && SetDefault(parent, child))
            m_DefaultsSetSinceSync.erase(parent);
    });
    // What their table lacks of this one: an entry, a relation, a default.
    for (const auto& [uid, entry] : m_Files)
        if (theirPaths.count(entry.FullPath) == 0)
            lacking = true;
    for (const auto& relation : m_Relations)
        if (theirRelations.count(relation) == 0)
            lacking = true;
    for (const auto& [parent, child] : m_Defaults) {
        const auto found = theirDefaults.find(parent);
        if (found == theirDefaults.end() || found->second != child)
            lacking = true;
    }
}

} // namespace IOWrapper
