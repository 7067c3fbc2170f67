#include "FcLib/Printing/ChosenPrintFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "FileUtils/FileUtilsUTF8.h"
#include "TraceLog/TraceLogFormatter.h"
#include "Win32/FileReplace.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

namespace FcLib {

namespace {

constexpr const char* KeptSuffix = ".kept";
constexpr const char* TakenSuffix = ".taken";

void LogFailure(const char* what, const std::string& path, int error) {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
        "The print's file %s could not be %s: %s", path.c_str(), what, std::strerror(error));
}

void Log(const std::string& text) {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)("%s", text.c_str());
}

std::string NameOf(const std::string& path) {
    std::string name;
    FileUtilsUTF8::GetFileName(path, name);
    return name;
}

// The name of the file a kept file's name keeps ("" for a name of no kept file's shape): "." before it,
// "." with six random characters and the suffix after it.
std::string KeptFileName(const std::string& kept, const char* suffix) {
    const std::size_t length = std::strlen(suffix);
    const std::size_t adds = 1 + 1 + 6 + length;
    if (kept.size() <= adds || kept[0] != '.' || kept.compare(kept.size() - length, length, suffix) != 0 ||
        kept[kept.size() - length - 7] != '.')
        return std::string();
    return kept.substr(1, kept.size() - adds);
}

} // namespace

ChosenPrintFile::ChosenPrintFile() = default;

ChosenPrintFile::~ChosenPrintFile() {
    if (!m_Finished)
        Finish(false);
}

