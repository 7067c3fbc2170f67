// Runs in a process of its own: nothing here may look a mapped table up before the race below.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "DataTypes/DentalArchShape.h"
#include "DataTypes/DentalArchType.h"
#include "DataTypes/ImageLayerPosition.h"
#include "DataTypes/MappedCodeTable.h"
#include "DataTypes/PanoramicAcquisitionMode.h"
#include "DataTypes/PanoramicImageType.h"
#include "DataTypes/ToothNumber.h"
#include "DataTypes/TransferStatus.h"

using namespace Orvane::DataModule;

TEST(MappedTablesOnFirstUse, ThreadsRacingTheFirstLookupsGetRightAnswersFromOneMap) {
    const MappedCodeTable* tables[] = {&DentalArchType::GetTable(), &DentalArchShape::GetTable(),
                                       &ImageLayerPosition::GetTable(), &PanoramicImageType::GetTable(),
                                       &PanoramicAcquisitionMode::GetTable()};
    // Fetching a table through GetTable() must not build anything, so the counts checked at the
    // end belong to the threads alone.
    for (const MappedCodeTable* table : tables) {
        ASSERT_EQ(table->CodeMapBuilds(), 0);
        ASSERT_EQ(table->CodeArrayBuilds(), 0);
    }
    constexpr int kThreads = 8;
    // Works as a starting gate: each thread takes one off, and the eighth brings the count to 0
    // and lets all of them go together. Without it the first thread could be done with its lookups
    // before the last one exists, and there would be no race.
    std::atomic<int> waiting{kThreads};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&waiting, &wrong] {
            waiting.fetch_sub(1);
            while (waiting.load() > 0) {
                std::this_thread::yield();
            }
            // A comparison adds 0 or 1 in one atomic step, so the total over all threads is the
            // number of wrong answers, and the main thread does the asserting.
            wrong += DentalArchType::FromCode("XS") != DentalArchType::ExtraSmall;
            wrong += DentalArchType::ToCode(DentalArchType::Large, "") != "LARGE";
            wrong += DentalArchShape::FromCode("P") != DentalArchShape::Parabolic;
            wrong += ImageLayerPosition::FromCode("V") != ImageLayerPosition::Vestibular;
            wrong +=
                PanoramicImageType::FromCode("TMJ-LA-PA") != PanoramicImageType::TmjLateralPosteriorAnterior;
            wrong += PanoramicImageType::ToCode(PanoramicImageType::Sinus, "") != "SINUS";
            wrong += PanoramicAcquisitionMode::FromCode("X4") != PanoramicAcquisitionMode::Extended;
            // The last two types are raced for right answers only; their builds are not counted
            // because they are not in the list of tables.
            wrong += TransferStatus::FromCode("SUCCESS") != TransferStatus::Success;
            wrong += ToothNumber::FromIsoText("36") != ToothNumber::T_36;
            wrong += ToothNumber::FromUsText("a") != ToothNumber::T_55;
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0);
    for (const MappedCodeTable* table : tables) {
        EXPECT_EQ(table->CodeMapBuilds(), 1);
    }
    // Only these two types are asked for ToCode above, so only they are expected to have built the
    // code array.
    EXPECT_EQ(DentalArchType::GetTable().CodeArrayBuilds(), 1);
    EXPECT_EQ(PanoramicImageType::GetTable().CodeArrayBuilds(), 1);
    EXPECT_EQ(DentalArchType::GetTable().CodeCount(), 11u);
    EXPECT_EQ(PanoramicImageType::GetTable().CodeCount(), 27u);
}
