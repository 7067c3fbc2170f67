#include "Win32/StoreRecord.h"

#include "Win32/FileReplace.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <sys/sysmacros.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace Platform::Win32 {
namespace {

constexpr const char* RecordPrefix = ".Store.";
constexpr const char* RecordSuffix = ".record";
constexpr const char* FirstLine = "Orvane store record 1";
// A record names a few files at a time: anything larger is none of ours.
constexpr std::size_t MaxRecordSize = 1 << 20;

std::atomic<StoreRecord::StepHook> g_StepHook{nullptr};
std::atomic<StoreRecord::StepHook> g_SweepHook{nullptr};
// A leftover folder's tree is removed this deep at most; what lies deeper stays.
constexpr int MaxRemovedDepth = 64;

void Step() {
    if (const StoreRecord::StepHook hook = g_StepHook.load())
        hook();
}

std::string Trimmed(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    return folder;
}

// The path below the folder ("" when it lies elsewhere or climbs out with "..").
std::string Below(const std::string& folder, const std::string& path) {
    const std::string root = folder == "/" ? folder : folder + "/";
    if (path.size() <= root.size() || path.compare(0, root.size(), root) != 0)
        return std::string();
    const std::string below = path.substr(root.size());
    std::size_t start = 0;
    while (start <= below.size()) {
        std::size_t end = below.find('/', start);
        if (end == std::string::npos)
            end = below.size();
        const std::string part = below.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return std::string();
        start = end + 1;
    }
    return below;
}

bool Within(const std::string& path, const std::string& folder) {
    return path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 && path[folder.size()] == '/';
}

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether the name from `at` on has the shape from `from` on (StoreRecord::Shape).
bool HasShape(const std::string& shape, std::size_t from, const std::string& name, std::size_t at) {
    if (from == shape.size())
        return at == name.size();
    const auto rest = [&](std::size_t next, std::size_t taken) { return HasShape(shape, next, name, taken); };
    const char c = shape[from];
    if (c == '*') {
        for (std::size_t end = at;; ++end) {
            if (rest(from + 1, end))
                return true;
            if (end == name.size() || name[end] == '/')
                return false;
        }
    }
    if (c == '?')
        return at < name.size() && IsLetterOrDigit(name[at]) && rest(from + 1, at + 1);
    if (shape.compare(from, 5, "<uid>") == 0) {
        for (std::size_t end = at;
             end < name.size() && (std::isdigit(static_cast<unsigned char>(name[end])) || name[end] == '.');)
            if (rest(from + 5, ++end))
                return true;
        return false;
    }
    if (shape.compare(from, 3, "[#]") == 0) {
        if (rest(from + 3, at))
            return true;
        if (at >= name.size() || name[at] != '#')
            return false;
        for (std::size_t end = at + 1;
             end < name.size() && end <= at + 4 && std::isdigit(static_cast<unsigned char>(name[end]));)
            if (rest(from + 3, ++end))
                return true;
        return false;
    }
    return at < name.size() && name[at] == c && rest(from + 1, at + 1);
}

bool HasShape(const std::string& shape, const std::string& name) {
    return HasShape(shape, 0, name, 0);
}

// A shape of the one writer's temporary names: its last part holds six random characters.
bool IsTemporaryShape(const std::string& shape) {
    const std::size_t slash = shape.rfind('/');
    return shape.find("??????", slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
}

// A path as a record line holds it: every byte that could part or end the line, and "%", as "%XX".
std::string Escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F || c == '%') {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        } else {
            out += c;
        }
    }
    return out;
}

// A name below the record's folder as a line holds it, decoded: false, with why, for one no store writes.
// The system sees a name up to its first NUL and takes "." and ".." for the folder and the one above it,
// so a decoded byte below 0x20, such a part or an empty one (a name from the root, a doubled or a last
// "/") could name a place elsewhere than the check of the name saw.
bool DecodedName(const std::string& text, std::string& out, std::string& why) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        unsigned value = 0;
        const char* code = text.data() + i + 1;
        if (i + 2 >= text.size() || std::from_chars(code, code + 2, value, 16).ptr != code + 2) {
            why = "an escape that is not %XX";
            return false;
        }
        out += static_cast<char>(value);
        i += 2;
    }
    if (std::any_of(out.begin(), out.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
        why = "a byte below 0x20 in a name";
        return false;
    }
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = std::min(out.find('/', start), out.size());
        const std::string part = out.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            why = part.empty() ? "an empty part in a name" : "a part \"" + part + "\" in a name";
            return false;
        }
        if (end == out.size())
            return true;
        start = end + 1;
    }
}

