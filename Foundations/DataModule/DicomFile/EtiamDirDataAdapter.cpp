/*
 * Reads a DICOMDIR through the DcmAcc32 library into patient, study, series and instance rows, and
 * has the library create one from a path. For reading, Open must come first with the reading mode:
 * it keeps the library's handle that ReadDirectory walks and that Close gives back. The walk goes
 * down the tree, adding a row to the data set before its children are read. The character set kept
 * in the adapter is shared state, set anew for a record before its texts are decoded. A failure at
 * any depth ends the whole walk with false.
 */
#include "DicomFile/EtiamDirDataAdapter.h"

#include <cstdlib>

#include "Common/TextHelpers.h"
#include "DataSet/CorePatientDataSet.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DicomCodec/CodecListRules.h"
#include "Dictionary/DicomDictionary.h"
#include "Dictionary/ValueRepresentation.h"
#include "EtiamCodec/EtiamDataElement.h"
#include "EtiamCodec/EtiamDcmAcc32Wrapper.h"
#include "FileUtils/ExternalLibrary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace VR = ValueRepresentation;
using Id = DicomAttributeId;

namespace {

// The application profile names the library knows, by the profile numbers of a DICOMDIR write.
const char* ProfileName(const std::int32_t* profile) {
    // No profile given counts as profile 4, for which the library gets a null name. A number
    // outside 1 to 4 gives an empty name instead, so the two cases stay distinct for the library.
    switch (profile != nullptr ? *profile : 4) {
    case 1:
        return "STD-GEN-CD";
    case 2:
        return "STD-GEN-DVD-RAM";
    case 3:
        return "STD-DEN-CD";
    case 4:
        return nullptr;
    default:
        return "";
    }
}

// The text of a record for an attribute: absent when null or empty, else without the pad of the
// attribute's VR at both ends when that VR is padded.
bool RecordText(const char* raw, std::int32_t id, std::string& text) {
    // The library may hand back null or an empty text for an attribute a record lacks; both count
    // as absent, and `text` is then left alone.
    if (raw == nullptr || *raw == '\0') {
        return false;
    }
    text = raw;
    const std::int32_t vr = DicomDictionary::Find(id).VR;
    // Where the pad is a space, "M " becomes "M". A text made up of pads alone becomes empty, yet
    // the function still returns true, so the caller does set its value, from an empty text.
    if (VR::IsPadded(vr)) {
        text = Trim(text, std::string(1, VR::PadCharacter(vr)));
    }
    return true;
}

bool HasVR(std::int32_t id, std::initializer_list<std::int32_t> vrs) {
    // An attribute has one VR in the dictionary, so the list names alternatives, of which one has
    // to match.
    const std::int32_t vr = DicomDictionary::Find(id).VR;
    for (std::int32_t one : vrs) {
        if (vr == one) {
            return true;
        }
    }
    return false;
}

} // namespace

// Holds the library handle and the reading of records, which keeps the library's types out of the
// adapter's interface.
struct EtiamDirDataAdapter::Impl {
    explicit Impl(EtiamDirDataAdapter& owner) : adapter(owner) {}

    // A reference back to the adapter that owns this object, so it cannot outlive it. The current
    // character set is kept there, not here.
    EtiamDirDataAdapter& adapter;
    // The library's open DICOMDIR, or none.
    DcAccDicomDir dicomDir = nullptr;

