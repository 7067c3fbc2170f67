/*
 * Loads a template from disk into an XML document, logging the reason when reading or parsing
 * fails.
 */
#include "FcLib/Printing/TemplateFile.h"

#include <sys/stat.h>

#include "TraceLog/TraceLogFormatter.h"
#include "Win32/FileReplace.h"
#include "XmlCodec/VantelTiXmlDocument.h"

namespace FcLib {

bool ReadTemplateFile(const std::string& path,
                      Orvane::DataModule::DataAdapterModule::VantelTiXmlDocument& document) {
    // Cleared first so that earlier content does not survive a failed read.
    document.Clear();
    struct stat status {};
    std::string text;
    // The checks stop at the first failure, so a directory or pipe is refused before any read;
    // stat follows symbolic links, so a link to a regular file passes.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !Platform::Win32::ReadFileContents(path, text)) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "The template %s cannot be read", path.c_str());
        return false;
    }
    if (!document.ParseText(text)) {
        TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
            "The template %s is not well-formed XML: %s", path.c_str(), document.ErrorDesc());
        return false;
    }
    return true;
}

} // namespace FcLib
