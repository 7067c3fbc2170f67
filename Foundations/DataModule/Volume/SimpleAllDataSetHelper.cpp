/*
 * Finds one image with its patient, study, series and equipment rows, either in a caller's data
 * set (Init) or by reading a file into the helper's own data set (Load), and then answers
 * questions about it. Both ways drop the old pointers first, collect the new rows and set m_Loaded
 * once the required rows are found; the queries test that flag before they touch a row. Most
 * queries branch on the row type of m_Image and cast to the matching row class, so a new image
 * kind has to be considered in each of them.
 */
#include "Volume/SimpleAllDataSetHelper.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "DataSet/CrImageDataRow.h"
#include "DataSet/CtImageDataRow.h"
#include "DataSet/DataAdapter.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/DataRowType.h"
#include "DataSet/DxImageDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ScImageDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataSet/XRay3DCraniofacialImageDataRow.h"
#include "DicomFile/DicomFileDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule {

namespace {

// The functional groups shared by the frames of an X-ray 3D image. The row is taken non-const;
// const queries can still pass theirs, because a const helper holds m_Image as a constant pointer,
// not as a pointer to a constant row.
XRay3DCraniofacialImageDataRow::FunctionalGroups& Shared(XRay3DCraniofacialImageDataRow& row) {
    return row.m_SharedFunctionalGroupsSequence.Item();
}

// One file's rows through the own file adapter (attributes only, or with the custom data).
bool FillFromFile(const std::string& path, PatientDataSet& dataSet, DataCollection<InstanceDataRow*>& rows,
                  int32_t flags, SOPClass::Enum sopClass) {
    // The adapter lives only for this call. What it read stays in dataSet, so the caller has to
    // keep dataSet alive for as long as it uses the rows.
    std::unique_ptr<DataAdapter> adapter = CreateDataAdapter(DataAdapterType::VantelFile, path);
    if (!adapter)
        return false;
    const int32_t frame = 0, option1 = 1, option2 = 0;
    return adapter->Fill(dataSet, rows, &flags, &frame, &option1, &option2, &sopClass);
}

ImageDataRow* SingleImage(DataCollection<InstanceDataRow*>& rows) {
    // An empty result and a file that gave two or more instances are refused alike; there is no
    // picking of a first image.
    if (rows.GetCount() != 1)
        return nullptr;
    InstanceDataRow* row = rows.GetFirst();
    // The category is tested before the cast, because static_cast checks nothing at run time.
    return row != nullptr && row->IsOfCategory(DataRowCategory::Image) ? static_cast<ImageDataRow*>(row) : nullptr;
}

// The CT and CR rows hold the exposure time as an integer while GetExposure reports doubles; 250
// becomes 250.0 with no rounding.
NumberDataType<double> WholeMilliseconds(const NumberDataType<int>& value) {
    return NumberDataType<double>(static_cast<double>(value.GetValue()));
}

} // namespace

SimpleAllDataSetHelper::SimpleAllDataSetHelper(SOPClass::Enum sopClass)
    : m_CreationTime(date_time::Now()), m_SOPClass(sopClass) {
    m_AreaDoseProduct.SetNull();
}

// m_SOPClass keeps its default, Unknown, which IsSupportedSopClass refuses. A helper made this way
// can be bound again with Init, but Load on it returns false.
SimpleAllDataSetHelper::SimpleAllDataSetHelper(PatientDataSet* dataSet, const std::string& seriesUid)
    : m_CreationTime(date_time::Now()) {
    m_AreaDoseProduct.SetNull();
    // A constructor cannot return the outcome of Init, so the caller asks IsLoaded afterwards.
    m_Loaded = Init(dataSet, seriesUid);
}

SimpleAllDataSetHelper::~SimpleAllDataSetHelper() = default;

// m_Image is not reset here and may still point at a row of an earlier data set. It may therefore
// be read only after m_Loaded has been tested, as the queries and GetImageRow do.
void SimpleAllDataSetHelper::Forget() {
    m_Loaded = false;
    m_Patient = nullptr;
    m_Study = nullptr;
    m_Series = nullptr;
    m_Equipment = nullptr;
    m_Instance = nullptr;
    m_Slices.clear();
}

