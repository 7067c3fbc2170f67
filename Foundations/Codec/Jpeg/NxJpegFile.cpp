/*
 * Reads and writes whole JPEG files through the platform helpers, with INT_MAX as the read limit
 * and an empty path refused for writing.
 */
#include "Jpeg/NxJpegFile.h"

#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

#include <climits>

bool NxJpegReadFile(const std::string& path, std::vector<unsigned char>& bytes) {
    return Platform::Win32::ReadFileContents(path, bytes, INT_MAX);
}

bool NxJpegWriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    return !path.empty() && Platform::Win32::TemporaryFile::WriteWhole(path, bytes.data(), bytes.size());
}
