// The exports on DICOMDIR: reading one through the toolkit's directory class.
#include "AccessDicomDir.h"

#include <dcmtk/dcmdata/dcdeftag.h>
#include <dcmtk/dcmdata/dcdicdir.h>
#include <dcmtk/dcmdata/dcdirrec.h>
#include <dcmtk/dcmdata/dcfilefo.h>

#include <unistd.h>

#include <cstdlib>

#include "Export.h"
#include "ExportGuard.h"
#include "FileChecks.h"
#include "QuietToolkit.h"
#include "ToolkitTree.h"
#include "Win32/FileReplace.h"
#include "Win32/TemporaryFile.h"

using namespace DicomVendor;

namespace {

const char* Text(DcAccRecord record, const DcmTagKey& key) {
    return record != nullptr ? record->Text(key.getGroup(), key.getElement()) : nullptr;
}

int Number(DcAccRecord record, const DcmTagKey& key) {
    return record != nullptr ? record->Number(key.getGroup(), key.getElement()) : 0;
}

} // namespace

// ---- Records ----

DcAccRecordTag::DcAccRecordTag(DcAccDicomDirTag& dicomDir, DcmDirectoryRecord& directoryRecord)
    : owner(dicomDir), record(directoryRecord) {}

DcAccRecordTag::~DcAccRecordTag() = default;

DcAccNode DcAccRecordTag::Node() {
    if (!m_Node)
        m_Node = ReadItemTree(record);
    return m_Node.get();
}

const char* DcAccRecordTag::Text(std::uint16_t group, std::uint16_t element) {
    const std::uint32_t tag = (std::uint32_t(group) << 16) | element;
    const auto known = m_Texts.find(tag);
    if (known != m_Texts.end())
        return known->second.c_str();
    DcAccNodeTag* node = Node() != nullptr ? Node()->Find(group, element) : nullptr;
    std::vector<std::uint8_t> bytes;
    if (node == nullptr || node->IsSequence() || !node->LoadValue(bytes))
        return nullptr;
    std::string text(bytes.begin(), bytes.end());
    text = text.substr(0, text.find('\0'));
    return m_Texts.emplace(tag, std::move(text)).first->second.c_str();
}

int DcAccRecordTag::Number(std::uint16_t group, std::uint16_t element) {
    DcAccNodeTag* node = Node() != nullptr ? Node()->Find(group, element) : nullptr;
    if (node == nullptr)
        return 0;
    if (node->vr == DCMACC32_VR_US) {
        std::uint16_t value = 0;
        return node->Length() >= 2 && node->ReadValue(&value, 0, 2) ? value : 0;
    }
    const char* text = Text(group, element);
    return text != nullptr ? std::atoi(text) : 0;
}

DcAccList DcAccRecordTag::Lower(int type) {
    if (!m_Lower)
        m_Lower = owner.ListBelow(record, type);
    return m_Lower.get();
}

// ---- DICOMDIR ----

DcAccDicomDirTag::DcAccDicomDirTag() = default;

DcAccDicomDirTag::~DcAccDicomDirTag() {
    // The wrappers refer to the toolkit's records: they go first.
    records.clear();
    patients.reset();
    dicomDir.reset();
    if (!copy.empty())
        unlink(copy.c_str());
}

bool DcAccDicomDirTag::Read() {
    // The toolkit's directory class writes a DICOMDIR it changed back to its file when it goes: it
    // reads a private copy, so that the DICOMDIR itself is never written, whatever the toolkit makes
    // of it (and a DICOMDIR on read-only media reads as well).
    std::string bytes;
    if (!Platform::Win32::ReadFileContents(path, bytes))
        return false;
    const int descriptor =
        Platform::Win32::TemporaryFile::Create(TemporaryFolder(), ".dicomdir.", ".copy", copy);
    if (descriptor < 0)
        return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t count = ::write(descriptor, bytes.data() + written, bytes.size() - written);
        if (count <= 0)
            break;
        written += static_cast<std::size_t>(count);
    }
    close(descriptor);
    if (written != bytes.size())
        return false;
    FaultPoint("dicomdir");
    {
        // The toolkit throws while it reads a directory record whose type text is malformed; thrown out
        // of the directory class's constructor, that loses the file object the class made with all it
        // had read. The copy is read once as the class reads it, by a file object of ours that the
        // unwinding frees: only a file that reads so goes to the class.
        DcmFileFormat trial;
        trial.loadFile(OFFilename(copy.c_str()));
    }
    dicomDir = std::make_unique<DcmDicomDir>(OFFilename(copy.c_str()));
    return true;
}

