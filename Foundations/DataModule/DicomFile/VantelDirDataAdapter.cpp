/*
 * Reads a DICOMDIR into patient, study, series and instance rows, or builds one from such rows.
 * Open comes first in both directions. When reading, it loads the data set and maps its records,
 * and ReadDirectory then follows their links from the patients down. When writing, it lays down
 * the root elements, AddFiles or CreateDicomDir append records linked by keys, and Finish turns
 * the links into byte offsets and writes the file. The records point at items inside the data set,
 * so both live and are dropped together.
 */
#include "DicomFile/VantelDirDataAdapter.h"

#include "DicomFile/DicomFileIds.h"

#include <cstdint>
#include <new>
#include <set>

#include "Common/PathFunctions.h"
#include "DataSet/DataAdapterFactory.h"
#include "DataSet/PatientDataSet.h"
#include "DataTypes/DicomFileMetaInformationDataType.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomCodec/DicomDataElement.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DicomDataSetFillCallback.h"
#include "DicomFile/DicomDataSetSequenceElement.h"
#include "DicomFile/DicomDirFolderReader.h"
#include "DicomFile/DicomFileDataStream.h"
#include "DicomFile/DirectoryInstanceRecords.h"
#include "DicomFile/TypedElementValues.h"
#include "DicomFile/VantelDirectoryRecordMap.h"
#include "Dictionary/DicomDictionary.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;
using RecordList = VantelDirectoryRecordMap::RecordList;

