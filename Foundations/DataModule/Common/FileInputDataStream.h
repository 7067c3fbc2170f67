#pragma once

#include <memory>
#include <string>

#include "Common/IDataStream.h"

namespace Orvane::DataModule {

// Reads a file whose path is UTF-8 text. Not opened by the constructor; closed by the destructor.
// Reads go through a buffer of its own by position, on a plain file descriptor: a stream of the C
// library would take the library's one lock of all its streams at every open and close, for which
// the threads that read a series' files at once waited on each other.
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
    // Makes the buffer hold the bytes from the position on, when it does not already; false when no
    // byte follows the position (the end, or a read failed).
    bool FillAtPosition();

    std::string m_Path;
    int m_Descriptor = -1;
    int64_t m_Size = -1;
    int64_t m_Position = 0;
    // The bytes of the file from m_BufferStart on, m_BufferLength of them; made at the first read.
    std::unique_ptr<unsigned char[]> m_Buffer;
    int64_t m_BufferStart = 0;
    int64_t m_BufferLength = 0;
};

} // namespace Orvane::DataModule
