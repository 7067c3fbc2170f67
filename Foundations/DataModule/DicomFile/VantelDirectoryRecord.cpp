/*
 * Turns patient, study, series, equipment and instance rows into the keys of one directory record
 * item, and reads such an item back into rows. Each public write picks a character set for the
 * record's texts, stores it in the item and then writes the keys, while the reads take the set
 * from the item first and decode the texts with it. Patient, study and series writes begin with
 * the common record header, equipment writes add to an item that already holds the series, and
 * instance writes put the header in last, through a helper chosen by the row's category. The
 * header sets both offsets to zero, so the real offsets have to be set after the last write to a
 * record.
 */
#include "DicomFile/VantelDirectoryRecord.h"

#include <algorithm>
#include <string>

#include "Common/TextHelpers.h"
#include "DataSet/DataRowCategory.h"
#include "DataSet/EncapsulatedDocumentDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ImageDataRow.h"
#include "DataSet/InstanceDataRow.h"
#include "DataSet/PatientDataRow.h"
#include "DataSet/RawDataDataRow.h"
#include "DataSet/SeriesDataRow.h"
#include "DataSet/StudyDataRow.h"
#include "DataTypes/UIDGenerator.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/DirectoryInstanceRecords.h"
#include "DicomFile/TypedElementValues.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// The set a record starts from: no value at all means the default repertoire.
MultiCharSetDataType StartingSet(const MultiCharSetDataType& charSets) {
    // A null set is replaced here once, so the representability checks and the writes that follow
    // work with the same set. Passing the result through again changes nothing.
    return charSets.IsNull() ? DefaultCharacterSets() : charSets;
}

// Gives the set that the item's texts have to be decoded with. The result starts as the default
// repertoire before the item's Specific Character Set is read into it.
MultiCharSetDataType ReadSet(const DicomDataSet& item) {
    MultiCharSetDataType sets(CharSet::DefaultRepertoire);
    ReadCharacterSets(Id::SpecificCharacterSet, DefaultCharacterSets(), item, sets);
    return sets;
}

} // namespace

// Decides for a whole record, since the item has one Specific Character Set for all its texts. If
// a Latin-1 row has a Latin study description but a Cyrillic study ID, representable is false and
// both are written in ISO_IR_192, which is UTF-8. When everything fits, the row's own set is kept.
MultiCharSetDataType VantelDirectoryRecord::ChooseSet(const MultiCharSetDataType& charSets,
                                                      bool representable) {
    return representable ? StartingSet(charSets) : MultiCharSetDataType(CharSet::ISO_IR_192);
}

// Stores the type and key but writes nothing into the item; the record type gets there through
// InitItem. The item may be null, and then the methods with a bool result return false.
VantelDirectoryRecord::VantelDirectoryRecord(DirectoryRecordType::Enum type, Key key, DicomDataSet* item)
    : Type(type), RecordKey(key), Item(item) {}

VantelDirectoryRecord::~VantelDirectoryRecord() = default;

// Writes the header that directory records share. It touches only its own elements, so keys
// written to the item earlier stay, which WriteInstance relies on. Calling it again on a linked
// record sets both offsets back to 0 and so drops its links.
bool VantelDirectoryRecord::InitItem(DirectoryRecordType::Enum type) {
    if (Item == nullptr) {
        return false;
    }
    // Zero means that no record follows. The element has a fixed four-byte value, so putting the
    // real offset in later does not change the item's length or move the items behind it.
    WriteUInt(Id::OffsetOfTheNextDirectoryRecord, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(0), *Item);
    // 0xFFFF is the value DICOM defines for a record that is in use.
    WriteInt(Id::RecordInUseFlag, true, DefaultCharacterSets(), NumberDataType<int>(0xFFFF), *Item);
    WriteUInt(Id::OffsetOfReferencedLowerLevelDirectoryEntity, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(0), *Item);
    StringDataType term;
    term.SetValue(DirectoryRecordType::ToCode(type, std::string()));
    WriteString(Id::DirectoryRecordType, true, DefaultCharacterSets(), term, *Item);
    // A private record is told apart by its Private Record UID, as its type term is the same for
    // all private records. A new UID is made on each call, so writing the same row again gives the
    // record a different one.
    if (type == DirectoryRecordType::Private) {
        WriteUID(Id::PrivateRecordUID, true, DefaultCharacterSets(),
                 UIDDataType(UIDGenerator::NewUID(UIDGenerator::FileMetaInformation)), *Item);
    }
    return true;
}

