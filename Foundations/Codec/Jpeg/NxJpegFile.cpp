#include "Jpeg/NxJpegFile.h"

#include "Codec/FileOpenUTF8.h"
#include "Win32/TemporaryFile.h"

#include <climits>
#include <cstdio>
#include <new>

bool NxJpegReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    bytes.clear();
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return false;
    bool ok = std::fseek(file, 0, SEEK_END) == 0;
    const long length = ok ? std::ftell(file) : -1;
    ok = ok && length >= 0 && length <= INT_MAX && std::fseek(file, 0, SEEK_SET) == 0;
    if (ok) {
        try {
            bytes.resize(size_t(length));
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    ok = ok && std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!ok)
        bytes.clear();
    return ok;
}

bool NxJpegWriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    return !path.empty() && Platform::Win32::TemporaryFile::WriteWhole(path, bytes.data(), bytes.size());
}
