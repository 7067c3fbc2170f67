/*
 * Keeps directory records in an ordered map and follows their links by key lookup, so a link may
 * name a record that is added later. AddFromItem fills the map from items that were read;
 * PatientRoots, StudiesOf, SeriesOf and InstancesOf then go down level by level, the last three
 * through ChildrenOf and ChainFrom. The lists returned are new, but the records in them stay owned
 * by the map. ResolveLinks goes the other way, from keys to file offsets, and so needs the item
 * offsets to be set beforehand.
 */
#include "DicomFile/VantelDirectoryRecordMap.h"

#include <set>
#include <string>

#include "Common/TextHelpers.h"
#include "DicomFile/DicomDataSet.h"
#include "DicomFile/TypedElementValues.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

using Id = DicomAttributeId;

namespace {

// An offset as the file holds it (UL): 0 when absent or empty.
VantelDirectoryRecord::Key ReadOffset(Id id, const DicomDataSet& item) {
    NumberDataType<unsigned int> offset(0);
    ReadUInt(id, DefaultCharacterSets(), item, offset);
    return offset.IsNull() ? 0 : offset.GetValue();
}

} // namespace

VantelDirectoryRecordMap::VantelDirectoryRecordMap() = default;

VantelDirectoryRecordMap::~VantelDirectoryRecordMap() {
    Clear();
}

// Destroys the records, so pointers from Find, Add or an earlier list must not be used afterwards.
// The items they refer to are not deleted.
void VantelDirectoryRecordMap::Clear() {
    m_Records.clear();
}

VantelDirectoryRecord* VantelDirectoryRecordMap::Find(Key key) const {
    const auto found = m_Records.find(key);
    return found == m_Records.end() ? nullptr : found->second.get();
}

VantelDirectoryRecord* VantelDirectoryRecordMap::Add(DirectoryRecordType::Enum type, Key key,
                                                     DicomDataSet* item) {
    auto made = std::make_unique<VantelDirectoryRecord>(type, key, item);
    // Taken before the move empties the pointer. When the key is taken, the new record is
    // destroyed, so null is returned instead of this address.
    VantelDirectoryRecord* record = made.get();
    return m_Records.emplace(key, std::move(made)).second ? record : nullptr;
}

VantelDirectoryRecord* VantelDirectoryRecordMap::AddFromItem(DicomDataSet* item) {
    // A negative offset must not reach the cast to the unsigned key: -1 would become
    // 18446744073709551615.
    if (item == nullptr || item->ItemOffset < 0) {
        return nullptr;
    }
    VantelDirectoryRecord* record =
        Add(DirectoryRecordType::Unknown, static_cast<Key>(item->ItemOffset), item);
    if (record == nullptr) {
        return nullptr;
    }
    StringDataType term;
    ReadString(Id::DirectoryRecordType, DefaultCharacterSets(), *item, term);
    // Without a type the record stays Unknown but keeps its links, so a chain still passes through
    // it.
    if (!term.IsNull()) {
        // DICOM pads code strings to even length: IMAGE is stored with a trailing space, which has
        // to go before the lookup.
        record->Type = DirectoryRecordType::FromCode(Trim(term.GetValue(), " \t\r\n"));
    }
    record->NextKey = ReadOffset(Id::OffsetOfTheNextDirectoryRecord, *item);
    record->LowerKey = ReadOffset(Id::OffsetOfReferencedLowerLevelDirectoryEntity, *item);
    return record;
}

std::unique_ptr<VantelDirectoryRecordMap::RecordList>
VantelDirectoryRecordMap::ChainFrom(DirectoryRecordType::Enum type,
                                    const VantelDirectoryRecord* start) const {
    auto list = std::make_unique<RecordList>();
    std::set<const VantelDirectoryRecord*> met;
    // The insert fails on a record already met, which ends a loop: with links 10 to 20 to 10, the
    // walk visits 10 and 20 and stops.
    for (const VantelDirectoryRecord* record = start; record != nullptr && met.insert(record).second;
         record = Find(record->NextKey)) {
        if (record->Type == type) {
            list->push_back(const_cast<VantelDirectoryRecord*>(record));
        }
        // Key 0 means no next record, yet the map accepts a record with key 0; without this stop
        // the walk could run on into it.
        if (record->NextKey == 0) {
            break;
        }
    }
    return list;
}

// Null means there is no record to start from; an empty list means the chain exists but has no
// record of the type.
std::unique_ptr<VantelDirectoryRecordMap::RecordList>
VantelDirectoryRecordMap::ChildrenOf(DirectoryRecordType::Enum type,
                                     const VantelDirectoryRecord* parent) const {
    const VantelDirectoryRecord* first =
        parent != nullptr && parent->LowerKey != 0 ? Find(parent->LowerKey) : nullptr;
    return first != nullptr ? ChainFrom(type, first) : nullptr;
}