// Replaces the zero from InitItem with the position of the next record on the same level. It has
// to run after the row is written, because a later InitItem would clear it again.
bool VantelDirectoryRecord::SetNextOffset(std::uint32_t offset) {
    if (Item == nullptr) {
        return false;
    }
    WriteUInt(Id::OffsetOfTheNextDirectoryRecord, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(offset), *Item);
    return true;
}

// Works like SetNextOffset, but for the first record one level down, such as the first study of a
// patient. A record that has nothing below it keeps the 0.
bool VantelDirectoryRecord::SetLowerOffset(std::uint32_t offset) {
    if (Item == nullptr) {
        return false;
    }
    WriteUInt(Id::OffsetOfReferencedLowerLevelDirectoryEntity, true, DefaultCharacterSets(),
              NumberDataType<unsigned int>(offset), *Item);
    return true;
}

// Does not check Item, so callers must have ruled out null before. The set stored here has to be
// the one the texts are encoded with, because the read methods decode by this element alone.
void VantelDirectoryRecord::WriteCharacterSet(const MultiCharSetDataType& charSets) {
    if (charSets.IsSpecific(true)) {
        WriteCharacterSets(Id::SpecificCharacterSet, true, DefaultCharacterSets(), charSets, *Item);
    } else {
        // A record written again in the default repertoire must not keep the set of its last texts.
        Item->Remove(Id::SpecificCharacterSet);
    }
}

// ---- Reading ----

bool VantelDirectoryRecord::ReadPatient(PatientDataRow& row) const {
    if (Item == nullptr) {
        return false;
    }
    // The set is needed before any text can be decoded. Only the name and the ID use it; dates and
    // coded values such as the sex are not affected by Specific Character Set, so they are read
    // with the default sets.
    const MultiCharSetDataType sets = ReadSet(*Item);
    ReadPersonName(Id::PatientsName, sets, *Item, row.m_PatientName);
    ReadText(Id::PatientID, sets, *Item, row.m_PatientID);
    ReadDateTime(Id::PatientsBirthDate, DefaultCharacterSets(), *Item, row.m_PatientBirthDate);
    ReadSex(Id::PatientsSex, DefaultCharacterSets(), *Item, row.m_PatientSex);
    return true;
}

bool VantelDirectoryRecord::ReadStudy(StudyDataRow& row) const {
    if (Item == nullptr) {
        return false;
    }
    const MultiCharSetDataType sets = ReadSet(*Item);
    // Date and time are two elements in the item but one value in the row, so they are read
    // together.
    ReadDateAndTime(Id::StudyDate, Id::StudyTime, DefaultCharacterSets(), *Item, row.m_StudyDateTime);
    ReadText(Id::StudyDescription, sets, *Item, row.m_StudyDescription);
    ReadUID(Id::StudyInstanceUID, DefaultCharacterSets(), *Item, row.m_StudyInstanceUID);
    ReadText(Id::StudyID, sets, *Item, row.m_StudyID);
    ReadText(Id::AccessionNumber, sets, *Item, row.m_AccessionNumber);
    return true;
}

bool VantelDirectoryRecord::ReadSeries(SeriesDataRow& row) const {
    if (Item == nullptr) {
        return false;
    }
    const MultiCharSetDataType sets = ReadSet(*Item);
    ReadModality(Id::Modality, DefaultCharacterSets(), *Item, row.m_Modality);
    ReadUID(Id::SeriesInstanceUID, DefaultCharacterSets(), *Item, row.m_SeriesInstanceUID);
    ReadInt(Id::SeriesNumber, DefaultCharacterSets(), *Item, row.m_SeriesNumber);
    ReadText(Id::SeriesDescription, sets, *Item, row.m_SeriesDescription);
    // The attribute can hold several names, so the row keeps a list, and the list is decoded with
    // the same set as the series description.
    ReadPersonNames(Id::PerformingPhysiciansName, sets, *Item, row.m_PerformingPhysicianName);
    return true;
}

