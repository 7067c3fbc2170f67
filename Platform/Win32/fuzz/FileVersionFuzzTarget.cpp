// One fuzz entry for the reader of the version a program carries inside: any bytes taken as a file,
// read only inside its size; a version found is read the same way twice.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Win32/FileVersionInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto read = [data, size](uint64_t offset, void* into, size_t count) {
        if (offset > size || count > size - offset)
            __builtin_trap(); // the reader must check every place against the file's size first
        std::memcpy(into, data + offset, count);
        return true;
    };
    uint32_t ms = 0, ls = 0;
    if (!Platform::Win32::ReadVersionNote(read, size, ms, ls))
        return 0;
    uint32_t again = 0, againLs = 0;
    if (!Platform::Win32::ReadVersionNote(read, size, again, againLs) || again != ms || againLs != ls)
        __builtin_trap();
    return 0;
}
