#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Common/FileHeadCache.h"
#include "Common/IDataStream.h"

namespace Orvane::DataModule {

// Reads a file whose path is UTF-8 text. Not opened by the constructor; closed by the destructor.
// Reads go through a buffer of its own by position, on a plain file descriptor: a stream of the C
// library would take the library's one lock of all its streams at every open and close, for which
// the threads that read a series' files at once waited on each other.
//
// While a FileHeadCache::Hold lives, what the stream reads of the file's start is kept, and a stream
// opened on the same unchanged file later reads that start from memory: the file itself is opened only
// when a read goes past it (the pixel data), and then only when it is still the file the start came
// from; otherwise that read fails.
//
// A stream given the identity of the file it is to read (Require) reads that file or nothing: a reader
// that took a file's header from one read and takes its pixel data from another is held to the file
// the header came from, and what stopped the stream (the file gone, or another in its place) is told
// by GetFault.
class FileInputDataStream : public IDataStream {
public:
    // Why the stream could not read its file, beside the system's error of an open.
    enum class Fault {
        None,
        // No file at the path (any more).
        Gone,
        // Another file at the path than the one required or first read, or the same one written since.
        Changed,
    };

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

    // The file the opens to come must be: another one there, or none, fails them (and the reads past
    // a kept start) with the fault told.
    void Require(const FileHeadCache::Identity& identity);
    // The file the open stream reads.
    const FileHeadCache::Identity& GetIdentity() const { return m_Identity; }
    // What became of the file, when an open or a read failed for it.
    Fault GetFault() const;

private:
    // The fault of a file that could not be opened (or looked at) with the system's error.
    static Fault FaultOf(int error);
    // Makes the buffer hold the bytes from the position on, when it does not already; false when no
    // byte follows the position (the end, or a read failed).
    bool FillAtPosition();
    // Up to `length` bytes at `offset`, from the kept bytes (the start, or a piece further on) and the
    // file (or, `withinHead`, a buffer's fill, from the kept bytes alone when the offset lies in them);
    // the count read, short only at the end, when reading fails or within the kept bytes. What a
    // sequential read takes of the file's start is recorded.
    int64_t ReadBytes(int64_t offset, unsigned char* bytes, int64_t length, bool record, bool withinHead) const;
    // The kept bytes (start or piece) that hold the offset, with the offset of their first byte; null
    // when none do.
    const std::vector<unsigned char>* KeptAt(int64_t offset, int64_t& start) const;
    // The file's descriptor, opened at the first read past the kept start; -1 when it cannot be opened
    // or is no longer the file the start was read from.
    int Descriptor() const;
    // The recorded start handed to the cache.
    void KeepHead();
    // Records the bytes of a small read at the position past the recorded start, for the cache.
    void RecordPiece(const unsigned char* bytes, int64_t length);

    std::string m_Path;
    bool m_Open = false;
    FileHeadCache::Identity m_Identity;
    // What the cache kept of the file, which the stream reads from, when it had it.
    std::shared_ptr<const FileHeadCache::Kept> m_Head;
    // What this stream read of the file's start and further on, for the cache.
    mutable FileHeadCache::Kept m_Recorded;
    mutable std::size_t m_RecordedPieces = 0;
    mutable bool m_Recording = false;
    mutable std::mutex m_OpenLock;
    mutable int m_Descriptor = -1;
    mutable bool m_OpenFailed = false;
    mutable Fault m_Fault = Fault::None;
    bool m_Required = false;
    FileHeadCache::Identity m_RequiredIdentity;
    int64_t m_Size = -1;
    int64_t m_Position = 0;
    // The bytes of the file from m_BufferStart on, m_BufferLength of them; made at the first read.
    std::unique_ptr<unsigned char[]> m_Buffer;
    int64_t m_BufferStart = 0;
    int64_t m_BufferLength = 0;
};

} // namespace Orvane::DataModule
