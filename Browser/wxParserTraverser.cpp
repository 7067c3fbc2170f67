#include "Browser/wxParserTraverser.h"

#include "Browser/BrowserConstants.h"

#include <wx/filename.h>

namespace Glimmer {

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
    wxDir data;
    if (data.Open(dataFolder))
        data.Traverse(traverser, wxEmptyString, wxDIR_DIRS | wxDIR_NO_FOLLOW);
    return traverser.GetCount();
}

} // namespace Glimmer
