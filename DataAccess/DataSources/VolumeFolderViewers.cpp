#include "DataSources/VolumeFolderViewers.h"

#include "DataSources/PersistenceLog.h"
#include "Win32/FileReplace.h"
#include "Win32/ProcessIdentity.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

namespace IOWrapper {
namespace {

using Platform::Win32::TemporaryFile;

constexpr const char* MarkPrefix = ".Viewer.";
constexpr const char* MarkSuffix = ".open";
// A mark is a few lines: anything larger is no mark of a viewer's.
constexpr std::size_t MaxMarkSize = 4096;

using Platform::Win32::BootId;
using Platform::Win32::HostName;
using Platform::Win32::OneLine;
using Platform::Win32::ProcessStart;
using Platform::Win32::UserName;

bool Earlier(const std::timespec& one, const std::timespec& other) {
    return one.tv_sec < other.tv_sec || (one.tv_sec == other.tv_sec && one.tv_nsec < other.tv_nsec);
}

bool IsZero(const std::timespec& time) {
    return time.tv_sec == 0 && time.tv_nsec == 0;
}

// The names of a folder's entries; none when it cannot be read.
std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return names;
    while (const dirent* entry = ::readdir(listing))
        names.emplace_back(entry->d_name);
    ::closedir(listing);
    return names;
}

std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string VolumeFolderViewers::MarkText(const Viewer& viewer, const std::string& boot,
                                          unsigned long long processStart) {
    char started[64];
    std::snprintf(started, sizeof started, "%lld.%09ld", static_cast<long long>(viewer.started.tv_sec),
                  static_cast<long>(viewer.started.tv_nsec));
    std::ostringstream text;
    text << "user=" << OneLine(viewer.user) << "\nhost=" << OneLine(viewer.host)
         << "\nprocess=" << viewer.process << "\nprocessstart=" << processStart << "\nboot=" << OneLine(boot)
         << "\nstarted=" << started << "\n";
    return text.str();
}

bool VolumeFolderViewers::ReadMark(const std::string& text, Viewer& viewer, std::string& boot,
                                   unsigned long long& processStart) {
    viewer = Viewer();
    boot.clear();
    processStart = 0;
    bool process = false;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = OneLine(line.substr(equals + 1));
        char* rest = nullptr;
        if (key == "user") {
            viewer.user = value;
        } else if (key == "host") {
            viewer.host = value;
        } else if (key == "boot") {
            boot = value;
        } else if (key == "process") {
            errno = 0;
            const long number = std::strtol(value.c_str(), &rest, 10);
            process = !value.empty() && *rest == '\0' && errno == 0 && number > 0;
            viewer.process = process ? number : 0;
        } else if (key == "processstart") {
            errno = 0;
            const unsigned long long start = std::strtoull(value.c_str(), &rest, 10);
            processStart = !value.empty() && *rest == '\0' && errno == 0 ? start : 0;
        } else if (key == "started") {
            long long seconds = 0;
            long nanoseconds = 0;
            int consumed = 0;
            if (std::sscanf(value.c_str(), "%lld.%ld%n", &seconds, &nanoseconds, &consumed) == 2 &&
                consumed == static_cast<int>(value.size()) && seconds > 0 && nanoseconds >= 0 &&
                nanoseconds < 1000000000) {
                viewer.started.tv_sec = static_cast<std::time_t>(seconds);
                viewer.started.tv_nsec = nanoseconds;
            }
        }
    }
    return process && !viewer.user.empty() && !viewer.host.empty();
}

bool VolumeFolderViewers::ReadMarkFile(const std::string& path, std::string& text, struct stat& status) {
    text.clear();
    // Whatever the name is by now (a pipe put in its place waits for a writer at a plain open, a link
    // points anywhere): only the plain file opened is read, and nothing of it can wait.
    const int file = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return false;
    bool read = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                static_cast<unsigned long long>(status.st_size) <= MaxMarkSize;
    char block[MaxMarkSize + 1];
    std::size_t done = 0;
    while (read && done < sizeof block) {
        const ssize_t got = ::read(file, block + done, sizeof block - done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            read = got == 0;
            break;
        }
        done += static_cast<std::size_t>(got);
    }
    ::close(file);
    // Grown past a mark's size since it was looked at: no mark.
    read = read && done <= MaxMarkSize;
    if (read)
        text.assign(block, done);
    return read;
}

