#pragma once

#include "Core/Config/VeloParameter.h"

#include <map>

// For every view type, whether moving through its slices runs the other way ("SlidingDirection",
// per-user store, the entry "IsSlidingDirectionInverted": pairs "<view type key>|<flag>|" in ascending
// order of the view types).
class VeloParamSlidingDirection : public VeloParameter {
public:
    VeloParamSlidingDirection();
    // The section name of the other, and its map when it is a sliding-direction section too.
    explicit VeloParamSlidingDirection(const VeloParameter& other);

    // Every view type of the table not inverted (other entries stay).
    void SetDefaults() override;
    // A flag reads true for "true" in any case or a decimal number of digits only that is not zero
    // ("2"); "false", "-1" and any other text read false. Always true.
    bool Load(const wxString& suffix) override;
    // Writes the whole map, flags as "0" or "1", when the stored one differs; true only when it differed
    // and the write (and the store's write-out) succeeded.
    bool Save(const wxString& suffix) override;
    // One line per view type: its key (not translated), " : ", "0" or "1".
    wxString ToString() const override;

    // False for a view type without an entry.
    bool IsInverted(int viewType) const;

    bool operator==(const VeloParamSlidingDirection& other) const { return m_Inverted == other.m_Inverted; }
    bool operator!=(const VeloParamSlidingDirection& other) const { return !(*this == other); }

    std::map<int, bool> m_Inverted;
};
