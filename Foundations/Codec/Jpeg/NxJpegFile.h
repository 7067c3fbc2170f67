#pragma once

#include <string>
#include <vector>

// Whole JPEG files by UTF-8 path. Reading refuses files above 2 GiB; writing goes through a temporary
// file in the same folder that replaces the target only when complete.
bool NxJpegReadFile(const std::string& path, std::vector<unsigned char>& bytes);
bool NxJpegWriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
