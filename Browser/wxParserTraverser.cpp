#include "Browser/wxParserTraverser.h"

#include "Browser/BrowserConstants.h"

#include <filesystem>

#include <wx/filename.h>

namespace Glimmer {
namespace {

namespace fs = std::filesystem;

// The toolkit's walk of folders alone, without following links and leaving hidden folders out, each
// folder offered to the traverser before its own sub-folders; a folder that cannot be listed is passed
// over. Walked here from the listing's own entry types: the toolkit's walk asks the file system about
// every entry, the hundreds of files of each volume folder included, which cost most of the count.
void WalkFolders(const fs::path& folder, wxParserTraverser& traverser) {
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // The entry's type as the listing gave it, with no further question to the file system.
        std::error_code ignored;
        if (name.empty() || name[0] == '.' || entry->is_symlink(ignored) || !entry->is_directory(ignored))
            continue;
        traverser.OnDir(wxString::FromUTF8(entry->path().string()));
        WalkFolders(entry->path(), traverser);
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
    WalkFolders(fs::path(dataFolder.utf8_string()), traverser);
    return traverser.GetCount();
}

} // namespace Glimmer
