#pragma once

#include <cstdio>
#include <string>

// The one way the system opens a file by a UTF-8 path. A path (or mode) that is not strictly valid
// UTF-8 opens nothing (errno ENOENT).

// Null when the path or the mode is empty, else the open of the two texts below.
FILE* FileOpenUTF8(const std::string& path, const std::string& mode);
// Null (errno untouched) for a null or empty path or mode; null with errno ENOENT for a path or mode
// that is not valid UTF-8; else fopen's result and errno. The caller closes the file.
FILE* FileOpenUTF8(const char* path, const char* mode);
// Whether the file opens for binary reading; it is closed again at once.
bool FileIsReadableUTF8(const std::string& path);
// The UTF-16 form of a UTF-8 text; empty when the text is empty or malformed.
std::u16string Utf8ToWide(const std::string& text);
