#pragma once

#include "Core/Config/VeloParameter.h"

// The templates section ("Templates", per-user store) as start-up reads it: where the 3D view sits
// among four views and the column counts of the review layout. Each entry counts only while every
// entry stored before it ("Template4Views", "PrintTemplates", "VisuTemplates", "ReviewColumnCount",
// "ReviewMaxColumnCount") was present.
class VeloParamTemplates : public VeloParameter {
public:
    VeloParamTemplates();

    // Top right; five columns, eight at most.
    void SetDefaults() override;
    // True when all five entries were present.
    bool Load(const wxString& suffix) override;

    int m_Quadrant3D = 0;
    int m_ReviewColumnCount = 5;
    int m_ReviewMaxColumnCount = 8;
};
