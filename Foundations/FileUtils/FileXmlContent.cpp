/*
 * Ties a text to its file's last-write time and size as read at construction, so that a later
 * reading can tell whether the text still matches.
 */
#include "FileUtils/FileXmlContent.h"

#include <sys/stat.h>

namespace FileSystemAccess {

bool FileXmlContent::ReadFileTimes(const wxFileName& file, wxDateTime& modification, uint64_t& size) {
    struct stat status {};
    if (::stat(file.GetFullPath().utf8_string().c_str(), &status) != 0) {
        modification = wxInvalidDateTime;
        size = InvalidSize;
        return false;
    }
    // Whole milliseconds: 12 s and 345678901 ns give 12345, so a same-size rewrite within one
    // millisecond goes unnoticed.
    const wxLongLong milliseconds =
        wxLongLong(status.st_mtim.tv_sec) * 1000 + wxLongLong(status.st_mtim.tv_nsec / 1000000);
    modification = wxDateTime(milliseconds);
    size = static_cast<uint64_t>(status.st_size);
    return true;
}

FileXmlContent::FileXmlContent(const wxFileName& file, const wxString& content)
    : m_File(file), m_Content(content) {
    ReadFileTimes(m_File, m_ModificationTime, m_Size);
}

bool FileXmlContent::operator==(const wxFileName& file) const {
    return m_File.GetFullPath() == file.GetFullPath();
}

bool FileXmlContent::IsStale() const {
    wxDateTime modification;
    uint64_t size = 0;
    if (!ReadFileTimes(m_File, modification, size))
        return true;
    // An entry whose file could not be read at construction holds an invalid time and stays stale
    // even after the file appears.
    return !m_ModificationTime.IsValid() || modification != m_ModificationTime || size != m_Size;
}

} // namespace FileSystemAccess
