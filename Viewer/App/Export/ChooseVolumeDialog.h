#pragma once

#include "App/Export/VolumeDirCtrl.h"

#include "Windows/ModalDialog.h"

#include <vector>

class wxBoxSizer;

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace VeloCore {

// The choice of where a USB export goes: a directory tree limited to the writable removable drives, a
// "New folder" button that makes a folder under the one selected (and opens its name for editing), and
// Cancel and OK. With OK the selected drive or folder, with a trailing separator, is the choice. GUI
// thread.
class ChooseVolumeDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    ChooseVolumeDialog(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                       const wxSize& size, const wxString& name);
    ~ChooseVolumeDialog() override;

    // Limits the tree to the listed drives and selects the first.
    void SetVolumes(const VolumeList& volumes);
    // The path chosen with OK (ending with a separator); empty until then.
    const wxString& GetSelectedPath() const { return m_SelectedPath; }
    VolumeDirCtrl* GetDirCtrl() const { return m_DirCtrl; }

private:
    void OnOk(wxCommandEvent& event);
    void OnNewFolder(wxCommandEvent& event);
    void ShowError(const wxString& text);

    VolumeDirCtrl* m_DirCtrl = nullptr;
    std::vector<wxString> m_AllowedRoots;
    VantelGUIFramework::Basics::Button2* m_OkButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_NewFolderButton = nullptr;
    wxBoxSizer* m_InnerSizer = nullptr;
    wxString m_SelectedPath;
};

} // namespace VeloCore
