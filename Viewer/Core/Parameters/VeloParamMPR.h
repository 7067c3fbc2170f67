#pragma once

#include "Core/Config/VeloParameter.h"

#include <map>

// Multiplanar reformatting ("MPR", per-user store): the slice spacing in micrometres, the equipment
// families (equipment codes 0 to 7) for which reformatting is active, whether the dental arch is
// computed automatically, and the automatic clipping threshold. Each entry counts only while every
// entry stored before it ("MPRSpacing", "m_keywordreformatActivation", "AutoComputeArch",
// "AutoClippingThreshold") was present.
class VeloParamMPR : public VeloParameter {
public:
    VeloParamMPR();
    // The section name of the other, and its values when it is an MPR section too.
    explicit VeloParamMPR(const VeloParameter& other);

    // 1000 micrometres; reformatting active for equipment 2 and 7 only; arch computed; threshold 30.
    void SetDefaults() override;
    // True when all four entries were present. An activation flag is on only for the exact text
    // "true"; the arch is computed unless its text is exactly "false".
    bool Load(const wxString& suffix) override;
    // Writes the four entries when the stored section differs, then hands the threshold to the
    // visualization preferences; true only when it differed and every write (and the store's write-out)
    // succeeded.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;

    // Hands the automatic clipping threshold to the visualization preferences.
    void ApplyClippingThreshold() const;

    bool operator==(const VeloParamMPR& other) const;
    bool operator!=(const VeloParamMPR& other) const { return !(*this == other); }

    int m_Spacing = 1000;
    // Equipment code to whether reformatting is active for it.
    std::map<int, bool> m_ReformatActivation;
    bool m_AutoComputeArch = true;
    int m_AutoClippingThreshold = 30;
};
