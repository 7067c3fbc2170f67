#pragma once

#include <utility>
#include <vector>

// wx/defs.h first: the directory control's header is empty unless the toolkit's options are known.
#include <wx/defs.h>
#include <wx/dirctrl.h>

namespace VeloCore {

// Drives offered for an export, in order: (the name shown, the folder the drive is mounted on).
using VolumeList = std::vector<std::pair<wxString, wxString>>;

// The toolkit's portable directory tree limited to the drives it is given: they are its top items, and
// nothing else of the file system can be reached. Links are not listed, so that no folder outside a drive
// can be chosen through one. Folders only; labels can be edited (a folder renamed). GUI thread.
class VolumeDirCtrl : public wxGenericDirCtrl {
public:
    VolumeDirCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style, const wxString& name);

    // Shows these drives, and only these, as the top items.
    void SetDrives(const VolumeList& drives);
    // Reads the folders of a drive or folder that the tree shows again, and shows them.
    void ReadAgain(const wxString& path);

protected:
    void SetupSections() override;
    void ExpandDir(wxTreeItemId parentId) override;

private:
    VolumeList m_Drives;
};

} // namespace VeloCore
