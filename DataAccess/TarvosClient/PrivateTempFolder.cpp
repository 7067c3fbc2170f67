#include "TarvosClient/PrivateTempFolder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace TarvosHelper {

namespace {

constexpr const char* FolderPrefix = "orvane-";
// Made in a folder once its process holds it: the folders without (an older program's, or one whose
// process is taking it) are never taken for a dead process's.
constexpr const char* HeldMark = ".held";

// "orvane-" and the six letters or digits mkdtemp puts in.
bool IsFolderName(const std::string& name) {
    const std::size_t prefix = std::char_traits<char>::length(FolderPrefix);
    if (name.size() != prefix + 6 || name.compare(0, prefix, FolderPrefix) != 0)
        return false;
    for (std::size_t i = prefix; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Owns the folder for the life of the program: its destructor runs with the program's static objects.
class Folder {
public:
    ~Folder() {
        // A child that was forked without a new program runs these destructors too: only the process
        // that made the folder removes it.
        if (!m_Path.empty() && m_Owner == getpid()) {
            std::error_code ignored;
            std::filesystem::remove_all(m_Path, ignored);
        }
        if (m_Held >= 0 && m_Owner == getpid())
            ::close(m_Held);
    }

    std::string Path() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Path.empty()) {
            const std::string pattern = PrivateTempFolder::SystemTempFolder() + "/" + FolderPrefix + "XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            if (mkdtemp(name.data()) != nullptr) {
                // Held from now on, and marked so once held.
                m_Held = ::open(name.data(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
                if (m_Held >= 0 && ::flock(m_Held, LOCK_EX | LOCK_NB) == 0) {
                    const int mark = ::openat(m_Held, HeldMark,
                                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                    if (mark >= 0)
                        ::close(mark);
                }
                // Absolute, since other programs get paths into it.
                std::error_code error;
                const std::filesystem::path made = std::filesystem::absolute(name.data(), error);
                m_Path = error ? std::string(name.data()) : made.string();
                m_Owner = getpid();
            }
        }
        return m_Path;
    }

private:
    std::mutex m_Mutex;
    std::string m_Path;
    pid_t m_Owner = 0;
    // The folder, open and locked while the program runs.
    int m_Held = -1;
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

} // namespace

std::string PrivateTempFolder::Path() {
    return TheFolder().Path();
}

int PrivateTempFolder::RemoveDeadFolders() {
    const std::string folder = SystemTempFolder();
    std::vector<std::string> names;
    if (DIR* listing = ::opendir(folder.c_str())) {
        while (const dirent* entry = ::readdir(listing))
            if (IsFolderName(entry->d_name))
                names.emplace_back(entry->d_name);
        ::closedir(listing);
    }
    int removed = 0;
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid())
            continue;
        const int held = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (held < 0)
            continue;
        // Held by a running process (this one's own among them): in use. One without the mark of a holder
        // is not known to be dead: its process may not hold it yet, or be an older program's. Taken here,
        // it stays taken while it goes.
        struct stat opened {
        }, mark{};
        if (::flock(held, LOCK_EX | LOCK_NB) == 0 && ::fstat(held, &opened) == 0 &&
            opened.st_dev == status.st_dev && opened.st_ino == status.st_ino &&
            ::fstatat(held, HeldMark, &mark, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(mark.st_mode)) {
            std::error_code error;
            std::filesystem::remove_all(path, error);
            if (!error)
                ++removed;
        }
        ::close(held);
    }
    return removed;
}

std::string PrivateTempFolder::SystemTempFolder() {
    for (const char* variable : {"TMPDIR", "TMP", "TEMP"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            std::string folder = value;
            while (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            return folder;
        }
    }
    return "/tmp";
}

} // namespace TarvosHelper
