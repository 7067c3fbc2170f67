#pragma once

#include <cstdint>

#include "DataTypes/DirectoryRecordType.h"
#include "DataTypes/MultiCharSetDataType.h"

namespace Orvane {
namespace DataModule {
class EquipmentDataRow;
class InstanceDataRow;
class PatientDataRow;
class SeriesDataRow;
class StudyDataRow;
namespace DataAdapterModule {
namespace DicomCodecModule {

class DicomDataSet;

// One directory record of a DICOMDIR: an item of the Directory Record Sequence (0004,1220) with
// its record type and its links to the next record of its level and to the first record of the
// level below. In a DICOMDIR being read the key and the links are file offsets of item tags; in one
// being written they are the identities of the rows the records stand for, until they are turned
// into offsets just before the file is written.
//
// The record owns nothing: its item belongs to the sequence of the DICOMDIR's data set.
class VantelDirectoryRecord {
public:
    using Key = std::uint64_t;

    VantelDirectoryRecord() = default;
    VantelDirectoryRecord(DirectoryRecordType::Enum type, Key key, DicomDataSet* item);
    virtual ~VantelDirectoryRecord();

    // The elements every record item starts with: no next record, in use, no lower level, the
    // record type; a PRIVATE record also gets a new Private Record UID. False without an item.
    bool InitItem(DirectoryRecordType::Enum type);
    // (0004,1400), resp. (0004,1420). False without an item.
    bool SetNextOffset(std::uint32_t offset);
    bool SetLowerOffset(std::uint32_t offset);

    // A row's keys from the record's item. A key absent or empty leaves the row's field as it was;
    // false only without an item (an instance also when the record of its kind cannot be read).
    bool ReadPatient(PatientDataRow& row) const;
    bool ReadStudy(StudyDataRow& row) const;
    bool ReadSeries(SeriesDataRow& row) const;
    bool ReadEquipment(EquipmentDataRow& row) const;
    bool ReadInstance(InstanceDataRow& row) const;

    // A row's keys into the record's item, each writer starting the item afresh first (patient,
    // study, series) or by the record type it sets (instance). Texts go out in the character set
    // given, or in UTF-8 when a text of the record cannot be written in it; a set other than the
    // default repertoire is written as (0008,0005). False without an item.
    bool WritePatient(const PatientDataRow& row, const MultiCharSetDataType& charSets);
    bool WriteStudy(const StudyDataRow& row, const MultiCharSetDataType& charSets);
    bool WriteSeries(const SeriesDataRow& row, const MultiCharSetDataType& charSets);
    // In the series' record, after WriteSeries.
    bool WriteEquipment(const EquipmentDataRow& row, const MultiCharSetDataType& charSets);
    // An image, raw data or encapsulated document becomes a record of that type; any other
    // instance a PRIVATE record without keys, whose type stays unknown here.
    bool WriteInstance(const InstanceDataRow& row, const MultiCharSetDataType& charSets);
    bool WriteImageRecord(const InstanceDataRow& row, const MultiCharSetDataType& charSets);
    bool WriteRawDataRecord(const InstanceDataRow& row, const MultiCharSetDataType& charSets);
    bool WriteEncapsulatedDocumentRecord(const InstanceDataRow& row, const MultiCharSetDataType& charSets);

    // The set texts go out in: the one given (none is the default repertoire) when every text can be
    // written in it, else UTF-8, which holds any text.
    static MultiCharSetDataType ChooseSet(const MultiCharSetDataType& charSets, bool representable);

    DirectoryRecordType::Enum Type = DirectoryRecordType::Unknown;
    Key RecordKey = 0;
    // 0 for none.
    Key NextKey = 0;
    Key LowerKey = 0;
    DicomDataSet* Item = nullptr;

private:
    // (0008,0005) with the set, none for the default repertoire alone.
    void WriteCharacterSet(const MultiCharSetDataType& charSets);
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
