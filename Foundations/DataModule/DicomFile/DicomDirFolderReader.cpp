/*
 * Walks a folder and turns its DICOM files into linked patient, study, series, equipment and
 * instance rows. The files are listed and sorted first; each is then opened by its own adapter,
 * its keys are read from the patient down to the instance, and it is closed before the next one.
 * Rows common to several files are found through text keys that grow at each level, kept in maps
 * that live for one call. A row is therefore made for each file at each level, but joins the data
 * set only when its key is new.
 */
#include "DicomFile/DicomDirFolderReader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <system_error>
#include <utility>

#include "DataSet/CorePatientDataSet.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DicomCodec/DicomCodecValueTypes.h"
#include "DicomFile/DicomFileDataStream.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "Dictionary/DicomAttributeId.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;
namespace fs = std::filesystem;

namespace {

// Compared without regard to case, so "dicomdir" is passed over as well. The characters go through
// unsigned char because toupper is undefined for negative values.
bool IsDicomDirName(const std::string& name) {
    std::string upper = name;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char character) { return static_cast<char>(std::toupper(character)); });
    return upper == "DICOMDIR";
}

bool SameFile(const fs::path& a, const std::string& b) {
    std::error_code error;
    // Compares the files themselves rather than the spelling of their paths, so "a/../b" matches
    // "b". An empty name matches nothing, and so does a name whose file does not exist.
    return !b.empty() && fs::equivalent(a, fs::path(b), error);
}

// The files under the folder by their path in it ("/" between components), hidden ones and those of
// hidden folders left out.
bool ListFiles(const std::string& folder, const std::string& skip,
               std::vector<std::pair<std::string, std::string>>& files) {
    std::error_code error;
    fs::recursive_directory_iterator walk(fs::path(folder), fs::directory_options::none, error);
    if (error) {
        return false;
    }
    for (const fs::recursive_directory_iterator end; walk != end; walk.increment(error)) {
        if (error) {
            return false;
        }
        const fs::path& path = walk->path();
        const std::string name = path.filename().string();
        if (!name.empty() && name[0] == '.') {
            if (walk->is_directory(error)) {
                // Skipping the entry alone would leave out just the folder's own name; the walk
                // would still go down into it.
                walk.disable_recursion_pending();
            }
            continue;
        }
        if (!walk->is_regular_file(error) || IsDicomDirName(name) || SameFile(path, skip)) {
            continue;
        }
        // The path within the folder comes first because it is the sort key and becomes the file
        // ID: /data/cd/IMAGES/IM1 under /data/cd gives "IMAGES/IM1".
        files.emplace_back(path.lexically_relative(fs::path(folder)).generic_string(), path.string());
    }
    // A directory walk has no defined order. Sorting fixes it, and with it which file supplies the
    // values of a shared row. The order is that of text: "A/10" comes before "A/2".
    std::sort(files.begin(), files.end());
    return true;
}

// The rows already made for the folder's files, by the keys that make two files share a row.
struct SharedRows {
    std::map<std::string, PatientDataRow*> patients;
    std::map<std::string, StudyDataRow*> studies;
    std::map<std::string, SeriesDataRow*> series;
};

// Reads the file's keys into new rows, or into those it shares with earlier files, while the file is open.
class FileKeys {
public:
    FileKeys(VantelFileDataAdapter& file, CorePatientDataSet& dataSet, SharedRows& shared)
        : m_File(file), m_DataSet(dataSet), m_Shared(shared) {}

    // The result of the read is not passed on, so an attribute that is absent or unreadable does
    // not fail the file. Code that depends on a value tests IsNull.
    template <typename T> void Read(Id id, T& value) { m_File.ReadElementValue(id, value, nullptr); }

