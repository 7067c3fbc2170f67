#pragma once

#include <map>
#include <memory>
#include <vector>

#include "DicomFile/VantelDirectoryRecord.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The directory records of one DICOMDIR by key (ascending), at most one per key, and the walks
// along their links. A walk never visits a record twice: a chain whose links lead back to an
// earlier record ends there, however the file was made.
class VantelDirectoryRecordMap {
public:
    using Key = VantelDirectoryRecord::Key;
    using RecordList = std::vector<VantelDirectoryRecord*>;

    VantelDirectoryRecordMap();
    virtual ~VantelDirectoryRecordMap();
    VantelDirectoryRecordMap(const VantelDirectoryRecordMap&) = delete;
    VantelDirectoryRecordMap& operator=(const VantelDirectoryRecordMap&) = delete;

    void Clear();
    VantelDirectoryRecord* Find(Key key) const;
    // Null, and the existing record kept, when the key is taken.
    VantelDirectoryRecord* Add(DirectoryRecordType::Enum type, Key key, DicomDataSet* item);
    // The record of a Directory Record Sequence item read from a file, keyed by the item's offset;
    // null for no item or an offset already taken.
    VantelDirectoryRecord* AddFromItem(DicomDataSet* item);

    // The records of the type along the chain of next keys that starts at the record (the start
    // itself included when it is of the type); records of other types are passed through.
    std::unique_ptr<RecordList> ChainFrom(DirectoryRecordType::Enum type,
                                          const VantelDirectoryRecord* start) const;
    // ChainFrom the record under the lower key; none when no record has that key.
    std::unique_ptr<RecordList> ChildrenOf(DirectoryRecordType::Enum type,
                                           const VantelDirectoryRecord* parent) const;
    // The chain of PATIENT records from the record at the offset; for offset 0 every PATIENT record
    // in ascending key order.
    std::unique_ptr<RecordList> PatientRoots(Key offset) const;
    // None when the record is not a PATIENT, resp. STUDY record.
    std::unique_ptr<RecordList> StudiesOf(const VantelDirectoryRecord* patient) const;
    std::unique_ptr<RecordList> SeriesOf(const VantelDirectoryRecord* study) const;
    // The IMAGE, RAW DATA and ENCAP DOC chains under a SERIES record, one after the other; none for
    // another record or when none of the three chains exists.
    std::unique_ptr<RecordList> InstancesOf(const VantelDirectoryRecord* series) const;

    // The first record of the list without a next record; null for no list or an empty one.
    static VantelDirectoryRecord* LastInChain(const RecordList* list);
    VantelDirectoryRecord* LastRoot() const;
    VantelDirectoryRecord* LastStudy(const VantelDirectoryRecord* patient) const;
    VantelDirectoryRecord* LastSeries(const VantelDirectoryRecord* study) const;
    VantelDirectoryRecord* LastInstance(const VantelDirectoryRecord* series) const;

    // Turns the next and lower keys of every record, in key order, into the item offsets of the
    // records they name. False at the first key without a record or a record without an item
    // (the records after it keep their offsets 0).
    bool ResolveLinks();

    const std::map<Key, std::unique_ptr<VantelDirectoryRecord>>& Records() const { return m_Records; }

private:
    std::map<Key, std::unique_ptr<VantelDirectoryRecord>> m_Records;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
