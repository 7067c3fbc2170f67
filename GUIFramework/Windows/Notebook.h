#pragma once

#include "Background/IBackgoundProvider.h"
#include "Controls/ToggleGroup.h"

#include <vector>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/cursor.h>
#include <wx/validate.h>

class wxBoxSizer;

namespace VantelGUIFramework::Basics {
class Button;
class ToggleButton2;
} // namespace VantelGUIFramework::Basics

namespace VantelGUIFramework::Advanced {

class NotebookPanel;

// The skinned tab control: a strip of tab buttons at its top left, a strip of small icon buttons at its
// top right, a grey line under both at y = 34, and below them one page at a time. The tabs are
// ToggleButton2s kept exclusive by a ToggleGroup, the extra buttons bitmap Buttons, the pages plain
// child windows shown and hidden in a sizer. It sends the toolkit's notebook events
// (wxEVT_NOTEBOOK_PAGE_CHANGING on a click on another tab, which a handler may veto, and
// wxEVT_NOTEBOOK_PAGE_CHANGED whenever a selection is applied); a click on an extra button reaches the
// parent as a wxEVT_BUTTON with the notebook's id and the button's index as its integer. Created with
// wxBORDER_SIMPLE it frames the page area and insets the pages by a pixel. GUI thread only.
class Notebook : public wxControl, public Interfaces::IBackgoundProvider {
public:
    Notebook();
    Notebook(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
             const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
             const wxString& name = "Notebook");
    ~Notebook() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0, const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "Notebook");

    // Appends the page with a tab; the first page is selected whatever `select` says. The image is
    // not used.
    bool AddPage(wxWindow* page, const wxString& text, bool select = false, int imageId = -1);
    // Removes and destroys the page and its tab.
    bool DeletePage(int index);
    bool SetSelection(int index);
    int GetSelection() const { return m_Selection; }
    int GetPageCount() const;
    wxWindow* GetPage(int index) const;
    bool SetPageText(int index, const wxString& text);
    // While off, clicks on the tabs are undone and change nothing.
    void EnableTabs(bool enable);

    // An extra button with its three pictures (each one used when valid); answers its index.
    int AddButton(const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled, const wxString& toolTip);
    // An extra button whose pictures are the icon over the button backgrounds.
    int AddButton(const wxBitmap& icon, const wxString& toolTip);
    bool SetButtonBitmaps(int index, const wxBitmap& normal, const wxBitmap& hover, const wxBitmap& disabled);
    bool SetButtonIcon(int index, const wxBitmap& icon);
    bool SetButtonToolTip(int index, const wxString& text);
    bool EnableButton(int index, bool enable);
    // False when the button is already shown (or hidden) as asked.
    bool ShowButton(int index, bool show);

    void DrawBackground(wxDC& dc, const wxRect& childRect) override;

    // The parts, for those who look at them.
    Basics::ToggleButton2* GetTab(int index) const;
    Basics::Button* GetButton(int index) const;
    NotebookPanel* GetTabStrip() const { return m_TabStrip; }
    NotebookPanel* GetButtonStrip() const { return m_ButtonStrip; }
    const wxBitmap& GetBackgroundBitmap() const { return m_Background; }

protected:
    virtual void OnTabClicked(wxCommandEvent& event);
    virtual void OnButtonClicked(wxCommandEvent& event);

private:
    enum Operation { NoOperation = 0, Adding = 1, Deleting = 2, Selecting = 3 };

    void BuildLayout();
    void PlaceTabStrip();
    void PlaceButtonStrip();
    void RenderBackground();
    bool ApplySelection();
    void UpdateFirstTabLook();
    void CopySelectionFromTabs();
    void OnPaint(wxPaintEvent& event);
    void OnSize(wxSizeEvent& event);

    long m_Style = 0;
    NotebookPanel* m_TabStrip = nullptr;
    NotebookPanel* m_ButtonStrip = nullptr;
    wxBoxSizer* m_TabSizer = nullptr;
    wxBoxSizer* m_ButtonSizer = nullptr;
    wxBoxSizer* m_PageSizer = nullptr;
    // In the order of adding; a button's index is its place here.
    std::vector<Basics::Button*> m_Buttons;
    Managers::ToggleGroup m_Tabs;
    int m_Operation = NoOperation;
    int m_IndexBeingDeleted = -1;
    int m_PreviousSelection = -1;
    int m_Selection = -1;
    wxBitmap m_Background;
    wxCursor m_StoredTabCursor;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(Notebook);
};

} // namespace VantelGUIFramework::Advanced