// Which file or folder a store made: its device, its inode and, where the file system keeps one, its
// birth time, so that an inode freed and given to a later file is not taken for the one made.
struct Identity {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    bool born = false;
    long long bornSeconds = 0;
    unsigned bornNanoseconds = 0;

    bool operator==(const Identity& other) const {
        return device == other.device && inode == other.inode && born == other.born &&
               (!born || (bornSeconds == other.bornSeconds && bornNanoseconds == other.bornNanoseconds));
    }
};

// What a look at a file or folder gives: which it is, its type and its owner.
struct Seen {
    Identity identity;
    unsigned mode = 0;
    uid_t owner = 0;
};

// The file at the name in the folder (never through a link), or the one open (an empty name with
// AT_EMPTY_PATH).
bool Look(int folder, const char* name, int flags, Seen& seen) {
    struct statx status {};
    if (::statx(folder, name, flags | AT_STATX_SYNC_AS_STAT,
                STATX_TYPE | STATX_MODE | STATX_UID | STATX_INO | STATX_BTIME, &status) != 0)
        return false;
    seen.identity.device = makedev(status.stx_dev_major, status.stx_dev_minor);
    seen.identity.inode = status.stx_ino;
    seen.identity.born = (status.stx_mask & STATX_BTIME) != 0;
    seen.identity.bornSeconds = seen.identity.born ? status.stx_btime.tv_sec : 0;
    seen.identity.bornNanoseconds = seen.identity.born ? status.stx_btime.tv_nsec : 0;
    seen.mode = status.stx_mode;
    seen.owner = status.stx_uid;
    return true;
}

// Whether the file system of the open file or folder can tell a later file from the one whose identity was
// told: one that keeps no birth time, or hands its inode numbers out afresh at each mount (FAT and exFAT,
// whose numbers are made up as their files are looked at, and any file system through FUSE, whose numbers
// are its program's to give), may give a later file under that name the device and inode noted.
bool TellsLaterFiles(int descriptor, const Identity& noted) {
    struct statfs system {};
    if (!noted.born || ::fstatfs(descriptor, &system) != 0)
        return false;
    switch (static_cast<unsigned long>(system.f_type)) {
    case MSDOS_SUPER_MAGIC:
    case EXFAT_SUPER_MAGIC:
    case FUSE_SUPER_MAGIC:
        return false;
    default:
        return true;
    }
}

std::string IdentityText(const Identity& identity) {
    std::string text = std::to_string(identity.device) + " " + std::to_string(identity.inode) + " ";
    if (!identity.born)
        return text + "-";
    char nanoseconds[16];
    std::snprintf(nanoseconds, sizeof nanoseconds, "%09u", identity.bornNanoseconds);
    return text + std::to_string(identity.bornSeconds) + "." + nanoseconds;
}

template <typename Number> bool WholeNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && error == std::errc() && stop == end;
}

bool ParsedIdentity(const std::string& device, const std::string& inode, const std::string& birth,
                    Identity& identity) {
    if (!WholeNumber(device, identity.device) || !WholeNumber(inode, identity.inode))
        return false;
    identity.born = birth != "-";
    if (!identity.born)
        return true;
    const std::size_t point = birth.find('.');
    return point != std::string::npos && birth.size() - point - 1 == 9 &&
           WholeNumber(birth.substr(0, point), identity.bornSeconds) &&
           WholeNumber(birth.substr(point + 1), identity.bornNanoseconds) &&
           identity.bornNanoseconds < 1000000000u;
}

// A line of a record as the log shows it: bytes that are no text as %XX, cut to a length a log takes.
std::string Shown(const std::string& line) {
    std::string shown;
    for (const char c : line.substr(0, 200)) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            shown += code;
        } else {
            shown += c;
        }
    }
    return line.size() > 200 ? shown + "..." : shown;
}

const char* Word(StoreRecord::Kind kind) {
    switch (kind) {
    case StoreRecord::Kind::Folder:
        return "folder";
    case StoreRecord::Kind::Move:
        return "moves";
    default:
        return "file";
    }
}

