#pragma once

#include "Core/Config/VeloParameter.h"

#include <map>

// For every view type, whether moving through its slices runs the other way ("SlidingDirection",
// per-user store, the entry "IsSlidingDirectionInverted": pairs "<view type key>|<flag>|").
class VeloParamSlidingDirection : public VeloParameter {
public:
    VeloParamSlidingDirection();

    // Every view type of the table not inverted (other entries stay).
    void SetDefaults() override;
    // A flag reads true for "true" in any case or a non-zero decimal integer. Always true.
    bool Load(const wxString& suffix) override;

    // False for a view type without an entry.
    bool IsInverted(int viewType) const;

    std::map<int, bool> m_Inverted;
};