// Copies the dose out of the first acquisition item for GetExposure to hand out later. It works on
// m_Instance, so that must be set before the call; for other row kinds the member keeps the value
// it had.
void SimpleAllDataSetHelper::TakeAreaDoseProduct() {
    if (m_Instance != nullptr && m_Instance->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        auto* volume = static_cast<XRay3DCraniofacialImageDataRow*>(m_Instance);
        m_AreaDoseProduct = volume->m_XRay3DAcquisitionSequence.GetValue(0).m_ImageAreaDoseProduct;
    }
}

bool SimpleAllDataSetHelper::IsSupportedSopClass(SOPClass::Enum sopClass) {
    switch (sopClass) {
    case SOPClass::ComputedRadiographyImageStorage:
    case SOPClass::DigitalXRayImageStorage_ForPresentation:
    case SOPClass::DigitalXRayImageStorage_ForProcessing:
    case SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation:
    case SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing:
    case SOPClass::CTImageStorage:
    case SOPClass::EnhancedCTImageStorage:
    case SOPClass::SecondaryCaptureImageStorage:
    case SOPClass::XRay3DCraniofacialImageStorage:
    case SOPClass::VLEndoscopicImageStorage:
        return true;
    default:
        return false;
    }
}

bool SimpleAllDataSetHelper::Init(PatientDataSet* dataSet, const std::string& seriesUid) {
    // Comes before the null test, so a failed Init also ends the binding to the previous series.
    Forget();
    if (dataSet == nullptr)
        return false;
    DataCollection<SeriesDataRow*> allSeries;
    dataSet->GetSeriesRows(allSeries);
    SeriesDataRow* series = nullptr;
    // The search stops at the first match; if two series carry the same UID, the later one is not
    // looked at.
    for (SeriesDataRow* row = allSeries.GetFirst(); row != nullptr; row = allSeries.GetNext()) {
        if (!row->m_SeriesInstanceUID.IsNull() && row->m_SeriesInstanceUID.GetValue() == seriesUid) {
            series = row;
            break;
        }
    }
    if (series == nullptr)
        return false;
    m_Series = series;
    // The order matters: GetStudy fills m_Study, which GetPatient then takes as its starting
    // point. If one lookup fails, some pointers are already set, but m_Loaded is still false and
    // the row getters return null.
    if (!dataSet->GetStudy(series, m_Study) || !dataSet->GetPatient(m_Study, m_Patient) ||
        !dataSet->GetEquipment(series, m_Equipment))
        return false;
    DataCollection<InstanceDataRow*> instances;
    dataSet->GetChildInstances(series, instances);
    // Only the first instance is tested for being an image. A series that begins with another kind
    // of instance is refused even if images follow.
    InstanceDataRow* first = instances.GetFirst();
    if (first == nullptr || !first->IsOfCategory(DataRowCategory::Image))
        return false;
    m_Instance = first;
    m_Image = static_cast<ImageDataRow*>(first);
    m_Slices.push_back(m_Image);
    if (m_Image->GetRowType() == DataRowType::CtImage) {
        std::vector<ImageDataRow*> others;
        // GetNext carries on from the GetFirst above, so the first image is not collected twice.
        // Instances of other row types in the series are skipped.
        for (InstanceDataRow* row = instances.GetNext(); row != nullptr; row = instances.GetNext())
            if (row->GetRowType() == DataRowType::CtImage)
                others.push_back(static_cast<ImageDataRow*>(row));
        // Equal instance numbers keep their data set order, since the sort is stable. The first
        // image takes no part in the sort: instances numbered 3, 5, 1, 2 give the slices 3, 1, 2,
        // 5, so frame 0 stays the image the other queries describe.
        std::stable_sort(others.begin(), others.end(), [](const ImageDataRow* a, const ImageDataRow* b) {
            return a->m_InstanceNumber.GetValue() < b->m_InstanceNumber.GetValue();
        });
        m_Slices.insert(m_Slices.end(), others.begin(), others.end());
    }
    TakeAreaDoseProduct();
    m_Loaded = true;
    return true;
}

