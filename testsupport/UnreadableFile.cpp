#include "UnreadableFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace OrvaneTest {
namespace {

constexpr unsigned PassOverModes = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

// The calling thread's capability sets (the first 32 capabilities, which hold the two).
bool GetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capget, &header, data) == 0;
}

bool SetCapabilities(__user_cap_data_struct (&data)[2]) {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Whether the calling thread may read the file, as the data sources ask.
bool Readable(const std::string& path) {
    return ::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0;
}

} // namespace

UnreadableFile::UnreadableFile(std::string path) : m_Path(std::move(path)) {
    struct stat info {};
    if (::stat(m_Path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        m_Failure = m_Path + " is no file";
        return;
    }
    m_Mode = info.st_mode & 07777;
    if (::chmod(m_Path.c_str(), 0) != 0) {
        m_Failure = m_Path + ": " + std::strerror(errno);
        return;
    }
    m_ModeChanged = true;
    __user_cap_data_struct data[2] = {};
    if (Readable(m_Path) && GetCapabilities(data) && (data[0].effective & PassOverModes) != 0) {
        data[0].effective &= ~PassOverModes;
        if (SetCapabilities(data))
            m_CapabilitiesDropped = true;
        else
            m_Failure = std::string("the capabilities cannot be dropped: ") + std::strerror(errno);
    }
    m_Set = !Readable(m_Path);
    if (!m_Set && m_Failure.empty())
        m_Failure = m_Path + " can still be read";
}

UnreadableFile::~UnreadableFile() {
    if (m_CapabilitiesDropped) {
        __user_cap_data_struct data[2] = {};
        if (GetCapabilities(data)) {
            data[0].effective |= data[0].permitted & PassOverModes;
            SetCapabilities(data);
        }
    }
    if (m_ModeChanged)
        ::chmod(m_Path.c_str(), m_Mode);
}

std::vector<std::string> UnreadableFile::ProgramPrefix() {
    if (::geteuid() != 0)
        return {};
    return {"setpriv", "--bounding-set", "-dac_override,-dac_read_search"};
}

} // namespace OrvaneTest