std::unique_ptr<VantelDirectoryRecordMap::RecordList>
VantelDirectoryRecordMap::PatientRoots(Key offset) const {
    if (offset != 0) {
        const VantelDirectoryRecord* start = Find(offset);
        // An offset no record has gives an empty list, not null.
        return start != nullptr ? ChainFrom(DirectoryRecordType::Patient, start)
                                : std::make_unique<RecordList>();
    }
    auto list = std::make_unique<RecordList>();
    // Looks at types and not at links, so a PATIENT record that no chain reaches is listed too.
    for (const auto& [key, record] : m_Records) {
        if (record->Type == DirectoryRecordType::Patient) {
            list->push_back(record.get());
        }
    }
    return list;
}

std::unique_ptr<VantelDirectoryRecordMap::RecordList>
VantelDirectoryRecordMap::StudiesOf(const VantelDirectoryRecord* patient) const {
    if (patient == nullptr || patient->Type != DirectoryRecordType::Patient) {
        return nullptr;
    }
    return ChildrenOf(DirectoryRecordType::Study, patient);
}

std::unique_ptr<VantelDirectoryRecordMap::RecordList>
VantelDirectoryRecordMap::SeriesOf(const VantelDirectoryRecord* study) const {
    if (study == nullptr || study->Type != DirectoryRecordType::Study) {
        return nullptr;
    }
    return ChildrenOf(DirectoryRecordType::Series, study);
}

std::unique_ptr<VantelDirectoryRecordMap::RecordList>
VantelDirectoryRecordMap::InstancesOf(const VantelDirectoryRecord* series) const {
    if (series == nullptr || series->Type != DirectoryRecordType::Series) {
        return nullptr;
    }
    // The same chain is walked once per type, so the result is grouped by type and not in link
    // order: image A, raw data B, image C come out as A, C, B.
    std::unique_ptr<RecordList> joined;
    for (const DirectoryRecordType::Enum type :
         {DirectoryRecordType::Image, DirectoryRecordType::RawData, DirectoryRecordType::EncapDoc}) {
        std::unique_ptr<RecordList> chain = ChildrenOf(type, series);
        if (!chain) {
            continue;
        }
        if (!joined) {
            joined = std::make_unique<RecordList>();
        }
        joined->insert(joined->end(), chain->begin(), chain->end());
    }
    return joined;
}

VantelDirectoryRecord* VantelDirectoryRecordMap::LastInChain(const RecordList* list) {
    if (list == nullptr) {
        return nullptr;
    }
    // The end is told by the missing link, not by the position in the list: in a list A, C, B
    // joined from the chain A, B, C, it is C.
    for (VantelDirectoryRecord* record : *list) {
        if (record->NextKey == 0) {
            return record;
        }
    }
    return nullptr;
}

VantelDirectoryRecord* VantelDirectoryRecordMap::LastRoot() const {
    // The temporary list lives until the call returns, and the record found belongs to the map, so
    // the pointer outlasts the list.
    return LastInChain(PatientRoots(0).get());
}

VantelDirectoryRecord* VantelDirectoryRecordMap::LastStudy(const VantelDirectoryRecord* patient) const {
    return LastInChain(StudiesOf(patient).get());
}

VantelDirectoryRecord* VantelDirectoryRecordMap::LastSeries(const VantelDirectoryRecord* study) const {
    return LastInChain(SeriesOf(study).get());
}

VantelDirectoryRecord* VantelDirectoryRecordMap::LastInstance(const VantelDirectoryRecord* series) const {
    return LastInChain(InstancesOf(series).get());
}

bool VantelDirectoryRecordMap::ResolveLinks() {
    // The offset of the item of the record a link names; false when there is none to give.
    const auto offsetOf = [this](Key key, std::uint32_t& offset) {
        const VantelDirectoryRecord* target = Find(key);
        // Link elements hold 32 bits, so an item beyond 4294967295 cannot be named and fails here
        // instead of being cut short.
        if (target == nullptr || target->Item == nullptr || target->Item->ItemOffset < 0 ||
            target->Item->ItemOffset > std::int64_t(UINT32_MAX)) {
            return false;
        }
        offset = static_cast<std::uint32_t>(target->Item->ItemOffset);
        return true;
    };
    for (const auto& [key, record] : m_Records) {
        std::uint32_t offset = 0;
        // With next key 7 and the item of record 7 at offset 1024, 1024 is written. Key 0 is
        // skipped, as it names nothing.
        if (record->NextKey != 0 && (!offsetOf(record->NextKey, offset) || !record->SetNextOffset(offset))) {
            return false;
        }
        // Done after the next link, so a failure here leaves this record's next offset, and those
        // of earlier records, already set.
        if (record->LowerKey != 0 &&
            (!offsetOf(record->LowerKey, offset) || !record->SetLowerOffset(offset))) {
            return false;
        }
    }
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