std::vector<std::string> ChosenPrintFile::PutBackKept(const std::string& folder) {
    using Platform::Win32::StoreRecord;
    static const std::vector<StoreRecord::Shape> jobs{{StoreRecord::Kind::File, ".*.??????.kept"},
                                                      {StoreRecord::Kind::File, ".*.??????.taken"}};
    std::vector<std::string> notices;
    std::vector<std::string> refused;
    // A kept file the record proves is the user's file as a killed job moved it aside: it comes back
    // under its name where nothing took that name since, and is named where it stays; it is never
    // removed. The second name a job gave the file it took a free name with goes (the name keeps it).
    StoreRecord::RemoveLeftovers(
        folder, "print", jobs,
        [&notices](const StoreRecord::Entry& entry) {
            const std::string file = NameOf(entry.path);
            const std::string name = KeptFileName(file, KeptSuffix);
            if (name.empty())
                return !KeptFileName(file, TakenSuffix).empty();
            const std::string path = Platform::Win32::FolderOf(entry.path) + "/" + name;
            if (::renameat2(AT_FDCWD, entry.path.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0)
                notices.push_back(path + " is back as it was before a print into it was ended.");
            else
                notices.push_back(path + " as it was before a print into it was ended is kept as " +
                                  entry.path + ".");
            return false;
        },
        &refused);
    for (const std::string& notice : notices)
        Log(notice);
    for (const std::string& record : refused)
        Log("A store record left as it is, nothing it names put back: " + record);
    return notices;
}

std::vector<std::string> ChosenPrintFile::TakeNotices() {
    std::vector<std::string> notices;
    notices.swap(m_Notices);
    return notices;
}

bool ChosenPrintFile::Keep(const std::string& path) {
    if (!m_Finished || path.empty())
        return true;
    m_Path = path;
    m_Aside.clear();
    m_Taken.clear();
    m_Refusal.clear();
    m_RefusalReason.clear();
    m_Reserved = false;
    m_Finished = false;
    const std::string folder = Platform::Win32::FolderOf(path);
    if (!folder.empty()) {
        const std::vector<std::string> notices = PutBackKept(folder);
        m_Notices.insert(m_Notices.end(), notices.begin(), notices.end());
    }
    const std::string name = NameOf(path);
    struct stat info {};
    m_Existed = ::lstat(path.c_str(), &info) == 0;
    if (!m_Existed && !Reserve(folder, name))
        m_Existed = ::lstat(path.c_str(), &info) == 0;
    if (!m_Existed || !S_ISREG(info.st_mode))
        return true;
    // A name of its own in the file's folder, so that the move aside and back is a rename, which
    // takes no room on a disk that may have none left; written down before the move, with the file it
    // moves, so that a job killed once it moved it leaves the proof of what the kept file is.
    const auto refuse = [this](int error) {
        m_RefusalReason = std::strerror(error);
        m_Refusal = m_Path + " could not be kept aside while the pages are printed: " + m_RefusalReason;
        LogFailure("kept aside", m_Path, error);
        m_Finished = true;
        return false;
    };
    std::string aside;
    const int made =
        Platform::Win32::TemporaryFile::CreateUnrecorded(folder, "." + name + ".", KeptSuffix, aside);
    if (made < 0)
        return refuse(errno);
    ::close(made);
    const int moved = ::open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    auto record = std::make_unique<Platform::Win32::StoreRecord>(folder, "print", false);
    errno = 0;
    const bool noted = moved >= 0 && record->Note(aside) && record->Made(aside, moved);
    int reason = errno != 0 ? errno : EIO;
    if (moved >= 0)
        ::close(moved);
    if (!noted || ::rename(path.c_str(), aside.c_str()) != 0) {
        if (noted)
            reason = errno;
        ::unlink(aside.c_str());
        record.reset();
        return refuse(reason);
    }
    m_Aside = aside;
    m_Record = std::move(record);
    return true;
}

bool ChosenPrintFile::Reserve(const std::string& folder, const std::string& name) {
    // The job's own file, made under a name nobody can guess and written down, then given the chosen
    // name as a second one where that is still free: a job that did not print removes what it wrote
    // only while the name still holds that file, never another put there meanwhile. With its second
    // name the toolkit writes the file in place rather than over it, so that the file it wrote is the
    // job's own too.
    std::string taken;
    const int made =
        Platform::Win32::TemporaryFile::CreateUnrecorded(folder, "." + name + ".", TakenSuffix, taken);
    if (made < 0)
        return true;
    // A record that cannot be written (a full disk) leaves the second name for good where the job is
    // killed, an empty file or one the name holds too: nothing worse.
    auto record = std::make_unique<Platform::Win32::StoreRecord>(folder, "print", false);
    const bool noted = record->Note(taken) && record->Made(taken, made);
    struct stat own {};
    const bool seen = ::fstat(made, &own) == 0;
    ::close(made);
    if (seen && ::link(taken.c_str(), m_Path.c_str()) == 0) {
        m_Taken = taken;
        if (noted)
            m_Record = std::move(record);
        m_Reserved = true;
        m_ReservedDevice = own.st_dev;
        m_ReservedInode = own.st_ino;
        return true;
    }
    const int reason = errno;
    ::unlink(taken.c_str());
    record.reset();
    // Another file took the name since it was looked at: it is kept as any other.
    if (seen && reason == EEXIST)
        return false;
    // A drive without hard links (FAT): the name taken by a file of its own alone.
    const int reserved = ::open(m_Path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (reserved < 0)
        return errno != EEXIST;
    m_Reserved = ::fstat(reserved, &own) == 0;
    m_ReservedDevice = own.st_dev;
    m_ReservedInode = own.st_ino;
    ::close(reserved);
    return true;
}

void ChosenPrintFile::Finish(bool printed) {
    if (m_Finished)
        return;
    m_Finished = true;
    if (!m_Aside.empty()) {
        if (printed) {
            if (::unlink(m_Aside.c_str()) != 0)
                LogFailure("removed", m_Aside, errno);
        } else if (::rename(m_Aside.c_str(), m_Path.c_str()) != 0) {
            LogFailure("put back", m_Path, errno);
            // Its bytes stay under the name it was kept under, as its record tells.
            Log("The print's file " + m_Path + " is kept as " + m_Aside);
            m_Record.reset();
            return;
        }
        if (m_Record)
            m_Record->Done(m_Aside);
        m_Record.reset();
        return;
    }
    // Nothing was there as the job began: the job's own file goes while the name still holds it; what
    // another put there stays.
    struct stat info {};
    if (!printed && m_Reserved && ::lstat(m_Path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        info.st_dev == m_ReservedDevice && info.st_ino == m_ReservedInode && ::unlink(m_Path.c_str()) != 0)
        LogFailure("removed", m_Path, errno);
    if (!m_Taken.empty()) {
        ::unlink(m_Taken.c_str());
        if (m_Record)
            m_Record->Done(m_Taken);
    }
    m_Record.reset();
}

} // namespace FcLib
