#pragma once

#include <memory>
#include <string>

#include "Common/IDataStream.h"

namespace Platform::Win32 {
class TemporaryFile;
}

namespace Orvane::DataModule {

// Writes a file whose path is UTF-8 text as a whole: the bytes go to a temporary file beside it,
// which Close renames over the file. Until then the file keeps its old content, and a write that
// failed, or an Abandon, leaves it untouched. The writer moves forward only: Skip and Seek may
// pass over bytes still to come (written as zeros) but never go back.
class FileOutputDataStream : public IDataStream {
public:
    explicit FileOutputDataStream(const std::string& path);
    // Closes, so a complete file is put in place.
    ~FileOutputDataStream() override;
    FileOutputDataStream(const FileOutputDataStream&) = delete;
    FileOutputDataStream& operator=(const FileOutputDataStream&) = delete;

    // Starts a new file; what an earlier Open wrote and did not close is dropped.
    bool Open() override;
    // Puts the file in place; false (the old file kept) after a failed write or a failed rename.
    bool Close() override;
    bool Skip(const int64_t& offset) override;
    int64_t Tell() override;
    bool Seek(const int64_t& offset) override;
    bool IsEof() override { return false; }
    bool Write(const void* data, const int64_t& length) override;

    // Drops what was written; the file stays as it was.
    void Abandon();
    const std::string& GetPath() const { return m_Path; }

private:
    bool WriteZeros(int64_t count);

    std::string m_Path;
    std::unique_ptr<Platform::Win32::TemporaryFile> m_File;
    int64_t m_Position = 0;
    bool m_Failed = false;
};

} // namespace Orvane::DataModule
