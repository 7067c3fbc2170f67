#include "TraceLog/OutputterFile.h"

#include "TraceLog/TextRoutines.h"
#include "Win32/CodePage.h"

#include <unistd.h>

namespace Foundations::TraceLog {
namespace {

std::string PreparePath(const std::string& path) {
    if (IsAscii(path) || !IsUtf8(path))
        return path;
    std::string native;
    ConvertCodePage(path, native, Platform::Win32::CodePageUtf8, Platform::Win32::CodePageAnsi);
    return native;
}

} // namespace

OutputterFile::OutputterFile(const std::string& path, int32_t sizeLimit)
    : m_Path(PreparePath(path)), m_SizeLimit(sizeLimit == 0 ? DefaultSizeLimit : sizeLimit) {}

OutputterFile::~OutputterFile() {
    CAutoLockOutput lock(this);
    // Not the virtual Close: a derived part is already gone here.
    if (m_File) {
        std::fflush(m_File);
        std::fclose(m_File);
        m_File = nullptr;
    }
}

bool OutputterFile::OpenWithMode(const char* mode) {
    CAutoLockOutput lock(this);
    Close();
    m_File = std::fopen(m_Path.c_str(), mode);
    return IsOpen();
}

bool OutputterFile::Open() {
    CAutoLockOutput lock(this);
    RotateIfLarger();
    if (OpenWithMode("r"))
        return OpenWithMode("a+");
    return OpenWithMode("w");
}

bool OutputterFile::RotateIfLarger() {
    CAutoLockOutput lock(this);
    std::FILE* probe = std::fopen(m_Path.c_str(), "r");
    if (!probe)
        return false;
    bool due = true;
    if (fseeko(probe, 0, SEEK_END) == 0) {
        const off_t position = ftello(probe);
        due = position != -1 && position > static_cast<off_t>(m_SizeLimit);
    }
    std::fclose(probe);
    if (due)
        Rotate();
    return due;
}

bool OutputterFile::Rotate() {
    CAutoLockOutput lock(this);
    const std::string old = m_Path + ".old";
    ::unlink(old.c_str());
    std::remove(old.c_str());
    return std::rename(m_Path.c_str(), old.c_str()) == 0;
}

bool OutputterFile::Close() {
    CAutoLockOutput lock(this);
    Flush();
    if (!m_File)
        return false;
    std::fclose(m_File);
    m_File = nullptr;
    return true;
}

bool OutputterFile::IsOpen() {
    CAutoLockOutput lock(this);
    return m_File != nullptr;
}

bool OutputterFile::Write(const std::string& text) {
    CAutoLockOutput lock(this);
    if (!m_File)
        return false;
    if (std::fwrite(text.data(), 1, text.size(), m_File) != text.size())
        return false;
    return Flush();
}

bool OutputterFile::Seek(int64_t offset, int origin) {
    CAutoLockOutput lock(this);
    return m_File && fseeko(m_File, static_cast<off_t>(offset), origin) == 0;
}

bool OutputterFile::WriteBytes(const void* data, size_t length) {
    CAutoLockOutput lock(this);
    return m_File && std::fwrite(data, 1, length, m_File) == length;
}

bool OutputterFile::Flush() {
    CAutoLockOutput lock(this);
    return m_File && std::fflush(m_File) == 0;
}

} // namespace Foundations::TraceLog
