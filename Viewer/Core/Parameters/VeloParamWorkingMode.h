#pragma once

#include "Core/Config/VeloParameter.h"

// The working mode (speciality) of a view ("Speciality"; parameter-set code 12): 0 general, 1
// implantology, 2 endodontics. Stored as the mode's key under "Specialty" (spelled otherwise than the
// section); no XML form.
class VeloParamWorkingMode : public VeloParameter {
public:
    VeloParamWorkingMode();
    explicit VeloParamWorkingMode(int mode);
    // The section name of the other; its mode when it is a working mode, else general.
    explicit VeloParamWorkingMode(const VeloParameter& other);

    // The stored key's mode (3 for a text that is no key: "endodontics" is not "Endodontics");
    // general and false when the key is missing.
    bool Load(const wxString& suffix) override;
    bool Save(const wxString& suffix) override;
    // The untranslated key "Specialty", " : " and the mode's key, with no line end.
    wxString ToString() const override;
    void SetDefaults() override;

    bool operator==(const VeloParamWorkingMode& other) const { return m_Mode == other.m_Mode; }
    bool operator!=(const VeloParamWorkingMode& other) const { return !(*this == other); }

    int m_Mode = 0;
};
