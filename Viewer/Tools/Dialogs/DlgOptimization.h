#pragma once

#include <wx/dialog.h>

class wxCommandEvent;
class wxScrollEvent;

namespace VantelGUIFramework::Basics {
class BlackComboBox;
class CheckBox;
class Slider;
class StaticText;
} // namespace VantelGUIFramework::Basics

namespace Velo {

// The tuning window of the visualization library's rendering and serialisation settings: the depth
// and image resample factors and their view-list values on sliders whose scale a preset step chooses,
// the thick slices' interpolation, whether produced images carry their annotation layers and their
// review information, and the two factors of the 2D view lists. Every control writes the library's
// setting at once; nothing is stored, and it has no OK or Cancel. Opening it sets the four scale
// values to 1.0. Its texts are not translated. Modeless; GUI thread.
class DlgOptimization : public wxDialog {
public:
    // The style is always a caption with system menu and close box.
    DlgOptimization(wxWindow* parent, wxWindowID id, const wxString& title,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    const wxString& name = "OptimizationDialog");
    ~DlgOptimization() override;

    // A preset's scale: its sliders run from 0 to (maximum - minimum) / step.
    struct Scale {
        double minimum = 1.0;
        double maximum = 10.0;
        double step = 1.0;
    };
    enum Which { Resample = 0, Lod = 1 };

    // Nothing unless minimum < maximum and step > 0; both ends clamped to 0.05 .. 100.
    void SetDepthRange(double minimum, double maximum, double step);
    void SetImageRange(double minimum, double maximum, double step);
    // The value shown, given to the library, and the slider moved to it when it lies in its range.
    void SetDepthValue(double value, Which which);
    void SetImageValue(double value, Which which);
    void SetSliceFactor1(int value);
    void SetSliceFactor2(int value);
    static wxString FormatValue(double value);

    VantelGUIFramework::Basics::Slider* GetDepthSlider(Which which) const { return m_Depth[which]; }
    VantelGUIFramework::Basics::Slider* GetImageSlider(Which which) const { return m_Image[which]; }
    VantelGUIFramework::Basics::StaticText* GetDepthText(Which which) const { return m_DepthText[which]; }
    VantelGUIFramework::Basics::StaticText* GetImageText(Which which) const { return m_ImageText[which]; }
    VantelGUIFramework::Basics::Slider* GetFactorSlider(int index) const { return m_Factor[index]; }
    VantelGUIFramework::Basics::StaticText* GetFactorText(int index) const { return m_FactorText[index]; }
    VantelGUIFramework::Basics::BlackComboBox* GetDepthPresets() const { return m_DepthPresets; }
    VantelGUIFramework::Basics::BlackComboBox* GetImagePresets() const { return m_ImagePresets; }
    VantelGUIFramework::Basics::CheckBox* GetForceNearest() const { return m_ForceNearest; }
    VantelGUIFramework::Basics::CheckBox* GetSerializeNx() const { return m_SerializeNx; }
    VantelGUIFramework::Basics::CheckBox* GetSerializeVisu() const { return m_SerializeVisu; }

protected:
    void OnSlidersChanged(wxScrollEvent& event);
    void OnDepthPreset(wxCommandEvent& event);
    void OnImagePreset(wxCommandEvent& event);
    void OnForceNearest(wxCommandEvent& event);
    void OnSerialize(wxCommandEvent& event);

private:
    void BuildLayout();
    void InitPresets();
    void InitControls();
    void InitSerializeChecks();
    void Connect(bool connect);
    static void SetRange(Scale& scale, VantelGUIFramework::Basics::Slider* const sliders[2], double minimum,
                         double maximum, double step);
    void SetValue(const Scale& scale, VantelGUIFramework::Basics::Slider* slider,
                  VantelGUIFramework::Basics::StaticText* text, double value);

    Scale m_DepthScale;
    Scale m_ImageScale;
    VantelGUIFramework::Basics::Slider* m_Depth[2] = {nullptr, nullptr};
    VantelGUIFramework::Basics::Slider* m_Image[2] = {nullptr, nullptr};
    VantelGUIFramework::Basics::StaticText* m_DepthText[2] = {nullptr, nullptr};
    VantelGUIFramework::Basics::StaticText* m_ImageText[2] = {nullptr, nullptr};
    VantelGUIFramework::Basics::Slider* m_Factor[2] = {nullptr, nullptr};
    VantelGUIFramework::Basics::StaticText* m_FactorText[2] = {nullptr, nullptr};
    VantelGUIFramework::Basics::BlackComboBox* m_DepthPresets = nullptr;
    VantelGUIFramework::Basics::BlackComboBox* m_ImagePresets = nullptr;
    VantelGUIFramework::Basics::CheckBox* m_ForceNearest = nullptr;
    VantelGUIFramework::Basics::CheckBox* m_SerializeNx = nullptr;
    VantelGUIFramework::Basics::CheckBox* m_SerializeVisu = nullptr;
};

} // namespace Velo
