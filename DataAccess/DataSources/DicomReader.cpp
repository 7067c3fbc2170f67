/*
 * Reads one file's DICOM header into plain strings and numbers, in two stages. LoadHeader opens
 * the file through the adapter and fills the identifiers, class, modality and dates. Load runs it
 * first, because the SOP class found there decides whether the installed extension is then asked
 * for volume values, mesh values or neither. The extension lives in one process-wide slot shared
 * by all readers, while the fields belong to each object.
 */
#include "DataSources/DicomReader.h"

#include "DataSources/DicomHeaderExtension.h"

#include "DataTypes/CodedStringDataType.h"
#include "DataTypes/DateTimeDataType.h"
#include "DataTypes/Modality.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/UIDDataType.h"
#include "DataTypes/WStringDataType.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"

#include <mutex>

namespace IOWrapper {
namespace {

using namespace Orvane::DataModule;
using Id = DataAdapterModule::DicomCodecModule::DicomAttributeId;

// The slot is built on the first call, whichever function makes it. A SetExtension that comes
// before the first Load therefore still hands back the default extension.
std::unique_ptr<DicomReader::Extension>& InstalledExtension() {
    // The data module's readers serve from the first read on; SetExtension replaces them.
    static std::unique_ptr<DicomReader::Extension> extension = std::make_unique<DicomHeaderExtension>();
    return extension;
}

bool InGroup(const std::string& uid, std::initializer_list<SOPClass::Enum> group) {
    const SOPClass::Enum value = SOPClass::FromCode(uid);
    for (SOPClass::Enum member : group)
        if (value == member)
            return true;
    return false;
}

} // namespace

std::unique_ptr<DicomReader::Extension> DicomReader::SetExtension(std::unique_ptr<Extension> extension) {
    // After the swap the parameter holds the previous extension, so returning it passes ownership
    // to the caller.
    std::swap(InstalledExtension(), extension);
    return extension;
}

bool DicomReader::IsMeshSopClass(const std::string& uid) {
    // An empty UID, as in a reader that has loaded nothing, belongs to neither group, so Load asks
    // for no acquisition values.
    return !uid.empty() &&
           InGroup(uid, {SOPClass::RawDataStorage, SOPClass::GrayscaleSoftcopyPresentationStateStorageSOPClass});
}

bool DicomReader::IsVolumeSopClass(const std::string& uid) {
    return !uid.empty() && InGroup(uid, {SOPClass::CTImageStorage, SOPClass::EnhancedCTImageStorage,
                                         SOPClass::XRay3DCraniofacialImageStorage});
}

// The match is exact and case-sensitive: "guide" or "Guide " gives false.
bool DicomReader::IsGuideFunctionalMode(const std::string& text) {
    return text == "Guide";
}

// Assigning a fresh object resets each field to its declared initial value, so a field added later
// needs no line here.
void DicomReader::Clear() {
    *this = DicomReader();
}

bool DicomReader::LoadHeader(const std::string& path) {
    Clear();
    // Set after Clear, which would wipe it, and before the first return, so a failed load still
    // tells which path was tried.
    m_FilePath = path;
    // The adapter's opening tells a file that is no DICOM file: the file is opened once.
    if (path.empty())
        return false;
    {
        DataAdapterModule::DicomCodecModule::VantelFileDataAdapter file(path);
        if (!file.OpenWithCharacterSet())
            return false;
        WStringDataType patientId;
        UIDDataType instanceUid, seriesUid, studyUid;
        CodedStringDataType<SOPClass::Enum> sopClass;
        CodedStringDataType<Modality::Enum> modality;
        DateTimeDataType instanceTime, seriesTime;
        file.ReadElementValue(Id::PatientID, patientId, nullptr);
        file.ReadElementValue(Id::SOPInstanceUID, instanceUid, nullptr);
        file.ReadElementValue(Id::SOPClassUID, sopClass, nullptr);
        // A data set without its own SOP class takes the one from the file's meta information, so
        // it can still be sorted as mesh or volume.
        if (sopClass.IsNull())
            file.ReadElementValue(Id::MediaStorageSOPClassUID, sopClass, nullptr);
        file.ReadElementValue(Id::SeriesInstanceUID, seriesUid, nullptr);
        file.ReadElementValue(Id::StudyInstanceUID, studyUid, nullptr);
        file.ReadElementValue(Id::Modality, modality, nullptr);
        file.ReadDateTimePair(Id::InstanceCreationDate, Id::InstanceCreationTime, instanceTime, nullptr);
        file.ReadDateTimePair(Id::SeriesDate, Id::SeriesTime, seriesTime, nullptr);
        file.Close(nullptr);
        // From here on an absent attribute becomes an empty string; a missing value does not fail
        // the load.
        m_PatientId = patientId.IsNull() ? std::string() : patientId.ToString();
        m_SopInstanceUid = instanceUid.IsNull() ? std::string() : instanceUid.ToString();
        m_SopClassUid = sopClass.IsNull() ? std::string() : sopClass.ToString();
        m_SeriesInstanceUid = seriesUid.IsNull() ? std::string() : seriesUid.ToString();
        m_StudyInstanceUid = studyUid.IsNull() ? std::string() : studyUid.ToString();
        m_Modality = modality.IsNull() ? std::string() : modality.ToString();
        m_InstanceDateTime = instanceTime.IsNull() ? std::string() : instanceTime.ToString();
        m_SeriesDateTime = seriesTime.IsNull() ? std::string() : seriesTime.ToString();
    }
    return true;
}

bool DicomReader::Load(const std::string& path, int32_t frameCount) {
    if (!LoadHeader(path))
        return false;
    // Borrowed from the slot, which keeps ownership; it must stay installed until this call ends.
    Extension* extension = InstalledExtension().get();
    if (extension == nullptr)
        return true;
    ScanDescription scan;
    if (extension->ReadScanDescription(path, scan)) {
        m_ScanObject = scan.scanObject;
        m_ScanMode = scan.scanMode;
        m_FunctionalMode = scan.functionalMode;
        m_ReferencedSeriesUid = scan.referencedSeriesUid;
    }
    Acquisition values;
    if (IsVolume()) {
        // A failed read leaves the date empty and the numbers at 0.0, yet Load still returns true.
        if (extension->ReadVolumeAcquisition(path, m_SopClassUid, frameCount, values)) {
            m_AcquisitionDateTime = values.dateTime;
            m_Kvp = values.kvp;
            m_ExposureTime = values.exposureTime;
            m_TubeCurrent = values.tubeCurrent;
            m_AreaDoseProduct = values.areaDoseProduct;
        }
    } else if (IsMesh()) {
        switch (extension->ReadMeshAcquisition(path, values)) {
        case Extension::MeshWithoutAcquisition:
            // The header fields and scan texts already read stay filled despite the false result.
            return false;
        case Extension::MeshRead:
            m_AcquisitionDateTime = values.dateTime;
            m_Kvp = values.kvp;
            m_ExposureTime = values.exposureTime;
            m_TubeCurrent = values.tubeCurrent;
            m_AreaDoseProduct = 0.0;
            break;
        case Extension::MeshNotOpened:
            break;
        }
    }
    return true;
}

} // namespace IOWrapper
