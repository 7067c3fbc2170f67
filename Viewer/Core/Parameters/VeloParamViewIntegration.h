#pragma once

#include "Core/Config/VeloParameter.h"

// The slab integration of a view: its thickness and projection (notification 22; parameter-set
// code 13). The one view section kept in the settings: group "Integration" of the application group,
// keys "Type" (the view type's key), "Thickness" (a number) and "Mode" (the projection's key).
class VeloParamViewIntegration : public VeloParameter {
public:
    // The defaults: view type 0, thickness 1, mode 0 ("AVG").
    VeloParamViewIntegration();
    VeloParamViewIntegration(int viewType, int thickness, int mode);
    // The section name of the other; its values when it is an integration section, else the defaults.
    explicit VeloParamViewIntegration(const VeloParameter& other);

    // Assigns the three values as read (view type 0 and mode 2 for texts that name none, thickness
    // truncated toward zero, -1 when missing); true only when all three keys were there.
    bool Load(const wxString& suffix) override;
    // Writes the three keys unless the stored section equals this one; true only when it wrote and
    // the writes reached the store.
    bool Save(const wxString& suffix) override;
    wxString ToString() const override;
    void SetDefaults() override;

    bool operator==(const VeloParamViewIntegration& other) const;
    bool operator!=(const VeloParamViewIntegration& other) const { return !(*this == other); }

    int m_ViewType = 0;
    int m_Thickness = 1;
    int m_Mode = 0;
};