    // ---- Setting a row's attribute from a record's text; false for an attribute of another VR ----
    bool TakeCharacterSet(DcAccNode node);
    // For leaves, whose character set the library hands over as text and not as a node.
    bool TakeCharacterSet(const char* raw);
    // In the setters a missing text is no failure: the value stays as it was and the result is
    // true. False stands for a mismatch between attribute and setter, a mistake in the calling
    // code and not in the DICOMDIR, and it ends the reading.
    bool SetPersonName(const char* raw, std::int32_t id, PersonNameDataType& value) const;
    bool SetText(const char* raw, std::int32_t id, WStringDataType& value) const;
    bool SetDateTime(const char* raw, std::int32_t id, DateTimeDataType& value, DateTimeKind kind) const;
    // This setter and the two after it do not look at the VR, so they return true whatever
    // attribute they are given.
    template <typename Coded> bool SetCoded(const char* raw, std::int32_t id, Coded& value) const;
    bool SetUID(const char* raw, std::int32_t id, UIDDataType& value) const;
    bool SetInteger(const char* raw, std::int32_t id, NumberDataType<int>& value) const;

    // One reader per level of the directory. Each makes its row, fills it, adds it under the
    // parent passed in and, except for the leaf, goes on to the records below.
    bool ReadPatient(CorePatientDataSet& dataSet, DcAccRecord record);
    bool ReadStudy(CorePatientDataSet& dataSet, PatientDataRow* patient, DcAccRecord record);
    bool ReadSeries(CorePatientDataSet& dataSet, StudyDataRow* study, DcAccRecord record);
    bool ReadLeaf(CorePatientDataSet& dataSet, SeriesDataRow* series, DcAccRecord record);
    // Each record of the list in turn, the count asked again after each.
    template <typename Read> bool ForEachRecord(DcAccList list, Read read);
    // The element of the attribute in a record's node decoded into the value, when it is there.
    template <typename Decode> void DecodeRecordElement(DcAccNode node, std::int32_t id, Decode decode) const;
};

// ---- Values from record texts ----

bool EtiamDirDataAdapter::Impl::TakeCharacterSet(DcAccNode node) {
    // Not finding the element is an expected case, as the attribute may be left out of a record
    // that needs no other than the default repertoire.
    const DicomAttribute& record = DicomDictionary::Find(Id::SpecificCharacterSet);
    DcAccNode element = node != nullptr
                            ? DcmAcc32().dcAccFindNodeWithGroupElement(node, record.Group, record.Element)
                            : nullptr;
    // Starting from the default means that a record without the attribute falls back to it, and
    // does not keep the set of the record read before, which may belong to another branch of the
    // tree.
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    if (element != nullptr) {
        EtiamDataElement value(record, element, MultiCharSetDataType(CharSet::DefaultRepertoire));
        sets = value.GetCodec().DecodeCharSets();
    }
    // Replaces the set for the whole adapter. Call this before decoding a record's names and
    // texts, which read it from there.
    adapter.SetCharacterSet(sets);
    return true;
}

bool EtiamDirDataAdapter::Impl::TakeCharacterSet(const char* raw) {
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    std::string text;
    // Several sets may stand in the one text, divided by the separator used for multiple values.
    if (RecordText(raw, Id::SpecificCharacterSet, text)) {
        sets.FromString(text, std::string(1, VR::Separator));
    }
    adapter.SetCharacterSet(sets);
    return true;
}

bool EtiamDirDataAdapter::Impl::SetPersonName(const char* raw, std::int32_t id,
                                              PersonNameDataType& value) const {
    if (!HasVR(id, {VR::PN})) {
        return false;
    }
    std::string text;
    if (RecordText(raw, id, text)) {
        // A name needs the character set for its decoding, so it depends on the TakeCharacterSet
        // call made for the same record.
        value.FromCharSetString(adapter.GetCharacterSet(), text);
    }
    return true;
}

bool EtiamDirDataAdapter::Impl::SetText(const char* raw, std::int32_t id, WStringDataType& value) const {
    const std::int32_t vr = DicomDictionary::Find(id).VR;
    if (!CodecListRules::IsCharacterSetText(vr)) {
        return false;
    }
    if (raw == nullptr || *raw == '\0') {
        return true;
    }
    // Does not use RecordText, as the padding rules here depend on the kind of text. A text that
    // is empty once its padding is gone leaves the value unset, whereas RecordText would still
    // report it as present.
    const std::string text = CodecListRules::WithoutTextPadding(vr, raw);
    if (!text.empty()) {
        value.SetValue(adapter.GetCharacterSet(), text);
    }
    return true;
}