// Equipment has no record type of its own in a DICOMDIR; its texts sit in the series record. Call
// this on the same record that ReadSeries reads.
bool VantelDirectoryRecord::ReadEquipment(EquipmentDataRow& row) const {
    if (Item == nullptr) {
        return false;
    }
    const MultiCharSetDataType sets = ReadSet(*Item);
    ReadText(Id::Manufacturer, sets, *Item, row.m_Manufacturer);
    ReadText(Id::InstitutionName, sets, *Item, row.m_InstitutionName);
    ReadText(Id::InstitutionAddress, sets, *Item, row.m_InstitutionAddress);
    ReadText(Id::InstitutionalDepartmentName, sets, *Item, row.m_InstitutionalDepartmentName);
    ReadText(Id::StationName, sets, *Item, row.m_StationName);
    ReadText(Id::ManufacturersModelName, sets, *Item, row.m_ManufacturerModelName);
    return true;
}

// Reads the keys that instances share and then those of the row's category. The category comes
// from the row and not from the record's Type, so the caller must pass a row of the class that
// fits the record.
bool VantelDirectoryRecord::ReadInstance(InstanceDataRow& row) const {
    if (Item == nullptr) {
        return false;
    }
    ReadCharacterSets(Id::SpecificCharacterSet, DefaultCharacterSets(), *Item, row.m_SpecificCharacterSet);
    ReadSOPClass(Id::SOPClassUID, DefaultCharacterSets(), *Item, row.m_SOPClassUID);
    ReadUID(Id::SOPInstanceUID, DefaultCharacterSets(), *Item, row.m_SOPInstanceUID);
    ReadDateAndTime(Id::InstanceCreationDate, Id::InstanceCreationTime, DefaultCharacterSets(), *Item,
                    row.m_InstanceCreationDateTime);
    ReadInt(Id::InstanceNumber, DefaultCharacterSets(), *Item, row.m_InstanceNumber);
    // Referenced File IDs separate their components with backslashes in the file; paths here use "/".
    ReadString(Id::ReferencedFileID, DefaultCharacterSets(), *Item, row.m_ReferencedFileID);
    // An ID stored as DIR\IM1 becomes DIR/IM1 in the row. A null ID is left null instead of being
    // turned into an empty string.
    if (!row.m_ReferencedFileID.IsNull()) {
        row.m_ReferencedFileID.SetValue(ReplaceChar(row.m_ReferencedFileID.GetValue(), '\\', '/'));
    }
    DicomFileMetaInformationDataType& meta = row.m_FileMetaInformation;
    ReadSOPClass(Id::ReferencedSOPClassUIDInFile, DefaultCharacterSets(), *Item,
                 meta.MediaStorageSOPClassUID);
    ReadUID(Id::ReferencedSOPInstanceUIDInFile, DefaultCharacterSets(), *Item,
            meta.MediaStorageSOPInstanceUID);
    ReadTransferSyntax(Id::ReferencedTransferSyntaxUIDInFile, DefaultCharacterSets(), *Item,
                       meta.TransferSyntaxUID);
    // A record names its instance by the UID in the file; without it the row would read as a UID of
    // its own making that no file carries.
    if (row.m_SOPInstanceUID.IsNull() && !meta.MediaStorageSOPInstanceUID.IsNull()) {
        row.m_SOPInstanceUID = meta.MediaStorageSOPInstanceUID;
    }
    // The readers for the special categories add their own keys, and their result becomes the
    // result of the whole read. A row of another category is complete with the shared keys.
    if (row.IsOfCategory(DataRowCategory::Image)) {
        return ReadImageRecord(*this, row);
    }
    if (row.IsOfCategory(DataRowCategory::RawData)) {
        return ReadRawDataRecord(*this, row);
    }
    if (row.IsOfCategory(DataRowCategory::EncapsulatedDocument)) {
        return ReadEncapsulatedDocumentRecord(*this, row);
    }
    return true;
}

// ---- Writing ----

bool VantelDirectoryRecord::WritePatient(const PatientDataRow& row, const MultiCharSetDataType& charSets) {
    if (!InitItem(DirectoryRecordType::Patient)) {
        return false;
    }
    const MultiCharSetDataType start = StartingSet(charSets);
    // Both texts are tested against the starting set before anything is encoded, because the
    // choice holds for the whole record. One that does not fit moves the other to UTF-8 as well.
    const MultiCharSetDataType sets = ChooseSet(start, IsPersonNameRepresentable(row.m_PatientName, start) &&
                                                           IsTextRepresentable(row.m_PatientID, start));
    WriteCharacterSet(sets);
    WritePersonName(Id::PatientsName, true, sets, row.m_PatientName, *Item);
    WriteText(Id::PatientID, true, sets, row.m_PatientID, *Item);
    WriteDateTime(Id::PatientsBirthDate, false, DefaultCharacterSets(), row.m_PatientBirthDate, *Item);
    WriteSex(Id::PatientsSex, false, DefaultCharacterSets(), row.m_PatientSex, *Item);
    return true;
}

