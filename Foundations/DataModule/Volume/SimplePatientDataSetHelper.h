#pragma once

#include "DataSet/DataCollection.h"
#include "DataSet/PatientDataSet.h"
#include "DataTypes/DateTime.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/ValueListTypes.h"

#include <cstdint>
#include <string>

namespace Orvane::DataModule {
class EquipmentDataRow;
class InstanceDataRow;
class PatientDataRow;
class SeriesDataRow;
class StudyDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

// A data set of exactly one patient, study, series, equipment and instance, built new or read from one
// file through the own DICOM file adapter (which must be registered), with the pixel spacing of its
// image. Its rows live in its own data set.
class SimplePatientDataSetHelper {
public:
    SimplePatientDataSetHelper();
    SimplePatientDataSetHelper(const SimplePatientDataSetHelper&) = delete;
    SimplePatientDataSetHelper& operator=(const SimplePatientDataSetHelper&) = delete;
    virtual ~SimplePatientDataSetHelper();

    // Creates the five rows of a new instance of the SOP class, stamped now, and links them; false,
    // uninitialised, when a row cannot be made or filled.
    virtual bool Init(SOPClass::Enum sopClass);
    // Takes the collection's only row as the instance and finds its series, study, patient and
    // equipment in the own data set; false, and no rows, for any other collection.
    virtual bool SetRows(DataCollection<InstanceDataRow*>& rows);

    // Reads the file into the own data set (its pixels too when asked, the frame given or the first);
    // false unless exactly one instance with its four rows results.
    bool Load(const std::string& path, bool readPixels, const int32_t* frameIndex);
    // DX and IO: the equipment's Imager Pixel Spacing; CT and CR: their Pixel Spacing; X-ray 3D: the
    // shared pixel measures'. Other images, or no rows: false and the spacing empty.
    bool GetPixelSpacing(PixelSpacingDataType& spacing) const;

    bool IsLoaded() const { return m_Loaded; }
    PatientDataSet& GetDataSet() { return m_DataSet; }
    InstanceDataRow* GetInstanceRow() const { return m_Instance; }
    SeriesDataRow* GetSeriesRow() const { return m_Series; }
    EquipmentDataRow* GetEquipmentRow() const { return m_Equipment; }

protected:
    virtual bool InitInstanceRow(InstanceDataRow* row);
    virtual bool InitEquipmentRow(EquipmentDataRow* row);
    virtual bool InitSeriesRow(SeriesDataRow* row);
    virtual bool InitStudyRow(StudyDataRow* row);
    virtual bool InitPatientRow(PatientDataRow* row);

    date_time m_CreationTime;

private:
    void Forget();

    bool m_Loaded = false;
    PatientDataSet m_DataSet;
    PatientDataRow* m_Patient = nullptr;
    StudyDataRow* m_Study = nullptr;
    SeriesDataRow* m_Series = nullptr;
    EquipmentDataRow* m_Equipment = nullptr;
    InstanceDataRow* m_Instance = nullptr;
};

} // namespace Orvane::DataModule::DataAdapterModule