bool WriteAll(int descriptor, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(descriptor, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

struct StoreRecord::State {
    std::string folder;
    std::string kind;
    // The process whose record it is: a child forked from it writes none of its lines.
    pid_t owner = 0;
    mutable std::mutex lock;
    // The record's file, while it names something undone.
    std::string file;
    int descriptor = -1;
    std::vector<Entry> pending;
    // Which file or folder each path told made is, kept once it is done, for the store to take it back.
    struct Known {
        Kind kind = Kind::File;
        Identity identity;
    };
    std::map<std::string, Known> identities;

    bool Note(const std::string& path, Kind kind, const std::string& to) {
        const std::string below = Below(folder, path);
        const std::string toBelow = kind == Kind::Move ? Below(folder, to) : std::string();
        if (below.empty() || (kind == Kind::Move && toBelow.empty())) {
            errno = EINVAL;
            return false;
        }
        std::lock_guard<std::mutex> guard(lock);
        for (const Entry& entry : pending)
            if ((entry.kind == kind && entry.path == path && entry.to == to) ||
                (entry.kind == Kind::Folder && Within(path, entry.path)))
                return true;
        std::string line = std::string(Word(kind)) + " " + Escaped(below);
        if (kind == Kind::Move)
            line += " " + Escaped(toBelow);
        line += "\n";
        if (descriptor < 0) {
            std::string made;
            const int created = TemporaryFile::CreateUnrecorded(folder, RecordPrefix, RecordSuffix, made);
            if (created < 0)
                return false;
            unsigned long long start = 0;
            ProcessStart(static_cast<long>(owner), start);
            std::ostringstream header;
            header << FirstLine << "\nkind=" << OneLine(this->kind) << "\nuser=" << UserName()
                   << "\nhost=" << HostName() << "\nboot=" << BootId() << "\nprocess=" << owner
                   << "\nprocessstart=" << start << "\n";
            // The first line and the first entry in one write: a record never names less than its
            // store is about to make.
            if (!WriteAll(created, header.str() + line) || ::fdatasync(created) != 0) {
                const int reason = errno;
                ::close(created);
                ::unlink(made.c_str());
                errno = reason;
                return false;
            }
            SyncFolder(folder);
            descriptor = created;
            file = made;
        } else if (!WriteAll(descriptor, line) || ::fdatasync(descriptor) != 0) {
            return false;
        }
        pending.push_back(Entry{kind, path, kind == Kind::Move ? to : std::string()});
        Step();
        return true;
    }

    bool Made(const std::string& path, int made) {
        std::lock_guard<std::mutex> guard(lock);
        const bool noted = std::any_of(pending.begin(), pending.end(), [&path](const Entry& entry) {
            return entry.path == path && entry.kind != Kind::Move;
        });
        if (!noted)
            return true;
        Seen seen;
        if (!(made >= 0 ? Look(made, "", AT_EMPTY_PATH, seen)
                        : Look(AT_FDCWD, path.c_str(), AT_SYMLINK_NOFOLLOW, seen)))
            return false;
        if (!WriteAll(descriptor,
                      "made " + Escaped(Below(folder, path)) + " " + IdentityText(seen.identity) + "\n") ||
            ::fdatasync(descriptor) != 0)
            return false;
        identities[path] = Known{S_ISDIR(seen.mode) ? Kind::Folder : Kind::File, seen.identity};
        Step();
        return true;
    }

    void Done(const std::string& path) {
        std::lock_guard<std::mutex> guard(lock);
        DoneHeld(path);
    }

    // Done, the lock held.
    void DoneHeld(const std::string& path) {
        const auto named = [&path](const Entry& entry) { return entry.path == path; };
        if (std::none_of(pending.begin(), pending.end(), named))
            return;
        pending.erase(std::remove_if(pending.begin(), pending.end(), named), pending.end());
        // On the disk before anything relies on it (the next step of the store, another store's sweep, a
        // drive pulled): a "done" line lost would name finished work as unfinished and made, for a sweep to
        // take. So is the last one before the record goes, whose removal may not reach the disk.
        WriteAll(descriptor, "done " + Escaped(Below(folder, path)) + "\n");
        ::fdatasync(descriptor);
        // Nothing left undone: the record goes (a record that stayed names only what is finished).
        if (pending.empty())
            Close();
        Step();
    }

    // What became of a path taken back: removed, left (another file or folder stands there), or unknown to
    // the record (never told made).
    enum class Taken { Removed, Left, Unknown };
    Taken TakeBack(const std::string& path, const std::string& madeAs);

    void Close() {
        if (descriptor >= 0) {
            ::close(descriptor);
            descriptor = -1;
        }
        if (!file.empty()) {
            ::unlink(file.c_str());
            file.clear();
        }
        pending.clear();
    }
};

namespace {

std::mutex& RegistryLock() {
    static std::mutex lock;
    return lock;
}

std::vector<std::weak_ptr<StoreRecord::State>>& InForce() {
    static std::vector<std::weak_ptr<StoreRecord::State>> records;
    return records;
}

// The deepest record in force in this process whose folder holds the path, the latest of those of one
// folder (a source opened anew on the folder before the one it replaces went).
std::shared_ptr<StoreRecord::State> InForceFor(const std::string& path) {
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::shared_ptr<StoreRecord::State> found;
    const pid_t self = ::getpid();
    for (const std::weak_ptr<StoreRecord::State>& weak : InForce()) {
        std::shared_ptr<StoreRecord::State> state = weak.lock();
        if (state && state->owner == self && Within(path, state->folder) &&
            (!found || state->folder.size() >= found->folder.size()))
            found = std::move(state);
    }
    return found;
}

// A record as read back.
struct Read {
    std::string kind, user, host, boot;
    long process = 0;
    unsigned long long processStart = 0;
    // What is noted and not done, by its name below the record's folder, with which file or folder its
    // making told.
    struct Noted {
        StoreRecord::Kind kind = StoreRecord::Kind::File;
        std::string below, toBelow;
        bool made = false;
        Identity identity;
        // The line that noted it, as the log shows it.
        std::string line;
    };
    std::vector<Noted> pending;
    // Everything it noted, done or not: each a name of its store's.
    std::vector<Noted> named;
    // Why the record is none a store of ours wrote (a line it never writes), empty when it is.
    std::string refusal;
};

// Whether the text is a record (its first line, who wrote it); `read.refusal` tells of a line in it that
// no store writes, the lines after it not read.
bool Parse(const std::string& text, Read& read) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != FirstLine)
        return false;
    bool process = false;
    int number = 1;
    // Only whole lines count: a line a kill cut short was never flushed, nor what it would have named made.
    std::size_t at = line.size() + 1;
    while (at < text.size() && read.refusal.empty()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            break;
        line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        const std::size_t equals = line.find('=');
        const std::size_t space = line.find(' ');
        if (space == std::string::npos && equals != std::string::npos) {
            const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
            char* rest = nullptr;
            if (key == "kind")
                read.kind = value;
            else if (key == "user")
                read.user = value;
            else if (key == "host")
                read.host = value;
            else if (key == "boot")
                read.boot = value;
            else if (key == "process") {
                errno = 0;
                read.process = std::strtol(value.c_str(), &rest, 10);
                process = !value.empty() && *rest == '\0' && errno == 0 && read.process > 0;
            } else if (key == "processstart") {
                read.processStart = std::strtoull(value.c_str(), &rest, 10);
            }
            continue;
        }
        std::vector<std::string> fields;
        for (std::size_t start = 0;;) {
            const std::size_t next = line.find(' ', start);
            fields.push_back(
                line.substr(start, next == std::string::npos ? std::string::npos : next - start));
            if (next == std::string::npos)
                break;
            start = next + 1;
        }
        const std::string& word = fields.front();
        const std::size_t count = word == "file" || word == "folder" || word == "done" ? 2
                                  : word == "moves"                                    ? 3
                                  : word == "made"                                     ? 5
                                                                                       : 0;
        // A word of no store's is none of an entry's: it names nothing.
        if (count == 0)
            continue;
        const auto refuse = [&](const std::string& why) {
            read.refusal = "line " + std::to_string(number) + " \"" + Shown(line) + "\": " + why;
        };
        std::string below, toBelow, why;
        Identity identity;
        if (fields.size() != count) {
            refuse("a line no store writes");
        } else if (!DecodedName(fields[1], below, why) ||
                   (count == 3 && !DecodedName(fields[2], toBelow, why))) {
            refuse(why);
        } else if (count == 5 && !ParsedIdentity(fields[2], fields[3], fields[4], identity)) {
            refuse("a line no store writes");
        } else if (word == "done") {
            read.pending.erase(
                std::remove_if(read.pending.begin(), read.pending.end(),
                               [&below](const Read::Noted& noted) { return noted.below == below; }),
                read.pending.end());
        } else if (word == "made") {
            for (auto noted = read.pending.rbegin(); noted != read.pending.rend(); ++noted)
                if (noted->below == below && noted->kind != StoreRecord::Kind::Move) {
                    noted->made = true;
                    noted->identity = identity;
                    break;
                }
        } else {
            Read::Noted noted;
            noted.kind = word == "file"     ? StoreRecord::Kind::File
                         : word == "folder" ? StoreRecord::Kind::Folder
                                            : StoreRecord::Kind::Move;
            noted.below = below;
            noted.toBelow = toBelow;
            noted.line = "line " + std::to_string(number) + " \"" + Shown(line) + "\"";
            read.named.push_back(noted);
            read.pending.push_back(std::move(noted));
        }
    }
    return process && !read.host.empty() && !read.kind.empty();
}

bool ReadRecord(int folder, const std::string& name, std::string& text, struct stat& status) {
    // A pipe or a link put in its place is never read, nor waited on.
    const int descriptor = ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    bool read = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<std::size_t>(status.st_size) <= MaxRecordSize;
    text.clear();
    char block[4096];
    while (read) {
        const ssize_t got = ::read(descriptor, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            read = got == 0;
            break;
        }
        text.append(block, static_cast<std::size_t>(got));
        read = text.size() <= MaxRecordSize;
    }
    ::close(descriptor);
    return read;
}

// The folder that holds the name below the root, reached part by part from the root through no link
// (each part opened as a folder of its own), and the name's last part; -1 when a part is no such folder.
int OpenParent(int root, const std::string& below, std::string& name) {
    int folder = ::fcntl(root, F_DUPFD_CLOEXEC, 0);
    for (std::size_t start = 0; folder >= 0;) {
        const std::size_t end = below.find('/', start);
        if (end == std::string::npos) {
            name = below.substr(start);
            return folder;
        }
        const int next = ::openat(folder, below.substr(start, end - start).c_str(),
                                  O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(folder);
        folder = next;
        start = end + 1;
    }
    return -1;
}

// What the open folder holds, removed through no link and on its own file system only: a link is removed
// as a link, a folder of another file system mounted there stays, and so does what lies too deep.
void RemoveContents(int folder, unsigned long long device, int depth) {
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (listing == nullptr) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(listing))
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.emplace_back(entry->d_name);
    ::closedir(listing);
    for (const std::string& name : names) {
        Seen seen;
        if (!Look(folder, name.c_str(), AT_SYMLINK_NOFOLLOW, seen))
            continue;
        if (!S_ISDIR(seen.mode)) {
            ::unlinkat(folder, name.c_str(), 0);
            continue;
        }
        if (seen.identity.device != device || depth >= MaxRemovedDepth)
            continue;
        const int below = ::openat(folder, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (below < 0)
            continue;
        RemoveContents(below, device, depth + 1);
        ::close(below);
        ::unlinkat(folder, name.c_str(), AT_REMOVEDIR);
    }
}

// What proves that the file or folder at a name is the one a store made.
enum class Proof {
    // Its identity: the store made it in this run, on this mount.
    Identity,
    // A temporary name of the one writer's: its identity where its file system tells a later file from
    // the one made, else the name's six random characters, which no user gives.
    IdentityOrTemporaryName,
    // A final name: its identity, where its file system tells a later file from the one made; elsewhere
    // nothing does, and it stays.
    IdentityTellingLaterFiles,
};

// How a file or folder noted below the root is removed: proven the one made, of its kind, this user's,
// held by nobody (its maker's lock) unless the store takes back its own, and `allowed`.
struct Removal {
    bool folder = false;
    Identity identity;
    uid_t user = 0;
    Proof proof = Proof::IdentityTellingLaterFiles;
    bool checkHeld = true;
    std::function<bool()> allowed;
};

enum class Removed { Gone, Kept, Left };

// The file or folder below the root removed as the removal allows: Gone when it went; Kept when it stays
// under a final name as its file system cannot tell it from a later file of that name; Left otherwise.
Removed RemoveIfStill(int root, const std::string& below, const Removal& removal) {
    std::string name;
    const int parent = OpenParent(root, below, name);
    if (parent < 0)
        return Removed::Left;
    const int descriptor =
        ::openat(parent, name.c_str(),
                 (removal.folder ? O_RDONLY | O_DIRECTORY : O_RDONLY | O_NONBLOCK) | O_NOFOLLOW | O_CLOEXEC);
    Seen seen, again;
    Removed removed = Removed::Left;
    if (descriptor >= 0 && Look(descriptor, "", AT_EMPTY_PATH, seen) && seen.owner == removal.user &&
        (removal.folder ? S_ISDIR(seen.mode) : S_ISREG(seen.mode))) {
        const bool tells = removal.proof == Proof::Identity || TellsLaterFiles(descriptor, removal.identity);
        const bool proven =
            tells ? seen.identity == removal.identity : removal.proof == Proof::IdentityOrTemporaryName;
        if (!tells && removal.proof == Proof::IdentityTellingLaterFiles) {
            removed = Removed::Kept;
        } else if (proven && (!removal.checkHeld || ::flock(descriptor, LOCK_SH | LOCK_NB) == 0) &&
                   (!removal.allowed || removal.allowed()) &&
                   // The name looked at once more as it goes: another file may have taken it since it was
                   // opened.
                   Look(parent, name.c_str(), AT_SYMLINK_NOFOLLOW, again) &&
                   again.identity == seen.identity) {
            if (removal.folder) {
                RemoveContents(descriptor, seen.identity.device, 1);
                removed = ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0 ? Removed::Gone : Removed::Left;
            } else {
                removed = ::unlinkat(parent, name.c_str(), 0) == 0 ? Removed::Gone : Removed::Left;
            }
        }
    }
    if (descriptor >= 0)
        ::close(descriptor);
    ::close(parent);
    return removed;
}

// Whether the folder below the root, when it is still the one made, holds nothing but plain files of the
// names given; true too for one that is no longer there or is another (no sweep removes it then).
bool HoldsOnly(int root, const std::string& below, const Identity& identity,
               const std::vector<std::string>& names) {
    std::string name;
    const int parent = OpenParent(root, below, name);
    if (parent < 0)
        return true;
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(parent);
    Seen seen;
    if (folder < 0 || !Look(folder, "", AT_EMPTY_PATH, seen) || !(seen.identity == identity)) {
        if (folder >= 0)
            ::close(folder);
        return true;
    }
    bool only = true;
    const int listed = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (listing == nullptr) {
        only = false;
        if (listed >= 0)
            ::close(listed);
    }
    for (const dirent* entry; only && listing != nullptr && (entry = ::readdir(listing)) != nullptr;) {
        const std::string held = entry->d_name;
        if (held == "." || held == "..")
            continue;
        Seen inside;
        only = Look(folder, held.c_str(), AT_SYMLINK_NOFOLLOW, inside) && S_ISREG(inside.mode) &&
               std::any_of(names.begin(), names.end(),
                           [&held](const std::string& shape) { return HasShape(shape, held); });
    }
    if (listing != nullptr)
        ::closedir(listing);
    ::close(folder);
    return only;
}

// How a record's names meet the shapes of its kind's stores: empty when each is of one of them (a folder's
// contents as its shape allows, a file the shape may take for its store's), else why not; `temporary`
// receives the names below the folder that are of a shape of the one writer's temporary names.
std::string Judged(int root, const std::string& folder, const Read& read,
                   const std::vector<StoreRecord::Shape>& shapes, std::set<std::string>& temporary) {
    const auto named = [](const StoreRecord::Shape& shape, const Read::Noted& noted) {
        return shape.kind == noted.kind && HasShape(shape.name, noted.below) &&
               (noted.kind != StoreRecord::Kind::Move || HasShape(shape.to, noted.toBelow));
    };
    for (const Read::Noted& noted : read.named) {
        if (std::none_of(shapes.begin(), shapes.end(),
                         [&](const StoreRecord::Shape& shape) { return named(shape, noted); }))
            return noted.line + ": a name no store of this kind makes there";
        for (const StoreRecord::Shape& shape : shapes)
            if (named(shape, noted) && IsTemporaryShape(shape.name))
                temporary.insert(noted.below);
    }
    // What lies at a name made by now: none of the store's when a shape of its name does not take it (a
    // folder holding more than a shape lets it hold, a viewer's mark of a viewer still running).
    for (const Read::Noted& noted : read.pending) {
        if (noted.kind == StoreRecord::Kind::Move || !noted.made)
            continue;
        const std::string path = (folder == "/" ? folder : folder + "/") + noted.below;
        const bool taken = std::any_of(shapes.begin(), shapes.end(), [&](const StoreRecord::Shape& shape) {
            return named(shape, noted) &&
                   (shape.holds.empty() || HoldsOnly(root, noted.below, noted.identity, shape.holds)) &&
                   (!shape.ours || shape.ours(path));
        });
        if (!taken)
            return noted.line + (noted.kind == StoreRecord::Kind::Folder
                                     ? ": a folder that holds what no store of this kind puts in it"
                                     : ": a file no store of this kind made");
    }
    return std::string();
}

} // namespace

StoreRecord::StoreRecord(std::string folder, std::string kind, bool inForce)
    : m_State(std::make_shared<State>()) {
    m_State->folder = Trimmed(std::move(folder));
    m_State->kind = std::move(kind);
    m_State->owner = ::getpid();
    if (!inForce)
        return;
    std::lock_guard<std::mutex> guard(RegistryLock());
    std::vector<std::weak_ptr<State>>& records = InForce();
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const std::weak_ptr<State>& weak) { return weak.expired(); }),
                  records.end());
    records.push_back(m_State);
}

