#pragma once

#include "FileUtils/FileUtilsUTF8.h"

#include <string>

namespace FileUtilsUTF8 {

// Decides whether a found path is taken; this base takes every path.
class FileFilter {
public:
    virtual ~FileFilter() = default;
    // Joins the UTF-8 folder and the native name and asks the path form.
    virtual bool Accept(const std::string& folder, const std::string& name);
    virtual bool Accept(const Path& path);

    // The process-wide filter that stands in for a null filter.
    static FileFilter& Default();
};

} // namespace FileUtilsUTF8
