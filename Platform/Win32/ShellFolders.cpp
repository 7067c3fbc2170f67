/*
 * Turns a folder identifier into a path by asking the environment first and falling back to a
 * home-based or fixed location. An empty string means "no answer" in every helper, and
 * GetSpecialFolderPath turns it into false. The disk is touched only when creation is asked for.
 */
#include "Win32/ShellFolders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace Platform::Win32 {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // A variable set to nothing reads like an unset one, so the next fallback applies.
    return value ? std::string(value) : std::string();
}

std::string Home() {
    return Environment("HOME");
}

std::string UnderHome(const char* xdgName, const char* fallback) {
    std::string path = Environment(xdgName);
    if (!path.empty())
        return path;
    const std::string home = Home();
    // Without this check an empty home would give "/.config", a folder at the root.
    return home.empty() ? std::string() : home + "/" + fallback;
}

std::string DefaultPath(int folder) {
    switch (folder) {
    case CSIDL_PERSONAL: {
        const std::string path = Environment(EnvUserDocuments);
        return path.empty() ? UnderHome("XDG_DOCUMENTS_DIR", "Documents") : path;
    }
    case CSIDL_APPDATA: {
        const std::string path = Environment(EnvUserAppData);
        return path.empty() ? UnderHome("XDG_CONFIG_HOME", ".config") : path;
    }
    case CSIDL_COMMON_APPDATA: {
        const std::string path = Environment(EnvCommonAppData);
        return path.empty() ? "/var/lib/orvane" : path;
    }
    case CSIDL_COMMON_DOCUMENTS: {
        const std::string path = Environment(EnvCommonDocuments);
        return path.empty() ? "/var/lib/orvane/Documents" : path;
    }
    case CSIDL_PROGRAM_FILES_COMMON: {
        const std::string path = Environment(EnvCommonFiles);
        return path.empty() ? "/opt" : path;
    }
    default:
        return std::string();
    }
}

} // namespace

bool GetSpecialFolderPath(int csidl, std::string& path) {
    // The flag is masked off so that 0x801a still selects case 0x1a.
    path = DefaultPath(csidl & ~CSIDL_FLAG_CREATE);
    if (path.empty())
        return false;
    if (csidl & CSIDL_FLAG_CREATE) {
        std::error_code error;
        std::filesystem::create_directories(path, error);
        // This check decides, not the creation's error: an existing folder passes, a plain file
        // there fails.
        if (!std::filesystem::is_directory(path, error)) {
            path.clear();
            return false;
        }
    }
    return true;
}

} // namespace Platform::Win32