StoreRecord::~StoreRecord() {
    {
        std::lock_guard<std::mutex> guard(RegistryLock());
        std::vector<std::weak_ptr<State>>& records = InForce();
        records.erase(std::remove_if(records.begin(), records.end(),
                                     [this](const std::weak_ptr<State>& weak) {
                                         const std::shared_ptr<State> state = weak.lock();
                                         return !state || state == m_State;
                                     }),
                      records.end());
    }
    // Only the process that made the record removes it: a forked child's end leaves its parent's.
    if (m_State->owner == ::getpid()) {
        std::lock_guard<std::mutex> guard(m_State->lock);
        m_State->Close();
    }
}

const std::string& StoreRecord::GetFolder() const {
    return m_State->folder;
}

bool StoreRecord::Note(const std::string& path, Kind kind, const std::string& to) {
    return m_State->Note(path, kind, to);
}

bool StoreRecord::Made(const std::string& path, int descriptor) {
    return m_State->Made(path, descriptor);
}

void StoreRecord::Done(const std::string& path) {
    m_State->Done(path);
}

std::vector<StoreRecord::Entry> StoreRecord::Pending() const {
    std::lock_guard<std::mutex> guard(m_State->lock);
    return m_State->pending;
}

bool StoreRecord::NoteInForce(const std::string& path, Kind kind) {
    const std::shared_ptr<State> state = InForceFor(path);
    return !state || state->Note(path, kind, std::string());
}