// `kind` tells how the text is to be understood, so that a date such as "20240131" and a time such
// as "101500" can be put into the same value by two calls.
bool EtiamDirDataAdapter::Impl::SetDateTime(const char* raw, std::int32_t id, DateTimeDataType& value,
                                            DateTimeKind kind) const {
    if (!HasVR(id, {VR::DA, VR::DT, VR::TM})) {
        return false;
    }
    std::string text;
    if (RecordText(raw, id, text)) {
        value.FromString(text, kind);
    }
    return true;
}

template <typename Coded>
bool EtiamDirDataAdapter::Impl::SetCoded(const char* raw, std::int32_t id, Coded& value) const {
    // Works for any coded type that can be set from a text; the modality, the patient's sex and
    // the SOP class go through here.
    std::string text;
    if (RecordText(raw, id, text)) {
        value.FromString(text);
    }
    return true;
}

bool EtiamDirDataAdapter::Impl::SetUID(const char* raw, std::int32_t id, UIDDataType& value) const {
    std::string text;
    if (RecordText(raw, id, text)) {
        value.SetValue(text);
    }
    return true;
}

bool EtiamDirDataAdapter::Impl::SetInteger(const char* raw, std::int32_t id,
                                           NumberDataType<int>& value) const {
    std::string text;
    if (RecordText(raw, id, text)) {
        // atoi stops at the first character that is not a digit, so "12" gives 12 and a text
        // without a leading number gives 0 and not an absent value.
        value.SetValue(std::atoi(text.c_str()));
    }
    return true;
}

template <typename Decode>
void EtiamDirDataAdapter::Impl::DecodeRecordElement(DcAccNode node, std::int32_t id, Decode decode) const {
    // The dictionary entry serves twice: its group and element find the node, and the entry itself
    // goes into the data element that is decoded.
    const DicomAttribute& record = DicomDictionary::Find(id);
    DcAccNode element = node != nullptr
                            ? DcmAcc32().dcAccFindNodeWithGroupElement(node, record.Group, record.Element)
                            : nullptr;
    // Without the element `decode` is not called, so the field it would set keeps its earlier
    // value. A null node ends here too.
    if (element != nullptr) {
        // The data element lives until the end of this block, so `decode` must take its values out
        // at once and not keep the codec.
        EtiamDataElement value(record, element, adapter.GetCharacterSet());
        decode(value.GetCodec());
    }
}

// ---- Records ----

template <typename Read> bool EtiamDirDataAdapter::Impl::ForEachRecord(DcAccList list, Read read) {
    // A null list counts as an empty one and gives true, so a patient without studies or a series
    // without leaves does not fail the reading.
    const DcmAcc32Functions& library = DcmAcc32();
    for (int index = 0; list != nullptr && index < library.dcAccListGetCount(list); ++index) {
        DcAccRecord record = library.dcAccListGetElementAt(list, index);
        // A record the library cannot deliver is treated like one that cannot be read: the loop
        // stops and the failure passes up through all levels.
        if (record == nullptr || !read(record)) {
            return false;
        }
    }
    return true;
}

