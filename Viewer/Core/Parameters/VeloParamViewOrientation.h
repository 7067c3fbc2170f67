#pragma once

#include "Core/Config/VeloParameter.h"

// How the volume is oriented on screen ("ViewOrientation", notification 67): four switches stored as
// text in the group shared with the suite's other programs ("Shared/General"), keys "FrontToBack",
// "HeadToFeet", "LeftToRight" and "BuccalToLingual". The machine-wide store may override the first
// three built-in defaults (true, false, true; buccal to lingual true).
//
// Older versions kept front to back and head to feet in the application's own group: loading moves
// them, with the other two switches, to the shared group and deletes the old group.
class VeloParamViewOrientation : public VeloParameter {
public:
    // The defaults, machine-wide ones included (reading them selects the section's shared group).
    VeloParamViewOrientation();
    VeloParamViewOrientation(bool frontToBack, bool headToFeet, bool leftToRight, bool buccalToLingual);
    // The section name of the other; its switches when it is a view orientation, else the defaults.
    explicit VeloParamViewOrientation(const VeloParameter& other);

    // True when the shared group holds the first three switches, or when the older group's two were
    // moved; otherwise the defaults stay. Buccal to lingual is taken wherever it is found.
    bool Load(const wxString& suffix) override;
    // Writes the four switches to the shared group unless the stored ones loaded and are equal.
    bool Save(const wxString& suffix) override;
    // Removes the section's group from the shared group of the per-user store.
    bool DeleteStored(const wxString& suffix) override;
    wxString ToString() const override;
    // The built-in defaults, then the machine-wide ones of the shared group (empty suffix).
    void SetDefaults() override;

    bool operator==(const VeloParamViewOrientation& other) const;
    bool operator!=(const VeloParamViewOrientation& other) const { return !(*this == other); }

    bool m_FrontToBack = true;
    bool m_HeadToFeet = false;
    bool m_LeftToRight = true;
    bool m_BuccalToLingual = true;
};