bool StoreRecord::MadeInForce(const std::string& path, int descriptor) {
    const std::shared_ptr<State> state = InForceFor(path);
    return !state || state->Made(path, descriptor);
}

void StoreRecord::DoneInForce(const std::string& path) {
    if (const std::shared_ptr<State> state = InForceFor(path))
        state->Done(path);
}

StoreRecord::StepHook StoreRecord::SetStepHook(StepHook hook) {
    return g_StepHook.exchange(hook);
}

StoreRecord::StepHook StoreRecord::SetSweepHook(StepHook hook) {
    return g_SweepHook.exchange(hook);
}

bool StoreRecord::IsRecordName(const std::string& name) {
    return TemporaryFile::IsTemporaryName(name, RecordPrefix, RecordSuffix);
}

StoreRecord::State::Taken StoreRecord::State::TakeBack(const std::string& path, const std::string& madeAs) {
    std::lock_guard<std::mutex> guard(lock);
    const auto known = identities.find(madeAs.empty() ? path : madeAs);
    const std::string below = Below(folder, path);
    if (known == identities.end() || below.empty())
        return Taken::Unknown;
    const int root = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return Taken::Left;
    // The store's own work, held by the store itself still (a staging folder's descriptor).
    Removal removal;
    removal.folder = known->second.kind == Kind::Folder;
    removal.identity = known->second.identity;
    removal.user = ::geteuid();
    removal.proof = Proof::Identity;
    removal.checkHeld = false;
    const bool removed = RemoveIfStill(root, below, removal) == Removed::Gone;
    ::close(root);
    if (removed) {
        DoneHeld(path);
        if (!madeAs.empty())
            DoneHeld(madeAs);
    }
    return removed ? Taken::Removed : Taken::Left;
}

