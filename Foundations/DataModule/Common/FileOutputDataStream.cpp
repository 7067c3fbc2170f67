/*
 * Sends output to a temporary file that Close commits and Abandon discards. Open comes first; each
 * successful write moves a position counter, and Skip and Seek feed zeros through the same Write.
 * A failed write is remembered until Close, Abandon or a new Open resets the stream, and it blocks
 * both later writes and the commit.
 */
#include "Common/FileOutputDataStream.h"

#include "Win32/TemporaryFile.h"

#include <algorithm>

namespace Orvane::DataModule {

FileOutputDataStream::FileOutputDataStream(const std::string& path) : m_Path(path) {}

FileOutputDataStream::~FileOutputDataStream() {
    FileOutputDataStream::Close();
}

bool FileOutputDataStream::Open() {
    Abandon();
    if (m_Path.empty())
        return false;
    m_File = std::make_unique<Platform::Win32::TemporaryFile>(m_Path, ".tmp.", ".part");
    if (!m_File->IsOpen()) {
        m_File.reset();
        return false;
    }
    return true;
}

bool FileOutputDataStream::Close() {
    if (!m_File)
        return true;
    // The test of m_Failed stands first so that Commit is not called on a file with a gap in its
    // content.
    const bool done = !m_Failed && m_File->Commit();
    m_File.reset();
    m_Position = 0;
    m_Failed = false;
    return done;
}

void FileOutputDataStream::Abandon() {
    m_File.reset();
    m_Position = 0;
    m_Failed = false;
}

bool FileOutputDataStream::Write(const void* data, const int64_t& length) {
    if (!m_File || m_Failed || length < 0 || (length > 0 && !data))
        return false;
    if (length > 0 && !m_File->Write(data, static_cast<size_t>(length))) {
        m_Failed = true;
        return false;
    }
    m_Position += length;
    return true;
}

bool FileOutputDataStream::WriteZeros(int64_t count) {
    static const char zeros[4096] = {};
    while (count > 0) {
        // A count of 10000 goes out as 4096, 4096 and 1808 bytes.
        const int64_t part = std::min<int64_t>(count, sizeof zeros);
        if (!Write(zeros, part))
            return false;
        count -= part;
    }
    return true;
}

bool FileOutputDataStream::Skip(const int64_t& offset) {
    return m_File && offset >= 0 && WriteZeros(offset);
}

int64_t FileOutputDataStream::Tell() {
    return m_File ? m_Position : -1;
}

bool FileOutputDataStream::Seek(const int64_t& offset) {
    // From position 40, a seek to 100 writes 60 zeros.
    return m_File && offset >= m_Position && WriteZeros(offset - m_Position);
}

} // namespace Orvane::DataModule
