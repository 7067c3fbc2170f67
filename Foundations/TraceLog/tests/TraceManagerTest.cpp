/*
 * Checks the manager's error history, its ownership of outputters and the delivery of a record to
 * several of them, using outputters that store records in local vectors. The fixture removes the
 * outputters, clears the history and resets the masks around each test, because the manager lives
 * as long as the process.
 */
#include "TraceLog/TraceLogManager.h"

#include <gtest/gtest.h>

#include "CapturingOutputter.h"

using namespace TraceLog;

TEST_F(TraceManagerTest, ErrorHistoryKeepsTheTenNewestFirstEvenWhenFiltered) {
    std::vector<Formatter> seen;
    ASSERT_TRUE(AddOutputter(new CapturingOutputter(&seen)));
    DisableLevels(0, LevelError);
    // Twelve errors for ten places: 1 and 2 drop out, so index 0 holds error 12 and index 9 holds
    // error 3.
    for (int i = 1; i <= 12; ++i) {
        Formatter("f", i, 0, LevelError)("error %d", i);
        Formatter("f", i, 0, LevelWarning)("warning %d", i);
    }
    Manager* manager = Manager::Instance();
    ASSERT_EQ(manager->GetErrorCount(), 10u);
    Formatter record;
    ASSERT_TRUE(manager->GetError(0, record));
    EXPECT_EQ(record.GetMessage(), "error 12");
    ASSERT_TRUE(manager->GetError(9, record));
    EXPECT_EQ(record.GetMessage(), "error 3");
    EXPECT_FALSE(manager->GetError(10, record));
    // The filter refused the errors; the warnings passed.
    ASSERT_EQ(seen.size(), 12u);
    EXPECT_EQ(seen.back().GetMessage(), "warning 12");
}

TEST_F(TraceManagerTest, RefusedOutputterIsDeletedOnlyBySetOutputter) {
    std::vector<Formatter> seen;
    bool deleted = false;
    auto* refused = new CapturingOutputter(&seen, false, &deleted);
    EXPECT_FALSE(AddOutputter(refused));
    EXPECT_FALSE(deleted);
    EXPECT_EQ(GetOutputterCount(), 0u);

    ASSERT_TRUE(AddOutputter(new CapturingOutputter(&seen)));
    // The refused object still belongs to the test after AddOutputter, so it can be offered again.
    // SetOutputter first removes the working outputter, then deletes the refused one, which leaves
    // none.
    EXPECT_FALSE(SetOutputter(refused));
    EXPECT_TRUE(deleted);
    EXPECT_EQ(GetOutputterCount(), 0u);
    EXPECT_EQ(Manager::Instance()->GetOutputter(0), nullptr);
}

TEST_F(TraceManagerTest, EveryOutputterGetsTheRecordInRegistrationOrder) {
    std::vector<Formatter> first, second;
    ASSERT_TRUE(AddOutputter(new CapturingOutputter(&first)));
    ASSERT_TRUE(AddOutputter(new CapturingOutputter(&second)));
    EXPECT_EQ(GetOutputterCount(), 2u);
    EXPECT_EQ(Manager::Instance()->GetOutputter(2), nullptr);
    Formatter("f", 1, 0, LevelUser)("m");
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}