bool StoreRecord::TakeBack(const std::string& path, const std::string& madeAs) {
    return m_State->TakeBack(path, madeAs) == State::Taken::Removed;
}

bool StoreRecord::TakeBackInForce(const std::string& path, const std::string& madeAs) {
    const std::shared_ptr<State> state = InForceFor(path);
    const State::Taken taken = state ? state->TakeBack(path, madeAs) : State::Taken::Unknown;
    if (taken != State::Taken::Unknown)
        return taken == State::Taken::Removed;
    // No record tells of it: the caller's own folder, reached from the folder above it.
    const std::string trimmed = Trimmed(path);
    const std::size_t slash = trimmed.rfind('/');
    if (slash == std::string::npos || slash + 1 == trimmed.size())
        return false;
    const int parent =
        ::open(slash == 0 ? "/" : trimmed.substr(0, slash).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parent < 0)
        return errno == ENOENT;
    const std::string name = trimmed.substr(slash + 1);
    const int folder = ::openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    Seen seen;
    bool gone = folder < 0 && errno == ENOENT;
    if (folder >= 0 && Look(folder, "", AT_EMPTY_PATH, seen)) {
        RemoveContents(folder, seen.identity.device, 1);
        gone = ::unlinkat(parent, name.c_str(), AT_REMOVEDIR) == 0;
    }
    if (folder >= 0)
        ::close(folder);
    ::close(parent);
    return gone;
}

