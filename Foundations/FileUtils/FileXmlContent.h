#pragma once

#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/string.h>

#include <cstdint>

namespace FileSystemAccess {

// A file's text with the last-write time and size the file had when the entry was made.
class FileXmlContent {
public:
    static constexpr uint64_t InvalidSize = UINT64_MAX;

    FileXmlContent() = default;
    FileXmlContent(const wxFileName& file, const wxString& content);
    virtual ~FileXmlContent() = default;

    bool operator==(const wxFileName& file) const;
    // True when the file is gone or its last-write time or size changed since the entry was made.
    bool IsStale() const;

    const wxFileName& GetFile() const { return m_File; }
    const wxDateTime& GetModificationTime() const { return m_ModificationTime; }
    uint64_t GetSize() const { return m_Size; }
    const wxString& GetContent() const { return m_Content; }

    // The last-write time (invalid when unknown) and size of a file, read through its UTF-8 path.
    static bool ReadFileTimes(const wxFileName& file, wxDateTime& modification, uint64_t& size);

private:
    wxFileName m_File;
    wxDateTime m_ModificationTime;
    uint64_t m_Size = 0;
    wxString m_Content;
};

} // namespace FileSystemAccess
