#pragma once

#include "Core/Config/VeloParameter.h"

#include <string>

// The grey-level adjustment of the 2D views ("ImageAdjustement", spelled so: also its settings group
// and XML element): brightness and contrast, or a window centre and width, with the windowing
// preset it comes from. Only brightness and contrast are stored (per-user store, keys "brightness"
// and "contrast") and written to XML (attributes); the other values travel with the section.
// Parameter-set code 0; notifications 4, 5 and 69.
class VeloParamImageAdjustment : public VeloParameter {
public:
    VeloParamImageAdjustment();
    VeloParamImageAdjustment(double brightness, double contrast, bool brightnessContrastMode,
                             double windowCenter, double windowWidth, bool hasWindow, int origin,
                             const std::string& presetName, bool modified);
    // The section name of the other; its values when it is an image adjustment, else the defaults.
    explicit VeloParamImageAdjustment(const VeloParameter& other);

    // Both keys or nothing: when either is missing every value returns to its default and the
    // answer is false. A complete load changes brightness and contrast only.
    bool Load(const wxString& suffix) override;
    // Writes "brightness" and "contrast" when the stored adjustment differs.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;
    void ReadXml(const wxXmlNode* element) override;
    std::unique_ptr<wxXmlNode> WriteXml() const override;

    // Two adjustments in brightness-contrast mode compare brightness and contrast within the double
    // epsilon; otherwise they compare their windows within 0.1 grey level.
    bool operator==(const VeloParamImageAdjustment& other) const;
    bool operator!=(const VeloParamImageAdjustment& other) const { return !(*this == other); }

    double m_Brightness = 0.5;
    double m_Contrast = 0.5;
    bool m_BrightnessContrastMode = true;
    double m_WindowCenter = 0.0;
    double m_WindowWidth = 0.0;
    // The sender gave a window with the adjustment.
    bool m_HasWindow = false;
    // Who produced it: the library's look-up-table event types 0, 1 and 3, else 2 (also the
    // application's own tools).
    int m_Origin = 2;
    std::string m_PresetName;
    // Changed away from the named preset.
    bool m_Modified = false;
};
