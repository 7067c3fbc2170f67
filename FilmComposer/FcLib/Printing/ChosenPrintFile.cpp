#include "FcLib/Printing/ChosenPrintFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include "FileUtils/FileUtilsUTF8.h"
#include "TraceLog/TraceLogFormatter.h"
#include "Win32/FileReplace.h"
#include "Win32/StoreRecord.h"
#include "Win32/TemporaryFile.h"

namespace FcLib {

namespace {

bool IsRegularFile(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void LogFailure(const char* what, const std::string& path, int error) {
    TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
        "The print's file %s could not be %s: %s", path.c_str(), what, std::strerror(error));
}

} // namespace

ChosenPrintFile::~ChosenPrintFile() {
    if (!m_Finished)
        Finish(false);
}

void ChosenPrintFile::Keep(const std::string& path) {
    if (!m_Finished || path.empty())
        return;
    m_Path = path;
    m_Aside.clear();
    m_Finished = false;
    struct stat info {};
    m_Existed = ::lstat(path.c_str(), &info) == 0;
    if (!m_Existed || !S_ISREG(info.st_mode))
        return;
    // A name of its own in the file's folder, so that the move aside and back is a rename, which
    // takes no room on a disk that may have none left.
    std::string name;
    FileUtilsUTF8::GetFileName(path, name);
    std::string aside;
    const int made = Platform::Win32::TemporaryFile::Create(Platform::Win32::FolderOf(path), "." + name + ".",
                                                            ".kept", aside);
    if (made < 0) {
        LogFailure("kept aside", path, errno);
        return;
    }
    ::close(made);
    if (::rename(path.c_str(), aside.c_str()) != 0) {
        LogFailure("kept aside", path, errno);
        Platform::Win32::TemporaryFile::Remove(aside);
        return;
    }
    m_Aside = aside;
}

void ChosenPrintFile::Finish(bool printed) {
    if (m_Finished)
        return;
    m_Finished = true;
    if (printed) {
        if (!m_Aside.empty())
            Platform::Win32::TemporaryFile::Remove(m_Aside);
        return;
    }
    if (!m_Aside.empty()) {
        if (::rename(m_Aside.c_str(), m_Path.c_str()) != 0) {
            LogFailure("put back", m_Path, errno);
            // Its bytes stay under the name it was kept under.
            TraceLog::Formatter(__FILE__, __LINE__, TraceLog::ModuleNone, TraceLog::LevelError)(
                "The print's file %s is kept as %s", m_Path.c_str(), m_Aside.c_str());
            return;
        }
        Platform::Win32::StoreRecord::DoneInForce(m_Aside);
        return;
    }
    // Nothing was there as the job began: what it left under the name is its own unfinished output.
    if (!m_Existed && IsRegularFile(m_Path) && ::unlink(m_Path.c_str()) != 0)
        LogFailure("removed", m_Path, errno);
}

} // namespace FcLib