bool SimpleAllDataSetHelper::Load(const std::string& path) {
    // Set null before anything can fail, so that neither a refused file nor an image of another
    // kind reports the dose of the file loaded before.
    m_AreaDoseProduct.SetNull();
    Forget();
    if (!IsSupportedSopClass(m_SOPClass))
        return false;
    // The row pointers refer into this data set; Forget has to drop them before the rows go.
    m_DataSet.Clear();
    DataCollection<InstanceDataRow*> rows;
    ImageDataRow* image = nullptr;
    if (FillFromFile(path, m_DataSet, rows, DicomCodecModule::DicomFileDataAdapter::ReadCustomDataValues, m_SOPClass))
        image = SingleImage(rows);
    // Equipment hangs on the series, not on the image, so GetSeries must have filled m_Series
    // before GetEquipment is asked.
    if (image == nullptr || !m_DataSet.GetPatient(image, m_Patient) || !m_DataSet.GetStudy(image, m_Study) ||
        !m_DataSet.GetSeries(image, m_Series) || !m_DataSet.GetEquipment(m_Series, m_Equipment)) {
        // The lookups write straight into the members, so a failure half-way has to clear them
        // again.
        Forget();
        m_AreaDoseProduct.SetNull();
        return false;
    }
    m_Image = image;
    m_Instance = image;
    // One file gives one slice; GetFramePlane then accepts frame 0 and no other for a CT image.
    m_Slices.push_back(image);
    m_Loaded = true;
    TakeAreaDoseProduct();
    return true;
}

// Works on a local data set and touches no helper. Unlike Load it passes no read flags and
// SOPClass::Unknown, and does not test the class against IsSupportedSopClass.
bool SimpleAllDataSetHelper::ReadSeriesUID(const std::string& path, UIDDataType& uid) {
    PatientDataSet dataSet;
    DataCollection<InstanceDataRow*> rows;
    if (!FillFromFile(path, dataSet, rows, 0, SOPClass::Unknown))
        return false;
    ImageDataRow* image = SingleImage(rows);
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    // Patient and study are looked up but not used further; a file in which either is missing
    // counts as unreadable.
    if (image == nullptr || !dataSet.GetPatient(image, patient) || !dataSet.GetStudy(image, study) ||
        !dataSet.GetSeries(image, series))
        return false;
    // The value is copied into the caller's object, because the series row goes away with the
    // local data set on return.
    uid = series->m_SeriesInstanceUID;
    return true;
}

bool SimpleAllDataSetHelper::GetExposure(NumberDataType<double>& kvp, NumberDataType<double>& exposureTime,
                                         NumberDataType<double>& tubeCurrent,
                                         NumberDataType<double>& areaDose) const {
    if (!m_Loaded)
        return false;
    switch (m_Image->GetRowType()) {
    case DataRowType::DxImage:
    // Intra-oral rows share this branch, so the cast relies on their class being a DxImageDataRow
    // as well.
    case DataRowType::IoImage: {
        const auto* dx = static_cast<const DxImageDataRow*>(m_Image);
        kvp = dx->m_KVP;
        exposureTime = dx->m_ExposureTimeInMs;
        tubeCurrent = dx->m_XRayTubeCurrentInuA;
        areaDose = dx->m_ImageAndFluoroscopyAreaDoseProduct;
        return true;
    }
    case DataRowType::CtImage: {
        const auto* ct = static_cast<const CtImageDataRow*>(m_Image);
        kvp = ct->m_KVP;
        exposureTime = WholeMilliseconds(ct->m_ExposureTime);
        tubeCurrent = ct->m_XRayTubeCurrentInuA;
        areaDose = ct->m_ImageAndFluoroscopyAreaDoseProduct;
        return true;
    }
    case DataRowType::CrImage: {
        const auto* cr = static_cast<const CrImageDataRow*>(m_Image);
        // The CR branch reads no dose from the row and reports 0.0, not null.
        areaDose.SetValue(0.0);
        kvp = cr->m_KVP;
        exposureTime = WholeMilliseconds(cr->m_ExposureTime);
        tubeCurrent = cr->m_XRayTubeCurrentInuA;
        return true;
    }
    case DataRowType::XRay3DCraniofacialImage: {
        const auto* volume = static_cast<const XRay3DCraniofacialImageDataRow*>(m_Image);
        const XRay3DCraniofacialAcquisitionDataType& acquisition = volume->m_XRay3DAcquisitionSequence.GetValue(0);
        // This is the copy TakeAreaDoseProduct made, not a fresh read of the acquisition item.
        areaDose = m_AreaDoseProduct;
        kvp = acquisition.m_KVP;
        // A missing time leaves the caller's value as it was. A present one loses its fraction
        // without rounding, so 1234.7 ms is reported as 1234.0.
        if (!acquisition.m_ExposureTimeInMs.IsNull())
            exposureTime.SetValue(std::trunc(acquisition.m_ExposureTimeInMs.GetValue()));
        // This sequence stores milliamperes while the other kinds store microamperes: 8.5 mA is
        // reported as 8500.
        if (!acquisition.m_XRayTubeCurrentInMA.IsNull())
            tubeCurrent.SetValue(acquisition.m_XRayTubeCurrentInMA.GetValue() * 1000.0);
        return true;
    }
    // Captures and visible-light images carry no exposure.
    case DataRowType::ScImage:
    case DataRowType::VlImage:
        return false;
    default:
        // Success without writing anything: callers should set their variables before the call, as
        // true does not prove that they were filled.
        return true;
    }
}

