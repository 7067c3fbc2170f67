#pragma once

#include "FileUtils/FileFilter.h"

namespace FileUtilsUTF8 {

// Takes folders only.
class DirectoryFilter : public FileFilter {
public:
    using FileFilter::Accept;
    bool Accept(const Path& path) override;
};

} // namespace FileUtilsUTF8
