#pragma once

#include "Core/Config/VeloParameter.h"

// How the 3D views render and whether the viewer runs without 3D ("3DScene", per-user store): "No3D"
// is what the user chose, "InitNo3D" what the current run started with.
class VeloParam3DScene : public VeloParameter {
public:
    VeloParam3DScene();
    // The section name of the other, and its values when it is a 3D scene section too.
    explicit VeloParam3DScene(const VeloParameter& other);

    // Shading, medium quality, 3D on, the GPU mapper.
    void SetDefaults() override;
    // All five entries or none: one missing entry leaves every value at its default and answers false.
    bool Load(const wxString& suffix) override;
    // SaveTo the process-wide stores.
    bool Save(const wxString& suffix) override;
    // Writes the five entries into the per-user side of the given stores (an exported viewer's) unless
    // the section stored in the process-wide stores loads whole and equals this one; true only when it
    // wrote and every write (and the store's write-out) succeeded.
    bool SaveTo(VeloConfigPaths& store, const wxString& suffix);
    wxString ToString() const override;

    bool operator==(const VeloParam3DScene& other) const;
    bool operator!=(const VeloParam3DScene& other) const { return !(*this == other); }

    bool m_Shading = true;
    int m_Quality = 1;
    bool m_No3D = false;
    bool m_InitNo3D = false;
    int m_PreferredVolumeMapper = 0;
};
