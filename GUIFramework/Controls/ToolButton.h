#pragma once

#include "Controls/Button.h"
#include "Controls/PopupWin.h"

#include <map>

namespace VantelGUIFramework::Advanced {

class ToolButtonVListBox;

// An icon button that carries a list of alternative items (icon and text) in a popup: the current
// item's icon is the face, drawn at the top-left corner, with an optional small down arrow to its
// right. Pressing the button opens the list 2 pixels under the button's best height; choosing an item
// makes it the current one and sends wxEVT_LISTBOX with its index from the button. With direct click,
// a press on the icon itself posts one wxEVT_BUTTON (the list opens only from the rest of the button,
// the arrow), the hover face shows, and a choice from the list also posts a click, after the
// selection event. Without it no click is ever sent. The button's own press handling never sees a
// press. The disabled face shows the icon's grey (128, 128, 128) pixels as (64, 64, 64), the hover face
// shows them white. GUI thread only.
class ToolButton : public Basics::Button {
public:
    ToolButton() = default;
    ToolButton(wxWindow* parent, wxWindowID id, const wxBitmap& icon, const wxString& text, bool arrow,
               bool directClick, const wxString& toolTip, const wxPoint& position = wxDefaultPosition,
               const wxSize& size = wxDefaultSize, long style = 0,
               const wxValidator& validator = wxDefaultValidator, const wxString& name = "ToolButton");
    ~ToolButton() override;

    // The first item is the icon, text and tool tip given.
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& icon, const wxString& text,
                const wxString& toolTip, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator, const wxString& name = "ToolButton");

    // The new item's index; -1, with nothing added, for an invalid icon.
    int AddItem(const wxString& text, const wxBitmap& icon, const wxString& toolTip);
    // Makes the item the face, label and (when one is stored) tool tip, and selects it in the list; -1,
    // with nothing changed, when the list has no valid icon there. Sends nothing.
    int SelectItem(int index);
    int GetSelection() const;

    bool HasArrow() const { return m_Arrow; }
    bool HasDirectClick() const { return m_DirectClick; }
    Basics::PopupWin* GetPopup() const { return m_Popup; }
    ToolButtonVListBox* GetList() const { return m_List; }
    bool IsPopupShown() const;

    // Draws the button onto a device context of the client size, as it shows with the pointer over it
    // or not.
    void Render(wxDC& dc, bool pointerInside);

protected:
    void OnPaint(wxPaintEvent& event) override;
    wxSize DoGetBestSize() const override;

private:
    void OnListLeftUp(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void PostClick();

    Basics::PopupWin* m_Popup = nullptr;
    ToolButtonVListBox* m_List = nullptr;
    wxBitmap m_ArrowImage;
    // Off after the default constructor: nothing sets them but the full one.
    bool m_Arrow = false;
    bool m_DirectClick = false;
    std::map<int, wxString> m_ToolTips;
    bool m_Connected = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ToolButton);
};

} // namespace VantelGUIFramework::Advanced