bool VolumeFolderViewers::IsMarkName(const std::string& name) {
    return TemporaryFile::IsTemporaryName(name, MarkPrefix, MarkSuffix);
}

bool VolumeFolderViewers::TellsNoRunningViewer(const std::string& path) {
    std::string text;
    struct stat status {};
    // Nothing there, or no plain file: no mark at all. A plain file that cannot be read tells nothing.
    if (!ReadMarkFile(path, text, status))
        return ::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode);
    if (text.empty())
        return true;
    Viewer viewer;
    std::string boot;
    unsigned long long processStart = 0;
    if (!ReadMark(text, viewer, boot, processStart) || viewer.host != HostName())
        return false;
    unsigned long long start = 0;
    const std::string now = BootId();
    return !now.empty() && (boot != now || !ProcessStart(viewer.process, start) || start != processStart);
}

VolumeFolderViewers::VolumeFolderViewers(std::string folder, int staleSeconds)
    : m_Folder(std::move(folder)), m_StaleSeconds(staleSeconds) {
    while (m_Folder.size() > 1 && m_Folder.back() == '/')
        m_Folder.pop_back();
    m_Self.user = UserName();
    m_Self.host = HostName();
    m_Self.process = static_cast<long>(::getpid());
    for (const Seen& seen : Look())
        if (seen.running)
            m_OthersAtStart.push_back(seen.viewer);
    MakeMark();
}

VolumeFolderViewers::~VolumeFolderViewers() {
    // Only the mark itself: a file put in its place since (a link, another viewer's file) stays.
    struct stat status {};
    if (!m_Mark.empty() && ::lstat(m_Mark.c_str(), &status) == 0 && IsOwnMark(status))
        ::unlink(m_Mark.c_str());
}

bool VolumeFolderViewers::IsOwnMark(const struct stat& status) const {
    return S_ISREG(status.st_mode) && status.st_dev == m_MarkDevice && status.st_ino == m_MarkInode;
}

