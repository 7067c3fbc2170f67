/*
 * Lets minizip work on a string held by the object instead of a file on disk. Each open method
 * sets the position, builds a table of callbacks with the object's address as its opaque value and
 * hands the table to minizip. The open callback returns that address as the stream, so the read,
 * write, tell and seek callbacks all reach the same bytes and position. There is one position per
 * object, so two handles open at once would move it under each other.
 */
#include "FileUtils/ZipMemoryFile.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cstring>

namespace FileUtilsUTF8 {

// minizip's file functions over the object's bytes and position.
struct ZipMemoryFile::Access {
    static ZipMemoryFile& Of(voidpf stream) { return *static_cast<ZipMemoryFile*>(stream); }

    static voidpf Open(voidpf opaque, const void*, int) { return opaque; }

    static uLong Read(voidpf, voidpf stream, void* buffer, uLong size) {
        ZipMemoryFile& self = Of(stream);
        // Bytes() lets a caller shorten the string while the position stays; without this test the
        // subtraction below would then wrap.
        if (self.m_Position >= self.m_Bytes.size())
            return 0;
        const std::size_t count = std::min<std::size_t>(size, self.m_Bytes.size() - self.m_Position);
        std::memcpy(buffer, self.m_Bytes.data() + self.m_Position, count);
        self.m_Position += count;
        return static_cast<uLong>(count);
    }

    static uLong Write(voidpf, voidpf stream, const void* buffer, uLong size) {
        ZipMemoryFile& self = Of(stream);
        // Writing inside the bytes overwrites them, and the string grows just for the part beyond
        // its end: 5 bytes at position 8 of 10 replace two and leave 13.
        if (self.m_Bytes.size() < self.m_Position + size)
            self.m_Bytes.resize(self.m_Position + size);
        std::memcpy(&self.m_Bytes[self.m_Position], buffer, size);
        self.m_Position += size;
        return size;
    }

    static ZPOS64_T Tell(voidpf, voidpf stream) { return Of(stream).m_Position; }

    static long Seek(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
        ZipMemoryFile& self = Of(stream);
        const std::size_t size = self.m_Bytes.size();
        std::size_t base = 0;
        if (origin == ZLIB_FILEFUNC_SEEK_CUR)
            base = self.m_Position;
        else if (origin == ZLIB_FILEFUNC_SEEK_END)
            base = size;
        else if (origin != ZLIB_FILEFUNC_SEEK_SET)
            return -1;
        // The offset is unsigned, so a seek goes forward from its base. Comparing it with the room
        // left cannot overflow: with 100 bytes and base 40, offset 60 lands on the end and 61
        // fails.
        if (base > size || offset > size - base)
            return -1;
        self.m_Position = base + static_cast<std::size_t>(offset);
        return 0;
    }

    static int Close(voidpf, voidpf) { return 0; }
    static int Error(voidpf, voidpf) { return 0; }

    static zlib_filefunc64_def Functions(ZipMemoryFile& file) {
        zlib_filefunc64_def functions{};
        functions.zopen64_file = Open;
        functions.zread_file = Read;
        functions.zwrite_file = Write;
        functions.ztell64_file = Tell;
        functions.zseek64_file = Seek;
        functions.zclose_file = Close;
        functions.zerror_file = Error;
        functions.opaque = &file;
        return functions;
    }
};

void* ZipMemoryFile::OpenZip(bool addToExisting) {
    m_Position = addToExisting ? m_Bytes.size() : 0;
    if (!addToExisting)
        m_Bytes.clear();
    zlib_filefunc64_def functions = Access::Functions(*this);
    // The name only reaches the open function above, which ignores it.
    return zipOpen2_64("memory", addToExisting ? APPEND_STATUS_ADDINZIP : APPEND_STATUS_CREATE, nullptr,
                       &functions);
}

void* ZipMemoryFile::OpenUnzip() {
    m_Position = 0;
    zlib_filefunc64_def functions = Access::Functions(*this);
    return unzOpen2_64("memory", &functions);
}

} // namespace FileUtilsUTF8
