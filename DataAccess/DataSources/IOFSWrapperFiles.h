#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <string>
#include <vector>

// Small file-system helpers of the file-system data source and its importers.
namespace IOWrapper::FsFiles {

inline std::string U(const wxString& text) {
    return text.utf8_string();
}
inline wxString W(const std::string& text) {
    return wxString::FromUTF8(text.data(), text.size());
}
inline std::string Path(const wxFileName& file) {
    return file.GetFullPath().utf8_string();
}
bool FileExists(const wxFileName& file);
// Whether the path, its links followed, is a regular file: a pipe, a device or a socket named as a
// volume's file would hold up whoever opens it.
bool IsRegularFile(const wxFileName& file);
// The system's error number when the path is a regular file with content that cannot be read (a slice
// of a series whose mode refuses the user), 0 when it reads or is no such file (gone, empty, a folder).
int ReadError(const wxFileName& file);
bool FolderExists(const wxString& folder);
// The folder's own name, its last component; none for the root.
wxString FolderName(const wxString& folder);
// The regular files directly in the folder whose names match the pattern ("*.dcm", "ctxtmng*.xml"),
// letter case ignored, in the order the folder lists them.
std::vector<wxFileName> ListMatching(const wxString& folder, const wxString& pattern);
// The first such file in the folder or any folder below it, hidden ones included.
bool FindBelow(const wxString& folder, const wxString& pattern, wxFileName& found);
// The file made absolute against the folder, "\" read as "/", "." and ".." resolved.
wxFileName Resolve(const wxString& folder, const wxString& path);
// Whether the path lies in the folder or below it, after resolving "." and "..".
bool IsInside(const wxString& folder, const wxFileName& path);

} // namespace IOWrapper::FsFiles
