#pragma once

#include <wx/string.h>

namespace VeloCore::ReformatTool {

// The settings of a reformat as the reformat tool edits them: the crop box switch, the voxel size of
// the new volume (mm), the loaded volume's own voxel size and registry name, and the new volume's
// name and description. Each setter answers whether the value changed. GUI thread.
class ReformatData {
public:
    ReformatData() = default;
    virtual ~ReformatData() = default;
    ReformatData(const ReformatData&) = default;
    ReformatData& operator=(const ReformatData&) = default;

    // Everything back to its start: the source forgotten too, or kept (a partial reset); the crop box
    // off, the second flag on, the voxel size the source's, name and description empty. Whether
    // anything changed.
    bool Reset(bool keepSource);

    bool SetCropBoxShown(bool shown);
    bool SetVoxelSize(double size);
    bool SetSource(double voxelSize, const wxString& name);
    // Trailing white space removed.
    bool SetVolumeName(const wxString& name);
    bool SetDescription(const wxString& description);

    bool IsCropBoxShown() const { return m_CropBoxShown; }
    bool GetSecondFlag() const { return m_SecondFlag; }
    double GetVoxelSize() const { return m_VoxelSize; }
    double GetSourceVoxelSize() const { return m_SourceVoxelSize; }
    const wxString& GetSourceName() const { return m_SourceName; }
    const wxString& GetVolumeName() const { return m_VolumeName; }
    const wxString& GetDescription() const { return m_Description; }

    bool operator==(const ReformatData& other) const;
    bool operator!=(const ReformatData& other) const { return !(*this == other); }

private:
    bool m_CropBoxShown = false;
    bool m_SecondFlag = true;
    double m_VoxelSize = 0.0;
    double m_SourceVoxelSize = 0.0;
    wxString m_SourceName;
    wxString m_VolumeName;
    wxString m_Description;
};

} // namespace VeloCore::ReformatTool
