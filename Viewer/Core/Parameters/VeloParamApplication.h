#pragma once

#include "Core/Config/VeloParameter.h"

// The application type: 0 "Dental", 1 "ENT", 2 "Imaging Center"; 3 undefined ("UnDef"), the value of
// any other text (compared exactly).
wxString BusinessModeToString(int type);
int StringToBusinessMode(const wxString& key);

// The kind of practice the viewer serves and how much of it the user gets ("Application"): the
// application type is machine-wide only, easy mode machine-wide and per user, stand-alone and the tab
// shown first per user. A freshly constructed section already holds the machine-wide values.
class VeloParamApplication : public VeloParameter {
public:
    VeloParamApplication();

    // Dental, easy mode, not stand-alone, "4 Views"; then the machine-wide "Business Mode" and "Easy
    // Mode".
    void SetDefaults() override;
    // The defaults, then the per-user "Easy Mode", "StandAlone" and "Default Tab" (never the review
    // tab). Always true.
    bool Load(const wxString& suffix) override;

    int m_BusinessMode = 0;
    bool m_EasyMode = true;
    bool m_StandAlone = false;
    wxString m_DefaultTab;
};
