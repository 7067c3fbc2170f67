#include "Win32/StoreRecord.h"

#include "Win32/FileReplace.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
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

bool Unescaped(const std::string& text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        if (i + 2 >= text.size())
            return false;
        char* rest = nullptr;
        const std::string code = text.substr(i + 1, 2);
        const long value = std::strtol(code.c_str(), &rest, 16);
        if (code.size() != 2 || rest == nullptr || *rest != '\0')
            return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return true;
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

// Whether a writer holds the file or folder (the one maker's files and folders are locked by their maker
// from their making until they are renamed or removed).
bool IsHeld(const std::string& path, bool folder) {
    const int descriptor = ::open(path.c_str(), folder ? O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC
                                                       : O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return errno != ENOENT;
    const bool held = ::flock(descriptor, LOCK_SH | LOCK_NB) != 0;
    ::close(descriptor);
    return held;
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

    void Done(const std::string& path) {
        std::lock_guard<std::mutex> guard(lock);
        const auto named = [&path](const Entry& entry) { return entry.path == path; };
        if (std::none_of(pending.begin(), pending.end(), named))
            return;
        pending.erase(std::remove_if(pending.begin(), pending.end(), named), pending.end());
        if (pending.empty()) {
            // Nothing left undone: the record goes (a record that stayed names only what is finished).
            Close();
        } else {
            // Not flushed: a "done" line lost names a file that is finished, which its store keeps.
            WriteAll(descriptor, "done " + Escaped(Below(folder, path)) + "\n");
        }
        Step();
    }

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
    std::vector<StoreRecord::Entry> pending;
};

bool Parse(const std::string& folder, const std::string& text, Read& read) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != FirstLine)
        return false;
    bool process = false;
    // Only whole lines count: a line a kill cut short was never flushed, nor what it would have named made.
    std::size_t at = line.size() + 1;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            break;
        line = text.substr(at, end - at);
        at = end + 1;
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
        if (space == std::string::npos)
            continue;
        const std::string word = line.substr(0, space);
        std::string rest = line.substr(space + 1);
        std::string second;
        const std::size_t other = rest.find(' ');
        if (other != std::string::npos) {
            second = rest.substr(other + 1);
            rest = rest.substr(0, other);
        }
        std::string below, toBelow;
        if (!Unescaped(rest, below) || !Unescaped(second, toBelow))
            continue;
        // A name below the folder, never the folder itself nor a place beside it.
        const std::string path = folder + "/" + below;
        if (below.empty() || Below(folder, path) != below)
            continue;
        if (word == "done") {
            read.pending.erase(std::remove_if(read.pending.begin(), read.pending.end(),
                                              [&path](const StoreRecord::Entry& entry) { return entry.path == path; }),
                               read.pending.end());
            continue;
        }
        StoreRecord::Entry entry;
        if (word == "file")
            entry.kind = StoreRecord::Kind::File;
        else if (word == "folder")
            entry.kind = StoreRecord::Kind::Folder;
        else if (word == "moves" && !toBelow.empty() && Below(folder, folder + "/" + toBelow) == toBelow) {
            entry.kind = StoreRecord::Kind::Move;
            entry.to = folder + "/" + toBelow;
        } else {
            continue;
        }
        entry.path = path;
        read.pending.push_back(std::move(entry));
    }
    return process && !read.host.empty() && !read.kind.empty();
}

bool ReadRecord(const std::string& path, std::string& text, struct stat& status) {
    // A pipe or a link put in its place is never read, nor waited on.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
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

} // namespace

StoreRecord::StoreRecord(std::string folder, std::string kind) : m_State(std::make_shared<State>()) {
    m_State->folder = Trimmed(std::move(folder));
    m_State->kind = std::move(kind);
    m_State->owner = ::getpid();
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

void StoreRecord::DoneInForce(const std::string& path) {
    if (const std::shared_ptr<State> state = InForceFor(path))
        state->Done(path);
}

StoreRecord::StepHook StoreRecord::SetStepHook(StepHook hook) {
    return g_StepHook.exchange(hook);
}

int StoreRecord::RemoveLeftovers(const std::string& givenFolder, const std::string& kind,
                                 const std::function<bool(const Entry&)>& mayRemove) {
    const std::string folder = Trimmed(givenFolder);
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing))
            if (TemporaryFile::IsTemporaryName(entry->d_name, RecordPrefix, RecordSuffix))
                names.emplace_back(entry->d_name);
        ::closedir(listing);
    }
    const std::string host = HostName();
    const std::string boot = BootId();
    const uid_t user = ::geteuid();
    // The records whose store is gone, and every path a record of a store that may still run names.
    std::vector<std::pair<std::string, Read>> gone;
    std::set<std::string> named;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        std::string text;
        struct stat status {};
        Read read;
        if (!ReadRecord(path, text, status) || !Parse(folder, text, read))
            continue;
        bool ended = false;
        if (read.host == host && !boot.empty()) {
            unsigned long long start = 0;
            ended = read.boot != boot || !ProcessStart(read.process, start) || start != read.processStart;
        }
        if (ended && status.st_uid == user && read.kind == kind) {
            gone.emplace_back(path, std::move(read));
            continue;
        }
        for (const Entry& entry : read.pending) {
            named.insert(entry.path);
            if (!entry.to.empty())
                named.insert(entry.to);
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
        for (const Entry& entry : read.pending) {
            if (entry.kind == Kind::Move) {
                if (mayRemove)
                    mayRemove(entry);
                continue;
            }
            struct stat status {};
            const bool folderEntry = entry.kind == Kind::Folder;
            if (namedElsewhere(entry.path) || ::lstat(entry.path.c_str(), &status) != 0 ||
                status.st_uid != user || !(folderEntry ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode)) ||
                IsHeld(entry.path, folderEntry) || (mayRemove && !mayRemove(entry)))
                continue;
            std::error_code error;
            if (folderEntry ? std::filesystem::remove_all(entry.path, error) > 0 && !error
                            : ::unlink(entry.path.c_str()) == 0)
                ++removed;
        }
        ::unlink(record.c_str());
    }
    return removed;
}

} // namespace Platform::Win32
