#include "Win32/ProcessIdentity.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace Platform::Win32 {
namespace {

// A file of the system's process information, which tells no size: read to its end, 4 KiB at most.
std::string ReadSystemFile(const std::string& path) {
    std::string text;
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return text;
    char block[4096];
    ssize_t read = 0;
    while (text.size() < sizeof block && (read = ::read(file, block, sizeof block - text.size())) != 0) {
        if (read < 0 && errno == EINTR)
            continue;
        if (read < 0)
            break;
        text.append(block, static_cast<std::size_t>(read));
    }
    ::close(file);
    return text;
}

} // namespace

std::string OneLine(const std::string& text) {
    std::string line;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && line.size() < 256)
            line += c;
    return line;
}

std::string HostName() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return std::string();
    return OneLine(name);
}

std::string UserName() {
    struct passwd entry {};
    struct passwd* found = nullptr;
    char buffer[4096];
    if (::getpwuid_r(::geteuid(), &entry, buffer, sizeof buffer, &found) == 0 && found != nullptr &&
        found->pw_name != nullptr)
        return OneLine(found->pw_name);
    return std::to_string(::geteuid());
}

std::string BootId() {
    return OneLine(ReadSystemFile("/proc/sys/kernel/random/boot_id"));
}

bool ProcessStart(long process, unsigned long long& start) {
    if (process <= 0)
        return false;
    const std::string stat = ReadSystemFile("/proc/" + std::to_string(process) + "/stat");
    // The command's name stands in parentheses and may hold anything: the fields follow its last one.
    const std::size_t end = stat.rfind(')');
    if (end == std::string::npos)
        return false;
    std::istringstream fields(stat.substr(end + 1));
    std::string field;
    // The start is the twentieth field after the name (the process's 22nd).
    for (int i = 0; i < 20; ++i)
        if (!(fields >> field))
            return false;
    char* rest = nullptr;
    start = std::strtoull(field.c_str(), &rest, 10);
    return rest != nullptr && *rest == '\0';
}

} // namespace Platform::Win32
