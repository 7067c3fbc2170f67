/*
 * Fills the dictionary from the built-in row table and answers look-ups by identifier and by tag.
 * Loading runs from the constructor through nine steps to AddRows, which turns each row into an
 * entry and passes it to Insert, the one place that writes the three containers. A look-up by tag
 * first finds the identifier and then takes the same path as a look-up by identifier, so both
 * share one fallback.
 */
#include "Dictionary/DicomDictionary.h"

#include "Dictionary/DicomDictionaryTable.h"

#include <map>
#include <unordered_map>
#include <vector>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

namespace {
// Identifiers below this bound are also reached through a direct index; the table's are dense.
constexpr std::int32_t DirectIndexBound = 1 << 16;

// Last resort of FindById when the dictionary has no entry 0 either, as in one built without
// loading.
const DicomAttribute& UnknownEntry() {
    static const DicomAttribute unknown(0, 0xFFFFFFFFu, "Unknown", ValueRepresentation::UN,
                                        ValueMultiplicity::_1, true);
    return unknown;
}
} // namespace

struct DicomDictionary::Impl {
    // Owns the entries; a node map, so references handed out stay valid.
    std::map<std::int32_t, DicomAttribute> entries;
    // The slot number is the identifier; a null slot marks a gap. The pointers lead into entries,
    // which therefore must keep its nodes in place.
    std::vector<const DicomAttribute*> byId;
    std::unordered_map<std::uint32_t, std::int32_t> idsByTag;
};

DicomDictionary::DicomDictionary() : DicomDictionary(true) {}

DicomDictionary::DicomDictionary(bool load) : impl_(new Impl) {
    if (load) {
        impl_->byId.reserve(DicomDictionaryRowCount);
        impl_->idsByTag.reserve(DicomDictionaryRowCount);
        // A table that stops early leaves a partly filled dictionary; lookups of the missing
        // rows then yield "Unknown".
        LoadEntries();
    }
}

DicomDictionary::~DicomDictionary() = default;

const DicomAttribute& DicomDictionary::Find(const std::int32_t& id) {
    return Instance()->FindById(id);
}

// An unheld tag becomes identifier 0 here, which FindById then turns into the "Unknown" entry.
const DicomAttribute& DicomDictionary::FindByTag(const std::uint32_t& tag) {
    const DicomDictionary* dictionary = Instance();
    return dictionary->FindById(dictionary->FindIdByTag(tag));
}

std::size_t DicomDictionary::Count() {
    return Instance()->EntryCount();
}

bool DicomDictionary::ForEach(Visitor& visitor) {
    for (const auto& pair : Instance()->impl_->entries) {
        // The copy lives only for this one call, so a visitor that wants to keep an entry must
        // copy it.
        const DicomAttribute copy(pair.second);
        if (!visitor.Visit(copy))
            return false;
    }
    return true;
}

const char* DicomDictionary::Keyword(const std::int32_t& id) {
    // Reads the static row table directly, so entries added through Insert have no influence on
    // the keyword.
    if (id < 0 || id >= DicomDictionaryRowCount)
        return DicomDictionaryRows[0].Keyword;
    return DicomDictionaryRows[id].Keyword;
}

bool DicomDictionary::Insert(const DicomAttribute& entry) {
    const std::uint32_t tag = entry.Tag();
    // Both keys are tested before the first write, which is what keeps the containers unchanged on
    // failure.
    if (impl_->entries.count(entry.Id) != 0 || impl_->idsByTag.count(tag) != 0)
        return false;
    auto placed = impl_->entries.emplace(entry.Id, entry).first;
    impl_->idsByTag.emplace(tag, entry.Id);
    if (entry.Id >= 0 && entry.Id < DirectIndexBound) {
        const auto index = static_cast<std::size_t>(entry.Id);
        // Inserting identifier 5 into an empty dictionary makes six slots, the first five of them
        // null.
        if (impl_->byId.size() <= index)
            impl_->byId.resize(index + 1, nullptr);
        // Points at the stored copy, not at the caller's entry, which may be a temporary.
        impl_->byId[index] = &placed->second;
    }
    return true;
}

std::int32_t DicomDictionary::FindIdByTag(const std::uint32_t& tag) const {
    const auto found = impl_->idsByTag.find(tag);
    return found == impl_->idsByTag.end() ? 0 : found->second;
}

const DicomAttribute& DicomDictionary::FindById(const std::int32_t& id) const {
    if (id >= 0 && static_cast<std::size_t>(id) < impl_->byId.size() && impl_->byId[id] != nullptr)
        return *impl_->byId[id];
    // Reached for negative identifiers, those from 65536 up and gaps in the direct index.
    auto found = impl_->entries.find(id);
    if (found == impl_->entries.end())
        found = impl_->entries.find(0);
    return found == impl_->entries.end() ? UnknownEntry() : found->second;
}

std::size_t DicomDictionary::EntryCount() const {
    return impl_->entries.size();
}

std::size_t DicomDictionary::TagCount() const {
    return impl_->idsByTag.size();
}

bool DicomDictionary::AddRows(int step) {
    // Each step begins one past the end of the step before it, so the step ends must ascend for
    // the rows to be covered without overlap.
    const std::int32_t first = step == 0 ? 0 : DicomDictionaryStepEnds[step - 1] + 1;
    for (std::int32_t id = first; id <= DicomDictionaryStepEnds[step]; ++id) {
        const DicomDictionaryRow& row = DicomDictionaryRows[id];
        // Rows added before a failing one stay, so running a step a second time fails at its first
        // row.
        if (!Insert(DicomAttribute(id, row.Tag, row.Name, row.VR, row.VM, row.Retired)))
            return false;
    }
    return true;
}

bool DicomDictionary::AddTable1() { return AddRows(0); }
bool DicomDictionary::AddTable2() { return AddRows(1); }
bool DicomDictionary::AddTable3() { return AddRows(2); }
bool DicomDictionary::AddTable4() { return AddRows(3); }
bool DicomDictionary::AddTable5() { return AddRows(4); }
bool DicomDictionary::AddTable6() { return AddRows(5); }
bool DicomDictionary::AddTable7() { return AddRows(6); }
bool DicomDictionary::AddTable8() { return AddRows(7); }
bool DicomDictionary::AddTable9() { return AddRows(8); }

bool DicomDictionary::LoadEntries() {
    return LoadEntries1() && LoadEntries2() && LoadEntries3() && LoadEntries4() && LoadEntries5() &&
           LoadEntries6() && LoadEntries7() && LoadEntries8() && LoadEntries9();
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
