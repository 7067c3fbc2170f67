#include "FileUtils/FileFilter.h"

namespace FileUtilsUTF8 {

bool FileFilter::Accept(const std::string& folder, const std::string& name) {
    return Accept(Utf8ToPath(folder) / NativeToPath(name));
}

bool FileFilter::Accept(const Path&) {
    return true;
}

FileFilter& FileFilter::Default() {
    static FileFilter filter;
    return filter;
}

} // namespace FileUtilsUTF8
