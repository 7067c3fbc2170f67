#pragma once

#include "Controls/PopupWin.h"

#include <map>

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/validate.h>

namespace VantelGUIFramework::Basics {
class Button;
class ToggleButton;
} // namespace VantelGUIFramework::Basics

namespace VantelGUIFramework::Advanced {

class ToggleButtonMultiMode;
class ToggleButtonMultiModeVListBox;

// The popup of the multi-mode toggle: a press on the owner's drop-down strip while the popup shows
// closes it and goes no further, so the same press does not open it again.
class ToggleButtonMultiModePopup : public Basics::PopupWin {
public:
    explicit ToggleButtonMultiModePopup(ToggleButtonMultiMode* owner);

    bool ProcessLeftDown(wxMouseEvent& event) override;
    // The owner is going: the popup outlives it until the toolkit deletes it.
    void ForgetOwner() { m_Owner = nullptr; }

private:
    ToggleButtonMultiMode* m_Owner;
};

// A toggle button whose function (its "mode") is chosen from a list: the icon toggle shows the current
// mode on the button backgrounds, and the narrow drop-down strip under it opens a popup list of all
// modes (icon and text). Choosing a mode puts its icon, text and tool tip on the toggle and sends
// wxEVT_LISTBOX with the mode's index from the control, but no toggle event; pressing the toggle sends
// wxEVT_TOGGLEBUTTON from the control (its id and object). The control's value is the toggle's.
// Disabling reaches the toggle and, unless switched off, the drop-down strip; the control window itself
// stays enabled. GUI thread only.
class ToggleButtonMultiMode : public wxControl {
public:
    ToggleButtonMultiMode() = default;
    ToggleButtonMultiMode(wxWindow* parent, wxWindowID id, const wxBitmap& icon, const wxString& text,
                          const wxString& toolTip, const wxPoint& position = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0,
                          const wxValidator& validator = wxDefaultValidator,
                          const wxString& name = "ToggleButtonMultiMode");
    ~ToggleButtonMultiMode() override;

    // The first mode is the icon, text and tool tip given. True when the control and both buttons
    // were created.
    bool Create(wxWindow* parent, wxWindowID id, const wxBitmap& icon, const wxString& text,
                const wxString& toolTip, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0,
                const wxValidator& validator = wxDefaultValidator,
                const wxString& name = "ToggleButtonMultiMode");

    // The new mode's index; -1, with nothing added, for an invalid icon.
    int AddMode(const wxString& text, const wxBitmap& icon, const wxString& toolTip);
    int AddMode(const wxString& text, const wxBitmap& icon);
    // Shows the mode on the toggle and selects it in the list; -1, with nothing changed, when the list
    // has no valid icon there. Sends nothing.
    int SelectMode(int index);
    int GetSelectedMode() const;

    bool GetValue() const;
    // Sends nothing.
    void SetValue(bool pressed);

    void SetDropDownFollowsEnable(bool follows) { m_DropDownFollowsEnable = follows; }
    void SetPressOnSelect(bool press) { m_PressOnSelect = press; }
    bool Enable(bool enable = true) override;

    Basics::ToggleButton* GetToggle() const { return m_Toggle; }
    Basics::Button* GetDropDownButton() const { return m_DropDown; }
    ToggleButtonMultiModePopup* GetPopup() const { return m_Popup; }
    ToggleButtonMultiModeVListBox* GetList() const { return m_List; }

protected:
    wxSize DoGetBestSize() const override;
    // Every tool tip of the control shows on the toggle.
    void DoSetToolTip(wxToolTip* tip) override;
    wxBorder GetDefaultBorder() const override { return wxBORDER_NONE; }

private:
    void OnSize(wxSizeEvent& event);
    void OnToggle(wxCommandEvent& event);
    void OnDropDownLeftDown(wxMouseEvent& event);
    void OnListLeftUp(wxMouseEvent& event);
    void DisconnectHandlers();

    ToggleButtonMultiModePopup* m_Popup = nullptr;
    ToggleButtonMultiModeVListBox* m_List = nullptr;
    Basics::Button* m_DropDown = nullptr;
    Basics::ToggleButton* m_Toggle = nullptr;
    wxBitmap m_NormalBackground;
    wxBitmap m_HoverBackground;
    wxBitmap m_SelectedBackground;
    wxBitmap m_DisabledBackground;
    std::map<int, wxString> m_ToolTips;
    bool m_DropDownFollowsEnable = true;
    bool m_PressOnSelect = false;
    bool m_Connected = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(ToggleButtonMultiMode);
};

} // namespace VantelGUIFramework::Advanced
