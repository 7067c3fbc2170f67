#include "Browser/wxParserTraverser.h"

#include "Browser/BrowserConstants.h"

#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include <wx/filename.h>

namespace Glimmer {
namespace {

// The toolkit's walk of folders alone, without following links and leaving hidden folders out, each
// folder offered to the traverser before its own sub-folders; a folder that cannot be listed is passed
// over. Walked here from the types the listing itself gives: the toolkit's walk asks the file system
// about every entry, and a path object per entry costs as much, for the hundreds of files of each
// volume folder.
void WalkFolders(const std::string& folder, wxParserTraverser& traverser) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr)
        return;
    std::vector<std::string> folders;
    while (const dirent* entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string path = folder + "/" + entry->d_name;
        bool isFolder = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isFolder = ::lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
        }
        if (isFolder)
            folders.push_back(path);
    }
    ::closedir(listing);
    for (const std::string& path : folders) {
        traverser.OnDir(wxString::FromUTF8(path));
        WalkFolders(path, traverser);
    }
}

} // namespace

wxDirTraverseResult wxParserTraverser::OnFile(const wxString&) {
    return wxDIR_CONTINUE;
}

wxDirTraverseResult wxParserTraverser::OnDir(const wxString& path) {
    wxArrayString folders = wxFileName::DirName(path).GetDirs();
    if (!folders.empty())
        folders.RemoveAt(folders.size() - 1);
    if (!folders.empty() && folders.Last() == DataFolderName)
        ++m_Count;
    return wxDIR_CONTINUE;
}

unsigned wxParserTraverser::CountVolumeFolders(const wxString& dataFolder) {
    wxParserTraverser traverser;
    std::string folder = dataFolder.utf8_string();
    while (folder.size() > 1 && folder.back() == '/')
        folder.pop_back();
    WalkFolders(folder, traverser);
    return traverser.GetCount();
}

unsigned wxParserTraverser::CountVolumeFolders(const std::string& folder, const std::vector<std::string>& subFolders) {
    wxParserTraverser traverser;
    traverser.OnDir(wxString::FromUTF8(folder));
    for (const std::string& path : subFolders) {
        traverser.OnDir(wxString::FromUTF8(path));
        WalkFolders(path, traverser);
    }
    return traverser.GetCount();
}

} // namespace Glimmer
