#pragma once

#include "Core/Config/VeloParameter.h"

// The application type: 0 "Dental", 1 "ENT", 2 "Imaging Center"; 3 undefined ("UnDef"), the value of
// any other text (compared exactly). The labels are the keys themselves, translated.
wxString BusinessModeToString(int type);
wxString BusinessModeToLabel(int type);
int StringToBusinessMode(const wxString& key);

// The kind of practice the viewer serves and how much of it the user gets ("Application"): the
// application type is machine-wide only and never written, easy mode machine-wide and per user,
// stand-alone and the tab shown first per user. A freshly constructed section already holds the
// machine-wide values.
class VeloParamApplication : public VeloParameter {
public:
    VeloParamApplication();

    // Dental, easy mode, not stand-alone, "4 Views"; then the machine-wide "Business Mode" and "Easy
    // Mode".
    void SetDefaults() override;
    // The defaults, then the per-user "Easy Mode", "StandAlone" and "Default Tab" (never the review
    // tab). Always true.
    bool Load(const wxString& suffix) override;
    // SaveTo the process-wide stores.
    bool Save(const wxString& suffix) override;
    // Writes the three per-user values into the given stores (an exported viewer's) unless the section
    // stored in the process-wide stores equals this one; true only when it wrote and every write (and
    // the store's write-out) succeeded, so false also when nothing needed writing.
    bool SaveTo(VeloConfigPaths& store, const wxString& suffix);
    wxString ToString() const override;

    // Easy mode, stand-alone and the default tab equal and, unless the right-hand section is an imaging
    // centre's, the types too.
    bool operator==(const VeloParamApplication& other) const;
    bool operator!=(const VeloParamApplication& other) const { return !(*this == other); }

    int m_BusinessMode = 0;
    bool m_EasyMode = true;
    bool m_StandAlone = false;
    wxString m_DefaultTab;
};
