#include "Common/SmartBuffer.h"

#include "Win32/FileReplace.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane::DataModule {

namespace {

struct FileDescriptor {
    int fd = -1;
    explicit FileDescriptor(int f) : fd(f) {}
    ~FileDescriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
};

bool ReadAll(int fd, uint8_t* data, std::size_t length) {
    while (length > 0) {
        const ssize_t got = ::read(fd, data, length);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        data += got;
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

} // namespace

SmartBuffer::SmartBuffer(const uint32_t& size) {
    if (size > 0) {
        Allocate(size);
    }
}

SmartBuffer::~SmartBuffer() {
    Reset(true);
}

SmartBuffer::SmartBuffer(SmartBuffer&& other) noexcept
    : m_Data(other.m_Data), m_Capacity(other.m_Capacity), m_Size(other.m_Size) {
    other.Reset(false);
}

SmartBuffer& SmartBuffer::operator=(SmartBuffer&& other) noexcept {
    if (this != &other) {
        Reset(true);
        m_Data = other.m_Data;
        m_Capacity = other.m_Capacity;
        m_Size = other.m_Size;
        other.Reset(false);
    }
    return *this;
}

bool SmartBuffer::Allocate(uint32_t size) {
    if (size > MaxSize) { // size + 4 would wrap to a tiny block
        return false;
    }
    m_Data = new (std::nothrow) uint8_t[static_cast<std::size_t>(size) + 4];
    if (!m_Data) {
        return false;
    }
    std::memset(m_Data + size, 0, 4);
    m_Capacity = size + 4;
    m_Size = size;
    return true;
}

void SmartBuffer::Reset(bool freeBlock) {
    if (freeBlock) {
        delete[] m_Data;
    }
    m_Data = nullptr;
    m_Capacity = 0;
    m_Size = 0;
}

uint8_t* SmartBuffer::Resize(const uint32_t& size) {
    if (size == 0) {
        return m_Data;
    }
    if (size > MaxSize || m_Capacity < size + 4) {
        Reset(true);
        return Allocate(size) ? m_Data : nullptr;
    }
    std::memset(m_Data + size, 0, 4);
    m_Size = size;
    return m_Data;
}

void SmartBuffer::Detach() {
    Reset(false);
}

uint32_t SmartBuffer::Size() const {
    return m_Size;
}

void SmartBuffer::Clear() {
    m_Size = 0;
}

bool SmartBuffer::LoadFromFile(const std::string& utf8Path) {
    Reset(true);
    if (utf8Path.empty()) {
        return false;
    }
    FileDescriptor file(::open(utf8Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.fd < 0) {
        return false;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0 || info.st_size <= 0 || static_cast<uint64_t>(info.st_size) > MaxSize) {
        return false;
    }
    const auto length = static_cast<uint32_t>(info.st_size);
    uint8_t* data = Resize(length);
    if (!data || !ReadAll(file.fd, data, length)) {
        Reset(true);
        return false;
    }
    return true;
}

bool SmartBuffer::SaveToFile(const std::string& utf8Path) {
    const uint32_t size = Size();
    if (!m_Data || size == 0 || utf8Path.empty()) {
        return false;
    }
    // A reader sees the old file or the new one, never a mix.
    return Platform::Win32::ReplaceFileContents(utf8Path, m_Data, size);
}

} // namespace Orvane::DataModule
