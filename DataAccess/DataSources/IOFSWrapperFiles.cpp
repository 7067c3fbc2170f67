/*
 * Turns the data source's questions about paths into system calls: whether something is there,
 * whether it can be read, which files match a name, and where a path really points. Paths arrive
 * as wxFileName or wxString, pass to the system as UTF-8 through U and Path, and come back through
 * W. The functions keep no state between calls. The folder walks take error codes instead of
 * letting std::filesystem throw, so a folder that cannot be opened looks like one without matches.
 */
#include "DataSources/IOFSWrapperFiles.h"

#include "FileUtils/FileUtilsUTF8.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace IOWrapper::FsFiles {
namespace fs = std::filesystem;

bool FileExists(const wxFileName& file) {
    const std::string path = Path(file);
    return !path.empty() && FileUtilsUTF8::Exists(path) && !FileUtilsUTF8::IsDirectory(path);
}

bool IsRegularFile(const wxFileName& file) {
    const std::string path = Path(file);
    struct stat info {};
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int ReadError(const wxFileName& file) {
    const std::string path = Path(file);
    struct stat info {};
    if (path.empty() || ::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0)
        return 0;
    // Asked as the file table asks whether a file reads, with the process's own rights.
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) == 0)
        return 0;
    return errno != 0 ? errno : EACCES;
}

bool FolderExists(const wxString& folder) {
    return !folder.empty() && FileUtilsUTF8::IsDirectory(U(folder));
}

wxString FolderName(const wxString& folder) {
    const wxArrayString dirs = wxFileName::DirName(folder).GetDirs();
    return dirs.empty() ? wxString() : dirs.back();
}

// Both the name and the pattern are lowered before matching, so "IMG1.DCM" matches "*.dcm". A
// folder that cannot be opened gives an empty list, and an error part-way ends the walk with the
// files found so far.
std::vector<wxFileName> ListMatching(const wxString& folder, const wxString& pattern) {
    std::vector<wxFileName> found;
    std::error_code error;
    fs::directory_iterator entry(fs::u8path(U(folder)), error);
    const wxString lowerPattern = pattern.Lower();
    for (fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (!entry->is_regular_file(ignored))
            continue;
        const wxString name = W(entry->path().filename().u8string());
        if (name.Lower().Matches(lowerPattern))
            found.emplace_back(W(entry->path().u8string()));
    }
    return found;
}

bool FindBelow(const wxString& folder, const wxString& pattern, wxFileName& found) {
    std::error_code error;
    fs::recursive_directory_iterator entry(fs::u8path(U(folder)), fs::directory_options::skip_permission_denied,
                                           error);
    const wxString lowerPattern = pattern.Lower();
    for (fs::recursive_directory_iterator end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored) && W(entry->path().filename().u8string()).Lower().Matches(lowerPattern)) {
            found = wxFileName(W(entry->path().u8string()));
            return true;
        }
    }
    return false;
}

wxFileName Resolve(const wxString& folder, const wxString& path) {
    wxString text = path;
    text.Replace("\\", "/");
    wxFileName file(text);
    if (file.IsRelative())
        file.MakeAbsolute(folder);
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return file;
}

// Compares the text of the normalized paths without following links. Against /v/p, the file
// /v/p/a.dcm gives "a.dcm" and is inside, while /v/q/a.dcm gives "../q/a.dcm" and is outside. The
// folder itself gives "." and counts as inside. A relative path against an absolute folder gives
// an empty result, hence false.
bool IsInside(const wxString& folder, const wxFileName& path) {
    const fs::path base = fs::u8path(U(folder)).lexically_normal();
    const fs::path relative = fs::u8path(Path(path)).lexically_normal().lexically_relative(base);
    return !relative.empty() && *relative.begin() != ".." && relative.is_relative();
}

} // namespace IOWrapper::FsFiles
