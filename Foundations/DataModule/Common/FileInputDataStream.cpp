#include "Common/FileInputDataStream.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::DataModule {

FileInputDataStream::FileInputDataStream(const std::string& path) : m_Path(path) {}

FileInputDataStream::~FileInputDataStream() {
    FileInputDataStream::Close();
}

bool FileInputDataStream::Open() {
    Close();
    if (m_Path.empty())
        return false;
    m_File = std::fopen(m_Path.c_str(), "rbe");
    if (!m_File)
        return false;
    // A folder opens on Linux but cannot be read: it is no file to read.
    struct stat info {};
    if (::fstat(fileno(m_File), &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    m_Size = static_cast<int64_t>(info.st_size);
    return true;
}

bool FileInputDataStream::Close() {
    if (m_File) {
        std::fclose(m_File);
        m_File = nullptr;
    }
    return true;
}

bool FileInputDataStream::Skip(const int64_t& offset) {
    return m_File && ::fseeko(m_File, static_cast<off_t>(offset), SEEK_CUR) == 0;
}

int64_t FileInputDataStream::Tell() {
    return m_File ? static_cast<int64_t>(::ftello(m_File)) : -1;
}

bool FileInputDataStream::Seek(const int64_t& offset) {
    return m_File && offset >= 0 && ::fseeko(m_File, static_cast<off_t>(offset), SEEK_SET) == 0;
}

bool FileInputDataStream::IsEof() {
    if (!m_File)
        return true;
    const int next = std::fgetc(m_File);
    if (next == EOF) {
        std::clearerr(m_File);
        return true;
    }
    std::ungetc(next, m_File);
    return false;
}

bool FileInputDataStream::Read(void* buffer, int64_t& length) {
    if (!m_File || !buffer || length < 0) {
        length = 0;
        return false;
    }
    const size_t got = std::fread(buffer, 1, static_cast<size_t>(length), m_File);
    const bool whole = static_cast<int64_t>(got) == length;
    if (!whole)
        std::clearerr(m_File);
    length = static_cast<int64_t>(got);
    return whole;
}

int64_t FileInputDataStream::Size() {
    return m_File ? m_Size : -1;
}

bool FileInputDataStream::ReadAt(int64_t offset, void* buffer, int64_t& length) const {
    const int64_t wanted = length;
    length = 0;
    if (!m_File || !buffer || offset < 0 || wanted < 0)
        return false;
    const int descriptor = fileno(m_File);
    auto* bytes = static_cast<unsigned char*>(buffer);
    while (length < wanted) {
        const ssize_t got = ::pread(descriptor, bytes + length, static_cast<size_t>(wanted - length),
                                    static_cast<off_t>(offset + length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        length += got;
    }
    return true;
}

} // namespace Orvane::DataModule
