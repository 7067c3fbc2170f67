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

// Up to `length` bytes at `offset` of the descriptor; the count read, which is short only at the end or
// when reading fails.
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

int OpenForReading(const std::string& path) {
    int descriptor = -1;
    do {
        descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

} // namespace

FileInputDataStream::FileInputDataStream(const std::string& path) : m_Path(path) {}

FileInputDataStream::~FileInputDataStream() {
    FileInputDataStream::Close();
}

bool FileInputDataStream::Open() {
    Close();
    m_Fault = Fault::None;
    if (m_Path.empty())
        return false;
    const bool holding = FileHeadCache::Holding();
    FileHeadCache::Identity now;
    const bool known = (holding || m_Required) && FileHeadCache::IdentityOf(m_Path, now);
    if (m_Required && (!known || now != m_RequiredIdentity)) {
        struct stat status {};
        m_Fault = !known && ::stat(m_Path.c_str(), &status) != 0 ? FaultOf(errno) : Fault::Changed;
        return false;
    }
    // A file whose start was kept is not opened for it.
    if (known && holding) {
        m_Head = FileHeadCache::Find(m_Path, now);
        if (m_Head) {
            m_Identity = now;
            m_Open = true;
            m_Size = m_Identity.size;
            m_Position = 0;
            m_BufferStart = 0;
            m_BufferLength = 0;
            return true;
        }
    }
    const int descriptor = OpenForReading(m_Path);
    if (descriptor < 0) {
        if (m_Required)
            m_Fault = FaultOf(errno);
        return false;
    }
    m_Descriptor = descriptor;
    // A folder opens on Linux but cannot be read: it is no file to read.
    if (!FileHeadCache::IdentityOf(m_Descriptor, m_Identity)) {
        Close();
        return false;
    }
    // Another file put in its place between the look at the path and the open.
    if (m_Required && m_Identity != m_RequiredIdentity) {
        Close();
        m_Fault = Fault::Changed;
        return false;
    }
    m_Open = true;
    m_Size = m_Identity.size;
    m_Position = 0;
    m_BufferStart = 0;
    m_BufferLength = 0;
    m_Recording = holding;
    return true;
}

void FileInputDataStream::Require(const FileHeadCache::Identity& identity) {
    m_Required = true;
    m_RequiredIdentity = identity;
}

FileInputDataStream::Fault FileInputDataStream::GetFault() const {
    const std::lock_guard<std::mutex> guard(m_OpenLock);
    return m_Fault;
}

FileInputDataStream::Fault FileInputDataStream::FaultOf(int error) {
    return error == ENOENT || error == ENOTDIR ? Fault::Gone : Fault::Changed;
}

bool FileInputDataStream::Close() {
    KeepHead();
    if (m_Descriptor >= 0) {
        // Retrying a close that was interrupted could close a descriptor another thread just opened.
        ::close(m_Descriptor);
        m_Descriptor = -1;
    }
    m_Open = false;
    m_OpenFailed = false;
    m_Head.reset();
    m_BufferLength = 0;
    return true;
}

void FileInputDataStream::KeepHead() {
    if (m_Recording && !m_Recorded.head.empty())
        FileHeadCache::Keep(m_Path, m_Identity, std::move(m_Recorded));
    m_Recorded = FileHeadCache::Kept();
    m_RecordedPieces = 0;
    m_Recording = false;
}

int FileInputDataStream::Descriptor() const {
    const std::lock_guard<std::mutex> guard(m_OpenLock);
    if (m_Descriptor >= 0 || m_OpenFailed || !m_Open)
        return m_Descriptor;
    const int descriptor = OpenForReading(m_Path);
    const int error = errno;
    FileHeadCache::Identity now;
    // The bytes already read came from the file as it was: another file in its place, or the same one
    // changed, is not read on from where they end.
    if (descriptor < 0 || !FileHeadCache::IdentityOf(descriptor, now) || now != m_Identity) {
        if (descriptor >= 0)
            ::close(descriptor);
        m_OpenFailed = true;
        if (m_Required)
            m_Fault = descriptor < 0 ? FaultOf(error) : Fault::Changed;
        return -1;
    }
    m_Descriptor = descriptor;
    return m_Descriptor;
}

const std::vector<unsigned char>* FileInputDataStream::KeptAt(int64_t offset, int64_t& start) const {
    if (!m_Head || offset < 0)
        return nullptr;
    if (offset < static_cast<int64_t>(m_Head->head.size())) {
        start = 0;
        return &m_Head->head;
    }
    auto piece = m_Head->pieces.upper_bound(offset);
    if (piece == m_Head->pieces.begin())
        return nullptr;
    --piece;
    if (offset >= piece->first + static_cast<int64_t>(piece->second.size()))
        return nullptr;
    start = piece->first;
    return &piece->second;
}

int64_t FileInputDataStream::ReadBytes(int64_t offset, unsigned char* bytes, int64_t length, bool record,
                                       bool withinHead) const {
    int64_t done = 0;
    int64_t start = 0;
    if (const std::vector<unsigned char>* kept = KeptAt(offset, start)) {
        done = std::min(length, start + static_cast<int64_t>(kept->size()) - offset);
        std::memcpy(bytes, kept->data() + (offset - start), static_cast<size_t>(done));
        // A buffer filled from the kept bytes opens nothing: the file is opened only for a read that
        // needs what lies past them.
        if (done == length || withinHead)
            return done;
    }
    // A kept start that ends where the file does leaves nothing to open it for.
    if (m_Head && offset + done >= m_Size)
        return done;
    const int descriptor = Descriptor();
    if (descriptor < 0)
        return done;
    const int64_t got = ReadFully(descriptor, offset + done, bytes + done, length - done);
    // The file's start as it was read, in one piece from its first byte, up to what the cache keeps.
    std::vector<unsigned char>& head = m_Recorded.head;
    if (record && m_Recording && offset + done == static_cast<int64_t>(head.size()) &&
        head.size() < FileHeadCache::HeadBytes) {
        const int64_t taken = std::min(got, static_cast<int64_t>(FileHeadCache::HeadBytes - head.size()));
        head.insert(head.end(), bytes + done, bytes + done + taken);
    }
    return done + got;
}

void FileInputDataStream::RecordPiece(const unsigned char* bytes, int64_t length) {
    if (!m_Recording || length <= 0 || length > static_cast<int64_t>(FileHeadCache::PieceBytes) ||
        m_Position < static_cast<int64_t>(m_Recorded.head.size()) ||
        m_RecordedPieces + static_cast<std::size_t>(length) > FileHeadCache::PiecesBytes)
        return;
    auto& pieces = m_Recorded.pieces;
    // A look that goes on from the one before it lengthens that piece, as far as a piece is kept.
    auto before = pieces.lower_bound(m_Position);
    if (before != pieces.begin()) {
        --before;
        const int64_t end = before->first + static_cast<int64_t>(before->second.size());
        if (end > m_Position)
            return;
        if (end == m_Position &&
            before->second.size() + static_cast<std::size_t>(length) <= FileHeadCache::PieceBytes) {
            before->second.insert(before->second.end(), bytes, bytes + length);
            m_RecordedPieces += static_cast<std::size_t>(length);
            return;
        }
    }
    std::vector<unsigned char>& piece = pieces[m_Position];
    if (!piece.empty())
        return;
    piece.assign(bytes, bytes + length);
    m_RecordedPieces += piece.size();
}

bool FileInputDataStream::Skip(const int64_t& offset) {
    if (!m_Open)
        return false;
    if ((offset < 0 && m_Position + offset < 0) || (offset > 0 && m_Position > INT64_MAX - offset))
        return false;
    m_Position += offset;
    return true;
}

int64_t FileInputDataStream::Tell() {
    return m_Open ? m_Position : -1;
}

bool FileInputDataStream::Seek(const int64_t& offset) {
    if (!m_Open || offset < 0)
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
    m_BufferLength = ReadBytes(m_Position, m_Buffer.get(), BufferBytes, true, true);
    return m_BufferLength > 0;
}

bool FileInputDataStream::IsEof() {
    return !m_Open || !FillAtPosition();
}

bool FileInputDataStream::Read(void* buffer, int64_t& length) {
    if (!m_Open || !buffer || length < 0) {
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
            // The small reads past the start (the items a header's walk looks at between the bytes it
            // skips) are kept with it: the walk made again finds them in memory.
            if (wanted <= static_cast<int64_t>(FileHeadCache::PieceBytes))
                RecordPiece(bytes + done, take);
            done += take;
            m_Position += take;
            continue;
        }
        if (rest >= BufferBytes) {
            const int64_t got = ReadBytes(m_Position, bytes + done, rest, true, false);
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
    return m_Open ? m_Size : -1;
}

bool FileInputDataStream::ReadAt(int64_t offset, void* buffer, int64_t& length) const {
    const int64_t wanted = length;
    length = 0;
    if (!m_Open || !buffer || offset < 0 || wanted < 0)
        return false;
    length = ReadBytes(offset, static_cast<unsigned char*>(buffer), wanted, false, false);
    return length == wanted;
}

} // namespace Orvane::DataModule
