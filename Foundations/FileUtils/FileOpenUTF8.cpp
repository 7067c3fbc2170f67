#include "FileUtils/FileOpenUTF8.h"

#include "Win32/CodePage.h"

#include <cerrno>

FILE* FileOpenUTF8(const std::string& path, const std::string& mode) {
    if (path.empty() || mode.empty())
        return nullptr;
    return FileOpenUTF8(path.c_str(), mode.c_str());
}

FILE* FileOpenUTF8(const char* path, const char* mode) {
    if (path == nullptr || mode == nullptr || *path == '\0' || *mode == '\0')
        return nullptr;
    // The strict conversion is the validation: a malformed name must not reach the file system as
    // some other name.
    std::u16string wide;
    if (!Platform::Win32::MultiByteToWide(Platform::Win32::CodePageUtf8, path, wide) ||
        !Platform::Win32::MultiByteToWide(Platform::Win32::CodePageAnsi, mode, wide)) {
        errno = ENOENT;
        return nullptr;
    }
    return std::fopen(path, mode);
}

bool FileIsReadableUTF8(const std::string& path) {
    if (path.empty())
        return false;
    FILE* file = FileOpenUTF8(path, "rb");
    if (file == nullptr)
        return false;
    std::fclose(file);
    return true;
}

std::u16string Utf8ToWide(const std::string& text) {
    std::u16string wide;
    if (text.empty() || !Platform::Win32::MultiByteToWide(Platform::Win32::CodePageUtf8, text, wide))
        return std::u16string();
    return wide;
}
