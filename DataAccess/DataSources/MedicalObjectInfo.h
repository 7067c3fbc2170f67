#pragma once

#include <string>

namespace VeloCore {

// What the patient information record reads of a loaded medical object. The application's medical
// object answers through it; the data side knows no more of it.
class MedicalObjectInfo {
public:
    virtual ~MedicalObjectInfo() = default;

    // Narrow texts in the multibyte code page (UTF-8); empty when unknown. The two date-times are
    // in the form "%Y-%m-%d @ %H:%M:%S".
    virtual std::string GetPatientName() const = 0;
    virtual std::string GetPatientId() const = 0;
    virtual std::string GetPhysicianName() const = 0;
    virtual std::string GetAcquisitionDateTime() const = 0;
    virtual std::string GetStudyDateTime() const = 0;
    virtual std::string GetStudyDescription() const = 0;

    // 0 when unknown.
    virtual double GetTubeVoltage() const = 0;
    virtual double GetTubeCurrent() const = 0;
    virtual double GetExposureTime() const = 0;
    virtual double GetDose() const = 0;

    // Whether the object describes a 3D volume; the three questions below are asked only then.
    virtual bool Is3DVolume() const = 0;
    // Millimetres along x, y and z.
    virtual void GetVoxelSize(double size[3]) const = 0;
    virtual bool IsPatientOrientationValid() const = 0;
    virtual bool IsModalityRecognised() const = 0;
};

} // namespace VeloCore
