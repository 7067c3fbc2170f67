#pragma once

#include "Windows/ModalDialog.h"

class wxBoxSizer;
class wxListEvent;
class wxStaticText;
class wxTextCtrl;

namespace VantelGUIFramework::Advanced {
class PanelList;
}
namespace VantelGUIFramework::Basics {
class Button2;
}

namespace Velo {

class ContextItem;

// The analyses of the loaded volume (its stored context documents): the list of them, one row each
// (ContextItem), an editor of a new or the selected analysis's name and comment, and a red message
// where something could not be done. The user creates, renames and removes analyses here and chooses
// the one to open (OK, or a double click on its row); a stand-alone copy of the program neither
// creates nor renames. Failures never close the dialog. GUI thread.
class AnalysesDialog : public VantelGUIFramework::Advanced::ModalDialog {
public:
    enum Mode { NoMode = 0, List = 1, Edit = 2, Create = 3, Message = 4 };

    AnalysesDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                   const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   const wxString& name = "AnalysisDialog");
    ~AnalysesDialog() override;

    // The volume's analyses listed (the list mode), or the message when none can be.
    void SetVolume(const wxString& volume);
    // The analysis to open; empty when none is selected.
    const wxString& GetSelectedAnalysis() const { return m_Selected; }

    Mode GetMode() const { return m_Mode; }
    VantelGUIFramework::Advanced::PanelList* GetList() const { return m_List; }
    ContextItem* GetItem(int index) const;
    wxTextCtrl* GetNameField() const { return m_NameField; }
    wxTextCtrl* GetCommentField() const { return m_CommentField; }
    wxString GetMessageText() const;
    VantelGUIFramework::Basics::Button2* GetCreateButton() const { return m_CreateButton; }
    VantelGUIFramework::Basics::Button2* GetEditButton() const { return m_EditButton; }
    VantelGUIFramework::Basics::Button2* GetOkButton() const { return m_OkButton; }
    VantelGUIFramework::Basics::Button2* GetCancelButton() const { return m_CancelButton; }

private:
    bool FillList();
    ContextItem* AddItem(const wxString& id, bool current, const wxString& name, const wxString& comment,
                         const wxDateTime& date);
    void SetMode(Mode mode);
    void ShowMessage(const wxString& text);
    void UpdateControls();
    // The selected analysis is the first selected row's; the buttons follow.
    void RefreshSelection();
    void OnCreate(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnOk(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnSelection(wxListEvent& event);
    void OnActivated(wxListEvent& event);
    void OnDeleted(wxListEvent& event);

    Mode m_Mode = NoMode;
    wxString m_Volume;
    wxString m_Selected;
    VantelGUIFramework::Advanced::PanelList* m_List = nullptr;
    wxTextCtrl* m_NameField = nullptr;
    wxTextCtrl* m_CommentField = nullptr;
    wxStaticText* m_Message = nullptr;
    wxBoxSizer* m_Column = nullptr;
    wxBoxSizer* m_ListPart = nullptr;
    wxBoxSizer* m_EditorPart = nullptr;
    wxBoxSizer* m_MessagePart = nullptr;
    VantelGUIFramework::Basics::Button2* m_CreateButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_EditButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_CancelButton = nullptr;
    VantelGUIFramework::Basics::Button2* m_OkButton = nullptr;
};

} // namespace Velo
