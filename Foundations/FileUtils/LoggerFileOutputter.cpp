/*
 * Hands the path and size limit to the base class first, then opens the file.
 */
#include "FileUtils/LoggerFileOutputter.h"

namespace Foundations::TraceLog::Private {

LoggerFileOutputter::LoggerFileOutputter(bool textForm, const std::string& path)
    : OutputterFileText(path, SizeLimit), m_TextForm(textForm), m_DayFilePath(path) {
    OutputterFile::Open();
}

} // namespace Foundations::TraceLog::Private
