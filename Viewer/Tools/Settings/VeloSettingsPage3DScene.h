#pragma once

#include "Tools/Settings/VeloSettingsPage.h"

class VeloParam3DScene;
class wxSizer;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class CheckBox;
class RadioButton;
} // namespace VantelGUIFramework::Basics

// The 3D scene page: whether the viewer uses its 3D scene at all, the performance / quality preset,
// shading and the preferred volume-rendering technique. With the 3D scene off, the preset and shading
// are disabled (the technique stays). The changes take effect at the next start; applying a change
// announces the section (notification 32). GUI thread only.
class VeloSettingsPage3DScene : public VeloSettingsPage {
public:
    VeloSettingsPage3DScene();
    VeloSettingsPage3DScene(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                            const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL,
                            const wxString& name = "VeloSettingsPage3DScene");
    ~VeloSettingsPage3DScene() override;

    void OnUnitsChanged() override {}
    void UpdateControls() override;
    void FireEvent() override;

    VeloParam3DScene& GetSection() const { return *m_Section; }
    VantelGUIFramework::Basics::CheckBox* GetSceneBox() const { return m_Scene; }
    VantelGUIFramework::Basics::CheckBox* GetShadingBox() const { return m_Shading; }
    // Quality 0 "Performance", 1 "Medium", 2 "Quality".
    VantelGUIFramework::Basics::RadioButton* GetPresetRadio(int quality) const;
    VantelGUIFramework::Basics::BlackComboBox* GetTechniqueCombo() const { return m_Technique; }

protected:
    void InitialisePage() override;

private:
    void Build();
    void EnableGroup(bool enable);
    void OnScene(wxCommandEvent& event);
    void OnShading(wxCommandEvent& event);
    void OnPreset(wxCommandEvent& event);
    void OnTechnique(wxCommandEvent& event);

    VeloParam3DScene* m_Section = nullptr;
    VantelGUIFramework::Basics::CheckBox* m_Scene = nullptr;
    VantelGUIFramework::Basics::CheckBox* m_Shading = nullptr;
    VantelGUIFramework::Basics::RadioButton* m_Presets[3] = {nullptr, nullptr, nullptr};
    VantelGUIFramework::Basics::BlackComboBox* m_Technique = nullptr;
    // The preset block and shading, enabled together.
    wxSizer* m_EnableGroup = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(VeloSettingsPage3DScene);
    wxDECLARE_EVENT_TABLE();
};
