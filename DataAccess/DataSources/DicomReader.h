#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace IOWrapper {

// The header of one DICOM file as the data sources need it: identifiers, dates, modality, the 3D scan texts of
// a mesh and the exposure values. Reads no pixels; one object per file and thread.
class DicomReader {
public:
    // What the mesh and volume layers add to a header read: the scan description of an instance and the
    // acquisition values of a volume or a mesh. The data module's own (`DicomHeaderExtension`) serves by
    // default; without one the reader leaves these fields empty.
    struct ScanDescription {
        std::string scanObject;
        std::string scanMode;
        std::string functionalMode;
        std::string referencedSeriesUid;
    };
    struct Acquisition {
        std::string dateTime;
        double kvp = 0.0;
        double exposureTime = 0.0;
        // In mA.
        double tubeCurrent = 0.0;
        double areaDoseProduct = 0.0;
    };
    class Extension {
    public:
        virtual ~Extension() = default;
        // The instance's scan description; false when it carries none.
        virtual bool ReadScanDescription(const std::string& path, ScanDescription& description) = 0;
        // A volume file's header records read as rows of the SOP class the header declared, with the area
        // dose product of frameCount frames; false when they cannot be read.
        virtual bool ReadVolumeAcquisition(const std::string& path, const std::string& sopClassUid,
                                           int32_t frameCount, Acquisition& values) = 0;
        enum MeshResult { MeshNotOpened, MeshWithoutAcquisition, MeshRead };
        // A mesh file's acquisition record (area dose product 0).
        virtual MeshResult ReadMeshAcquisition(const std::string& path, Acquisition& values) = 0;
    };
    // Takes the extension for the whole process and hands back the one it replaces; null removes it.
    static std::unique_ptr<Extension> SetExtension(std::unique_ptr<Extension> extension);

    DicomReader() = default;
    virtual ~DicomReader() = default;

    // Clears every field, then reads the file's header. False for a file that is not readable as DICOM
    // (only the path stays) and for a mesh whose acquisition record is missing.
    bool Load(const std::string& path, int32_t frameCount);
    // The first part of Load: clears every field and reads the file's own attributes (identifiers,
    // class, modality, dates) without the extension's scan description and acquisition records. False
    // for a file that is not readable as DICOM.
    bool LoadHeader(const std::string& path);

    const std::string& GetFilePath() const { return m_FilePath; }
    const std::string& GetPatientId() const { return m_PatientId; }
    const std::string& GetSopInstanceUid() const { return m_SopInstanceUid; }
    const std::string& GetSopClassUid() const { return m_SopClassUid; }
    const std::string& GetInstanceDateTime() const { return m_InstanceDateTime; }
    const std::string& GetSeriesInstanceUid() const { return m_SeriesInstanceUid; }
    const std::string& GetStudyInstanceUid() const { return m_StudyInstanceUid; }
    const std::string& GetSeriesDateTime() const { return m_SeriesDateTime; }
    const std::string& GetAcquisitionDateTime() const { return m_AcquisitionDateTime; }
    const std::string& GetModality() const { return m_Modality; }
    const std::string& GetScanObject() const { return m_ScanObject; }
    const std::string& GetScanMode() const { return m_ScanMode; }
    const std::string& GetFunctionalMode() const { return m_FunctionalMode; }
    const std::string& GetReferencedSeriesUid() const { return m_ReferencedSeriesUid; }
    double GetAreaDoseProduct() const { return m_AreaDoseProduct; }
    double GetKvp() const { return m_Kvp; }
    double GetExposureTime() const { return m_ExposureTime; }
    double GetTubeCurrent() const { return m_TubeCurrent; }

    bool IsMesh() const { return IsMeshSopClass(m_SopClassUid); }
    bool IsVolume() const { return IsVolumeSopClass(m_SopClassUid); }
    bool IsGuide() const { return IsGuideFunctionalMode(m_FunctionalMode); }
    // Raw Data and Grayscale Softcopy Presentation State.
    static bool IsMeshSopClass(const std::string& uid);
    // CT, Enhanced CT and X-Ray 3D Craniofacial images.
    static bool IsVolumeSopClass(const std::string& uid);
    static bool IsGuideFunctionalMode(const std::string& text);
    // "%Y%m%d%H%M%S": how callers parse the date-time fields.
    static const char* GetDateTimeFormat() { return "%Y%m%d%H%M%S"; }

private:
    void Clear();

    std::string m_FilePath;
    std::string m_PatientId;
    std::string m_SopInstanceUid;
    std::string m_SopClassUid;
    std::string m_InstanceDateTime;
    std::string m_SeriesInstanceUid;
    std::string m_StudyInstanceUid;
    std::string m_SeriesDateTime;
    std::string m_AcquisitionDateTime;
    std::string m_Modality;
    std::string m_ScanObject;
    std::string m_ScanMode;
    std::string m_FunctionalMode;
    std::string m_ReferencedSeriesUid;
    double m_AreaDoseProduct = 0.0;
    double m_Kvp = 0.0;
    double m_ExposureTime = 0.0;
    double m_TubeCurrent = 0.0;
};

} // namespace IOWrapper