bool EtiamDirDataAdapter::Impl::ReadPatient(CorePatientDataSet& dataSet, DcAccRecord record) {
    const DcmAcc32Functions& library = DcmAcc32();
    PatientDataRow* patient = dataSet.NewPatientRow();
    // The order of this chain matters. The null test guards the fields used further on, the
    // character set must be taken before the name and the ID are decoded, and the row is added
    // once its fields are filled. The first step that fails skips the rest.
    if (patient == nullptr || !TakeCharacterSet(library.dcAccDirGetPatientNode(record)) ||
        !SetPersonName(library.dcAccDirGetPatientsName(record), Id::PatientsName, patient->m_PatientName) ||
        !SetText(library.dcAccDirGetPatientID(record), Id::PatientID, patient->m_PatientID) ||
        !SetDateTime(library.dcAccDirGetPatientBirthDate(record), Id::PatientsBirthDate,
                     patient->m_PatientBirthDate, DateTimeKind::DateTime) ||
        !SetCoded(library.dcAccDirGetPatientSex(record), Id::PatientsSex, patient->m_PatientSex) ||
        !dataSet.AddPatient(patient)) {
        return false;
    }
    // Comes after the patient was added, since studies are attached to that row. The patient's own
    // texts have to be finished by now, because the studies below change the adapter's character
    // set.
    return ForEachRecord(library.dcAccDirGetStudyList(record),
                         [&](DcAccRecord study) { return ReadStudy(dataSet, patient, study); });
}

bool EtiamDirDataAdapter::Impl::ReadStudy(CorePatientDataSet& dataSet, PatientDataRow* patient,
                                          DcAccRecord record) {
    const DcmAcc32Functions& library = DcmAcc32();
    StudyDataRow* study = dataSet.NewStudyRow();
    // The date and the time of two fields make one value.
    if (study == nullptr || !TakeCharacterSet(library.dcAccDirGetStudyNode(record)) ||
        !SetUID(library.dcAccDirGetStudyUID(record), Id::StudyInstanceUID, study->m_StudyInstanceUID) ||
        !SetDateTime(library.dcAccDirGetStudyDate(record), Id::StudyDate, study->m_StudyDateTime,
                     DateTimeKind::DateTime) ||
        !SetDateTime(library.dcAccDirGetStudyTime(record), Id::StudyTime, study->m_StudyDateTime,
                     DateTimeKind::Time) ||
        !SetText(library.dcAccDirGetStudyID(record), Id::StudyID, study->m_StudyID) ||
        !SetText(library.dcAccDirGetStudyAccessionNumber(record), Id::AccessionNumber,
                 study->m_AccessionNumber) ||
        !SetText(library.dcAccDirGetStudyDesc(record), Id::StudyDescription, study->m_StudyDescription) ||
        !dataSet.AddStudy(patient, study, true)) {
        return false;
    }
    // The study row pointer is passed down, so the row has to stay in place while its series are
    // read.
    return ForEachRecord(library.dcAccDirGetSeriesList(record),
                         [&](DcAccRecord series) { return ReadSeries(dataSet, study, series); });
}

bool EtiamDirDataAdapter::Impl::ReadSeries(CorePatientDataSet& dataSet, StudyDataRow* study,
                                           DcAccRecord record) {
    const DcmAcc32Functions& library = DcmAcc32();
    // The directory does not tell the kind of series before its leaves are read, so the row is
    // made for an unknown SOP class.
    SeriesDataRow* series = dataSet.NewSeriesRow(SOPClass::Unknown);
    if (series == nullptr || !TakeCharacterSet(library.dcAccDirGetSeriesNode(record)) ||
        !SetCoded(library.dcAccDirGetSeriesModality(record), Id::Modality, series->m_Modality) ||
        !SetUID(library.dcAccDirGetSeriesUID(record), Id::SeriesInstanceUID, series->m_SeriesInstanceUID) ||
        !SetInteger(library.dcAccDirGetSeriesNumber(record), Id::SeriesNumber, series->m_SeriesNumber) ||
        !SetText(library.dcAccDirGetSeriesDesc(record), Id::SeriesDescription, series->m_SeriesDescription) ||
        !dataSet.AddSeries(study, series)) {
        return false;
    }
    return ForEachRecord(library.dcAccDirGetLeafList(record),
                         [&](DcAccRecord leaf) { return ReadLeaf(dataSet, series, leaf); });
}