DcAccRecordTag* DcAccDicomDirTag::RecordOf(DcmDirectoryRecord& record) {
    std::unique_ptr<DcAccRecordTag>& wrapper = records[&record];
    if (!wrapper)
        wrapper = std::make_unique<DcAccRecordTag>(*this, record);
    return wrapper.get();
}

std::unique_ptr<DcAccListTag> DcAccDicomDirTag::ListBelow(DcmDirectoryRecord& record, int type) {
    auto list = std::make_unique<DcAccListTag>();
    for (unsigned long i = 0; i < record.cardSub(); ++i) {
        DcmDirectoryRecord* lower = record.getSub(i);
        if (lower != nullptr && (type < 0 || lower->getRecordType() == type))
            list->records.push_back(RecordOf(*lower));
    }
    return list;
}

DICOM_VENDOR_EXPORT DcAccDicomDir dcAccOpenDicomDir(const char* path, int) {
    return Guarded(__func__, nullptr, [&]() -> DcAccDicomDir {
        if (path == nullptr || *path == '\0')
            return nullptr;
        QuietToolkit();
        auto handle = std::make_unique<DcAccDicomDirTag>();
        handle->path = DicomDirPathOf(path);
        if (!IsRegularFile(handle->path))
            return nullptr;
        handle->folder = FolderOrDot(handle->path);
        handle->isDicomDir = IsDicomDirFile(handle->path);
        // Only a file that says it is a DICOMDIR goes to the directory class, which would take any other
        // for a new, empty one.
        if (handle->isDicomDir && !handle->Read())
            return nullptr;
        return handle.release();
    });
}

DICOM_VENDOR_EXPORT int dcAccCloseDicomDir(DcAccDicomDir dicomDir) {
    return Guarded(__func__, 0, [&]() -> int {
        delete dicomDir;
        return dicomDir != nullptr ? 1 : 0;
    });
}

DICOM_VENDOR_EXPORT int dcAccIsDicomDir(DcAccDicomDir dicomDir) {
    return Guarded(__func__, 0, [&]() -> int {
        return dicomDir != nullptr && dicomDir->isDicomDir && dicomDir->dicomDir &&
                       dicomDir->dicomDir->error().good()
                   ? 1
                   : 0;
    });
}

DICOM_VENDOR_EXPORT int dcAccDirBrowse(DcAccDicomDir dicomDir, int, int) {
    return Guarded(__func__, 0, [&]() -> int {
        if (dcAccIsDicomDir(dicomDir) == 0)
            return 0;
        dicomDir->patients = dicomDir->ListBelow(dicomDir->dicomDir->getRootRecord(), ERT_Patient);
        return 1;
    });
}

DICOM_VENDOR_EXPORT int dcAccListGetCount(DcAccList list) {
    return Guarded(__func__, 0,
                   [&]() -> int { return list != nullptr ? static_cast<int>(list->records.size()) : 0; });
}

DICOM_VENDOR_EXPORT DcAccRecord dcAccListGetElementAt(DcAccList list, int index) {
    return Guarded(__func__, nullptr, [&]() -> DcAccRecord {
        if (list == nullptr || index < 0 || std::size_t(index) >= list->records.size())
            return nullptr;
        return list->records[std::size_t(index)];
    });
}

// ---- Patients ----