    // Null for a file that is no instance to list (a DICOMDIR); false when the rows cannot be made.
    bool ReadInstance(InstanceDataRow*& instance) {
        // Cleared first, so that answering true with a null instance can mean a file to pass over.
        instance = nullptr;
        DicomFileMetaInformationDataType meta;
        Read(Id::MediaStorageSOPClassUID, meta.MediaStorageSOPClassUID);
        Read(Id::MediaStorageSOPInstanceUID, meta.MediaStorageSOPInstanceUID);
        Read(Id::TransferSyntaxUID, meta.TransferSyntaxUID);
        CodedStringDataType<SOPClass::Enum> sopClass;
        Read(Id::SOPClassUID, sopClass);
        // The class in the data set wins, then the one in the file meta information, then Unknown.
        // The choice decides which kinds of series, equipment and instance rows are made.
        const SOPClass::Enum kind = !sopClass.IsNull() ? sopClass.GetValue()
                                    : !meta.MediaStorageSOPClassUID.IsNull()
                                        ? meta.MediaStorageSOPClassUID.GetValue()
                                        : SOPClass::Unknown;
        // Catches a DICOMDIR stored under another name, which the name test of the listing lets
        // through. It returns before a row is made, so the data set gets nothing from it.
        if (kind == SOPClass::MediaStorageDirectoryStorage) {
            return true;
        }
        // Makes or finds the patient and the study on the way, so the whole branch above the
        // instance stands once this returns a row.
        SeriesDataRow* series = Series(kind);
        instance = m_DataSet.NewInstanceRow(kind);
        if (series == nullptr || instance == nullptr) {
            return false;
        }
        instance->m_FileMetaInformation = meta;
        instance->m_SpecificCharacterSet = m_File.GetCharacterSet();
        Read(Id::SOPInstanceUID, instance->m_SOPInstanceUID);
        m_File.ReadDateTimePair(Id::InstanceCreationDate, Id::InstanceCreationTime,
                                instance->m_InstanceCreationDateTime, nullptr);
        Read(Id::InstanceNumber, instance->m_InstanceNumber);
        // The row type made for the class decides which further keys are read. A row of none of
        // these three types keeps just the common keys above.
        if (auto* image = dynamic_cast<ImageDataRow*>(instance)) {
            ReadImage(*image);
        } else if (auto* raw = dynamic_cast<RawDataDataRow*>(instance)) {
            m_File.ReadDateTimePair(Id::ContentDate, Id::ContentTime, raw->m_ContentDateTime, nullptr);
            Read(Id::AcquisitionDateTime, raw->m_AcquisitionDateTime);
            Read(Id::CreatorVersionUID, raw->m_CreatorVersionUID);
        } else if (auto* document = dynamic_cast<EncapsulatedDocumentDataRow*>(instance)) {
            m_File.ReadDateTimePair(Id::ContentDate, Id::ContentTime, document->m_ContentDateTime, nullptr);
            Read(Id::DocumentTitle, document->m_DocumentTitle);
            Read(Id::MIMETypeOfEncapsulatedDocument, document->m_MIMETypeOfEncapsulatedDocument);
        }
        return m_DataSet.AddInstance(series, instance);
    }

private:
    void ReadImage(ImageDataRow& image) {
        m_File.ReadDateTimePair(Id::ContentDate, Id::ContentTime, image.m_ContentDateTime, nullptr);
        Read(Id::AcquisitionDateTime, image.m_AcquisitionDateTime);
        Read(Id::NumberOfFrames, image.m_NumberOfFrames);
        Read(Id::ImageType, image.m_ImageType);
        Read(Id::ImageComments, image.m_ImageComments);
        ImagePixelDataType& pixels = image.m_ImagePixel;
        Read(Id::Rows, pixels.m_Rows);
        Read(Id::Columns, pixels.m_Columns);
        Read(Id::BitsAllocated, pixels.m_BitsAllocated);
        Read(Id::BitsStored, pixels.m_BitsStored);
        Read(Id::PhotometricInterpretation, pixels.m_PhotometricInterpretation);
    }

    // Reads the patient into a new row, then returns either that row or the one an earlier file
    // made under the same key. The key goes back to the caller, which extends it for the study.
    PatientDataRow* Patient(std::string& key) {
        PatientDataRow* patient = m_DataSet.NewPatientRow();
        if (patient == nullptr) {
            return nullptr;
        }
        Read(Id::PatientsName, patient->m_PatientName);
        Read(Id::PatientID, patient->m_PatientID);
        Read(Id::PatientsBirthDate, patient->m_PatientBirthDate);
        Read(Id::PatientsSex, patient->m_PatientSex);
        // The line break keeps the parts apart: without it, ID "12" with name "3A" and ID "123"
        // with name "A" would give the same key. The name is taken in UTF-8 so that files in
        // different character sets compare alike.
        key = patient->m_PatientID.ToString() + '\n' +
              patient->m_PatientName.ToString(PersonNameDataType::ComponentSeparator,
                                              PersonNameDataType::RepresentationSeparator, Encoding::UTF8);
        return Shared(m_Shared.patients, key, patient, [&] { return m_DataSet.AddPatient(patient); });
    }