bool EtiamDirDataAdapter::Impl::ReadLeaf(CorePatientDataSet& dataSet, SeriesDataRow* series,
                                         DcAccRecord record) {
    const DcmAcc32Functions& library = DcmAcc32();
    // Made before the record's SOP class is read, which is then stored in the row as a value and
    // does not change the kind of row.
    InstanceDataRow* instance = dataSet.NewInstanceRow(SOPClass::Unknown);
    if (instance == nullptr || !TakeCharacterSet(library.dcAccDirGetLeafSpecificCharacterSet(record)) ||
        !SetCoded(library.dcAccDirGetLeafSOPClassUID(record), Id::SOPClassUID, instance->m_SOPClassUID) ||
        !SetUID(library.dcAccDirGetLeafInstanceUID(record), Id::SOPInstanceUID, instance->m_SOPInstanceUID)) {
        return false;
    }
    // The library names no file for a file ID that would lead out of the DICOMDIR's folder.
    if (const char* path = library.dcAccDirGetLeafFullPath(record); path != nullptr && *path != '\0') {
        instance->m_SourceFile.SetValue(path);
    }
    // What the library offers no getter for in this function is looked up by attribute in the
    // leaf's node.
    DcAccNode node = library.dcAccDirGetLeafNode(record);
    DicomFileMetaInformationDataType& meta = instance->m_FileMetaInformation;
    // The file ID has backslashes between its components in the record: "IMAGES\IM1" is stored as
    // "IMAGES/IM1".
    DecodeRecordElement(node, Id::ReferencedFileID, [&](const DicomDataElementCodec& codec) {
        // The rows hold file IDs with "/" between their components.
        instance->m_ReferencedFileID.SetValue(ReplaceChar(codec.DecodeString().GetValue(), '\\', '/'));
    });
    // The directory repeats the transfer syntax, SOP class and instance UID of the file it refers
    // to. Taking them from the record fills the row's file meta information without opening that
    // file.
    DecodeRecordElement(node, Id::ReferencedTransferSyntaxUIDInFile, [&](const DicomDataElementCodec& codec) {
        meta.TransferSyntaxUID = codec.DecodeTransferSyntax();
    });
    DecodeRecordElement(node, Id::ReferencedSOPClassUIDInFile, [&](const DicomDataElementCodec& codec) {
        meta.MediaStorageSOPClassUID = codec.DecodeSOPClass();
    });
    DecodeRecordElement(node, Id::ReferencedSOPInstanceUIDInFile, [&](const DicomDataElementCodec& codec) {
        meta.MediaStorageSOPInstanceUID = codec.DecodeUID();
    });
    // Set without a test, unlike the fields above: the library returns a number, not a text that
    // could be absent, so the row holds an instance number in any case.
    instance->m_InstanceNumber.SetValue(library.dcAccDirGetLeafInstanceNumber(record));
    return dataSet.AddInstance(series, instance, true);
}

// ---- The adapter ----

EtiamDirDataAdapter::EtiamDirDataAdapter(const std::string& path)
    : DicomDirDataAdapter(path), m_Impl(std::make_unique<Impl>(*this)) {}

EtiamDirDataAdapter::~EtiamDirDataAdapter() {
    // Named with its class, as a virtual call in a destructor would not reach a derived class
    // anyway. It must run here, while m_Impl still holds the handle.
    EtiamDirDataAdapter::Close();
}

bool EtiamDirDataAdapter::Initialize() {
    // Tells whether the library can be loaded on this machine. The methods that call it bind its
    // functions themselves through EnsureDcmAcc32Loaded.
    return CanLoadLibrary(EtiamDcmAcc32Wrapper::LibraryName);
}

bool EtiamDirDataAdapter::Close() {
    // The handle is set to null after closing, so that Close may be called repeatedly, as happens
    // when Finish is followed by the destructor, without giving the same handle back twice.
    if (m_Impl->dicomDir != nullptr) {
        // A DICOMDIR is open only once the library was bound.
        DcmAcc32().dcAccCloseDicomDir(m_Impl->dicomDir);
        m_Impl->dicomDir = nullptr;
    }
    return true;
}

