#pragma once

#include <string>
#include <utility>

class VeloParameters;

// A loaded data object of the viewer (a volume, or the description of one), registered by name in the
// process's medical-object registry, which owns it. The name is its identity throughout the viewer:
// views and tools look it up again on each use rather than keep pointers across a volume change.
//
// The base record of every medical object: the descriptive texts of the acquisition, the anatomic
// region code, the maker and equipment codes (MakerEquipmentTables.h) and the numbers of the
// acquisition, as the volume's description gives them.
class VeloMedicalObject {
public:
    VeloMedicalObject();
    VeloMedicalObject(const VeloMedicalObject&) = default;
    VeloMedicalObject& operator=(const VeloMedicalObject&) = default;
    virtual ~VeloMedicalObject();

    // Texts empty, codes 0, the numbers 0 but the window width and the rescale slope, which are 1.
    void Reset();

    // Texts in UTF-8; the two date-times in the form "%Y-%m-%d @ %H:%M:%S".
    std::string& PatientName() { return m_PatientName; }
    std::string& PatientId() { return m_PatientId; }
    std::string& PhysicianName() { return m_PhysicianName; }
    std::string& AcquisitionDateTime() { return m_AcquisitionDateTime; }
    std::string& StudyDateTime() { return m_StudyDateTime; }
    std::string& StudyId() { return m_StudyId; }
    std::string& StudyDescription() { return m_StudyDescription; }
    std::string& SeriesUid() { return m_SeriesUid; }
    // The anatomic region's code value, such as "T-D1100".
    std::string& RegionCode() { return m_RegionCode; }
    int& MakerCode() { return m_MakerCode; }
    int& EquipmentCode() { return m_EquipmentCode; }
    double& TubeVoltage() { return m_TubeVoltage; }
    // Microamperes.
    double& TubeCurrent() { return m_TubeCurrent; }
    // Milliseconds.
    double& ExposureTime() { return m_ExposureTime; }
    double& Dose() { return m_Dose; }
    double& WindowCenter() { return m_WindowCenter; }
    double& WindowWidth() { return m_WindowWidth; }
    double& RescaleIntercept() { return m_RescaleIntercept; }
    double& RescaleSlope() { return m_RescaleSlope; }
    const std::string& PatientName() const { return m_PatientName; }
    const std::string& PatientId() const { return m_PatientId; }
    const std::string& PhysicianName() const { return m_PhysicianName; }
    const std::string& AcquisitionDateTime() const { return m_AcquisitionDateTime; }
    const std::string& StudyDateTime() const { return m_StudyDateTime; }
    const std::string& StudyId() const { return m_StudyId; }
    const std::string& StudyDescription() const { return m_StudyDescription; }
    const std::string& SeriesUid() const { return m_SeriesUid; }
    const std::string& RegionCode() const { return m_RegionCode; }
    int MakerCode() const { return m_MakerCode; }
    int EquipmentCode() const { return m_EquipmentCode; }
    double TubeVoltage() const { return m_TubeVoltage; }
    double TubeCurrent() const { return m_TubeCurrent; }
    double ExposureTime() const { return m_ExposureTime; }
    double Dose() const { return m_Dose; }
    // (centre, width).
    std::pair<double, double> GetWindow() const { return {m_WindowCenter, m_WindowWidth}; }
    // (slope, intercept).
    std::pair<double, double> GetRescale() const { return {m_RescaleSlope, m_RescaleIntercept}; }

    // All texts, both codes and all numbers equal (numbers compared exactly).
    bool operator==(const VeloMedicalObject& other) const;
    bool operator!=(const VeloMedicalObject& other) const { return !(*this == other); }

    // Whether the automatic dental-arch line is offered for this volume, and the variant of it (0 or 1)
    // in `variant`: the maker's own cone-beam families, some only for some anatomic regions, and one
    // panoramic device of another maker.
    bool SupportsAutomaticArch(int& variant) const;
    // The arch variant SupportsAutomaticArch gives.
    int GetArchAlgorithm() const;

private:
    std::string m_PatientName;
    std::string m_PatientId;
    std::string m_PhysicianName;
    std::string m_AcquisitionDateTime;
    std::string m_StudyDateTime;
    std::string m_StudyId;
    std::string m_StudyDescription;
    std::string m_SeriesUid;
    std::string m_RegionCode;
    int m_MakerCode = 0;
    int m_EquipmentCode = 0;
    double m_TubeVoltage = 0.0;
    double m_TubeCurrent = 0.0;
    double m_ExposureTime = 0.0;
    double m_Dose = 0.0;
    double m_WindowCenter = 0.0;
    double m_WindowWidth = 1.0;
    double m_RescaleIntercept = 0.0;
    double m_RescaleSlope = 1.0;
};

// What the core asks of a registered 3D volume, which the windowed program implements over the
// visualization library: the volume's UID, the library's volume context document of the volume (its
// graphic objects and volume settings) and the creation of graphic objects kept in parameters. A
// medical object that is a 3D volume also derives from this. GUI thread.
class IVeloMedicalObject3D {
public:
    // The volume's UID (UTF-8); empty when unknown.
    virtual std::string GetVolumeUID() const = 0;
    // The library's current volume context document (UTF-8); empty when the library cannot give one.
    virtual void GetVolumeContext(std::string& text) = 0;
    // Keeps the document and applies it to the library as the volume's context.
    virtual void SetVolumeContext(const std::string& text) = 0;
    // Creates in the library's volume the measures, implants and other graphic objects the set
    // carries; whether that succeeded.
    virtual bool ImportGraphicObjects(VeloParameters& parameters) = 0;

protected:
    ~IVeloMedicalObject3D() = default;
};
