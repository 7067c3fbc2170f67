#include "FileUtils/DirectoryFilter.h"

#include <boost/filesystem/operations.hpp>

namespace FileUtilsUTF8 {

bool DirectoryFilter::Accept(const Path& path) {
    boost::system::error_code error;
    return boost::filesystem::is_directory(boost::filesystem::status(path, error));
}

} // namespace FileUtilsUTF8
