#pragma once

#include <cstdio>
#include <string>

#include "Common/IDataStream.h"

namespace Orvane::DataModule {

// Reads a file whose path is UTF-8 text. Not opened by the constructor; closed by the destructor.
class FileInputDataStream : public IDataStream {
public:
    explicit FileInputDataStream(const std::string& path);
    ~FileInputDataStream() override;
    FileInputDataStream(const FileInputDataStream&) = delete;
    FileInputDataStream& operator=(const FileInputDataStream&) = delete;

    bool Open() override;
    bool Close() override;
    bool Skip(const int64_t& offset) override;
    int64_t Tell() override;
    bool Seek(const int64_t& offset) override;
    // Looks at the next byte without taking it; at the end the stream stays usable and its
    // position stays at the end.
    bool IsEof() override;
    bool Read(void* buffer, int64_t& length) override;
    // The size when opened: readers ask before every value, and a file being read is not written.
    int64_t Size() override;
    // Up to `length` bytes from `offset` of the file, read by position: the stream's position and
    // buffer are not touched, so any number of threads read at once from a stream nothing else reads
    // through. `length` gets the count read; false when it is short (the file ends) or reading fails.
    bool ReadAt(int64_t offset, void* buffer, int64_t& length) const;

    const std::string& GetPath() const { return m_Path; }

private:
    std::string m_Path;
    std::FILE* m_File = nullptr;
    int64_t m_Size = -1;
};

} // namespace Orvane::DataModule
