#include "FileUtils/DirectoryFilter.h"

#include <filesystem>

namespace FileUtilsUTF8 {

bool DirectoryFilter::Accept(const Path& path) {
    std::error_code error;
    return std::filesystem::is_directory(std::filesystem::status(path, error));
}

} // namespace FileUtilsUTF8
