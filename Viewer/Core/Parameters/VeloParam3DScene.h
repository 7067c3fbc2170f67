#pragma once

#include "Core/Config/VeloParameter.h"

// How the 3D views render and whether the viewer runs without 3D ("3DScene", per-user store): "No3D"
// is what the user chose, "InitNo3D" what the current run started with.
class VeloParam3DScene : public VeloParameter {
public:
    VeloParam3DScene();

    // Shading, medium quality, 3D on, the GPU mapper.
    void SetDefaults() override;
    // All five entries or none: one missing entry leaves every value at its default and answers false.
    bool Load(const wxString& suffix) override;
    // Writes the five entries unless the stored section loads whole and equals this one; true only when
    // it wrote and every write (and the store's write-out) succeeded.
    bool Save(const wxString& suffix) override;

    bool operator==(const VeloParam3DScene& other) const;

    bool m_Shading = true;
    int m_Quality = 1;
    bool m_No3D = false;
    bool m_InitNo3D = false;
    int m_PreferredVolumeMapper = 0;
};
