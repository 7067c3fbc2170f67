/*
 * Helpers for reading volume files: swapping sample bytes, multiplying sizes without overflow and
 * finding a file's length.
 */
#include "Volume/VolumeFileIo.h"

#include "FileUtils/FileOpenUTF8.h"

#include <sys/stat.h>

namespace VolumeIo {

// Swaps in place; the cast drops the bits shifted past 16, so 0x1234 becomes 0x3412.
void SwapBytes16(void* samples, size_t count) {
    auto* p = static_cast<uint16_t*>(samples);
    for (size_t i = 0; i < count; ++i)
        p[i] = static_cast<uint16_t>(p[i] << 8 | p[i] >> 8);
}

bool CheckedProduct(int64_t a, int64_t b, int64_t c, int64_t d, int64_t& product) {
    if (a < 0 || b < 0 || c < 0 || d < 0)
        return false;
    int64_t p = 0;
    if (__builtin_mul_overflow(a, b, &p) || __builtin_mul_overflow(p, c, &p) ||
        __builtin_mul_overflow(p, d, &p) || p > (int64_t(1) << 62))
        return false;
    // Written only on success; a refused product leaves the caller's value alone.
    product = p;
    return true;
}

int64_t FileSize(const std::string& path) {
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return -1;
    struct stat info {};
    const int rc = fstat(fileno(file), &info);
    std::fclose(file);
    // Anything but a regular file, such as a directory or pipe, also gives -1.
    return rc == 0 && S_ISREG(info.st_mode) ? static_cast<int64_t>(info.st_size) : -1;
}

} // namespace VolumeIo
