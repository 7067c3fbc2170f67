#pragma once

#include "DataSet/PatientDataSet.h"
#include "DataSet/SoftwareVersionEntry.h"
#include "DataTypes/AnatomicElementDataType.h"
#include "DataTypes/AnatomicModifier.h"
#include "DataTypes/AnatomicRegion.h"
#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/DateTime.h"
#include "DataTypes/Laterality.h"
#include "DataTypes/NumberDataType.h"
#include "DataTypes/PatientOrientationDataType.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/ValueListTypes.h"
#include "DataTypes/VolumeBasedCalculationTechnique.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Orvane::DataModule {
class EquipmentDataRow;
class ImageDataRow;
class InstanceDataRow;
class PatientDataRow;
class SeriesDataRow;
class StudyDataRow;
} // namespace Orvane::DataModule

namespace Orvane::DataModule::DataAdapterModule {

// One image with its patient, study, series and equipment, read from a file into a data set of its own
// or found in a caller's data set by its series UID, and the questions the film composer asks of it by
// the image's row kind. Each query answers false when the helper holds no image. The caller's data set
// is only read and must outlive the helper. Reading files needs the own DICOM file adapter registered.
class SimpleAllDataSetHelper {
public:
    using VoxelSize = MultiCodedStringDataType<NumberDataType<double>, unsigned int>;

    // Not loaded until Load, which reads files of this SOP class.
    explicit SimpleAllDataSetHelper(SOPClass::Enum sopClass);
    // Bound to the first series of the data set whose Series Instance UID is the text.
    SimpleAllDataSetHelper(PatientDataSet* dataSet, const std::string& seriesUid);
    SimpleAllDataSetHelper(const SimpleAllDataSetHelper&) = delete;
    SimpleAllDataSetHelper& operator=(const SimpleAllDataSetHelper&) = delete;
    virtual ~SimpleAllDataSetHelper();

    // The series of that UID (a series without a UID matches nothing), its study, patient and
    // equipment, and its first instance; true when every row was found.
    bool Init(PatientDataSet* dataSet, const std::string& seriesUid);
    // The attributes of one image file of a supported class (not its pixels): exactly one image row
    // with its four rows.
    bool Load(const std::string& path);
    // The Series Instance UID of the one image of a file; false, untouched, otherwise.
    static bool ReadSeriesUID(const std::string& path, UIDDataType& uid);
    // The classes Load reads: CR, DX and intra-oral (for presentation and processing), CT, enhanced
    // CT, secondary capture, X-ray 3D craniofacial and VL endoscopic image storage.
    static bool IsSupportedSopClass(SOPClass::Enum sopClass);

    bool IsLoaded() const { return m_Loaded; }
    PatientDataRow* GetPatientRow() const { return m_Loaded ? m_Patient : nullptr; }
    StudyDataRow* GetStudyRow() const { return m_Loaded ? m_Study : nullptr; }
    SeriesDataRow* GetSeriesRow() const { return m_Loaded ? m_Series : nullptr; }
    EquipmentDataRow* GetEquipmentRow() const { return m_Loaded ? m_Equipment : nullptr; }
    ImageDataRow* GetImageRow() const { return m_Loaded ? m_Image : nullptr; }

    // kV, exposure time (ms), tube current (uA) and area dose product of the image's kind; a secondary
    // capture or VL image has none (false); another row kind sets nothing (true).
    bool GetExposure(NumberDataType<double>& kvp, NumberDataType<double>& exposureTime,
                     NumberDataType<double>& tubeCurrent, NumberDataType<double>& areaDose) const;
    // X-ray 3D only: the calculation technique and the shared anatomy's first region modifier.
    bool GetVolumeTechnique(VolumeBasedCalculationTechnique::Enum& technique, AnatomicModifier::Enum& modifier) const;
    // The window of the bits stored (centre half the range), then the image's own first window where
    // it has one; computed radiography answers false with the first.
    bool GetWindow(double& centre, double& width, bool& isSigned) const;
    // CT and X-ray 3D: column spacing, row spacing, slice thickness; other kinds set nothing (true).
    bool GetVoxelSize(VoxelSize& size) const;
    // DX, IO, SC and CR images.
    bool GetPatientOrientation(PatientOrientationDataType& orientation) const;
    // DX and CT images, and the shared anatomy of an X-ray 3D image; other kinds leave both (true).
    bool GetAnatomy(AnatomicElementDataType<AnatomicRegion>& region, CodedStringDataType<Laterality::Enum>& laterality) const;
    // The frames of an X-ray 3D image; the slices of a CT series: frame 0 the image itself, then the
    // series' other CT images by instance number (a file's CT image has only frame 0).
    bool GetFramePlane(ImageOrientationDataType& orientation, ImagePositionDataType& position, int32_t frame) const;
    // Columns and rows of a complete frame of the pixel data, else for frame 0 the image's own.
    bool GetFrameSize(int32_t frame, int& columns, int& rows) const;
    // The equipment's Software Version(s) by program name.
    bool GetSoftwareVersions(SoftwareVersionTable& versions) const;

private:
    void Forget();
    void TakeAreaDoseProduct();

    bool m_Loaded = false;
    PatientDataSet m_DataSet;
    PatientDataRow* m_Patient = nullptr;
    ImageDataRow* m_Image = nullptr;
    StudyDataRow* m_Study = nullptr;
    SeriesDataRow* m_Series = nullptr;
    EquipmentDataRow* m_Equipment = nullptr;
    InstanceDataRow* m_Instance = nullptr;
    std::vector<ImageDataRow*> m_Slices;
    date_time m_CreationTime;
    SOPClass::Enum m_SOPClass = SOPClass::Unknown;
    NumberDataType<double> m_AreaDoseProduct;
};

} // namespace Orvane::DataModule::DataAdapterModule
