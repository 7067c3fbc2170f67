#pragma once

#include "DataSet/PatientDataSet.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/PersonNameDataType.h"
#include "DataTypes/Sex.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/ValueListTypes.h"
#include "Mesh/AcquisitionInformation.h"
#include "Mesh/MeshTreeDocument.h"

#include <memory>
#include <string>

class NxBuffer2D;

namespace Orvane::DataModule {
class EquipmentDataRow;
class InstanceDataRow;
class PatientDataRow;
class RawDataDataRow;
class SeriesDataRow;
class StudyDataRow;
} // namespace Orvane::DataModule

namespace Orvane::ObjectsIO {

// One mesh as one DICOM Raw Data Storage instance: the helper owns a data set with exactly one
// patient, study, series, equipment and instance, whose custom data holds the mesh description, one
// item per payload and the acquisition information. A created helper (the first, second and fourth
// constructors) may be changed and saved; one that opened a file is read-only and loads further
// items from that file. A helper is valid or not from its construction on; every operation but
// GetSeriesInstanceUID refuses an invalid one. Failures are false results; nothing is logged.
class MeshDataSetHelper {
public:
    static const char* const TreeDescriptionKey;
    static const char* const AcquisitionInformationKey;
    static const char* const AnatomicRegionKey;

    // A new, empty mesh.
    MeshDataSetHelper();
    // A new mesh for the patient, study and equipment of a volume held as one multi-frame CT or X-ray
    // 3D craniofacial image; a software-version text adds a Software Version(s) value.
    MeshDataSetHelper(const DataModule::PatientDataSet& volume, const std::string& softwareVersion);
    // Opens a mesh file read-only, with its payloads when asked.
    MeshDataSetHelper(const std::string& path, bool loadBuffers);
    // A new mesh with the other's values under new UIDs. Its protected payloads are protected anew
    // under the copy's own key, so that the copy reads them back.
    MeshDataSetHelper(const MeshDataSetHelper& other);
    MeshDataSetHelper& operator=(const MeshDataSetHelper&) = delete;
    virtual ~MeshDataSetHelper();

    void Reset();
    bool IsValid() const { return m_Valid; }
    bool IsOpened() const { return m_Opened; }
    bool IsCreated() const { return m_Created; }

    bool GetPatientRow(DataModule::PatientDataRow*& row) const;
    bool GetStudyRow(DataModule::StudyDataRow*& row) const;
    bool GetSeriesRow(DataModule::SeriesDataRow*& row) const;
    bool GetEquipmentRow(DataModule::EquipmentDataRow*& row) const;
    bool GetInstanceRow(DataModule::InstanceDataRow*& row) const;

    bool SetPatient(const DataModule::PatientDataRow& row);
    bool SetStudy(const DataModule::StudyDataRow& row);
    bool SetSeries(const DataModule::SeriesDataRow& row);
    bool SetEquipment(const DataModule::EquipmentDataRow& row);
    // The generic instance attributes and the whole custom data; not the raw-data attributes.
    bool SetInstance(const DataModule::InstanceDataRow& row);

    // Texts are UTF-8.
    bool SetPatientValues(const std::string& patientID, const DataModule::PersonNameDataType& name,
                          const DataModule::DateTimeDataType& birthDateTime,
                          const DataModule::CodedStringDataType<DataModule::Sex::Enum>& sex);
    bool SetStudyValues(const std::string& studyID, const std::string& description, const std::string& accessionNumber,
                        const DataModule::UIDDataType& studyInstanceUID);
    bool SetSeriesDescription(const std::string& description);
    bool SetEquipmentModel(const std::string& modelName, const std::string& deviceSerialNumber);
    bool SetInstitution(const std::string& institutionName, const std::string& departmentName,
                        const std::string& stationName);
    // Appends text "##" "W32" after the existing values; an empty text adds nothing.
    bool AddSoftwareVersion(const std::string& text);
    // The key of the protected payloads. Reads the series without testing validity.
    std::string GetSeriesInstanceUID() const;

    bool ReadTree(MeshTree& tree, MeshNodeIdMap& ids, MeshBufferMap& buffers) const;
    bool ReadTree(MeshTree& tree, MeshNodeIdMap& ids) const;
    bool ReadTree(MeshTree& tree) const;
    // Replaces the stored tree and its payloads; stops at a payload without plain data.
    bool WriteTree(const MeshTree& tree);
    // Node payloads stored protected (or plain), stored again when anything changed.
    bool SetBufferProtection(bool protect);
    bool LoadBuffers();
    bool LoadCustomData(const std::string& key);
    // Explicit VR Little Endian through the own DICOM file adapter.
    bool Save(const std::string& path);

    bool GetAcquisitionInformation(AcquisitionInformation*& record) const;
    bool SetAcquisitionInformation(const AcquisitionInformation& record);
    bool GetAnatomicRegion(DataModule::AnatomicRegionDataType& region) const;
    bool SetAnatomicRegion(const DataModule::AnatomicRegionDataType& region);
    bool GetTeeth(DataModule::ToothListDataType& teeth) const;
    bool SetTeeth(const DataModule::ToothListDataType& teeth);
    bool GetImageOrientation(DataModule::ImageOrientationDataType& orientation) const;
    bool SetImageOrientation(const DataModule::ImageOrientationDataType& orientation);
    // The icon as 8-bit RGB.
    bool SetIconImage(const NxBuffer2D& image);
    bool ClearIconImage();

private:
    bool CreateRows();
    void StampNewIdentity(const DataModule::date_time& now, bool numbers);
    bool LoadFile(bool loadBuffers, bool withHeaderValues);
    bool LoadItems(const std::string& path, const MeshBufferTypes& types);
    bool ReadTreeWithKey(const std::string& payloadKey, MeshTree& tree, MeshNodeIdMap& ids,
                         MeshBufferMap& buffers) const;
    bool ProtectAnew(const std::string& oldKey);
    bool IsWritable() const { return m_Valid && m_Created; }
    bool IsWritableRawData() const;
    DataModule::RawDataDataRow* RawData() const;

    std::unique_ptr<DataModule::PatientDataSet> m_DataSet;
    DataModule::PatientDataRow* m_Patient = nullptr;
    DataModule::StudyDataRow* m_Study = nullptr;
    DataModule::SeriesDataRow* m_Series = nullptr;
    DataModule::EquipmentDataRow* m_Equipment = nullptr;
    DataModule::InstanceDataRow* m_Instance = nullptr;
    std::unique_ptr<AcquisitionInformation> m_Acquisition;
    DataModule::AnatomicRegionDataType m_AnatomicRegion;
    bool m_Valid = true;
    bool m_Created = true;
    std::string m_Path;
    bool m_BuffersLoaded = false;
    bool m_Opened = false;
};

// The acquisition record's header values from the instance's attributes, where they are not null.
bool FillAcquisitionFromInstance(AcquisitionInformation& record, const DataModule::RawDataDataRow& instance);
// Whether the file's first instance is not raw data (its acquisition document then carries the header
// values); also true when the file cannot be read.
bool HeaderValuesInDocument(const std::string& path);

} // namespace Orvane::ObjectsIO
