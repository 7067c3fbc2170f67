#pragma once

#include <wx/dir.h>

#include <string>
#include <vector>

namespace Glimmer {

// Counts the volume folders of an export ahead of the scan, so that each gets an equal share of the
// progress bar: the folders, at any depth, whose parent folder is named "Data" (compared exactly). Used
// with a walk of folders alone, as the toolkit's (hidden ones and links left out); unreadable folders
// are passed over.
class wxParserTraverser : public wxDirTraverser {
public:
    ~wxParserTraverser() override = default;

    wxDirTraverseResult OnFile(const wxString& path) override;
    wxDirTraverseResult OnDir(const wxString& path) override;

    unsigned GetCount() const { return m_Count; }

    // The count for a Data folder: the walk with folders alone, no link followed.
    static unsigned CountVolumeFolders(const wxString& dataFolder);
    // The share of that count of one folder of the Data folder (neither hidden nor a link): the folder
    // itself and those below it, its own sub-folders (neither hidden nor links) as its listing gave them,
    // so that a scan that lists the folder anyway needs no second listing of it.
    static unsigned CountVolumeFolders(const std::string& folder, const std::vector<std::string>& subFolders);

private:
    unsigned m_Count = 0;
};

} // namespace Glimmer