DICOM_VENDOR_EXPORT DcAccList dcAccDirGetPatientList(DcAccDicomDir dicomDir) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccList { return dicomDir != nullptr ? dicomDir->patients.get() : nullptr; });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPatientID(DcAccRecord patient) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(patient, DCM_PatientID); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPatientsName(DcAccRecord patient) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(patient, DCM_PatientName); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPatientBirthDate(DcAccRecord patient) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(patient, DCM_PatientBirthDate); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPatientSex(DcAccRecord patient) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(patient, DCM_PatientSex); });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccDirGetPatientNode(DcAccRecord patient) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return patient != nullptr ? patient->Node() : nullptr; });
}

DICOM_VENDOR_EXPORT void* dcAccDirGetPatientClientData(DcAccRecord patient) {
    return Guarded(__func__, nullptr,
                   [&]() -> void* { return patient != nullptr ? patient->clientData : nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccDirSetPatientClientData(DcAccRecord patient, void* data) {
    return Guarded(__func__, 0,
                   [&]() -> int { return patient != nullptr ? (patient->clientData = data, 1) : 0; });
}

// ---- Studies ----

DICOM_VENDOR_EXPORT DcAccList dcAccDirGetStudyList(DcAccRecord patient) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccList { return patient != nullptr ? patient->Lower(ERT_Study) : nullptr; });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyUID(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_StudyInstanceUID); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyID(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_StudyID); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyDate(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_StudyDate); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyTime(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_StudyTime); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyAccessionNumber(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_AccessionNumber); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyDesc(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_StudyDescription); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyManufacturer(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_Manufacturer); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetStudyModality(DcAccRecord study) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(study, DCM_Modality); });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccDirGetStudyNode(DcAccRecord study) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return study != nullptr ? study->Node() : nullptr; });
}

DICOM_VENDOR_EXPORT void* dcAccDirGetStudyClientData(DcAccRecord study) {
    return Guarded(__func__, nullptr,
                   [&]() -> void* { return study != nullptr ? study->clientData : nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccDirSetStudyClientData(DcAccRecord study, void* data) {
    return Guarded(__func__, 0,
                   [&]() -> int { return study != nullptr ? (study->clientData = data, 1) : 0; });
}

// ---- Series ----

DICOM_VENDOR_EXPORT DcAccList dcAccDirGetSeriesList(DcAccRecord study) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccList { return study != nullptr ? study->Lower(ERT_Series) : nullptr; });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetSeriesUID(DcAccRecord series) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(series, DCM_SeriesInstanceUID); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetSeriesDesc(DcAccRecord series) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(series, DCM_SeriesDescription); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetSeriesNumber(DcAccRecord series) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(series, DCM_SeriesNumber); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetSeriesModality(DcAccRecord series) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(series, DCM_Modality); });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccDirGetSeriesNode(DcAccRecord series) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return series != nullptr ? series->Node() : nullptr; });
}

