#include "TarvosClient/PrivateTempFolder.h"

#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>

namespace TarvosHelper {

namespace {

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
    }

    std::string Path() {
        std::lock_guard<std::mutex> lock(m_Mutex);
        if (m_Path.empty()) {
            const std::string pattern = PrivateTempFolder::SystemTempFolder() + "/orvane-XXXXXX";
            std::vector<char> name(pattern.begin(), pattern.end());
            name.push_back('\0');
            if (mkdtemp(name.data()) != nullptr) {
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
};

Folder& TheFolder() {
    static Folder folder;
    return folder;
}

} // namespace

std::string PrivateTempFolder::Path() {
    return TheFolder().Path();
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
