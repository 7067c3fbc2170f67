/*
 * Starts eight threads, holds them at a flag and releases them together into the dictionary's
 * static lookups, then compares what they saw. The load itself is raced only if nothing else in
 * the process has used the dictionary before.
 */
#include "Dictionary/DicomDictionary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace Orvane::DataModule::DataAdapterModule::DicomCodecModule;

namespace {

// Threads whose first lookups coincide get one dictionary, and none sees it partly loaded.
TEST(DictionaryFirstUse, EightThreadsLookingUpAtOnceLoadOneDictionary) {
    constexpr int threadCount = 8;
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    // Sized before the threads start, so that a thread writes just its own element and no lock is
    // needed.
    std::vector<const DicomAttribute*> unknown(threadCount);
    std::vector<const DicomDictionary*> instance(threadCount);
    std::vector<std::size_t> counts(threadCount);
    std::vector<std::int32_t> lastIds(threadCount);
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) {
        // The index is captured by value because the loop goes on changing it while the threads
        // run.
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (!go.load())
                std::this_thread::yield();
            unknown[i] = &DicomDictionary::Find(-1);
            lastIds[i] = DicomDictionary::Find(2180).Id;
            counts[i] = DicomDictionary::Count();
            instance[i] = DicomDictionary::Instance();
        });
    }
    // Waiting for all eight keeps an early thread from finishing the load alone.
    while (ready.load() < threadCount)
        std::this_thread::yield();
    go.store(true);
    for (std::thread& thread : threads)
        thread.join();

    for (int i = 0; i < threadCount; ++i) {
        EXPECT_EQ(instance[i], instance[0]);
        EXPECT_EQ(unknown[i], unknown[0]);
        EXPECT_EQ(unknown[i]->Id, 0);
        EXPECT_EQ(lastIds[i], 2180);
        EXPECT_EQ(counts[i], 2181u);
    }
    EXPECT_EQ(instance[0]->TagCount(), 2181u);
}

} // namespace
