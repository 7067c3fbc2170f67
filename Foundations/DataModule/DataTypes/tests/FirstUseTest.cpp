// Runs in a process of its own: nothing here may touch a code table or the UID counter before
// the tests below do.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "DataTypes/BodyPart.h"
#include "DataTypes/Modality.h"
#include "DataTypes/SOPClass.h"
#include "DataTypes/TableBuildCount.h"
#include "DataTypes/TransferSyntax.h"
#include "DataTypes/UIDGenerator.h"

using namespace Orvane::DataModule;

// Needs a process in which no table has been built yet, which the first loop verifies. Each thread
// then looks up one code in four tables at once, and a build count above 1 would mean that two
// threads both built the same table.
TEST(CodeTablesOnFirstUse, EightThreadsLookingUpTogetherBuildEachTableOnce) {
    for (int table = 0; table < TableBuildCount::TableCount; ++table) {
        ASSERT_EQ(TableBuildCount::Get(static_cast<TableBuildCount::Table>(table)), 0) << table;
    }
    constexpr int kThreads = 8;
    std::atomic<int> waiting{kThreads};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&waiting, &wrong] {
            // Start the first lookups as close together as the scheduler allows.
            waiting.fetch_sub(1);
            // Each thread takes itself off the count and spins until it reaches 0, so none starts
            // looking up before the eighth has arrived.
            while (waiting.load() > 0) {
                std::this_thread::yield();
            }
            // A mismatch adds 1, giving at most 32 over eight threads with four lookups each; the
            // main thread checks the sum after joining.
            wrong += Modality::FromCode("CT") != Modality::CT;
            wrong += BodyPart::FromCode("JAW") != BodyPart::Jaw;
            wrong += TransferSyntax::FromCode("1.2.840.10008.1.2.4.90") !=
                     TransferSyntax::JPEG2000ImageCompressionLosslessOnly;
            wrong += SOPClass::FromCode("1.2.840.10008.5.1.4.1.1.13.1.2") !=
                     SOPClass::XRay3DCraniofacialImageStorage;
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    // A table added to the enumeration stays at 0 here unless one of the lookups above builds it.
    for (int table = 0; table < TableBuildCount::TableCount; ++table) {
        EXPECT_EQ(TableBuildCount::Get(static_cast<TableBuildCount::Table>(table)), 1) << table;
    }
}

TEST(UIDsOnFirstUse, FirstUidsOfAProcessCarryCounterOneThenTwo) {
    const std::string first = UIDGenerator::NewUID(UIDGenerator::Series);
    const std::string second = UIDGenerator::NewUID(UIDGenerator::Series);
    EXPECT_EQ(first.substr(first.rfind('.')), ".1") << first;
    EXPECT_EQ(second.substr(second.rfind('.')), ".2") << second;
    // Without its last component, the second UID must start with everything that precedes ".1" in
    // the first.
    EXPECT_EQ(first.substr(0, first.rfind('.')),
              second.substr(0, second.rfind('.')).substr(0, first.rfind('.')));
}
