#pragma once

#include "Core/Config/VeloParameter.h"

// A reformat to apply ("Reformat", notification 63): the registry name of the source volume, the
// voxel size of the new volume in millimetres, its name and description. Only a payload: never
// stored, no XML form.
class VeloParamReformat : public VeloParameter {
public:
    VeloParamReformat();
    VeloParamReformat(const wxString& sourceName, double voxelSize, const wxString& volumeName,
                      const wxString& description);
    // The section name of the other; its values when it is a reformat, else the defaults.
    explicit VeloParamReformat(const VeloParameter& other);

    // Empty texts and voxel size 0.
    void SetDefaults() override;

    // All four values, the voxel size exactly.
    bool operator==(const VeloParamReformat& other) const;
    bool operator!=(const VeloParamReformat& other) const { return !(*this == other); }

    wxString m_SourceName;
    double m_VoxelSize = 0.0;
    wxString m_VolumeName;
    wxString m_Description;
};
