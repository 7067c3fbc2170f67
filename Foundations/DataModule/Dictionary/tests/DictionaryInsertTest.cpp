/*
 * Exercises insertion, the load steps and the ordered walk. Most tests build a private, empty
 * dictionary and fill it by hand or by load steps, so refused rows and odd identifiers never reach
 * the shared table; the walk alone reads that shared table. Insert has to update the identifier
 * index and the tag index together or not at all, and the loading tests build on its refusals.
 */
#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

namespace {

// A dictionary of the test's own, empty or filled by the nine load steps.
class OwnDictionary : public DicomDictionary {
public:
    // The tests here pass false and start empty, which lets them plant an entry before any load
    // step runs.
    explicit OwnDictionary(bool load) : DicomDictionary(load) {}
};

// Fixes the representation, multiplicity and retired flag, since these tests turn on the
// identifier, tag and name alone.
DicomAttribute Entry(std::int32_t id, std::uint32_t tag, const char* name) {
    return DicomAttribute(id, tag, name, ValueRepresentation::LO, ValueMultiplicity::_1, false);
}

TEST(DictionaryInsert, RefusesARepeatedIdentifierOrTagAndLeavesBothIndexesAsTheyWere) {
    OwnDictionary dictionary(false);
    ASSERT_TRUE(dictionary.Insert(Entry(0, 0xFFFFFFFFu, "Unknown")));
    ASSERT_TRUE(dictionary.Insert(Entry(7, 0x00100010u, "First")));

    // Same identifier, new tag.
    EXPECT_FALSE(dictionary.Insert(Entry(7, 0x00100020u, "Second")));
    // New identifier, tag already held.
    EXPECT_FALSE(dictionary.Insert(Entry(8, 0x00100010u, "Third")));

    // Two of the four inserts were refused, and both indexes have to agree on that.
    EXPECT_EQ(dictionary.EntryCount(), 2u);
    EXPECT_EQ(dictionary.TagCount(), 2u);
    EXPECT_EQ(dictionary.FindById(7).Name, "First");
    EXPECT_EQ(dictionary.FindIdByTag(0x00100010u), 7);
    // The refused tag must not lead to 7, which would mean that the tag was recorded before the
    // identifier was found to be taken.
    EXPECT_EQ(dictionary.IdOfTag(0x00100020u), 0);
    EXPECT_EQ(dictionary.FindById(8).Id, 0) << "a refused entry must not be reachable by its identifier";
}

TEST(DictionaryInsert, AnEmptyDictionaryStillAnswersUnknown) {
    OwnDictionary dictionary(false);
    // Nothing was inserted, not even row 0, so the fallback entry cannot depend on the table's
    // contents.
    const DicomAttribute& entry = dictionary.FindById(5);
    EXPECT_EQ(entry.Id, 0);
    EXPECT_EQ(entry.Name, "Unknown");
    EXPECT_EQ(entry.Tag(), 0xFFFFFFFFu);
    EXPECT_EQ(entry.VR, ValueRepresentation::UN);
}

TEST(DictionaryInsert, ReferencesToEntriesStayValidWhileOthersAreAdded) {
    OwnDictionary dictionary(false);
    ASSERT_TRUE(dictionary.Insert(Entry(1, 0x00080016u, "SOP Class UID")));
    const DicomAttribute* first = &dictionary.FindById(1);
    // Adds 4998 entries so that storage has to grow. Their tags run from 0x10000002 to 0x10001387,
    // clear of the first entry's tag and of the two added below.
    for (std::int32_t id = 2; id < 5000; ++id)
        ASSERT_TRUE(dictionary.Insert(Entry(id, 0x10000000u + static_cast<std::uint32_t>(id), "x")));
    // A negative identifier and one of 1048576 lie far from the dense run, and both must be stored
    // and found like the others.
    ASSERT_TRUE(dictionary.Insert(Entry(-40, 0x20000000u, "negative")));
    ASSERT_TRUE(dictionary.Insert(Entry(1 << 20, 0x20000001u, "far")));
    // Callers keep references to entries, so the address has to stay the same, not just the
    // contents.
    EXPECT_EQ(&dictionary.FindById(1), first);
    EXPECT_EQ(first->Name, "SOP Class UID");
    EXPECT_EQ(dictionary.FindById(-40).Name, "negative");
    EXPECT_EQ(dictionary.FindById(1 << 20).Name, "far");
}

// A load step stops at its first refused row, and no later step runs.
TEST(DictionaryInsert, ALoadStepStopsAtTheFirstRefusedRow) {
    OwnDictionary dictionary(false);
    // Takes the tag of row 245, (0018,0010), under an identifier of its own.
    ASSERT_TRUE(dictionary.Insert(Entry(9000, 0x00180010u, "squatter")));

    // The first step passes with rows 0 to 243. The second adds row 244, then meets the planted
    // tag at row 245 and fails.
    EXPECT_FALSE(dictionary.LoadEntries());
    EXPECT_EQ(dictionary.EntryCount(), 246u); // rows 0 to 244 and the squatter
    EXPECT_EQ(dictionary.FindById(244).Tag(), 0x00180000u);
    EXPECT_EQ(dictionary.FindById(245).Id, 0);
    EXPECT_EQ(dictionary.FindById(246).Id, 0);
    // Row 1400 belongs to the sixth step, so its absence shows that later steps did not run.
    EXPECT_EQ(dictionary.FindById(1400).Id, 0);
    EXPECT_EQ(dictionary.FindIdByTag(0x00180010u), 9000);
}

TEST(DictionaryInsert, TheNineStepsFillTheWholeTableInOrder) {
    OwnDictionary dictionary(false);
    // Running totals after each step: the first adds 244 rows, the second 506 - 244 = 262, and the
    // ninth 2181 - 1983 = 198.
    const std::size_t ends[] = {244, 506, 783, 1077, 1358, 1623, 1748, 1983, 2181};
    // The order follows the number at the end of the names, which alternate between two patterns.
    bool (DicomDictionary::*steps[])() = {
        &DicomDictionary::AddTable1,    &DicomDictionary::LoadEntries2, &DicomDictionary::AddTable3,
        &DicomDictionary::LoadEntries4, &DicomDictionary::AddTable5,    &DicomDictionary::LoadEntries6,
        &DicomDictionary::AddTable7,    &DicomDictionary::LoadEntries8, &DicomDictionary::AddTable9,
    };
    for (int step = 0; step < 9; ++step) {
        ASSERT_TRUE((dictionary.*steps[step])()) << step;
        EXPECT_EQ(dictionary.EntryCount(), ends[step]);
        EXPECT_EQ(dictionary.TagCount(), ends[step]);
    }
    // A step run twice refuses its first row at once.
    EXPECT_FALSE(dictionary.AddTable1());
    EXPECT_EQ(dictionary.EntryCount(), 2181u);
}

class RecordingVisitor : public DicomDictionary::Visitor {
public:
    explicit RecordingVisitor(std::size_t stopAfter) : stopAfter_(stopAfter) {}
    bool Visit(const DicomAttribute& entry) override {
        ids.push_back(entry.Id);
        // The entry is recorded before the limit is tested, so a limit of 1 keeps one identifier
        // and then stops the walk.
        return ids.size() < stopAfter_;
    }
    std::vector<std::int32_t> ids;

private:
    std::size_t stopAfter_;
};

TEST(DictionaryInsert, ForEachWalksInIdentifierOrderAndStopsWhenTheVisitorSaysSo) {
    RecordingVisitor stopping(1);
    EXPECT_FALSE(DicomDictionary::ForEach(stopping));
    EXPECT_EQ(stopping.ids, std::vector<std::int32_t>{0});

    // This limit is never reached, so the walk runs to the end and returns true.
    RecordingVisitor all(SIZE_MAX);
    EXPECT_TRUE(DicomDictionary::ForEach(all));
    ASSERT_EQ(all.ids.size(), 2181u);
    for (std::size_t i = 0; i < all.ids.size(); ++i)
        ASSERT_EQ(all.ids[i], static_cast<std::int32_t>(i));
}

} // namespace