DICOM_VENDOR_EXPORT void* dcAccDirGetSeriesClientData(DcAccRecord series) {
    return Guarded(__func__, nullptr,
                   [&]() -> void* { return series != nullptr ? series->clientData : nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccDirSetSeriesClientData(DcAccRecord series, void* data) {
    return Guarded(__func__, 0,
                   [&]() -> int { return series != nullptr ? (series->clientData = data, 1) : 0; });
}

// ---- Leaves ----

DICOM_VENDOR_EXPORT DcAccList dcAccDirGetLeafList(DcAccRecord series) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccList { return series != nullptr ? series->Lower(-1) : nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccDirGetLeafType(DcAccRecord leaf) {
    return Guarded(__func__, -1, [&]() -> int {
        return leaf != nullptr ? static_cast<int>(leaf->record.getRecordType()) : -1;
    });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetLeafRecordType(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_DirectoryRecordType); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetLeafInstanceUID(DcAccRecord leaf) {
    return Guarded(__func__, nullptr,
                   [&]() -> const char* { return Text(leaf, DCM_ReferencedSOPInstanceUIDInFile); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetLeafSOPClassUID(DcAccRecord leaf) {
    return Guarded(__func__, nullptr,
                   [&]() -> const char* { return Text(leaf, DCM_ReferencedSOPClassUIDInFile); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetLeafFilename(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ReferencedFileID); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetLeafFullPath(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* {
        const char* fileId = dcAccDirGetLeafFilename(leaf);
        if (fileId == nullptr)
            return nullptr;
        // The components of a file ID name folders and the file below the DICOMDIR's folder; one that
        // would lead out of it, or is empty, names no file of the file-set.
        std::string path = leaf->owner.folder;
        std::string id(fileId);
        while (!id.empty() && id.back() == ' ')
            id.pop_back();
        std::size_t start = 0;
        while (start <= id.size()) {
            const std::size_t end = id.find('\\', start);
            const std::string component =
                id.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (component.empty() || component == "." || component == ".." ||
                component.find('/') != std::string::npos)
                return nullptr;
            path += "/" + component;
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        std::string& kept = leaf->owner.fullPaths[leaf];
        kept = path;
        return kept.c_str();
    });
}

DICOM_VENDOR_EXPORT int dcAccDirGetLeafInstanceNumber(DcAccRecord leaf) {
    return Guarded(__func__, 0, [&]() -> int { return Number(leaf, DCM_InstanceNumber); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetLeafSpecificCharacterSet(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_SpecificCharacterSet); });
}

DICOM_VENDOR_EXPORT DcAccNode dcAccDirGetLeafNode(DcAccRecord leaf) {
    return Guarded(__func__, nullptr,
                   [&]() -> DcAccNode { return leaf != nullptr ? leaf->Node() : nullptr; });
}

DICOM_VENDOR_EXPORT void* dcAccDirGetLeafClientData(DcAccRecord leaf) {
    return Guarded(__func__, nullptr,
                   [&]() -> void* { return leaf != nullptr ? leaf->clientData : nullptr; });
}

DICOM_VENDOR_EXPORT int dcAccDirSetLeafClientData(DcAccRecord leaf, void* data) {
    return Guarded(__func__, 0, [&]() -> int { return leaf != nullptr ? (leaf->clientData = data, 1) : 0; });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetReportVerificationFlag(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_VerificationFlag); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetReportCompletionFlag(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_CompletionFlag); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetReportContentDate(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ContentDate); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetReportContentTime(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ContentTime); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetKeyObjectContentDate(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ContentDate); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetKeyObjectContentTime(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ContentTime); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPresentationCreationDate(DcAccRecord leaf) {
    return Guarded(__func__, nullptr,
                   [&]() -> const char* { return Text(leaf, DCM_PresentationCreationDate); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPresentationCreationTime(DcAccRecord leaf) {
    return Guarded(__func__, nullptr,
                   [&]() -> const char* { return Text(leaf, DCM_PresentationCreationTime); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPresentationCreatorsName(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ContentCreatorName); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPresentationLabel(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ContentLabel); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetPresentationDescription(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ContentDescription); });
}

DICOM_VENDOR_EXPORT int dcAccDirGetImageRows(DcAccRecord leaf) {
    return Guarded(__func__, 0, [&]() -> int { return Number(leaf, DCM_Rows); });
}

DICOM_VENDOR_EXPORT int dcAccDirGetImageColumns(DcAccRecord leaf) {
    return Guarded(__func__, 0, [&]() -> int { return Number(leaf, DCM_Columns); });
}

DICOM_VENDOR_EXPORT int dcAccDirGetImageNumberOfFrames(DcAccRecord leaf) {
    return Guarded(__func__, 0, [&]() -> int { return Number(leaf, DCM_NumberOfFrames); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetImagePhotoInterp(DcAccRecord leaf) {
    return Guarded(__func__, nullptr,
                   [&]() -> const char* { return Text(leaf, DCM_PhotometricInterpretation); });
}

DICOM_VENDOR_EXPORT const char* dcAccDirGetImageType(DcAccRecord leaf) {
    return Guarded(__func__, nullptr, [&]() -> const char* { return Text(leaf, DCM_ImageType); });
}