bool VantelDirectoryRecord::WriteStudy(const StudyDataRow& row, const MultiCharSetDataType& charSets) {
    if (!InitItem(DirectoryRecordType::Study)) {
        return false;
    }
    const MultiCharSetDataType start = StartingSet(charSets);
    const MultiCharSetDataType sets = ChooseSet(start, IsTextRepresentable(row.m_StudyDescription, start) &&
                                                           IsTextRepresentable(row.m_StudyID, start) &&
                                                           IsTextRepresentable(row.m_AccessionNumber, start));
    WriteCharacterSet(sets);
    // The row's single date and time value is passed twice, and each element takes its own part of
    // it.
    WriteDateTime(Id::StudyDate, true, DefaultCharacterSets(), row.m_StudyDateTime, *Item);
    WriteDateTime(Id::StudyTime, true, DefaultCharacterSets(), row.m_StudyDateTime, *Item);
    WriteText(Id::StudyDescription, true, sets, row.m_StudyDescription, *Item);
    WriteUID(Id::StudyInstanceUID, true, DefaultCharacterSets(), row.m_StudyInstanceUID, *Item);
    WriteText(Id::StudyID, true, sets, row.m_StudyID, *Item);
    WriteText(Id::AccessionNumber, true, sets, row.m_AccessionNumber, *Item);
    return true;
}

// Must run before WriteEquipment on the same item. Run afterwards, it could store another
// character set while the equipment texts are still encoded in the earlier one.
bool VantelDirectoryRecord::WriteSeries(const SeriesDataRow& row, const MultiCharSetDataType& charSets) {
    if (!InitItem(DirectoryRecordType::Series)) {
        return false;
    }
    const MultiCharSetDataType start = StartingSet(charSets);
    // The walk over the names moves the list's cursor, nothing else.
    auto names = row.m_PerformingPhysicianName;
    const MultiCharSetDataType sets = ChooseSet(start, IsTextRepresentable(row.m_SeriesDescription, start) &&
                                                           ArePersonNamesRepresentable(start, names));
    WriteCharacterSet(sets);
    WriteModality(Id::Modality, true, DefaultCharacterSets(), row.m_Modality, *Item);
    WriteUID(Id::SeriesInstanceUID, true, DefaultCharacterSets(), row.m_SeriesInstanceUID, *Item);
    WriteInt(Id::SeriesNumber, true, DefaultCharacterSets(), row.m_SeriesNumber, *Item);
    WriteText(Id::SeriesDescription, false, sets, row.m_SeriesDescription, *Item);
    WritePersonNames(Id::PerformingPhysiciansName, false, sets, row.m_PerformingPhysicianName, *Item);
    return true;
}

