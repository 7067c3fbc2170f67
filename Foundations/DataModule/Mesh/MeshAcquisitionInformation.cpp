/*
 * Carries a scan description between typed fields and texts in an instance's custom data.
 * LoadFromAdapter fetches the texts from the file onto the row, Read turns them into fields and
 * Write turns the fields back into texts. Read sees nothing that is not yet on the row, so loading
 * comes first. The referenced series UID counts only when it is both non-null and flagged as
 * modified. MeshMatchesVolume runs this path for a mesh file and compares the outcome with the
 * volume's series.
 */
#include "Mesh/MeshAcquisitionInformation.h"

#include "DataSet/DataAdapter.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/OwningPatientDataSet.h"
#include "DataSet/PatientDataSet.h"
#include "DataSet/SeriesDataRow.h"
#include "DataTypes/StringToNumber.h"
#include "Mesh/CustomDataText.h"
#include "Mesh/MeshFileInstance.h"

#include <cstdint>

namespace Orvane::DataModule {

using ObjectsIO::GetCustomDataText;
using ObjectsIO::SetCustomDataText;

// These texts name the stored items, so a changed one would no longer find what was written under
// the old name.
const char* const MeshAcquisitionInformation::ReferencedSeriesKey = "REFERENCED_SERIES_UID";
const char* const MeshAcquisitionInformation::ScanObjectKey = "3DACQ_SCAN_OBJECT";
const char* const MeshAcquisitionInformation::FunctionModeKey = "3DACQ_FUNCTION_MODE";
const char* const MeshAcquisitionInformation::ScanModeKey = "3DACQ_SCAN_MODE";
const char* const MeshAcquisitionInformation::OrientationKey = "PATIENT_ORIENTATION";
const char* const MeshAcquisitionInformation::ScanQualityKey = "3DACQ_SCAN_QUALITY";
const char* const MeshAcquisitionInformation::VolumesToStitchKey = "3DACQ_NB_VOLUME_TO_STITCH";
const char* const MeshAcquisitionInformation::CollimatorModeKey = "3DACQ_COLLIMATOR_MODE";

namespace {

// The text starts empty and the lookup's answer is dropped, so callers treat an absent item like
// an empty one.
std::string TextOr(const InstanceDataRow& row, const char* key) {
    std::string text;
    GetCustomDataText(row, key, text);
    return text;
}

} // namespace

MeshAcquisitionInformation::MeshAcquisitionInformation() = default;

// Resets the series UID alone; Read assigns the other fields itself afterwards, so no earlier
// value survives a Read.
void MeshAcquisitionInformation::Clear() {
    m_ReferencedSeriesUID.SetNull();
    m_ReferencedSeriesUID.SetModified(false);
}

bool MeshAcquisitionInformation::Read(const InstanceDataRow& row) {
    Clear();
    const std::string series = TextOr(row, ReferencedSeriesKey);
    if (!series.empty()) {
        m_ReferencedSeriesUID.SetValue(series);
        // Write and IsReferencedSeries both ask for the modified flag, so a UID read from the row
        // has to carry it to count.
        m_ReferencedSeriesUID.SetModified(true);
    }
    m_ScanObject = ObjectsIO::ScanObjectFromKey(TextOr(row, ScanObjectKey));
    m_ScanMode = ObjectsIO::ScanModeFromKey(TextOr(row, ScanModeKey));
    m_FunctionMode = ObjectsIO::FunctionModeFromKey(TextOr(row, FunctionModeKey));
    m_Orientation = ObjectsIO::ScanOrientationFromKey(TextOr(row, OrientationKey));
    m_CollimatorMode = ObjectsIO::CollimatorModeFromKey(TextOr(row, CollimatorModeKey));
    const std::string volumes = TextOr(row, VolumesToStitchKey);
    // Preset to the unknown count: an absent or empty text gives -1, while "3" gives 3.
    std::int32_t volumesToStitch = -1;
    if (!volumes.empty()) {
        StringToNumber(volumes, volumesToStitch);
    }
    m_VolumesToStitch = volumesToStitch;
    std::string quality;
    // Here the lookup's answer does matter: without the item the quality is 0 and the key table is
    // not asked.
    m_ScanQuality = GetCustomDataText(row, ScanQualityKey, quality) ? ObjectsIO::ScanQualityFromKey(quality) : 0;
    return true;
}

bool MeshAcquisitionInformation::Write(InstanceDataRow& row) const {
    const std::string series = !m_ReferencedSeriesUID.IsNull() && m_ReferencedSeriesUID.IsModified()
                                   ? m_ReferencedSeriesUID.GetValue()
                                   : std::string();
    SetCustomDataText(row, ReferencedSeriesKey, series);
    SetCustomDataText(row, OrientationKey, ObjectsIO::ScanOrientationToKey(m_Orientation, ""));
    SetCustomDataText(row, ScanObjectKey, ObjectsIO::ScanObjectToKey(m_ScanObject, ""));
    SetCustomDataText(row, ScanModeKey, ObjectsIO::ScanModeToKey(m_ScanMode, ""));
    SetCustomDataText(row, FunctionModeKey, ObjectsIO::FunctionModeToKey(m_FunctionMode, ""));
    // The count -1 becomes an empty text, which stands for an unknown value; a count of 2 is
    // written as "2".
    SetCustomDataText(row, VolumesToStitchKey, m_VolumesToStitch != -1 ? std::to_string(m_VolumesToStitch) : "");
    SetCustomDataText(row, CollimatorModeKey, ObjectsIO::CollimatorModeToKey(m_CollimatorMode, ""));
    if (m_ScanQuality != 0) {
        SetCustomDataText(row, ScanQualityKey, ObjectsIO::ScanQualityToKey(m_ScanQuality, ""));
    }
    return true;
}

// Works on the row alone and leaves this object's fields as they are; Read must follow to take the
// texts over.
bool MeshAcquisitionInformation::LoadFromAdapter(DataAdapterModule::DataAdapter& adapter, InstanceDataRow& row) const {
    for (const char* key : {ReferencedSeriesKey, OrientationKey, ScanObjectKey, ScanModeKey, FunctionModeKey,
                            VolumesToStitchKey, ScanQualityKey, CollimatorModeKey}) {
        adapter.FillCustomData(&row, key);
    }
    return true;
}

bool MeshAcquisitionInformation::SetReferencedSeries(InstanceDataRow& row) {
    const SeriesDataRow* series = GetInstanceSeries(&row);
    if (series == nullptr) {
        return false;
    }
    const UIDDataType& uid = series->m_SeriesInstanceUID;
    if (uid.IsNull()) {
        // Assignment keeps the target when the source is null: carry the state over by hand.
        m_ReferencedSeriesUID.SetNull();
    } else {
        m_ReferencedSeriesUID = uid;
    }
    // The flag is copied last and for both branches, so a UID that is unmodified on the row is
    // later neither written nor matched.
    m_ReferencedSeriesUID.SetModified(uid.IsModified());
    return true;
}

// A null UID on either side gives false, so two missing UIDs do not count as a match.
bool MeshAcquisitionInformation::IsReferencedSeries(InstanceDataRow& row) const {
    const SeriesDataRow* series = GetInstanceSeries(&row);
    return series != nullptr && !m_ReferencedSeriesUID.IsNull() && m_ReferencedSeriesUID.IsModified() &&
           !series->m_SeriesInstanceUID.IsNull() &&
           series->m_SeriesInstanceUID.GetValue() == m_ReferencedSeriesUID.GetValue();
}

bool MeshMatchesVolume(const std::string& volumePath, const std::string& meshPath) {
    auto fill = [](const std::string& path, PatientDataSet& dataSet,
                   std::unique_ptr<DataAdapterModule::DataAdapter>& adapter) -> InstanceDataRow* {
        adapter = ObjectsIO::MeshFileAdapter(path);
        return adapter ? ObjectsIO::FillFromFile(*adapter, dataSet, SOPClass::Unknown) : nullptr;
    };
    // The sets and adapters live in this scope because the rows filled into the sets, and the mesh
    // adapter, are still used after the lambda returns.
    PatientDataSet volumeData;
    PatientDataSet meshData;
    std::unique_ptr<DataAdapterModule::DataAdapter> volumeAdapter;
    std::unique_ptr<DataAdapterModule::DataAdapter> meshAdapter;
    InstanceDataRow* volume = fill(volumePath, volumeData, volumeAdapter);
    // The mesh file is opened only once the volume has given an instance; a failure of either file
    // ends as "no match".
    InstanceDataRow* mesh = volume ? fill(meshPath, meshData, meshAdapter) : nullptr;
    if (mesh == nullptr) {
        return false;
    }
    MeshAcquisitionInformation information;
    information.LoadFromAdapter(*meshAdapter, *mesh);
    information.Read(*mesh);
    return information.IsReferencedSeries(*volume);
}

} // namespace Orvane::DataModule