bool SimpleAllDataSetHelper::GetVolumeTechnique(VolumeBasedCalculationTechnique::Enum& technique,
                                                AnatomicModifier::Enum& modifier) const {
    if (!m_Loaded || m_Image->GetRowType() != DataRowType::XRay3DCraniofacialImage)
        return false;
    auto* volume = static_cast<XRay3DCraniofacialImageDataRow*>(m_Image);
    technique = volume->m_VolumeBasedCalculationTechnique.GetValue();
    const auto& region = Shared(*volume).m_FrameAnatomy.Item().m_AnatomicRegion;
    modifier = AnatomicModifier::FromCodeValue(region.m_Modifiers.GetValue(0).m_CodeValue.ToString());
    return true;
}

bool SimpleAllDataSetHelper::GetWindow(double& centre, double& width, bool& isSigned) const {
    if (!m_Loaded)
        return false;
    const ImagePixelDataType pixels = m_Image->m_ImagePixel;
    if (!pixels.m_BitsStored.IsNull()) {
        const int bits = pixels.m_BitsStored.GetValue();
        // The limits keep the shift defined for a 64-bit signed number; a bit count outside them
        // gives range 0. With 12 bits stored the range is 4096, so the centre is 2048 and the
        // width 4096.
        const long long range = bits >= 0 && bits < 63 ? (1LL << bits) : 0;
        centre = static_cast<double>(range / 2);
        width = static_cast<double>(range);
        // A missing pixel representation counts as unsigned.
        isSigned = !pixels.m_PixelRepresentation.IsNull() && pixels.m_PixelRepresentation.GetValue() == 1;
    }
    const int32_t type = m_Image->GetRowType();
    if (type == DataRowType::CrImage)
        return false;
    if (type == DataRowType::XRay3DCraniofacialImage) {
        auto* volume = static_cast<XRay3DCraniofacialImageDataRow*>(m_Image);
        const FrameVOILUTDataType& voi = Shared(*volume).m_FrameVOILUT.Item();
        // Without a window of its own the image keeps the one derived from the bits stored. If
        // those were null too, centre and width still hold what the caller put in, and the answer
        // is true all the same.
        if (!voi.IsNull()) {
            centre = voi.m_Windows.GetValue(0).m_Center.GetValue();
            width = voi.m_Windows.GetValue(0).m_Width.GetValue();
        }
        return true;
    }
    if (!pixels.m_VOILUT.m_Windows.IsNull()) {
        centre = pixels.m_VOILUT.m_Windows.GetValue(0).m_Center.GetValue();
        width = pixels.m_VOILUT.m_Windows.GetValue(0).m_Width.GetValue();
    }
    return true;
}

bool SimpleAllDataSetHelper::GetVoxelSize(VoxelSize& size) const {
    if (!m_Loaded)
        return false;
    const PixelSpacingDataType* spacing = nullptr;
    const NumberDataType<double>* thickness = nullptr;
    if (m_Image->GetRowType() == DataRowType::CtImage) {
        const auto* ct = static_cast<const CtImageDataRow*>(m_Image);
        spacing = &ct->m_PixelSpacing;
        thickness = &ct->m_SliceThickness;
    } else if (m_Image->GetRowType() == DataRowType::XRay3DCraniofacialImage) {
        auto* volume = static_cast<XRay3DCraniofacialImageDataRow*>(m_Image);
        const PixelMeasuresDataType& measures = Shared(*volume).m_PixelMeasures.Item();
        spacing = &measures.m_PixelSpacing;
        thickness = &measures.m_SliceThickness;
    } else {
        return true;
    }
    // Axis 1 is the column spacing and axis 0 the row spacing, so the two swap places to give x
    // before y: a stored pair of 0.3 and 0.2 becomes 0.2, 0.3, followed by the thickness.
    size[0] = spacing->GetValue(static_cast<PixelAxes::Enum>(1));
    size[1] = spacing->GetValue(static_cast<PixelAxes::Enum>(0));
    size[2] = *thickness;
    return true;
}

