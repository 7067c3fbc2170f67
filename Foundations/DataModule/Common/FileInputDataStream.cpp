#include "Common/FileInputDataStream.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::DataModule {

namespace {

// A file's header is read in small pieces: a buffer this size holds most headers whole, while a
// read of this size or more (a frame) goes straight into the caller's memory.
constexpr int64_t BufferBytes = 16 * 1024;

// Up to `length` bytes at `offset`; the count read, which is short only at the end or when reading
// fails.
int64_t ReadFully(int descriptor, int64_t offset, unsigned char* bytes, int64_t length) {
    int64_t done = 0;
    while (done < length) {
        const ssize_t got =
            ::pread(descriptor, bytes + done, static_cast<size_t>(length - done), static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    return done;
}

} // namespace

FileInputDataStream::FileInputDataStream(const std::string& path) : m_Path(path) {}

FileInputDataStream::~FileInputDataStream() {
    FileInputDataStream::Close();
}

bool FileInputDataStream::Open() {
    Close();
    if (m_Path.empty())
        return false;
    int descriptor = -1;
    do {
        descriptor = ::open(m_Path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    if (descriptor < 0)
        return false;
    m_Descriptor = descriptor;
    // A folder opens on Linux but cannot be read: it is no file to read.
    struct stat info {};
    if (::fstat(m_Descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        Close();
        return false;
    }
    m_Size = static_cast<int64_t>(info.st_size);
    m_Position = 0;
    m_BufferStart = 0;
    m_BufferLength = 0;
    return true;
}

bool FileInputDataStream::Close() {
    if (m_Descriptor >= 0) {
        // Retrying a close that was interrupted could close a descriptor another thread just opened.
        ::close(m_Descriptor);
        m_Descriptor = -1;
    }
    m_BufferLength = 0;
    return true;
}

bool FileInputDataStream::Skip(const int64_t& offset) {
    if (m_Descriptor < 0)
        return false;
    if ((offset < 0 && m_Position + offset < 0) || (offset > 0 && m_Position > INT64_MAX - offset))
        return false;
    m_Position += offset;
    return true;
}

int64_t FileInputDataStream::Tell() {
    return m_Descriptor >= 0 ? m_Position : -1;
}

bool FileInputDataStream::Seek(const int64_t& offset) {
    if (m_Descriptor < 0 || offset < 0)
        return false;
    m_Position = offset;
    return true;
}

bool FileInputDataStream::FillAtPosition() {
    if (m_Position >= m_BufferStart && m_Position < m_BufferStart + m_BufferLength)
        return true;
    if (!m_Buffer)
        m_Buffer = std::make_unique<unsigned char[]>(static_cast<size_t>(BufferBytes));
    m_BufferStart = m_Position;
    m_BufferLength = ReadFully(m_Descriptor, m_Position, m_Buffer.get(), BufferBytes);
    return m_BufferLength > 0;
}

bool FileInputDataStream::IsEof() {
    return m_Descriptor < 0 || !FillAtPosition();
}

bool FileInputDataStream::Read(void* buffer, int64_t& length) {
    if (m_Descriptor < 0 || !buffer || length < 0) {
        length = 0;
        return false;
    }
    auto* bytes = static_cast<unsigned char*>(buffer);
    const int64_t wanted = length;
    int64_t done = 0;
    while (done < wanted) {
        const int64_t rest = wanted - done;
        // What the buffer holds from the position on goes first; a large rest is read in place.
        if (m_Position >= m_BufferStart && m_Position < m_BufferStart + m_BufferLength) {
            const int64_t from = m_Position - m_BufferStart;
            const int64_t take = std::min(rest, m_BufferLength - from);
            std::memcpy(bytes + done, m_Buffer.get() + from, static_cast<size_t>(take));
            done += take;
            m_Position += take;
            continue;
        }
        if (rest >= BufferBytes) {
            const int64_t got = ReadFully(m_Descriptor, m_Position, bytes + done, rest);
            done += got;
            m_Position += got;
            break;
        }
        if (!FillAtPosition())
            break;
    }
    length = done;
    return done == wanted;
}

int64_t FileInputDataStream::Size() {
    return m_Descriptor >= 0 ? m_Size : -1;
}

bool FileInputDataStream::ReadAt(int64_t offset, void* buffer, int64_t& length) const {
    const int64_t wanted = length;
    length = 0;
    if (m_Descriptor < 0 || !buffer || offset < 0 || wanted < 0)
        return false;
    length = ReadFully(m_Descriptor, offset, static_cast<unsigned char*>(buffer), wanted);
    return length == wanted;
}

} // namespace Orvane::DataModule