namespace {

// What a new DICOMDIR says of itself.
const char* const FileSetID = "SOME_LABEL";
// The Part 10 preamble and "DICM" before the first element.
constexpr std::int64_t FileHeaderLength = 132;

// The row's address serves as its record's key, so a record is found again only through the very
// same row object, and rows must stay alive and in place while records are being added. An address
// is never 0, the value that marks a missing link.
VantelDirectoryRecord::Key KeyOf(const DataRow& row) {
    return static_cast<VantelDirectoryRecord::Key>(reinterpret_cast<std::uintptr_t>(&row));
}

// A directory record tells its type but no exact image class, so everything except raw data and
// documents gets the general image class.
SOPClass::Enum InstanceClassOf(DirectoryRecordType::Enum type) {
    switch (type) {
    case DirectoryRecordType::RawData:
        return SOPClass::RawDataStorage;
    case DirectoryRecordType::EncapDoc:
        return SOPClass::EncapsulatedPDFStorage;
    default:
        return SOPClass::UnknownImageStorage;
    }
}

// A series takes only instances of its own class, and a plain series only images and plain
// instances: a series whose records are all raw data (or all documents) is made for that class,
// so that its instances are not refused.
SOPClass::Enum SeriesClassOf(const RecordList* instances) {
    if (instances == nullptr || instances->empty()) {
        return SOPClass::Unknown;
    }
    // Two raw data records give RawDataStorage; one raw data record and one image give Unknown,
    // and so do images alone.
    const DirectoryRecordType::Enum first = instances->front()->Type;
    for (const VantelDirectoryRecord* record : *instances) {
        if (record->Type != first) {
            return SOPClass::Unknown;
        }
    }
    return first == DirectoryRecordType::Image ? SOPClass::Unknown : InstanceClassOf(first);
}

// The file a Referenced File ID names in the folder; false for an ID that leaves the folder. An
// ID is relative to the file-set's folder, a leading separator included.
bool FileOfReference(const std::string& folder, const std::string& fileId, std::string& file) {
    std::string relative = fileId;
    // An ID such as "\A\B" becomes "A\B" and is then looked up below the folder.
    while (PathStartsWithSeparator(relative)) {
        relative.erase(0, 1);
    }
    // Checks the ID one component at a time, with either slash as separator. "A\..\B" is refused
    // although it would end inside the folder, while "A..B" passes because only a whole component
    // counts.
    std::size_t start = 0;
    // The bound includes the size itself: after a trailing separator, start equals the size, and
    // substr still accepts that position and gives an empty last component.
    while (start <= relative.size()) {
        const std::size_t end = relative.find_first_of("\\/", start);
        const std::string component =
            relative.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (component == "..") {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    file = PathJoin(folder, relative);
    return true;
}

// The last record of the chain that starts at the key, whatever the records' types.
VantelDirectoryRecord* EndOfChain(const VantelDirectoryRecordMap& records, VantelDirectoryRecord::Key first) {
    // Remembers the records passed, so a chain that leads back to itself ends the walk instead of
    // running forever.
    std::set<const VantelDirectoryRecord*> met;
    VantelDirectoryRecord* record = first != 0 ? records.Find(first) : nullptr;
    while (record != nullptr && record->NextKey != 0 && met.insert(record).second) {
        VantelDirectoryRecord* next = records.Find(record->NextKey);
        // A link to a key without a record ends the chain; the record holding that link counts as
        // the last one.
        if (next == nullptr) {
            break;
        }
        record = next;
    }
    return record;
}

} // namespace

// The state between Open and Finish or Close. ResetInstanceState empties it as a whole, so nothing
// of one directory reaches the next.
struct VantelDirDataAdapter::Impl {
    // The DICOMDIR read or being built; null while nothing is open.
    std::unique_ptr<DicomDataSet> dataSet;
    // Set only when reading; Finish writes through a stream of its own.
    std::unique_ptr<DicomFileDataStream> fileStream;
    // Holds plain pointers to items owned by the data set, so it has to be cleared before the data
    // set goes.
    VantelDirectoryRecordMap records;
    // The Directory Record Sequence of a DICOMDIR being written; the data set owns it.
    DicomDataSetSequenceElement* recordSequence = nullptr;
    // Measured by InitDirectory and used by ResolveOffsets; it has a meaning only while
    // recordSequence is set.
    std::int64_t firstItemOffset = 0;
    // The rows of a folder's files while their records are made.
    std::unique_ptr<PatientDataSet> folderRows;
    // The records a read has turned into rows.
    std::set<const VantelDirectoryRecord*> read;

    bool InitDirectory();
    bool BuildRecordMap();
    bool ResolveOffsets();
    DicomDataSet* AddRecordItem();
    VantelDirectoryRecord* AddRecord(const DataRow& row, DirectoryRecordType::Enum type,
                                     VantelDirectoryRecord* last, VantelDirectoryRecord* parent);
    VantelDirectoryRecord* GetOrAddPatientRecord(const PatientDataRow& row,
                                                 const MultiCharSetDataType& charSets);
    VantelDirectoryRecord* GetOrAddStudyRecord(const StudyDataRow& row, VantelDirectoryRecord& patient,
                                               const MultiCharSetDataType& charSets);
    VantelDirectoryRecord* GetOrAddSeriesRecord(const SeriesDataRow& row, const EquipmentDataRow& equipment,
                                                VantelDirectoryRecord& study,
                                                const MultiCharSetDataType& charSets);
    VantelDirectoryRecord* GetOrAddInstanceRecord(const InstanceDataRow& row, VantelDirectoryRecord& series,
                                                  const MultiCharSetDataType& charSets);
    bool AddFile(InstanceDataRow* row);
    // In the four Read functions the parameter dataSet is the set of rows being filled. It hides
    // the member of the same name, which is the DICOMDIR itself.
    bool ReadPatientRecord(VantelDirectoryRecord* record, CorePatientDataSet& dataSet,
                           const std::string& folder);
    bool ReadStudyRecord(VantelDirectoryRecord* record, PatientDataRow* patient, CorePatientDataSet& dataSet,
                         const std::string& folder);
    bool ReadSeriesRecord(VantelDirectoryRecord* record, StudyDataRow* study, CorePatientDataSet& dataSet,
                          const std::string& folder);
    bool ReadInstanceRecord(VantelDirectoryRecord* record, SeriesDataRow* series, CorePatientDataSet& dataSet,
                            const std::string& folder);
    // False for a record already read: links that lead to it twice read it once.
    bool FirstVisit(const VantelDirectoryRecord* record) { return read.insert(record).second; }
};

VantelDirDataAdapter::VantelDirDataAdapter(const std::string& path)
    : DicomDirDataAdapter(path), m_Impl(std::make_unique<Impl>()) {}

VantelDirDataAdapter::~VantelDirDataAdapter() {
    // The qualified name pins the call to this class's version, the one that a call from its
    // destructor would reach in any case.
    VantelDirDataAdapter::ResetInstanceState();
}

void VantelDirDataAdapter::ResetInstanceState() {
    // The records go before the data set whose items they point at, and the folder's rows go last
    // because record keys are the addresses of those rows.
    m_Impl->records.Clear();
    m_Impl->read.clear();
    m_Impl->recordSequence = nullptr;
    m_Impl->dataSet.reset();
    m_Impl->fileStream.reset();
    m_Impl->folderRows.reset();
}

// Drops everything without writing: a directory still being built is lost unless Finish has run
// before.
bool VantelDirDataAdapter::Close() {
    ResetInstanceState();
    return true;
}

bool VantelDirDataAdapter::IsDicomDir() {
    return IsDicomFile(GetDicomDirPath(), true);
}

// ---- Opening and finishing ----

bool VantelDirDataAdapter::Open(const std::int32_t& mode) {
    // Opening again is allowed and discards whatever an earlier Open left behind.
    ResetInstanceState();
    SetOpenMode(mode);
    m_Impl->dataSet.reset(new (std::nothrow) DicomDataSet());
    if (!m_Impl->dataSet) {
        return false;
    }
    // Every mode other than reading starts an empty directory. A DICOMDIR already at the path is
    // not read, so its records are not carried over.
    if (mode != OpenForReading) {
        return m_Impl->InitDirectory();
    }
    if (!IsDicomDir()) {
        return false;
    }
    m_Impl->fileStream = std::make_unique<DicomFileDataStream>(GetDicomDirPath(), true);
    if (!m_Impl->fileStream->Open()) {
        return false;
    }
    // The stream hands what it reads to the callback, which fills the data set; the record map can
    // be built only after that, from the finished sequence.
    DicomDataSetFillCallback fill(m_Impl->dataSet.get());
    return m_Impl->fileStream->Read(fill, DicomDataStream::ImplicitLittleEndian) && m_Impl->BuildRecordMap();
}

// For a directory that was read there is nothing to store, so this only releases it. Otherwise it
// completes the offsets and writes the file.
bool VantelDirDataAdapter::Finish() {
    if (GetOpenMode() == OpenForReading) {
        ResetInstanceState();
        return true;
    }
    // Comes before writing because the offsets are themselves elements of the data set that goes
    // into the file.
    bool written = m_Impl->ResolveOffsets();
    if (written) {
        DicomFileDataStream file(GetDicomDirPath(), false);
        written = file.Open() && file.Write(*m_Impl->dataSet, DicomDataStream::ExplicitLittleEndian);
        // Closing puts the file in place only when it was written whole.
        written = file.Close() && written;
    }
    // The state goes even after a failure, so a second attempt has to start again with Open and
    // add the files anew.
    ResetInstanceState();
    return written;
}

// Lays down everything that precedes the directory records. The order matters at two points: the
// group length is measured after the other elements of group 0002, and the first item's position
// after all root elements.
bool VantelDirDataAdapter::Impl::InitDirectory() {
    if (!dataSet) {
        return false;
    }
    dataSet->Clear();
    const DicomFileMetaInformationDataType meta(
        CodedStringDataType<SOPClass::Enum>(SOPClass::MediaStorageDirectoryStorage),
        UIDDataType(UIDGenerator::NewUID(UIDGenerator::SOPInstance)), TransferSyntax::ExplicitVRLittleEndian);
    DicomDataSet& root = *dataSet;
    WriteBytes(Id::FileMetaInformationVersion, true, DefaultCharacterSets(), meta.FileMetaInformationVersion,
               root);
    WriteSOPClass(Id::MediaStorageSOPClassUID, true, DefaultCharacterSets(), meta.MediaStorageSOPClassUID,
                  root);
    WriteUID(Id::MediaStorageSOPInstanceUID, true, DefaultCharacterSets(), meta.MediaStorageSOPInstanceUID,
             root);
    WriteTransferSyntax(Id::TransferSyntaxUID, true, DefaultCharacterSets(), meta.TransferSyntaxUID, root);
    WriteUID(Id::ImplementationClassUID, true, DefaultCharacterSets(), meta.ImplementationClassUID, root);
    WriteText(Id::ImplementationVersionName, true, DefaultCharacterSets(), meta.ImplementationVersionName,
              root);
    // Measured while the other meta elements are in place and the length element itself is not,
    // since the group length counts only the bytes that follow it.
    const std::uint64_t metaLength = root.GetGroupLength(false, 0x0002);
    WriteUInt(Id::GroupLength_0002, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(static_cast<unsigned int>(metaLength)), root);
    StringDataType text;
    text.SetValue(FileSetID);
    WriteString(Id::FileSetID, true, DefaultCharacterSets(), text, root);
    // No File-set Descriptor File ID, nor its character set: no descriptor file is written, and a
    // name such as "README.XML" is no valid file ID (CS holds no '.').
    WriteUInt(Id::OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(0), root);
    // ResolveOffsets replaces both root offsets later. They must be present now all the same: a 0
    // takes the same four bytes as the final number, so the length measured below stays right.
    WriteUInt(Id::OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(0), root);
    WriteInt(Id::FileSetConsistencyFlag, true, DefaultCharacterSets(), NumberDataType<int>(0), root);
    std::unique_ptr<DicomDataSetElement> sequence(
        new (std::nothrow) DicomDataSetSequenceElement(DicomDictionary::Find(Id::DirectoryRecordSequence)));
    // Insert takes the element over, so a plain pointer to it is kept first. Casting the null of a
    // failed allocation does no harm; the test follows right after.
    auto* placed = static_cast<DicomDataSetSequenceElement*>(sequence.get());
    if (!sequence || !root.Insert(sequence)) {
        return false;
    }
    recordSequence = placed;
    // The sequence is the last element: its first item starts right after the data set as it is now.
    firstItemOffset = FileHeaderLength + static_cast<std::int64_t>(root.GetLength(false));
    return true;
}

// Makes a record of each item of the sequence that was read. It is all or nothing: one item that
// yields no record fails the whole directory.
bool VantelDirDataAdapter::Impl::BuildRecordMap() {
    records.Clear();
    if (!dataSet) {
        return false;
    }
    auto* sequence = dynamic_cast<DicomDataSetSequenceElement*>(dataSet->Find(Id::DirectoryRecordSequence));
    // A directory without a single record also counts as unreadable.
    if (sequence == nullptr || sequence->Kind != DataElementKind::Sequence || sequence->GetItemCount() == 0) {
        return false;
    }
    for (const auto& item : sequence->GetItems()) {
        if (records.AddFromItem(item.get()) == nullptr) {
            return false;
        }
    }
    return true;
}

// Gives each item its position in the file and then turns the links between records into those
// positions. It works only on a directory set up for writing, since a read leaves recordSequence
// null.
bool VantelDirDataAdapter::Impl::ResolveOffsets() {
    if (!dataSet || recordSequence == nullptr) {
        return false;
    }
    // If the root elements measure 400 bytes, the first item lies at 132 + 400 = 532. After the
    // loop, offset is the end of the last item, so the limit below covers all item positions and
    // the casts to 32 bits lose nothing.
    std::int64_t offset = firstItemOffset;
    for (const auto& item : recordSequence->GetItems()) {
        item->ItemOffset = offset;
        // The 8 bytes are the item's tag and length field, four each. An item at 532 with 100
        // bytes of content puts the next one at 640.
        offset += 8 + static_cast<std::int64_t>(item->GetLength(false));
    }
    // Offsets are 32 bits in the file.
    if (offset > std::int64_t(UINT32_MAX)) {
        return false;
    }
    // A link can lead to an item further on in the sequence, so the links wait until the loop has
    // placed all items.
    records.ResolveLinks();
    WriteUInt(Id::OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(static_cast<unsigned int>(firstItemOffset)), *dataSet);
    const VantelDirectoryRecord* last = records.LastRoot();
    if (last != nullptr && last->Item != nullptr) {
        WriteUInt(Id::OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity, true, DefaultCharacterSets(),
                  NumberDataType<unsigned int>(static_cast<unsigned int>(last->Item->ItemOffset)), *dataSet);
    }
    return true;
}

// ---- Writing records ----

bool VantelDirDataAdapter::AddRows(DataCollection<InstanceDataRow*>& instances) {
    // Copies the pointers only; the rows stay where they are.
    return AddFiles(std::vector<InstanceDataRow*>(instances.begin(), instances.end()));
}

// Checks all File IDs before it makes the first record, so a bad one leaves the data set as it was
// and the reason in the adapter's error.
bool VantelDirDataAdapter::AddFiles(const std::vector<InstanceDataRow*>& instances) {
    // The record map starts empty at each call, so one call has to bring all the files of the
    // directory.
    m_Impl->records.Clear();
    // A record names its file by its File ID; one that no DICOM reader can take makes no DICOMDIR.
    for (const InstanceDataRow* row : instances) {
        const std::string id = row == nullptr || row->m_ReferencedFileID.IsNull()
                                   ? std::string()
                                   : row->m_ReferencedFileID.GetValue();
        // A null row gets past this test and is refused by AddFile below.
        if (row != nullptr && !IsValidFileId(id)) {
            GetError().Set(InvalidFileId, 0, DescribeInvalidFileId(GetDicomDirPath(), id));
            return false;
        }
    }
    for (InstanceDataRow* row : instances) {
        // Stops at the first row that fails; the records made for the rows before it stay in the
        // data set.
        if (!m_Impl->AddFile(row)) {
            return false;
        }
    }
    return true;
}

// Builds the records from the files of the folder that holds the DICOMDIR, and ignores its
// argument. Open must have set up the data set before.
bool VantelDirDataAdapter::CreateDicomDir(const std::int32_t*) {
    if (!m_Impl->dataSet) {
        return false;
    }
    const std::string dicomDir = GetDicomDirPath();
    const std::string parent = PathParent(dicomDir);
    // The set owns the rows and is kept as a member: the vector holds plain pointers into it, and
    // the record keys are its rows' addresses.
    m_Impl->folderRows = std::make_unique<PatientDataSet>();
    std::vector<InstanceDataRow*> rows;
    // A path that is a bare file name has no parent, and "." then stands for the current folder.
    return DicomDirFolderReader::Read(parent.empty() ? std::string(".") : parent, dicomDir,
                                      *m_Impl->folderRows, rows) &&
           AddFiles(rows);
}

bool VantelDirDataAdapter::Impl::AddFile(InstanceDataRow* row) {
    // Patient, study, series and equipment are found through the set that holds the instance, so a
    // row outside such a set cannot be added.
    auto* rows = row != nullptr ? dynamic_cast<CorePatientDataSet*>(row->GetDataSet()) : nullptr;
    if (rows == nullptr) {
        return false;
    }
    // Records of the upper levels are written in the character sets of the first file that leads
    // to them; later files find the record made and do not write it again.
    const MultiCharSetDataType charSets = row->m_SpecificCharacterSet;
    PatientDataRow* patient = nullptr;
    StudyDataRow* study = nullptr;
    SeriesDataRow* series = nullptr;
    EquipmentDataRow* equipment = nullptr;
    if (!rows->GetPatient(row, patient) || !rows->GetStudy(row, study) || !rows->GetSeries(row, series) ||
        !rows->GetEquipment(row, equipment) || !patient || !study || !series || !equipment) {
        return false;
    }
    // Works from the top down, because each level needs its parent's record to link to. The first
    // null stops the levels below it.
    VantelDirectoryRecord* patientRecord = GetOrAddPatientRecord(*patient, charSets);
    VantelDirectoryRecord* studyRecord =
        patientRecord ? GetOrAddStudyRecord(*study, *patientRecord, charSets) : nullptr;
    VantelDirectoryRecord* seriesRecord =
        studyRecord ? GetOrAddSeriesRecord(*series, *equipment, *studyRecord, charSets) : nullptr;
    return seriesRecord != nullptr && GetOrAddInstanceRecord(*row, *seriesRecord, charSets) != nullptr;
}

// Appends an empty item to the Directory Record Sequence and returns it; the sequence keeps
// ownership. The sequence is looked up each time and made if it is not there.
DicomDataSet* VantelDirDataAdapter::Impl::AddRecordItem() {
    if (!dataSet) {
        return nullptr;
    }
    if (DicomDataSetElement* element = dataSet->Find(Id::DirectoryRecordSequence)) {
        // An element that is no sequence gives null here, and the caller then gets no item.
        recordSequence = dynamic_cast<DicomDataSetSequenceElement*>(element);
    } else {
        std::unique_ptr<DicomDataSetElement> made(new (std::nothrow) DicomDataSetSequenceElement(
            DicomDictionary::Find(Id::DirectoryRecordSequence)));
        recordSequence = static_cast<DicomDataSetSequenceElement*>(made.get());
        if (!made || !dataSet->Insert(made)) {
            recordSequence = nullptr;
        }
    }
    return recordSequence != nullptr ? recordSequence->AddItem() : nullptr;
}

// A new record for the row, linked after the last record of its level or, as the first of its
// level, under its parent; null when the item cannot be made.
VantelDirectoryRecord* VantelDirDataAdapter::Impl::AddRecord(const DataRow& row,
                                                             DirectoryRecordType::Enum type,
                                                             VantelDirectoryRecord* last,
                                                             VantelDirectoryRecord* parent) {
    DicomDataSet* item = AddRecordItem();
    VantelDirectoryRecord* record = item != nullptr ? records.Add(type, KeyOf(row), item) : nullptr;
    if (record == nullptr) {
        return nullptr;
    }
    // The parent points only at the first record of the level below, and the others hang on one
    // another. With studies S1 and S2 of patient P, P's LowerKey leads to S1 and S1's NextKey to
    // S2. The first patient has neither link.
    if (last != nullptr) {
        last->NextKey = record->RecordKey;
    } else if (parent != nullptr) {
        parent->LowerKey = record->RecordKey;
    }
    return record;
}

VantelDirectoryRecord*
VantelDirDataAdapter::Impl::GetOrAddPatientRecord(const PatientDataRow& row,
                                                  const MultiCharSetDataType& charSets) {
    // Sameness goes by the row object, not by the patient's ID: two rows with equal IDs get two
    // records.
    if (VantelDirectoryRecord* record = records.Find(KeyOf(row))) {
        return record;
    }
    // A patient has no parent record; the directory's root elements lead to the first and last one
    // instead.
    VantelDirectoryRecord* record = AddRecord(row, DirectoryRecordType::Patient, records.LastRoot(), nullptr);
    return record != nullptr && record->WritePatient(row, charSets) ? record : nullptr;
}

VantelDirectoryRecord* VantelDirDataAdapter::Impl::GetOrAddStudyRecord(const StudyDataRow& row,
                                                                       VantelDirectoryRecord& patient,
                                                                       const MultiCharSetDataType& charSets) {
    if (VantelDirectoryRecord* record = records.Find(KeyOf(row))) {
        return record;
    }
    // The last study is looked up before AddRecord runs, so the new record cannot be found as its
    // own predecessor.
    VantelDirectoryRecord* record =
        AddRecord(row, DirectoryRecordType::Study, records.LastStudy(&patient), &patient);
    return record != nullptr && record->WriteStudy(row, charSets) ? record : nullptr;
}

VantelDirectoryRecord*
VantelDirDataAdapter::Impl::GetOrAddSeriesRecord(const SeriesDataRow& row, const EquipmentDataRow& equipment,
                                                 VantelDirectoryRecord& study,
                                                 const MultiCharSetDataType& charSets) {
    if (VantelDirectoryRecord* record = records.Find(KeyOf(row))) {
        return record;
    }
    VantelDirectoryRecord* record =
        AddRecord(row, DirectoryRecordType::Series, records.LastSeries(&study), &study);
    // Series and equipment share one record, as ReadSeriesRecord expects. The equipment written is
    // that of the file which first brought the series in.
    return record != nullptr && record->WriteSeries(row, charSets) &&
                   record->WriteEquipment(equipment, charSets)
               ? record
               : nullptr;
}

VantelDirectoryRecord*
VantelDirDataAdapter::Impl::GetOrAddInstanceRecord(const InstanceDataRow& row, VantelDirectoryRecord& series,
                                                   const MultiCharSetDataType& charSets) {
    // A row listed twice in one call gets a single record.
    if (VantelDirectoryRecord* record = records.Find(KeyOf(row))) {
        return record;
    }
    // The chain's end whatever its records' types: a PRIVATE record, which keeps no type here, may
    // end it, and the next instance must still follow it rather than replace the chain.
    VantelDirectoryRecord* record =
        AddRecord(row, DirectoryRecordType::Unknown, EndOfChain(records, series.LowerKey), &series);
    return record != nullptr && record->WriteInstance(row, charSets) ? record : nullptr;
}

// ---- Reading records ----

bool VantelDirDataAdapter::ReadDirectory(CorePatientDataSet& dataSet) {
    // Without a data set there has been no Open, or a Finish or Close since.
    if (!m_Impl->dataSet) {
        return false;
    }
    // The preset 0 stays when the element is absent, because the reader then leaves the value
    // alone; a value decoded as null is turned into 0 below as well.
    NumberDataType<unsigned int> rootOffset(0);
    ReadUInt(Id::OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity, DefaultCharacterSets(),
             *m_Impl->dataSet, rootOffset);
    const std::unique_ptr<RecordList> roots =
        m_Impl->records.PatientRoots(rootOffset.IsNull() ? 0 : rootOffset.GetValue());
    if (!roots || roots->empty()) {
        return false;
    }
    // Without this, a second call would take all records for visited and add no rows.
    m_Impl->read.clear();
    const std::string folder = PathParent(GetDicomDirPath());
    for (VantelDirectoryRecord* root : *roots) {
        // The first failure ends the read; rows added up to then remain in the caller's set.
        if (!m_Impl->ReadPatientRecord(root, dataSet, folder)) {
            return false;
        }
    }
    return true;
}

bool VantelDirDataAdapter::Impl::ReadPatientRecord(VantelDirectoryRecord* record, CorePatientDataSet& dataSet,
                                                   const std::string& folder) {
    if (record == nullptr || record->Type != DirectoryRecordType::Patient) {
        return false;
    }
    // Meeting a record again is no error: it already has its row, and going down once more would
    // double the rows below it, or never end when links form a circle.
    if (!FirstVisit(record)) {
        return true;
    }
    PatientDataRow* patient = dataSet.NewPatientRow();
    // The row is filled, then added, and only then do its studies follow, because AddStudy takes
    // the patient row as their parent.
    if (patient == nullptr || !record->ReadPatient(*patient) || !dataSet.AddPatient(patient, true)) {
        return false;
    }
    // No list of studies is accepted: a patient without any still counts as read.
    if (const std::unique_ptr<RecordList> studies = records.StudiesOf(record)) {
        for (VantelDirectoryRecord* study : *studies) {
            if (!ReadStudyRecord(study, patient, dataSet, folder)) {
                return false;
            }
        }
    }
    return true;
}

bool VantelDirDataAdapter::Impl::ReadStudyRecord(VantelDirectoryRecord* record, PatientDataRow* patient,
                                                 CorePatientDataSet& dataSet, const std::string& folder) {
    if (record == nullptr || record->Type != DirectoryRecordType::Study) {
        return false;
    }
    if (!FirstVisit(record)) {
        return true;
    }
    StudyDataRow* study = dataSet.NewStudyRow();
    // The study joins the set under its patient before its series are read, since they in turn
    // need it as parent.
    if (study == nullptr || !record->ReadStudy(*study) || !dataSet.AddStudy(patient, study, true)) {
        return false;
    }
    if (const std::unique_ptr<RecordList> series = records.SeriesOf(record)) {
        for (VantelDirectoryRecord* one : *series) {
            if (!ReadSeriesRecord(one, study, dataSet, folder)) {
                return false;
            }
        }
    }
    return true;
}

bool VantelDirDataAdapter::Impl::ReadSeriesRecord(VantelDirectoryRecord* record, StudyDataRow* study,
                                                  CorePatientDataSet& dataSet, const std::string& folder) {
    if (record == nullptr || record->Type != DirectoryRecordType::Series) {
        return false;
    }
    if (!FirstVisit(record)) {
        return true;
    }
    // The instances are collected before the series row exists, because their types decide the
    // class with which series and equipment rows are made.
    const std::unique_ptr<RecordList> instances = records.InstancesOf(record);
    const SOPClass::Enum seriesClass = SeriesClassOf(instances.get());
    SeriesDataRow* series = dataSet.NewSeriesRow(seriesClass);
    if (series == nullptr || !record->ReadSeries(*series) || !dataSet.AddSeries(study, series, true)) {
        return false;
    }
    EquipmentDataRow* equipment = dataSet.NewEquipmentRow(seriesClass);
    // Equipment has no record of its own, so its values come from the same series record.
    if (equipment == nullptr || !record->ReadEquipment(*equipment) ||
        !dataSet.AddEquipment(series, equipment)) {
        return false;
    }
    bool result = true;
    if (instances) {
        for (VantelDirectoryRecord* instance : *instances) {
            result = ReadInstanceRecord(instance, series, dataSet, folder);
        }
    }
    return result;
}

bool VantelDirDataAdapter::Impl::ReadInstanceRecord(VantelDirectoryRecord* record, SeriesDataRow* series,
                                                    CorePatientDataSet& dataSet, const std::string& folder) {
    // Refuses record types for which no reader into an instance row exists.
    if (record == nullptr || !HasInstanceRowReader(record->Type)) {
        return false;
    }
    if (!FirstVisit(record)) {
        return true;
    }
    InstanceDataRow* instance = dataSet.NewInstanceRow(InstanceClassOf(record->Type));
    if (instance == nullptr || !record->ReadInstance(*instance)) {
        return false;
    }
    std::string file;
    // An ID that leaves the folder fails the instance before its row is added to the set. The path
    // is only put together here; whether a file exists there is not tested.
    if (!FileOfReference(folder,
                         instance->m_ReferencedFileID.IsNull() ? std::string()
                                                               : instance->m_ReferencedFileID.GetValue(),
                         file)) {
        return false;
    }
    instance->m_SourceFile.SetValue(file);
    return dataSet.AddInstance(series, instance, true);
}

// ---- Registration ----

bool RegisterVantelDirDataAdapter() {
    // Makes the factory build this adapter, a new one for each path, for the type VantelDir. The
    // lambda captures nothing, so it depends on no object that must outlive the registration.
    return DataAdapterFactory::RegisterPathMaker(DataAdapterType::VantelDir,
                                                 [](const std::string& path) -> std::unique_ptr<DataAdapter> {
                                                     return std::make_unique<VantelDirDataAdapter>(path);
                                                 });
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
