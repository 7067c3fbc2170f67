#pragma once

#include "Core/Parameters/VeloParam3DAdjustment.h"
#include "Tools/Adjustment/AdjustmentControls.h"
#include "Tools/Adjustment/IClassesPanelHandler.h"

#include <wx/panel.h>

#include <vector>

class VeloNotificationHandler;
class VeloParameter;
class wxCommandEvent;
class wxScrollEvent;

namespace VantelGUIFramework::Basics {
class ToggleButton;
}

namespace Velo {

class ClassesPanel;

// The "3D :" section of the Display panel: the rendering palette (a colour set of the scanner's
// catalogue), its opacity and gradient threshold, the colour and opacity of each anatomic class, a
// reset to the palette as listed, the colour-set manager and the palette controls inside the 3D view.
// Every change is requested as notification 58 on behalf of the owner's handler; every notified
// adjustment is shown, so that the tabs of one volume stay in step. A palette changed here but not
// stored carries "*" after its name. GUI thread.
class ToolAdjustment3D : public wxPanel, public IClassesPanelHandler {
public:
    ToolAdjustment3D(wxWindow* parent, VeloNotificationHandler* requester, wxWindowID id = wxID_ANY,
                     const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxTAB_TRAVERSAL);
    ~ToolAdjustment3D() override;

    // Shows or hides the palette-controls toggle, the manager button, the gradient row and the classes.
    void SetAdvanced(bool advanced);
    void EnableManagerButton(bool enable);
    void SetPaletteControls(bool shown);
    // The palettes listed anew, the first selected; an empty list only disables the combo.
    void SetPalettes(const std::vector<VeloParam3DAdjustment>& palettes);
    // A notified adjustment shown: sliders (unless -1), its palette (added when unknown, starred when
    // its colours differ from the listed ones) and its classes.
    void OnAdjustment3D(const VeloParam3DAdjustment& adjustment);
    // Notification 58 with the selected palette, the sliders' values and the rows' classes.
    void PostAdjustment();
    void PostInteraction(bool starts);
    void SetModifiedStar(bool modified);

    // 4 by 8 pixels per class on grey, a 1-pixel margin; a null picture without classes.
    static wxBitmap BuildPalettePreview(const std::vector<AnatomicClassSetting>& classes);

    void OnClassesChanged(bool final) override;

    const VeloParam3DAdjustment& GetCurrentAdjustment() const { return m_Current; }
    VantelGUIFramework::Basics::BlackComboBox* GetPaletteCombo() const { return m_Combo; }
    VantelGUIFramework::Basics::Slider* GetOpacitySlider() const { return m_Opacity.slider; }
    VantelGUIFramework::Basics::StaticText* GetOpacityText() const { return m_Opacity.text; }
    VantelGUIFramework::Basics::Slider* GetGradientSlider() const { return m_Gradient.slider; }
    ClassesPanel* GetClassesPanel() const { return m_Classes; }
    VantelGUIFramework::Basics::Button* GetResetButton() const { return m_Reset; }
    VantelGUIFramework::Basics::Button* GetManagerButton() const { return m_Manager; }
    VantelGUIFramework::Basics::ToggleButton* GetPaletteControlsToggle() const { return m_PaletteControls; }

private:
    void Request(int id, const VeloParameter& parameter);
    int AppendPalette(const VeloParam3DAdjustment& palette);
    const VeloParam3DAdjustment* SelectedPalette() const;

    void OnThumbTrack(wxScrollEvent& event);
    void OnScrollChanged(wxScrollEvent& event);
    void OnPaletteChosen(wxCommandEvent& event);
    void OnReset(wxCommandEvent& event);
    void OnManager(wxCommandEvent& event);
    void OnPaletteControls(wxCommandEvent& event);

    VeloNotificationHandler* m_Requester;
    VeloParam3DAdjustment m_Current;
    bool m_Advanced = true;
    VantelGUIFramework::Basics::ToggleButton* m_PaletteControls = nullptr;
    VantelGUIFramework::Basics::Button* m_Manager = nullptr;
    AdjustmentControls::SliderRow m_Gradient;
    AdjustmentControls::SliderRow m_Opacity;
    wxSizer* m_GradientRow = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_Combo = nullptr;
    ClassesPanel* m_Classes = nullptr;
    VantelGUIFramework::Basics::Button* m_Reset = nullptr;
};

} // namespace Velo
