#pragma once

#include "Core/Parameters/VeloParamMouseMode.h"
#include "Core/Parameters/VeloParamSynchronizeMode.h"

#include <wx/panel.h>

#include <memory>

class VeloNotificationHandler;
class wxBoxSizer;
class wxCommandEvent;
class wxKeyEvent;
class wxSizer;

namespace VantelGUIFramework::Basics {
class Button;
class RadioButton;
class ToggleButton;
} // namespace VantelGUIFramework::Basics
namespace VantelGUIFramework::Managers {
class ToggleGroup;
}

namespace VeloCore {

// The "Mouse :" panel: the wheel slides through the slices or zooms, the left button adjusts the
// windowing of the slice views or keeps its default action, each choice with a reset button (slices,
// 2D zoom, windowing). On the custom slicing tab (kind 2) four exclusive toggles choose how the zoom is
// synchronised between the views. Choices go to the views as notifications 61 (mouse mode, also kept
// in the user's settings) and 77 (synchronisation), requested on behalf of the owner's handler. Ctrl+A
// and Ctrl+W flip the wheel and the left-button choices from anywhere: the key releases that no window
// handled reach the application object, where the panel listens. GUI thread.
class VeloToolMouseMode : public wxPanel {
public:
    VeloToolMouseMode(wxWindow* parent, VeloNotificationHandler* requester, const int& tabKind,
                      wxWindowID id = wxID_ANY, const wxPoint& position = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    ~VeloToolMouseMode() override;

    // Shows or hides the left-button row (the full mouse settings).
    void SetAdvanced(bool advanced);
    bool IsAdvanced() const { return m_Advanced; }

    // Wheel 16 with "Slide", else 256; left 0 with "MPR", else 1; right 4096.
    void FillMouseMode(VeloParamMouseMode& mode) const;
    // Notification 61 with the panel's choice, the toggles enabled, the choice stored.
    void PostMouseMode();
    // Shows the mode (a stored one or one another tab posted) and stores it when it differs.
    void ApplyMouseMode(const VeloParamMouseMode& mode);

    // The custom slicing tab's synchronisation: the first toggle on among All, Patient Side, None,
    // View Type gives 3, 8, 2 or 7; none on gives 2.
    void FillSynchronizeMode(VeloParamSynchronizeMode& mode) const;
    // The wheel switched to "Zoom" and posted, then notification 77.
    void PostSynchronizeMode();
    // Shows a notified mode. Without both sides of the patient the "All" and "View Type" toggles are
    // hidden, and a mode of 3 or 7 falls back to no synchronisation, which is posted.
    void ApplySynchronizeMode(const VeloParamSynchronizeMode& mode, bool bothSides);
    void EnableSynchronization(bool enable);

    // The controls, for the owner and tests (the toggles null outside the custom slicing tab).
    VantelGUIFramework::Basics::RadioButton* GetSlideRadio() const { return m_Slide; }
    VantelGUIFramework::Basics::RadioButton* GetZoomRadio() const { return m_Zoom; }
    VantelGUIFramework::Basics::RadioButton* GetMprRadio() const { return m_Mpr; }
    VantelGUIFramework::Basics::RadioButton* GetNoneRadio() const { return m_None; }
    VantelGUIFramework::Basics::Button* GetResetSlicesButton() const { return m_ResetSlices; }
    VantelGUIFramework::Basics::Button* GetResetZoomButton() const { return m_ResetZoom; }
    VantelGUIFramework::Basics::Button* GetResetWindowingButton() const { return m_ResetWindowing; }
    // 0 None, 1 All, 2 Patient Side, 3 View Type.
    VantelGUIFramework::Basics::ToggleButton* GetSynchronizationToggle(int index) const;
    wxWindow* GetLeftButtonRow() const { return m_LeftRow; }

protected:
    virtual void OnRadioChanged(wxCommandEvent& event);
    virtual void OnSynchronizationChanged(wxCommandEvent& event);
    virtual void OnResetSlices(wxCommandEvent& event);
    virtual void OnResetZoom(wxCommandEvent& event);
    virtual void OnResetWindowing(wxCommandEvent& event);
    virtual void OnKeyDown(wxKeyEvent& event);

private:
    enum Toggle { ToggleNone, ToggleAll, TogglePatientSide, ToggleViewType, ToggleCount };

    void Request(int id, const VeloParameter& parameter);
    void SelectWheel(bool slide);
    void SelectLeft(bool mpr);
    void SetToggle(int index, bool on);
    VantelGUIFramework::Basics::RadioButton* AddRadio(wxWindow* parent, const char* label, long style);
    static void AddChoiceRow(wxSizer* grid, VantelGUIFramework::Basics::RadioButton* radio,
                             VantelGUIFramework::Basics::Button* reset);

    VeloNotificationHandler* m_Requester;
    int m_TabKind;
    bool m_Advanced = true;
    VantelGUIFramework::Basics::RadioButton* m_Slide = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Zoom = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Mpr = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_None = nullptr;
    VantelGUIFramework::Basics::Button* m_ResetSlices = nullptr;
    VantelGUIFramework::Basics::Button* m_ResetZoom = nullptr;
    VantelGUIFramework::Basics::Button* m_ResetWindowing = nullptr;
    VantelGUIFramework::Basics::ToggleButton* m_Toggles[ToggleCount] = {};
    std::unique_ptr<VantelGUIFramework::Managers::ToggleGroup> m_Group;
    wxPanel* m_LeftRow = nullptr;
};

} // namespace VeloCore