    StudyDataRow* Study(std::string& key) {
        PatientDataRow* patient = Patient(key);
        StudyDataRow* study = patient != nullptr ? m_DataSet.NewStudyRow() : nullptr;
        if (study == nullptr) {
            return nullptr;
        }
        m_File.ReadDateTimePair(Id::StudyDate, Id::StudyTime, study->m_StudyDateTime, nullptr);
        Read(Id::StudyDescription, study->m_StudyDescription);
        Read(Id::StudyInstanceUID, study->m_StudyInstanceUID);
        Read(Id::StudyID, study->m_StudyID);
        Read(Id::AccessionNumber, study->m_AccessionNumber);
        // The patient's key stays in front, so one study UID under two patients gives two studies.
        // Files of one patient that have no study UID share a single study.
        key += '\n' +
               (study->m_StudyInstanceUID.IsNull() ? std::string() : study->m_StudyInstanceUID.GetValue());
        return Shared(m_Shared.studies, key, study, [&] { return m_DataSet.AddStudy(patient, study); });
    }

    SeriesDataRow* Series(SOPClass::Enum kind) {
        std::string key;
        StudyDataRow* study = Study(key);
        SeriesDataRow* series = study != nullptr ? m_DataSet.NewSeriesRow(kind) : nullptr;
        // Null is carried down this chain, so the one test of the equipment below also covers a
        // failed study or series row.
        EquipmentDataRow* equipment = series != nullptr ? m_DataSet.NewEquipmentRow(kind) : nullptr;
        if (equipment == nullptr) {
            return nullptr;
        }
        Read(Id::Modality, series->m_Modality);
        Read(Id::SeriesInstanceUID, series->m_SeriesInstanceUID);
        Read(Id::SeriesNumber, series->m_SeriesNumber);
        Read(Id::SeriesDescription, series->m_SeriesDescription);
        Read(Id::PerformingPhysiciansName, series->m_PerformingPhysicianName);
        Read(Id::Manufacturer, equipment->m_Manufacturer);
        Read(Id::InstitutionName, equipment->m_InstitutionName);
        Read(Id::InstitutionAddress, equipment->m_InstitutionAddress);
        Read(Id::InstitutionalDepartmentName, equipment->m_InstitutionalDepartmentName);
        Read(Id::StationName, equipment->m_StationName);
        Read(Id::ManufacturersModelName, equipment->m_ManufacturerModelName);
        // Rows of a series take instances of its SOP class only.
        key +=
            '\n' +
            (series->m_SeriesInstanceUID.IsNull() ? std::string() : series->m_SeriesInstanceUID.GetValue()) +
            '\n' + std::to_string(kind);
        // Equipment is added along with a new series. For a series already known, the equipment
        // read from this file is not used, and the first file in path order supplies it.
        return Shared(m_Shared.series, key, series, [&] {
            return m_DataSet.AddSeries(study, series) && m_DataSet.AddEquipment(series, equipment);
        });
    }

    // The row made earlier under the key, or else the new one once it is added.
    template <typename RowT, typename AddT>
    static RowT* Shared(std::map<std::string, RowT*>& rows, const std::string& key, RowT* made, AddT add) {
        // The first row under a key wins; differing values in later files are not merged into it.
        // The add step runs for a new key alone, and the key is recorded after it succeeds, so a
        // row that could not be added is not handed out later.
        const auto found = rows.find(key);
        if (found != rows.end()) {
            return found->second;
        }
        if (!add()) {
            return nullptr;
        }
        rows.emplace(key, made);
        return made;
    }

    VantelFileDataAdapter& m_File;
    CorePatientDataSet& m_DataSet;
    SharedRows& m_Shared;
};

} // namespace

bool DicomDirFolderReader::Read(const std::string& folder, const std::string& skip,
                                CorePatientDataSet& dataSet, std::vector<InstanceDataRow*>& instances) {
    instances.clear();
    std::vector<std::pair<std::string, std::string>> files;
    if (!ListFiles(folder, skip, files)) {
        return false;
    }
    // Lives across the whole loop; this is what lets a later file find the rows of an earlier one.
    SharedRows shared;
    for (const auto& [relative, path] : files) {
        // Only Part 10 files belong to a file-set.
        if (!IsDicomFile(path, false)) {
            continue;
        }
        // A backslash in a name would split its file ID into other components.
        if (relative.find('\\') != std::string::npos) {
            return false;
        }
        VantelFileDataAdapter file(path);
        InstanceDataRow* instance = nullptr;
        FileKeys keys(file, dataSet, shared);
        // The character set has to be known before the keys are read, as patient names and
        // descriptions are decoded with it.
        const bool read = file.OpenWithCharacterSet() && keys.ReadInstance(instance);
        // Closed before the result is looked at, so a failed read does not leave the file open.
        file.Close(nullptr);
        if (!read) {
            return false;
        }
        if (instance == nullptr) {
            continue;
        }
        instance->m_SourceFile.SetValue(path);
        // The two paths differ: the source file is the path as the walk gives it, while the file
        // ID is relative to the folder and uses "/" between components.
        instance->m_ReferencedFileID.SetValue(relative);
        instances.push_back(instance);
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