int StoreRecord::RemoveLeftovers(const std::string& givenFolder, const std::string& kind,
                                 const std::vector<Shape>& shapes,
                                 const std::function<bool(const Entry&)>& mayRemove,
                                 std::vector<std::string>* refused, std::vector<Swept>* swept) {
    const std::string folder = Trimmed(givenFolder);
    if (const StepHook hook = g_SweepHook.load())
        hook();
    // The folder as it is given (its path may pass links, as a home may); below it nothing is reached
    // through one.
    const int root = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (root < 0)
        return 0;
    std::vector<std::string> names;
    const int listed = ::fcntl(root, F_DUPFD_CLOEXEC, 0);
    if (DIR* listing = listed >= 0 ? ::fdopendir(listed) : nullptr) {
        while (const dirent* entry = ::readdir(listing))
            if (IsRecordName(entry->d_name))
                names.emplace_back(entry->d_name);
        ::closedir(listing);
    } else if (listed >= 0) {
        ::close(listed);
    }
    const std::string host = HostName();
    const std::string boot = BootId();
    const uid_t user = ::geteuid();
    const auto full = [&folder](const std::string& below) {
        return below.empty() ? below : (folder == "/" ? folder : folder + "/") + below;
    };
    // The records whose store is gone, and every path a record of a store that may still run names.
    std::vector<std::pair<std::string, Read>> gone;
    std::set<std::string> named;
    for (const std::string& name : names) {
        std::string text;
        struct stat status {};
        Read read;
        if (!ReadRecord(root, name, text, status) || !Parse(text, read))
            continue;
        bool ended = false;
        if (read.host == host && !boot.empty()) {
            unsigned long long start = 0;
            ended = read.boot != boot || !ProcessStart(read.process, start) || start != read.processStart;
        }
        if (ended && status.st_uid == user && read.kind == kind) {
            if (read.refusal.empty())
                gone.emplace_back(name, std::move(read));
            else if (refused != nullptr)
                refused->push_back(full(name) + ": " + read.refusal);
            continue;
        }
        for (const Read::Noted& noted : read.pending) {
            named.insert(full(noted.below));
            if (!noted.toBelow.empty())
                named.insert(full(noted.toBelow));
        }
    }
    const auto namedElsewhere = [&named](const std::string& path) {
        for (const std::string& other : named)
            if (other == path || Within(path, other) || Within(other, path))
                return true;
        return false;
    };
    int removed = 0;
    for (const auto& [record, read] : gone) {
        // A record naming what its kind of store never makes there is none of that store's: nothing of it
        // is acted on.
        std::set<std::string> temporary;
        const std::string refusal = Judged(root, folder, read, shapes, temporary);
        if (!refusal.empty()) {
            if (refused != nullptr)
                refused->push_back(full(record) + ": " + refusal);
            continue;
        }
        for (const Read::Noted& noted : read.pending) {
            const Entry entry{noted.kind, full(noted.below), full(noted.toBelow)};
            if (noted.kind == Kind::Move) {
                if (mayRemove)
                    mayRemove(entry);
                continue;
            }
            // A name noted whose making the record does not tell is no file of the store's: a file there
            // now is someone else's.
            if (!noted.made || namedElsewhere(entry.path))
                continue;
            Removal removal;
            removal.folder = noted.kind == Kind::Folder;
            removal.identity = noted.identity;
            removal.user = user;
            removal.proof = temporary.count(noted.below) != 0 ? Proof::IdentityOrTemporaryName
                                                              : Proof::IdentityTellingLaterFiles;
            removal.allowed = [&] { return !mayRemove || mayRemove(entry); };
            const Removed outcome = RemoveIfStill(root, noted.below, removal);
            if (outcome == Removed::Gone)
                ++removed;
            if (swept != nullptr && outcome != Removed::Left)
                swept->push_back(Swept{entry.path, full(record), outcome == Removed::Gone});
        }
        ::unlinkat(root, record.c_str(), 0);
    }
    ::close(root);
    return removed;
}

} // namespace Platform::Win32
