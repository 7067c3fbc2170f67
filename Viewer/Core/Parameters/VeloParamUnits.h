#pragma once

#include "Core/Config/VeloParameter.h"

// The user's measurement conventions ("Conventions", in the group shared with the suite's other
// programs): the length unit in which lengths are shown (0 millimetre, 1 mil, 2 inch) and the font
// size of measure labels. The machine-wide store may give both defaults.
class VeloParamUnits : public VeloParameter {
public:
    VeloParamUnits();
    // The section name of the other, and its values when it is a units section too.
    explicit VeloParamUnits(const VeloParameter& other);

    // Millimetre and 12 points, then the machine-wide values of the shared group (a font size only
    // between 7 and 29, both excluded).
    void SetDefaults() override;
    // The user's unit from the shared group; a unit still kept in the former group ("/Units" of the
    // application group) is moved to the shared group first. True only when a unit was found (and,
    // when moved, the move succeeded) and the font size was there.
    bool Load(const wxString& suffix) override;
    // Writes the unit's key and the font size into the shared group when the stored section did not
    // load whole or differs; false when nothing was written or a write failed.
    bool Save(const wxString& suffix) override;
    // Removes the section's group from the shared part of the per-user store.
    bool DeleteStored(const wxString& suffix) override;
    wxString ToString() const override;

    bool operator==(const VeloParamUnits& other) const;
    bool operator!=(const VeloParamUnits& other) const { return !(*this == other); }

    int m_LengthUnit = 0;
    int m_MeasureFontSize = 12;
};
