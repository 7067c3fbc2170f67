#pragma once

#include "Common/MeyersSingleton.h"
#include "Dictionary/DicomAttribute.h"
#include "Dictionary/DicomAttributeId.h"
#include "Dictionary/ValueMultiplicity.h"
#include "Dictionary/ValueRepresentation.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The process-wide DICOM data dictionary: attribute identifier to entry, tag to identifier. It is
// created and filled on first use (Instance(), inherited) and read-only afterwards, so lookups
// take no lock. An identifier or tag that it does not hold yields entry 0, "Unknown".
class DicomDictionary : public Orvane::MeyersSingleton<DicomDictionary> {
public:
    class Visitor {
    public:
        virtual ~Visitor() = default;
        // Returns true to go on.
        virtual bool Visit(const DicomAttribute& entry) = 0;
    };

    ~DicomDictionary() override;
    DicomDictionary(const DicomDictionary&) = delete;
    DicomDictionary& operator=(const DicomDictionary&) = delete;

    // Lookups on the process-wide instance.
    static const DicomAttribute& Find(const std::int32_t& id);
    static const DicomAttribute& FindByTag(const std::uint32_t& tag);
    static std::size_t Count();
    // Hands a copy of every entry, in ascending identifier order, to the visitor until it
    // returns false; returns false when it did.
    static bool ForEach(Visitor& visitor);
    // The keyword of an identifier, "Unknown" outside the table.
    static const char* Keyword(const std::int32_t& id);

    // Adds the entry under its identifier and its tag. Fails, changing nothing, when either is
    // already present.
    bool Insert(const DicomAttribute& entry);
    // Identifier of a tag (group × 65536 + element), 0 when the tag is not held.
    std::int32_t FindIdByTag(const std::uint32_t& tag) const;
    std::int32_t IdOfTag(const std::uint32_t& tag) const { return FindIdByTag(tag); }
    // The stored entry of an identifier, or entry 0 when it is not held.
    const DicomAttribute& FindById(const std::int32_t& id) const;
    std::size_t EntryCount() const;
    std::size_t TagCount() const;

    // The nine load steps, in table order; each stops at the first insertion that fails.
    bool AddTable1();
    bool AddTable2();
    bool AddTable3();
    bool AddTable4();
    bool AddTable5();
    bool AddTable6();
    bool AddTable7();
    bool AddTable8();
    bool AddTable9();
    bool LoadEntries1() { return AddTable1(); }
    bool LoadEntries2() { return AddTable2(); }
    bool LoadEntries3() { return AddTable3(); }
    bool LoadEntries4() { return AddTable4(); }
    bool LoadEntries5() { return AddTable5(); }
    bool LoadEntries6() { return AddTable6(); }
    bool LoadEntries7() { return AddTable7(); }
    bool LoadEntries8() { return AddTable8(); }
    bool LoadEntries9() { return AddTable9(); }
    // Runs the nine steps in order, stopping at the first that fails; true when all succeeded.
    bool LoadEntries();

protected:
    // An empty dictionary when load is false (for a dictionary of one's own, as in tests).
    explicit DicomDictionary(bool load);

private:
    friend class Orvane::MeyersSingleton<DicomDictionary>;
    DicomDictionary();

    bool AddRows(int step);

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
