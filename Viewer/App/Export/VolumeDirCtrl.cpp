/*
 * Shows a directory tree whose top items come from m_Drives. SetDrives stores the list before
 * rebuilding, because the rebuild makes the base class call SetupSections, which reads it.
 * ExpandDir lets the base fill a folder and then takes the links out again.
 */
#include "App/Export/VolumeDirCtrl.h"

#include <sys/stat.h>

#include <vector>

#include <wx/treectrl.h>

namespace VeloCore {
namespace {

bool IsLink(const wxString& path) {
    struct stat status {};
    wxString entry = path;
    // With a trailing slash lstat would follow the link, so "/a/b/" is asked about as "/a/b"; "/"
    // itself stays.
    while (entry.length() > 1 && entry.EndsWith("/"))
        entry.RemoveLast();
    return ::lstat(entry.utf8_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

} // namespace

VolumeDirCtrl::VolumeDirCtrl(wxWindow* parent, wxWindowID id, const wxSize& size, long style, const wxString& name) {
    // Created here rather than by the base's constructor, so that the tree's sections are this class's.
    Create(parent, id, wxString(), wxDefaultPosition, size, style, wxString(), 0, name);
}

void VolumeDirCtrl::SetDrives(const VolumeList& drives) {
    m_Drives = drives;
    ReCreateTree();
}

void VolumeDirCtrl::ReadAgain(const wxString& path) {
    bool done = false;
    wxTreeItemId item = FindChild(GetRootId(), path, done);
    while (item.IsOk() && !done)
        item = FindChild(item, path, done);
    if (!item.IsOk())
        return;
    // Collapsing drops the old children and the expanded mark, without which ExpandDir would
    // return with nothing read.
    CollapseDir(item);
    ExpandDir(item);
    GetTreeCtrl()->Expand(item);
}

void VolumeDirCtrl::SetupSections() {
    for (const auto& [name, root] : m_Drives)
        AddSection(root, name, wxFileIconsTable::removeable);
}

void VolumeDirCtrl::ExpandDir(wxTreeItemId parentId) {
    wxGenericDirCtrl::ExpandDir(parentId);
    // The root's children are the drives themselves, which stay even when a mount folder is a
    // link.
    if (parentId == GetTreeCtrl()->GetRootItem())
        return;
    wxTreeCtrl* tree = GetTreeCtrl();
    // Collected first, because deleting a child during the walk would upset the cookie's
    // iteration.
    std::vector<wxTreeItemId> links;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(parentId, cookie); child.IsOk();
         child = tree->GetNextChild(parentId, cookie)) {
        const auto* data = dynamic_cast<wxDirItemData*>(tree->GetItemData(child));
        if (data != nullptr && IsLink(data->m_path))
            links.push_back(child);
    }
    for (const wxTreeItemId& link : links)
        tree->Delete(link);
}

} // namespace VeloCore