bool EtiamDirDataAdapter::IsDicomDir() {
    if (!EnsureDcmAcc32Loaded()) {
        return false;
    }
    const DcmAcc32Functions& library = DcmAcc32();
    // Uses a handle of its own, so a DICOMDIR that is already open for reading in this adapter is
    // not disturbed.
    DcAccDicomDir dicomDir = library.dcAccOpenDicomDir(GetDicomDirPath().c_str(), DCMACC32_OPEN_DEFERRED);
    if (dicomDir == nullptr) {
        return false;
    }
    // The answer is kept before the handle is closed, as the library needs the open handle to give
    // it.
    const bool isDicomDir = library.dcAccIsDicomDir(dicomDir) != 0;
    library.dcAccCloseDicomDir(dicomDir);
    return isDicomDir;
}

bool EtiamDirDataAdapter::Open(const std::int32_t& mode) {
    // Gives back the handle of an earlier Open, which would otherwise be lost when a new one is
    // stored below.
    Close();
    SetOpenMode(mode);
    if (!EnsureDcmAcc32Loaded()) {
        return false;
    }
    // Other modes succeed without a handle, as there is nothing to read yet. ReadDirectory returns
    // false after such an Open.
    if (mode != OpenForReading) {
        return true;
    }
    const DcmAcc32Functions& library = DcmAcc32();
    m_Impl->dicomDir = library.dcAccOpenDicomDir(GetDicomDirPath().c_str(), DCMACC32_OPEN_DEFERRED);
    if (m_Impl->dicomDir == nullptr) {
        return false;
    }
    // The library opens files that are no DICOMDIR as well, so the kind is tested before the
    // browse. A zero from either call is a failure, and Close then leaves the adapter without a
    // handle, as if it had never been opened.
    if (library.dcAccIsDicomDir(m_Impl->dicomDir) == 0 ||
        library.dcAccDirBrowse(m_Impl->dicomDir, 0, 0) == 0) {
        Close();
        return false;
    }
    return true;
}

bool EtiamDirDataAdapter::Finish() {
    // Fails when the library cannot be bound, even if there is nothing to close.
    if (!EnsureDcmAcc32Loaded()) {
        return false;
    }
    return Close();
}

bool EtiamDirDataAdapter::ReadDirectory(CorePatientDataSet& dataSet) {
    // The second test catches a call without a successful Open for reading.
    if (!EnsureDcmAcc32Loaded() || m_Impl->dicomDir == nullptr) {
        return false;
    }
    DcAccList patients = DcmAcc32().dcAccDirGetPatientList(m_Impl->dicomDir);
    if (patients == nullptr) {
        return false;
    }
    // When a record fails, the rows added before it stay in the data set, so on false the caller
    // may hold part of the directory.
    return m_Impl->ForEachRecord(patients,
                                 [&](DcAccRecord patient) { return m_Impl->ReadPatient(dataSet, patient); });
}

// Refuses any rows: here a DICOMDIR is written by CreateDicomDir, which gives the library a path
// and not rows.
bool EtiamDirDataAdapter::AddRows(DataCollection<InstanceDataRow*>&) {
    return false;
}

bool EtiamDirDataAdapter::CreateDicomDir(const std::int32_t* profile) {
    if (!EnsureDcmAcc32Loaded()) {
        return false;
    }
    // The library reports success by a positive number, so zero counts as a failure just like a
    // negative result.
    return DcmAcc32().dcCreateDicomdir(GetPath().c_str(), ProfileName(profile), 0) > 0;
}

// ---- Registration ----

bool RegisterEtiamDirDataAdapter() {
    // Until this has run, the factory has no maker from here for the EtiamDir type. The maker
    // creates a new adapter for each path and hands its ownership to the caller.
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::EtiamDir,
                                                 [](const std::string& path) -> std::unique_ptr<DataAdapter> {
                                                     return std::make_unique<EtiamDirDataAdapter>(path);
                                                 });
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
