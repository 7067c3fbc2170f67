#pragma once

#include <string>

namespace OrvaneTest {

// A full disk for a program of its own (a setup program, the browser): a file system of the size given
// ("512k"), mounted over an empty folder of the test's for the object's life (tmpfs), which needs the
// right to mount. Where none may be mounted, IsMounted() is false and Failure() says why; such a test
// limits the size of the files a program may write instead (LimitedFileSize, LimitedFileSizeScript), so that its copy fails
// too, with "File too large" for "No space left on device".
class SmallFileSystem {
public:
    SmallFileSystem(std::string folder, const std::string& size);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool IsMounted() const { return m_Mounted; }
    const std::string& Failure() const { return m_Failure; }
    // The system's words for what a copy into the folder meets when it runs out of room: a full file
    // system, or a file larger than a program run by LimitedFileSize may write.
    std::string FullWords() const;
    // Fills the file system but for the bytes given with the file of that name (a path in it); false
    // when nothing could be written.
    bool Fill(const std::string& filler, long spareBytes = 0) const;

private:
    std::string m_Folder;
    bool m_Mounted = false;
    std::string m_Failure;
};

// For the object's life this process, and every program it starts, may write no file larger than the
// bytes given: a write beyond fails with EFBIG, the signal that would end the writer ignored.
class LimitedFileSize {
public:
    explicit LimitedFileSize(unsigned long bytes);
    ~LimitedFileSize();
    LimitedFileSize(const LimitedFileSize&) = delete;
    LimitedFileSize& operator=(const LimitedFileSize&) = delete;

private:
    unsigned long m_Soft = 0;
    void (*m_Handler)(int) = nullptr;
};

// The command that runs the program with its arguments through a shell that lets it write no file
// larger than the bytes given (a multiple of 512): a write beyond fails with EFBIG, the signal that
// would end it ignored. The program's own children inherit the limit.
std::string LimitedFileSizeScript(unsigned long bytes);

} // namespace OrvaneTest
