#pragma once

#include "Core/Config/VeloParameter.h"

// The implant kit section ("Kit Implant", per-user store) as start-up reads it: which parts of a
// planned implant's kit show, bit n for part n (0 implant, 1 abutment, 3 axis, 4 restorative space).
class VeloParamKitImplant : public VeloParameter {
public:
    VeloParamKitImplant();

    // Parts 0, 1, 3 and 4 shown: 27.
    void SetDefaults() override;
    // The stored bit set, truncated toward zero, when present. Always true.
    bool Load(const wxString& suffix) override;

    int m_Visibility = 27;
};