// Adds to the series item and does not call InitItem, so the record type and offsets written
// before stay as they are.
bool VantelDirectoryRecord::WriteEquipment(const EquipmentDataRow& row,
                                           const MultiCharSetDataType& charSets) {
    if (Item == nullptr) {
        return false;
    }
    const WStringDataType* texts[] = {&row.m_Manufacturer,       &row.m_InstitutionName,
                                      &row.m_InstitutionAddress, &row.m_InstitutionalDepartmentName,
                                      &row.m_StationName,        &row.m_ManufacturerModelName};
    // One record holds its texts in one character set: the equipment's start from the set the
    // series keys were written in, and when they need UTF-8 the series keys move to it too.
    const bool seriesChose = Item->Find(Id::SpecificCharacterSet) != nullptr;
    // Has to be read before WriteCharacterSet below replaces the element, as the series texts
    // already in the item can only be decoded with the old set.
    const MultiCharSetDataType written = ReadSet(*Item);
    const MultiCharSetDataType start = seriesChose ? written : StartingSet(charSets);
    const bool representable =
        std::all_of(std::begin(texts), std::end(texts),
                    [&start](const WStringDataType* text) { return IsTextRepresentable(*text, start); });
    const MultiCharSetDataType sets = ChooseSet(start, representable);
    // With a series written in Latin-1 and a Greek station name, start is Latin-1, the check fails
    // and sets becomes UTF-8. The description and the physicians' names are then decoded as
    // Latin-1 and written back as UTF-8. Without this step they would stay Latin-1 bytes under a
    // UTF-8 label and read back garbled.
    if (!representable) {
        WStringDataType description;
        CodecValue::PersonNameList names;
        ReadText(Id::SeriesDescription, written, *Item, description);
        ReadPersonNames(Id::PerformingPhysiciansName, written, *Item, names);
        WriteText(Id::SeriesDescription, false, sets, description, *Item);
        WritePersonNames(Id::PerformingPhysiciansName, false, sets, names, *Item);
    }
    WriteCharacterSet(sets);
    WriteText(Id::Manufacturer, false, sets, row.m_Manufacturer, *Item);
    WriteText(Id::InstitutionName, false, sets, row.m_InstitutionName, *Item);
    WriteText(Id::InstitutionAddress, false, sets, row.m_InstitutionAddress, *Item);
    WriteText(Id::InstitutionalDepartmentName, false, sets, row.m_InstitutionalDepartmentName, *Item);
    WriteText(Id::StationName, false, sets, row.m_StationName, *Item);
    WriteText(Id::ManufacturersModelName, false, sets, row.m_ManufacturerModelName, *Item);
    return true;
}

// Writes the shared keys first and leaves the header to the category's helper. If that helper
// returns false, the shared keys are already in the item, so a false result does not mean that the
// item is unchanged.
bool VantelDirectoryRecord::WriteInstance(const InstanceDataRow& row, const MultiCharSetDataType& charSets) {
    if (Item == nullptr) {
        return false;
    }
    const MultiCharSetDataType sets = StartingSet(charSets);
    WriteCharacterSet(sets);
    WriteDateTime(Id::InstanceCreationDate, false, DefaultCharacterSets(), row.m_InstanceCreationDateTime,
                  *Item);
    WriteDateTime(Id::InstanceCreationTime, false, DefaultCharacterSets(), row.m_InstanceCreationDateTime,
                  *Item);
    WriteInt(Id::InstanceNumber, true, DefaultCharacterSets(), row.m_InstanceNumber, *Item);
    StringDataType fileId;
    // The reverse of ReadInstance: DIR/IM1 in the row becomes DIR\IM1 in the item. A null ID is
    // passed on as a null string.
    if (!row.m_ReferencedFileID.IsNull()) {
        fileId.SetValue(ReplaceChar(row.m_ReferencedFileID.GetValue(), '/', '\\'));
    }
    WriteString(Id::ReferencedFileID, true, DefaultCharacterSets(), fileId, *Item);
    // What the file's meta information says, or, for a row that has none, the instance's own.
    const DicomFileMetaInformationDataType& meta = row.m_FileMetaInformation;
    // Class and instance UID fall back separately, so a row with only one of them in its meta
    // information takes just the other from the instance. The transfer syntax below has no such
    // second source.
    WriteSOPClass(Id::ReferencedSOPClassUIDInFile, true, DefaultCharacterSets(),
                  meta.MediaStorageSOPClassUID.IsNull() ? row.m_SOPClassUID : meta.MediaStorageSOPClassUID,
                  *Item);
    WriteUID(Id::ReferencedSOPInstanceUIDInFile, true, DefaultCharacterSets(),
             meta.MediaStorageSOPInstanceUID.IsNull() ? row.m_SOPInstanceUID
                                                      : meta.MediaStorageSOPInstanceUID,
             *Item);
    WriteTransferSyntax(Id::ReferencedTransferSyntaxUIDInFile, true, DefaultCharacterSets(),
                        meta.TransferSyntaxUID, *Item);
    if (row.IsOfCategory(DataRowCategory::Image)) {
        return WriteImageRecord(row, sets);
    }
    if (row.IsOfCategory(DataRowCategory::RawData)) {
        return WriteRawDataRecord(row, sets);
    }
    if (row.IsOfCategory(DataRowCategory::EncapsulatedDocument)) {
        return WriteEncapsulatedDocumentRecord(row, sets);
    }
    // A row of none of the three categories still gets a record, as a private one with a new
    // Private Record UID.
    return InitItem(DirectoryRecordType::Private);
}

