#include "Volume/VolumeFileIo.h"

#include "Codec/FileOpenUTF8.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace VolumeIo {

void SwapBytes16(void* samples, size_t count) {
    auto* p = static_cast<uint16_t*>(samples);
    for (size_t i = 0; i < count; ++i)
        p[i] = static_cast<uint16_t>(p[i] << 8 | p[i] >> 8);
}

bool CheckedProduct(int64_t a, int64_t b, int64_t c, int64_t d, int64_t& product) {
    if (a < 0 || b < 0 || c < 0 || d < 0)
        return false;
    int64_t p = 0;
    if (__builtin_mul_overflow(a, b, &p) || __builtin_mul_overflow(p, c, &p) ||
        __builtin_mul_overflow(p, d, &p) || p > (int64_t(1) << 62))
        return false;
    product = p;
    return true;
}

int64_t FileSize(const std::string& path) {
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return -1;
    struct stat info {};
    const int rc = fstat(fileno(file), &info);
    std::fclose(file);
    return rc == 0 && S_ISREG(info.st_mode) ? static_cast<int64_t>(info.st_size) : -1;
}

SafeFileWriter::SafeFileWriter(const std::string& path) : m_Path(path) {
    if (path.empty() || Utf8ToWide(path).empty())
        return;
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string(".") : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty())
        return;
    std::string pattern = (slash == std::string::npos ? std::string() : folder) + "." + name + ".XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0)
        return;
    m_TempPath = pattern;
    m_File = fdopen(fd, "wb");
    if (m_File == nullptr) {
        close(fd);
        unlink(m_TempPath.c_str());
        m_TempPath.clear();
    }
}

SafeFileWriter::~SafeFileWriter() {
    if (m_File != nullptr) {
        std::fclose(m_File);
        unlink(m_TempPath.c_str());
    }
}

bool SafeFileWriter::Write(const void* bytes, size_t count) {
    if (m_File == nullptr || m_Failed)
        return false;
    if (count != 0 && std::fwrite(bytes, 1, count, m_File) != count)
        m_Failed = true;
    return !m_Failed;
}

bool SafeFileWriter::Commit() {
    if (m_File == nullptr || m_Failed)
        return false;
    mode_t mode = 0;
    struct stat target {};
    if (stat(m_Path.c_str(), &target) == 0) {
        mode = target.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    bool ok = std::fflush(m_File) == 0 && fsync(fileno(m_File)) == 0 && fchmod(fileno(m_File), mode) == 0;
    ok = std::fclose(m_File) == 0 && ok;
    m_File = nullptr;
    if (ok)
        ok = std::rename(m_TempPath.c_str(), m_Path.c_str()) == 0;
    if (!ok)
        unlink(m_TempPath.c_str());
    return ok;
}

} // namespace VolumeIo
