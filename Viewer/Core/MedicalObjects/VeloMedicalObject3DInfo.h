#pragma once

#include "Core/MedicalObjects/VeloMedicalObject.h"

#include "DataSources/MedicalObjectInfo.h"
#include "VolumeLoading/VeloMedicalObject3DCallback.h"

// The description of a 3D volume without the volume: the base record filled from the reader's
// description, with the voxel size, orientation, position, matrix and the flags that tell which of
// them the files carried. As a reader's sink it keeps the description and accepts and ignores the
// voxels; the 3D medical object derives from it and keeps the voxels too. It answers the patient
// information record's questions (VeloCore::MedicalObjectInfo).
//
// Threads: a reader fills it on its thread while nobody else uses it; afterwards GUI thread.
class VeloMedicalObject3DInfo : public VeloMedicalObject,
                                public VeloMedicalObject3DCallback,
                                public VeloCore::MedicalObjectInfo {
public:
    VeloMedicalObject3DInfo();
    // A copy of the other's description: the eight texts, the codes, the numbers and the 3D part; the
    // region code stays empty, as the review tab's copy is made without it.
    explicit VeloMedicalObject3DInfo(const VeloMedicalObject3DInfo& other);
    VeloMedicalObject3DInfo& operator=(const VeloMedicalObject3DInfo&) = delete;
    ~VeloMedicalObject3DInfo() override;

    // Accept and ignore: a description keeps no voxels.
    bool AllocateVolume(int width, int height, int depth, int bits, bool isSigned) override;
    bool SetSlice(int index, const void* data, int64_t byteCount) override;
    // Resets, then takes every field from the description; the codes through the maker and equipment
    // tables. True.
    bool SetDescription(const VeloVolumeDescription& description) override;
    // Everything to its reset value: the base record's, voxel size, orientation and position 0, the
    // identity matrix, every flag false. True.
    bool Reset() override;

    // Whether this object holds the voxels of the loaded volume (the 3D medical object), not only
    // their description. The registry keeps at most one such object.
    virtual bool HoldsVolume() const;
    // The volume's size in voxels along x, y and z as the visualization library holds it; zeros for a
    // description.
    virtual void GetVolumeDimensions(int dimensions[3]) const;

    // x, y, z whether or not the voxel-size flag is set.
    void GetVoxelSize(double& x, double& y, double& z) const;
    void GetOrientation(double orientation[6]) const;
    void GetPosition(double position[3]) const;
    // Row by row.
    const double* GetMatrix() const { return m_Matrix; }
    bool IsMatrixValid() const { return m_MatrixValid; }
    bool IsOrientationValid() const { return m_OrientationValid; }
    bool IsVoxelSizeValid() const { return m_VoxelSizeValid; }
    // The volume carries a voxel size whose three values are all above 0.
    bool IsCalibrated() const;
    bool IsModalityUnsupported() const { return m_ModalityUnsupported; }

    // The patient information record's questions.
    std::string GetPatientName() const override;
    std::string GetPatientId() const override;
    std::string GetPhysicianName() const override;
    std::string GetAcquisitionDateTime() const override;
    std::string GetStudyDateTime() const override;
    std::string GetStudyDescription() const override;
    double GetTubeVoltage() const override;
    double GetTubeCurrent() const override;
    double GetExposureTime() const override;
    double GetDose() const override;
    bool Is3DVolume() const override;
    void GetVoxelSize(double size[3]) const override;
    bool IsPatientOrientationValid() const override;
    bool IsModalityRecognised() const override;

protected:
    // Resets and takes the description into this object's fields only.
    void TakeDescription(const VeloVolumeDescription& description);
    // The 3D part to its reset values.
    void ResetGeometry();

private:
    double m_VoxelSize[3] = {0, 0, 0};
    double m_Orientation[6] = {0, 0, 0, 0, 0, 0};
    double m_Position[3] = {0, 0, 0};
    double m_Matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool m_MatrixValid = false;
    bool m_OrientationValid = false;
    bool m_VoxelSizeValid = false;
    bool m_ModalityUnsupported = false;
};
