#pragma once

#include "Core/Config/VeloParameter.h"

// The slicing of a view: slice type (a slice orientation), spacing in millimetres, slicing type,
// count and whether the count was clamped (notification 24).
class VeloParamViewSlicing : public VeloParameter {
public:
    // The defaults: 0, -1.0, 3 ("UnDef"), -1, false.
    VeloParamViewSlicing();
    VeloParamViewSlicing(int sliceType, double sliceSpacing, int slicingMode, int sliceCount,
                         bool sliceCountClamped);
    // The section name of the other; its values when it is a slicing section, else the defaults.
    explicit VeloParamViewSlicing(const VeloParameter& other);

    wxString ToString() const override;
    void SetDefaults() override;

    // All five values; the spacing exactly.
    bool operator==(const VeloParamViewSlicing& other) const;
    bool operator!=(const VeloParamViewSlicing& other) const { return !(*this == other); }

    int m_SliceType = 0;
    double m_SliceSpacing = -1.0;
    int m_SlicingMode = 3;
    int m_SliceCount = -1;
    bool m_SliceCountClamped = false;
};
