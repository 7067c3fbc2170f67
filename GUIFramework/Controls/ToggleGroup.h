#pragma once

#include <vector>

#include <wx/event.h>
#include <wx/weakref.h>
#include <wx/window.h>

namespace VantelGUIFramework::Managers {

// Makes toggle buttons (windows that are Interfaces::IToggleButton) behave like radio buttons:
// pressing one releases the others. It is not a window: it sits first in the event handler chain of
// the first button's parent (the host) and sees the buttons' toggle events before the host does, so
// every member must have the host as parent or ancestor. With allow-none off, a click on the pressed
// button is undone and goes no further; while the group is disabled every click is undone. The group
// does not own the buttons; it must outlive them or remove them, and leaves the host's chain when it
// goes. GUI thread only.
class ToggleGroup : public wxEvtHandler {
public:
    ToggleGroup() = default;
    explicit ToggleGroup(const std::vector<wxWindow*>& buttons);
    ~ToggleGroup() override;
    ToggleGroup(const ToggleGroup&) = delete;
    ToggleGroup& operator=(const ToggleGroup&) = delete;

    // False for null or a window that is no toggle button. The first button added is pressed.
    bool Add(wxWindow* button);
    // When the removed button was pressed, the one that took its place (or the new last one) is.
    bool Remove(int index);
    // Presses the button and releases the others; false out of range.
    bool Select(int index);
    // The first pressed member, -1 for none.
    int GetSelection() const;
    // The member chosen by the last selection (it may have been released since), and the one before.
    int GetCurrent() const { return m_Current; }
    int GetPreviousSelection() const { return m_Previous; }
    int IndexOf(const wxWindow* button) const;
    wxWindow* GetButton(int index) const;
    int GetCount() const { return static_cast<int>(m_Buttons.size()); }
    void SetAllowNone(bool allowNone) { m_AllowNone = allowNone; }
    bool GetAllowNone() const { return m_AllowNone; }
    void SetEnabled(bool enabled) { m_Enabled = enabled; }
    bool IsEnabled() const { return m_Enabled; }

protected:
    virtual void OnToggle(wxCommandEvent& event);

private:
    bool SelectButton(wxWindow* button, bool pressed);

    std::vector<wxWindow*> m_Buttons;
    // The members' ids, to disconnect without touching members that may be gone.
    std::vector<wxWindowID> m_Ids;
    wxWeakRef<wxWindow> m_Host;
    bool m_AllowNone = true;
    bool m_Enabled = true;
    bool m_Pushed = false;
    int m_Current = -1;
    int m_Previous = -1;
};

} // namespace VantelGUIFramework::Managers