// The row's category and its actual class must agree. A row that claims to be an image but is not
// an ImageDataRow is refused before Type or the item is changed here.
bool VantelDirectoryRecord::WriteImageRecord(const InstanceDataRow& row, const MultiCharSetDataType&) {
    const auto* image = dynamic_cast<const ImageDataRow*>(&row);
    if (image == nullptr) {
        return false;
    }
    // The record may have been made with another type, so Type is set together with the header to
    // keep the object and its item in step.
    Type = DirectoryRecordType::Image;
    if (!InitItem(Type)) {
        return false;
    }
    const ImagePixelDataType& pixels = image->m_ImagePixel;
    // As with the study, one row value fills both the date and the time element, while the
    // acquisition time is a single combined element.
    WriteDateTime(Id::ContentDate, false, DefaultCharacterSets(), image->m_ContentDateTime, *Item);
    WriteDateTime(Id::ContentTime, false, DefaultCharacterSets(), image->m_ContentDateTime, *Item);
    WriteDateTime(Id::AcquisitionDateTime, false, DefaultCharacterSets(), image->m_AcquisitionDateTime,
                  *Item);
    WriteInt(Id::NumberOfFrames, false, DefaultCharacterSets(), image->m_NumberOfFrames, *Item);
    WriteImageType(Id::ImageType, false, DefaultCharacterSets(), image->m_ImageType, *Item);
    WriteText(Id::ImageComments, false, DefaultCharacterSets(), image->m_ImageComments, *Item);
    WriteInt(Id::Rows, false, DefaultCharacterSets(), pixels.m_Rows, *Item);
    WriteInt(Id::Columns, false, DefaultCharacterSets(), pixels.m_Columns, *Item);
    WriteInt(Id::BitsAllocated, false, DefaultCharacterSets(), pixels.m_BitsAllocated, *Item);
    WriteInt(Id::BitsStored, false, DefaultCharacterSets(), pixels.m_BitsStored, *Item);
    WritePhotometricInterpretation(Id::PhotometricInterpretation, false, DefaultCharacterSets(),
                                   pixels.m_PhotometricInterpretation, *Item);
    return true;
}

// Follows the same order as the image helper: check the class, set Type, write the header, then
// add the keys. None of the keys added here is free text, so the character set is not needed.
bool VantelDirectoryRecord::WriteRawDataRecord(const InstanceDataRow& row, const MultiCharSetDataType&) {
    const auto* raw = dynamic_cast<const RawDataDataRow*>(&row);
    if (raw == nullptr) {
        return false;
    }
    Type = DirectoryRecordType::RawData;
    if (!InitItem(Type)) {
        return false;
    }
    WriteDateTime(Id::ContentDate, true, DefaultCharacterSets(), raw->m_ContentDateTime, *Item);
    WriteDateTime(Id::ContentTime, true, DefaultCharacterSets(), raw->m_ContentDateTime, *Item);
    WriteDateTime(Id::AcquisitionDateTime, false, DefaultCharacterSets(), raw->m_AcquisitionDateTime, *Item);
    WriteUID(Id::CreatorVersionUID, false, DefaultCharacterSets(), raw->m_CreatorVersionUID, *Item);
    return true;
}

// Unlike the raw data helper, this one uses the character set, because the document title is free
// text.
bool VantelDirectoryRecord::WriteEncapsulatedDocumentRecord(const InstanceDataRow& row,
                                                            const MultiCharSetDataType& charSets) {
    const auto* document = dynamic_cast<const EncapsulatedDocumentDataRow*>(&row);
    if (document == nullptr) {
        return false;
    }
    Type = DirectoryRecordType::EncapDoc;
    if (!InitItem(Type)) {
        return false;
    }
    // WriteInstance has already replaced a null set, so for its calls this gives back the same
    // set, which is also the one stored in the item.
    const MultiCharSetDataType sets = StartingSet(charSets);
    WriteDateTime(Id::ContentDate, true, DefaultCharacterSets(), document->m_ContentDateTime, *Item);
    WriteDateTime(Id::ContentTime, true, DefaultCharacterSets(), document->m_ContentDateTime, *Item);
    WriteText(Id::DocumentTitle, true, sets, document->m_DocumentTitle, *Item);
    WriteText(Id::MIMETypeOfEncapsulatedDocument, true, sets, document->m_MIMETypeOfEncapsulatedDocument,
              *Item);
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