bool SimpleAllDataSetHelper::GetPatientOrientation(PatientOrientationDataType& orientation) const {
    if (!m_Loaded)
        return false;
    switch (m_Image->GetRowType()) {
    case DataRowType::DxImage:
    case DataRowType::IoImage:
    case DataRowType::ScImage:
    case DataRowType::CrImage:
        orientation = m_Image->m_PatientOrientation;
        return true;
    default:
        return false;
    }
}

bool SimpleAllDataSetHelper::GetAnatomy(AnatomicElementDataType<AnatomicRegion>& region,
                                        CodedStringDataType<Laterality::Enum>& laterality) const {
    if (!m_Loaded)
        return false;
    switch (m_Image->GetRowType()) {
    case DataRowType::DxImage:
        region = static_cast<const DxImageDataRow*>(m_Image)->m_AnatomicRegionSequence;
        // DX and CT take the side from the series row, while the X-ray 3D branch takes it from the
        // shared frame anatomy.
        laterality = m_Series->m_Laterality;
        break;
    case DataRowType::CtImage:
        region = static_cast<const CtImageDataRow*>(m_Image)->m_AnatomicRegionSequence;
        laterality = m_Series->m_Laterality;
        break;
    case DataRowType::XRay3DCraniofacialImage: {
        const FrameAnatomyDataType& anatomy =
            Shared(*static_cast<XRay3DCraniofacialImageDataRow*>(m_Image)).m_FrameAnatomy.Item();
        region = anatomy.m_AnatomicRegion;
        laterality = anatomy.m_FrameLaterality;
        break;
    }
    default:
        break;
    }
    return true;
}

bool SimpleAllDataSetHelper::GetFramePlane(ImageOrientationDataType& orientation, ImagePositionDataType& position,
                                           int32_t frame) const {
    if (!m_Loaded)
        return false;
    if (m_Image->GetRowType() == DataRowType::CtImage) {
        // The negative test comes before the cast to an unsigned type, and the upper limit keeps
        // the index inside m_Slices.
        if (frame < 0 || static_cast<std::size_t>(frame) >= m_Slices.size())
            return false;
        const auto* ct = static_cast<const CtImageDataRow*>(m_Slices[static_cast<std::size_t>(frame)]);
        orientation = ct->m_ImageOrientationPatient;
        position = ct->m_ImagePositionPatient;
        return true;
    }
    if (m_Image->GetRowType() != DataRowType::XRay3DCraniofacialImage || frame < 0)
        return false;
    auto* volume = static_cast<XRay3DCraniofacialImageDataRow*>(m_Image);
    // The index is checked against the number of per-frame items before the sequence is
    // subscripted with it.
    if (static_cast<std::size_t>(frame) >= volume->m_PerFrameFunctionalGroupsSequence.Count())
        return false;
    auto& groups = volume->m_PerFrameFunctionalGroupsSequence[static_cast<unsigned int>(frame)];
    orientation = groups.m_PlaneOrientation.Item().m_ImageOrientation;
    position = groups.m_PlanePosition.Item().m_ImagePosition;
    return true;
}

bool SimpleAllDataSetHelper::GetFrameSize(int32_t frame, int& columns, int& rows) const {
    if (!m_Loaded)
        return false;
    const ImagePixelDataType& pixels = m_Image->m_ImagePixel;
    // A negative number must not reach the cast: -1 would turn into frame 4294967295.
    if (frame >= 0) {
        if (const auto* stored = pixels.m_Frames.GetFrame(static_cast<uint32_t>(frame)); stored != nullptr && !stored->IsIncomplete()) {
            columns = static_cast<int>(stored->GetColumns().GetValue());
            rows = static_cast<int>(stored->GetRows().GetValue());
            return true;
        }
    }
    // The image's own size stands in for frame 0 alone; a later frame without complete stored data
    // is answered with false. Only m_Rows is tested for null, and m_Columns is read along with it.
    if (frame == 0 && !pixels.m_Rows.IsNull()) {
        columns = pixels.m_Columns.GetValue();
        rows = pixels.m_Rows.GetValue();
        return true;
    }
    return false;
}

bool SimpleAllDataSetHelper::GetSoftwareVersions(SoftwareVersionTable& versions) const {
    // Emptied before the loaded test, so an unloaded helper answers false with an empty table, not
    // with the entries of earlier equipment.
    versions.clear();
    return m_Loaded && ParseSoftwareVersions(m_Equipment, versions);
}

} // namespace Orvane::DataModule::DataAdapterModule
