#pragma once

#include <wx/dialog.h>

class wxGenericDirCtrl;

namespace VantelGUIFramework::Basics {
class Button2;
}

namespace Glimmer {

class MainFrame;

// The question where the installation copies the exported data: a directory tree of the whole file
// system (files beside folders, hidden ones shown) under the prompt "Choose the destination directory
// :", with OK and Cancel. OK hands the tree's current path, unchanged (a folder, a file, or empty when
// nothing is selected), to the main frame as its destination folder and ends with wxID_OK; Cancel, the
// Escape key and the close box end with wxID_CANCEL and leave the destination as it was. The
// installation judges the path. GUI thread.
class BrowserRepository : public wxDialog {
public:
    BrowserRepository(MainFrame* frame, wxWindowID id);
    ~BrowserRepository() override;

    wxGenericDirCtrl* GetTree() const { return m_Tree; }

private:
    void OnOk(wxCommandEvent& event);

    MainFrame* m_Frame;
    wxGenericDirCtrl* m_Tree = nullptr;
    VantelGUIFramework::Basics::Button2* m_Ok = nullptr;
    VantelGUIFramework::Basics::Button2* m_Cancel = nullptr;
};

} // namespace Glimmer
