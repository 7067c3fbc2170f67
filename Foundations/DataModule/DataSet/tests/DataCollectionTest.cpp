/*
 * Checks the collection that gathers row pointers and the event that calls handlers. The
 * collection refuses null and duplicates, orders its elements by address and carries one cursor,
 * which GetFirst sets and GetNext moves on. It does not own its elements unless DeleteAll is
 * called, so rows live and die with their table. The event, in contrast, owns its handlers and has
 * to cope with one that removes itself while being called.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "DataSet/DataCollection.h"
#include "DataSet/DataRowEventArgs.h"
#include "DataSet/DataTableInterface.h"
#include "DataSet/Event.h"
#include "DataSet/PatientDataRow.h"

using namespace Orvane::DataModule;

namespace {

// Three rows owned by a table, as rows always are.
class Rows : public ::testing::Test {
protected:
    // Runs before each test. The rows are created by the table but not added to it, and the loop
    // takes each slot by reference so that the array itself is filled.
    void SetUp() override {
        for (auto*& row : m_Rows) {
            row = m_Table.NewRow();
        }
    }
    std::set<PatientDataRow*> All() const { return {m_Rows[0], m_Rows[1], m_Rows[2]}; }

    // Owns the rows, so it must outlive each use of the pointers in m_Rows; the collections in the
    // tests are locals and go first.
    DataTableInterface<PatientDataRow> m_Table{"Patients"};
    PatientDataRow* m_Rows[3] = {};
};

// Uses the collection's own cursor, hence the non-const reference, and leaves it at the end. Null
// can serve as the end mark because Add refuses null.
std::vector<PatientDataRow*> Walk(DataCollection<PatientDataRow*>& rows) {
    std::vector<PatientDataRow*> walked;
    for (PatientDataRow* row = rows.GetFirst(); row != nullptr; row = rows.GetNext()) {
        walked.push_back(row);
    }
    return walked;
}

// Ends a ForEach at a chosen call, counted from 1. StopAt(2) answers true for the first row and
// false for the second. StopAt(0) never stops, as the count is already 1 when first compared. The
// count runs on over several ForEach calls.
class StopAt : public DataCollection<PatientDataRow*>::CallbackHandler {
public:
    explicit StopAt(int call) : m_Stop(call) {}
    bool Handle(PatientDataRow*) override { return ++m_Calls != m_Stop; }
    int m_Calls = 0;

private:
    int m_Stop;
};

} // namespace

TEST_F(Rows, WalkVisitsEachRowOnceInAddressOrder) {
    DataCollection<PatientDataRow*> rows;
    // The rows go in out of order, and the allocator may place them anywhere, so the test compares
    // addresses and not positions in m_Rows. std::less is used because the plain operator gives no
    // guaranteed order for unrelated pointers.
    rows.Add(m_Rows[2]);
    rows.Add(m_Rows[0]);
    rows.Add(m_Rows[1]);
    const auto walked = Walk(rows);
    ASSERT_EQ(walked.size(), 3u);
    EXPECT_EQ(std::set<PatientDataRow*>(walked.begin(), walked.end()), All());
    EXPECT_TRUE(std::less<PatientDataRow*>()(walked[0], walked[1]));
    EXPECT_TRUE(std::less<PatientDataRow*>()(walked[1], walked[2]));
    EXPECT_EQ(rows.GetNext(), nullptr);
    // The names of the same walk.
    EXPECT_EQ(rows.First(), walked[0]);
    EXPECT_EQ(rows.Next(), walked[1]);
}

TEST_F(Rows, EmptyWalksGiveNull) {
    DataCollection<PatientDataRow*> rows;
    // Asking for the next row before any GetFirst must give null and not start a walk.
    EXPECT_EQ(rows.GetNext(), nullptr);
    EXPECT_EQ(rows.GetFirst(), nullptr);
    EXPECT_EQ(rows.GetNext(), nullptr);
    rows.Add(m_Rows[0]);
    EXPECT_EQ(rows.GetFirst(), m_Rows[0]);
    EXPECT_EQ(rows.GetNext(), nullptr);
    rows.Clear();
    EXPECT_EQ(rows.GetNext(), nullptr);
    EXPECT_EQ(rows.GetCount(), 0u);
}

TEST_F(Rows, RefusesDuplicatesAndNull) {
    DataCollection<PatientDataRow*> rows;
    EXPECT_TRUE(rows.Add(m_Rows[0]));
    EXPECT_FALSE(rows.Add(m_Rows[0]));
    EXPECT_FALSE(rows.Add(nullptr));
    EXPECT_EQ(rows.GetCount(), 1u);
    EXPECT_TRUE(rows.Contains(m_Rows[0]));
    EXPECT_FALSE(rows.Remove(m_Rows[1]));
    EXPECT_TRUE(rows.Remove(m_Rows[0]));
    EXPECT_FALSE(rows.Contains(m_Rows[0]));
}

TEST_F(Rows, RemovingTheRowUnderTheCursorLetsTheWalkGoOn) {
    DataCollection<PatientDataRow*> rows;
    for (auto* row : m_Rows) {
        rows.Add(row);
    }
    PatientDataRow* first = rows.GetFirst();
    // Reads the row that GetNext would give, through an iterator and without moving the cursor.
    // Once it is removed, GetNext has to go on to the third row and not follow a stale position.
    PatientDataRow* second = *std::next(rows.begin());
    ASSERT_TRUE(rows.Remove(second));
    PatientDataRow* third = rows.GetNext();
    EXPECT_NE(third, nullptr);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
    EXPECT_EQ(rows.GetNext(), nullptr);
}

TEST_F(Rows, ForEachStopsAtTheFirstFalseAndLeavesTheCursor) {
    DataCollection<PatientDataRow*> rows;
    for (auto* row : m_Rows) {
        rows.Add(row);
    }
    PatientDataRow* first = rows.GetFirst();
    StopAt stop(2);
    EXPECT_FALSE(rows.ForEach(stop));
    EXPECT_EQ(stop.m_Calls, 2);
    // Had ForEach used or reset the shared cursor, the walk begun above could start over and give
    // the first row again.
    EXPECT_NE(rows.GetNext(), first);
    StopAt never(0);
    EXPECT_TRUE(rows.ForEach(never));
    EXPECT_EQ(never.m_Calls, 3);
    DataCollection<PatientDataRow*> empty;
    // With nothing to visit no handler can answer false, so the result is true.
    EXPECT_TRUE(empty.ForEach(never));
}

TEST_F(Rows, ClearingOrDestroyingACollectionLeavesTheRowsAlive) {
    {
        DataCollection<PatientDataRow*> rows;
        for (auto* row : m_Rows) {
            rows.Add(row);
        }
        // The copy has its own list of the same pointers. It still holds three rows when the
        // original is cleared, and its destruction at the end of the block must not delete them
        // either.
        DataCollection<PatientDataRow*> copy(rows);
        EXPECT_EQ(copy.GetCount(), 3u);
        rows.Clear();
    }
    EXPECT_EQ(m_Table.GetRowCount(true), 3u);
    for (auto* row : m_Rows) {
        // Writing to each row makes a deleted one show up, above all under a memory checker.
        row->m_PatientID.SetValue("still here");
    }
}

TEST(OwningCollection, DeleteAllDeletesEveryElementOnce) {
    // The counter lives outside the elements, as it is read after they are gone.
    int deletions = 0;
    struct Counted {
        explicit Counted(int& count) : m_Count(count) {}
        virtual ~Counted() { ++m_Count; }
        int& m_Count;
    };
    DataCollection<Counted*> owned;
    owned.Add(new Counted(deletions));
    owned.Add(new Counted(deletions));
    owned.DeleteAll();
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(owned.GetCount(), 0u);
    EXPECT_EQ(owned.GetFirst(), nullptr);
}

TEST(RowEvents, RaiseReachesEveryHandlerWithTheSameArguments) {
    Orvane::event<DataRowEventArgs<PatientDataRow>> added;
    PatientDataRow row;
    DataRowEventArgs<PatientDataRow> args(&row, 0);
    // Raising with no handlers must simply do nothing.
    added.Raise(&args);
    std::vector<const DataRowEventArgs<PatientDataRow>*> seen;
    added.AddHandler([&seen](DataRowEventArgs<PatientDataRow>* a) { seen.push_back(a); });
    added.AddHandler([&seen](DataRowEventArgs<PatientDataRow>* a) { seen.push_back(a); });
    added.Raise(&args);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], &args);
    EXPECT_EQ(seen[1]->GetRow(), &row);
    EXPECT_EQ(seen[1]->GetValue(), 0);
}

// RemoveHandler is called from inside the handler's own Invoke, so deleting it there would destroy
// an object whose method is still running. The event has to put the deletion off until the call is
// over. The second Raise shows that the handler is neither called nor deleted again.
TEST(RowEvents, HandlerRemovingItselfDuringRaiseIsDeletedAfterwards) {
    using Args = DataRowEventArgs<PatientDataRow>;
    int deletions = 0;
    struct SelfRemoving : Orvane::event<Args>::Handler {
        SelfRemoving(Orvane::event<Args>& event, int& deletions) : m_Event(event), m_Deletions(deletions) {}
        ~SelfRemoving() override { ++m_Deletions; }
        void Invoke(Args*) override {
            ++m_Calls;
            m_Event.RemoveHandler(this);
        }
        Orvane::event<Args>& m_Event;
        int& m_Deletions;
        int m_Calls = 0;
    };
    Orvane::event<Args> added;
    // This pointer dangles after the first Raise and must not be followed from then on.
    auto* handler =
        static_cast<SelfRemoving*>(added.AddHandler(std::make_unique<SelfRemoving>(added, deletions)));
    Args args(nullptr, 0);
    added.Raise(&args);
    EXPECT_EQ(deletions, 1);
    EXPECT_FALSE(added.HasHandlers());
    added.Raise(&args);
    EXPECT_EQ(deletions, 1);
    (void)handler;
}

TEST(RowEvents, DestroyingTheEventDeletesItsHandlers) {
    using Args = DataRowEventArgs<PatientDataRow>;
    int deletions = 0;
    struct Counted : Orvane::event<Args>::Handler {
        explicit Counted(int& deletions) : m_Deletions(deletions) {}
        ~Counted() override { ++m_Deletions; }
        void Invoke(Args*) override {}
        int& m_Deletions;
    };
    {
        // The inner block ends the event's life before the count is read.
        Orvane::event<Args> added;
        added.AddHandler(std::make_unique<Counted>(deletions));
        added.AddHandler(std::make_unique<Counted>(deletions));
    }
    EXPECT_EQ(deletions, 2);
}