bool VolumeFolderViewers::TouchMark(struct stat& status) const {
    // Through the mark opened without following a link, so that nothing a link put in its place names
    // (a letter of the user's, a device) is given the time.
    const int file = ::open(m_Mark.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (file < 0)
        return false;
    const bool touched = ::fstat(file, &status) == 0 && IsOwnMark(status) && ::futimens(file, nullptr) == 0 &&
                         ::fstat(file, &status) == 0;
    ::close(file);
    return touched;
}

void VolumeFolderViewers::MakeMark() {
    std::string path;
    // Made by the one maker of temporary files, so that no two viewers' marks share a name; readable by
    // the other users of the folder as a new file of theirs is (where the file system keeps modes).
    const int file = TemporaryFile::Create(m_Folder, MarkPrefix, MarkSuffix, path);
    if (file < 0)
        return;
    struct stat made {};
    const bool dated = Platform::Win32::SetFileMode(file, Platform::Win32::NewFileMode()) && ::fstat(file, &made) == 0;
    ::close(file);
    // The folder's own clock: every time compared with it is the folder's too.
    if (dated && IsZero(m_Self.started))
        m_Self.started = made.st_mtim;
    unsigned long long start = 0;
    ProcessStart(m_Self.process, start);
    struct stat written {};
    if (!dated || !Platform::Win32::ReplaceFileContents(path, MarkText(m_Self, BootId(), start)) ||
        ::lstat(path.c_str(), &written) != 0 || !S_ISREG(written.st_mode)) {
        TemporaryFile::Remove(path);
        return;
    }
    // A mark is no unfinished work: it tells of itself who made it, and goes with its viewer.
    Platform::Win32::StoreRecord::DoneInForce(path);
    m_MarkDevice = written.st_dev;
    m_MarkInode = written.st_ino;
    m_Self.mark = NameOf(path);
    m_Mark = path;
}

void VolumeFolderViewers::Refresh() {
    struct stat status {};
    if (m_Mark.empty() || !TouchMark(status)) {
        // Gone, or something else stands under its name: a new mark of its own.
        m_Mark.clear();
        m_Self.mark.clear();
        MakeMark();
    }
}

std::vector<VolumeFolderViewers::Seen> VolumeFolderViewers::Look() const {
    std::vector<Seen> seen;
    // Now in the folder's clock: this viewer's mark just refreshed, else this workstation's.
    std::timespec now{};
    struct stat own {};
    if (!m_Mark.empty() && TouchMark(own))
        now = own.st_mtim;
    else
        ::clock_gettime(CLOCK_REALTIME, &now);
    const std::string boot = BootId();
    for (const std::string& name : Names(m_Folder)) {
        if (name == m_Self.mark || !TemporaryFile::IsTemporaryName(name, MarkPrefix, MarkSuffix))
            continue;
        const std::string path = m_Folder + "/" + name;
        struct stat status {};
        std::string text;
        const bool read = ReadMarkFile(path, text, status);
        // A plain file that could not be read (another user's, one being made) is a mark all the same;
        // a pipe, a device or a link is none.
        if (!read && (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)))
            continue;
        Seen mark;
        mark.mine = status.st_uid == ::geteuid();
        std::string markBoot;
        unsigned long long processStart = 0;
        const bool told = read && ReadMark(text, mark.viewer, markBoot, processStart);
        mark.viewer.mark = name;
        if (told && mark.viewer.host == m_Self.host && !boot.empty() && markBoot == boot) {
            unsigned long long start = 0;
            mark.running = ProcessStart(mark.viewer.process, start) && start == processStart;
            mark.gone = !mark.running;
        } else {
            // Another workstation's (or a mark being made): running while it is refreshed.
            mark.running = Refreshed(name, status, now);
            if (!told)
                mark.viewer.started = std::timespec{};
        }
        seen.push_back(std::move(mark));
    }
    return seen;
}

bool VolumeFolderViewers::Refreshed(const std::string& name, const struct stat& status,
                                    const std::timespec& now) const {
    // The mark's own time is its workstation's to give (a clock ahead dates it in the future, a copy
    // keeps an old one): a mark dated long ago has stopped, one dated later proves nothing. Its change
    // time is the file system's own, given at each refresh: that is when the folder last saw it.
    if (now.tv_sec - status.st_mtim.tv_sec >= m_StaleSeconds)
        return false;
    std::timespec changed = status.st_ctim;
    if (Earlier(now, changed)) {
        // Even that ahead of now: counted from when it was first seen with these dates.
        Dated& dated = m_AheadOfNow[name];
        const auto same = [](const std::timespec& one, const std::timespec& other) {
            return one.tv_sec == other.tv_sec && one.tv_nsec == other.tv_nsec;
        };
        if (IsZero(dated.seen) || !same(dated.modified, status.st_mtim) || !same(dated.changed, status.st_ctim))
            dated = Dated{status.st_mtim, status.st_ctim, now};
        changed = dated.seen;
    } else {
        m_AheadOfNow.erase(name);
    }
    return now.tv_sec - changed.tv_sec < m_StaleSeconds;
}

std::vector<VolumeFolderViewers::Viewer> VolumeFolderViewers::RunningOthers() const {
    std::vector<Viewer> running;
    for (const Seen& seen : Look())
        if (seen.running)
            running.push_back(seen.viewer);
    return running;
}

int VolumeFolderViewers::RemoveGoneMarks() const {
    int removed = 0;
    for (const Seen& seen : Look()) {
        const std::string mark = m_Folder + "/" + seen.viewer.mark;
        if (seen.gone && seen.mine && ::unlink(mark.c_str()) == 0) {
            PersistenceLog::Instance().Print(
                3, "Removed %s, the mark of a viewer that ended without removing it", mark.c_str());
            ++removed;
        }
    }
    return removed;
}

} // namespace IOWrapper
