#pragma once

#include "FileUtils/FileUtilsUTF8.h"

namespace FileUtilsUTF8 {

class FileFilter;

// Receives each path a search found; answers whether all went well.
class Callback {
public:
    virtual bool Execute(const Path& path, FileFilter* filter) = 0;
    virtual ~Callback() = default;
};

} // namespace FileUtilsUTF8
