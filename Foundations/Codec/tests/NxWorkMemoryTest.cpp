// The threads' mappings for the decoders' large work blocks: one block a thread, reused frame after
// frame; its pages go back to the system when it is given back, or, while the thread keeps them, when
// the thread says it takes no further frame; a block given back on another thread, or after its
// thread ended, goes back all the same.
#include "Codec/NxWorkMemory.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/mman.h>

namespace {

constexpr size_t Block = size_t(1) << 20;

// The pages of [data, data + size) that are resident, counted with the system's own view.
size_t ResidentPages(const void* data, size_t size) {
    const uintptr_t start = reinterpret_cast<uintptr_t>(data) / 4096 * 4096;
    const size_t length = reinterpret_cast<uintptr_t>(data) + size - start;
    std::vector<unsigned char> pages((length + 4095) / 4096);
    if (mincore(reinterpret_cast<void*>(start), length, pages.data()) != 0)
        return size_t(-1);
    size_t resident = 0;
    for (unsigned char page : pages)
        resident += page & 1;
    return resident;
}

void Fill(void* block) {
    std::memset(block, 0x5A, Block);
}

} // namespace

TEST(WorkMemory, AThreadHasOneLargeBlockReusedFrameAfterFrame) {
    std::thread([] {
        EXPECT_EQ(NxWorkMemory::ThreadMappingSize(), 0u);
        // Small blocks are the heap's, as is a second large one while the first is taken.
        EXPECT_EQ(NxWorkMemory::Take(NxWorkMemory::Large - 1), nullptr);
        void* first = NxWorkMemory::Take(Block);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(NxWorkMemory::Take(Block), nullptr);
        EXPECT_GE(NxWorkMemory::ThreadMappingSize(), Block);
        EXPECT_TRUE(NxWorkMemory::GiveBack(first));
        // Given back twice, or a pointer of nobody's mapping: the caller's own to free.
        EXPECT_FALSE(NxWorkMemory::GiveBack(first));
        std::vector<char> heap(Block);
        EXPECT_FALSE(NxWorkMemory::GiveBack(heap.data()));
        EXPECT_FALSE(NxWorkMemory::GiveBack(nullptr));
        // The next frame's block, no larger, is the same mapping; a larger one grows it.
        EXPECT_EQ(NxWorkMemory::Take(Block / 2), first);
        EXPECT_TRUE(NxWorkMemory::GiveBack(first));
        void* larger = NxWorkMemory::Take(2 * Block);
        ASSERT_NE(larger, nullptr);
        std::memset(larger, 1, 2 * Block);
        EXPECT_GE(NxWorkMemory::ThreadMappingSize(), 2 * Block);
        EXPECT_TRUE(NxWorkMemory::GiveBack(larger));
    }).join();
}

TEST(WorkMemory, TheBlocksPagesGoBackWhenItIsGivenBackOrWhenAKeepingThreadReleasesThem) {
    std::thread([] {
        void* block = NxWorkMemory::Take(Block);
        ASSERT_NE(block, nullptr);
        Fill(block);
        EXPECT_EQ(ResidentPages(block, Block), Block / 4096);
        ASSERT_TRUE(NxWorkMemory::GiveBack(block));
        EXPECT_EQ(ResidentPages(block, Block), 0u);

        // Kept from one frame to the next: resident, and its bytes the last frame's, until released.
        NxWorkMemory::Keep();
        for (int frame = 0; frame < 2; ++frame) {
            ASSERT_EQ(NxWorkMemory::Take(Block), block);
            Fill(block);
            ASSERT_TRUE(NxWorkMemory::GiveBack(block));
            EXPECT_EQ(ResidentPages(block, Block), Block / 4096);
            EXPECT_GE(NxWorkMemory::ResidentBytes(), Block);
        }
        NxWorkMemory::Release();
        EXPECT_EQ(ResidentPages(block, Block), 0u);

        // Released while taken: the pages go at the give back.
        NxWorkMemory::Keep();
        ASSERT_EQ(NxWorkMemory::Take(Block), block);
        Fill(block);
        NxWorkMemory::Release();
        EXPECT_EQ(ResidentPages(block, Block), Block / 4096);
        ASSERT_TRUE(NxWorkMemory::GiveBack(block));
        EXPECT_EQ(ResidentPages(block, Block), 0u);
    }).join();
}

TEST(WorkMemory, ABlockGivenBackOnAnotherThreadOrAfterItsThreadEndedGoesBack) {
    void* block = nullptr;
    std::thread owner;
    // Taken on one thread, given back on this one, taken again by its own thread.
    {
        std::mutex mutex;
        std::condition_variable changed;
        int step = 0;
        owner = std::thread([&] {
            NxWorkMemory::Keep();
            void* taken = NxWorkMemory::Take(Block);
            Fill(taken);
            std::unique_lock<std::mutex> lock(mutex);
            block = taken;
            step = 1;
            changed.notify_all();
            changed.wait(lock, [&] { return step == 2; });
            // The keeping thread's block, given back elsewhere, is free and empty again.
            EXPECT_EQ(NxWorkMemory::Take(Block), taken);
            EXPECT_TRUE(NxWorkMemory::GiveBack(taken));
            NxWorkMemory::Release();
        });
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return step == 1; });
        EXPECT_TRUE(NxWorkMemory::GiveBack(block));
        EXPECT_EQ(ResidentPages(block, Block), 0u);
        step = 2;
        changed.notify_all();
        // The thread reads the step and the mutex until it ends: joined while they still exist.
        lock.unlock();
        owner.join();
    }

    // Taken by a thread that ends: the mapping stays usable until it is given back, then goes.
    void* orphan = nullptr;
    std::thread([&] {
        orphan = NxWorkMemory::Take(Block);
        Fill(orphan);
    }).join();
    ASSERT_NE(orphan, nullptr);
    EXPECT_EQ(static_cast<unsigned char*>(orphan)[Block - 1], 0x5A);
    EXPECT_TRUE(NxWorkMemory::GiveBack(orphan));
    EXPECT_FALSE(NxWorkMemory::GiveBack(orphan));
}

TEST(WorkMemory, TheWholePagesInsideABlockGoBackAndItsEdgesStay) {
    // A heap block with partial pages at both ends.
    std::vector<unsigned char> bytes(5 * 4096 + 100, 7);
    unsigned char* data = bytes.data() + 50;
    const size_t size = bytes.size() - 100;
    NxWorkMemory::ReleasePages(data, size);
    const uintptr_t firstWhole = (reinterpret_cast<uintptr_t>(data) + 4095) / 4096 * 4096;
    const uintptr_t endWhole = (reinterpret_cast<uintptr_t>(data) + size) / 4096 * 4096;
    ASSERT_GT(endWhole, firstWhole);
    EXPECT_EQ(ResidentPages(reinterpret_cast<void*>(firstWhole), endWhole - firstWhole), 0u);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const uintptr_t at = reinterpret_cast<uintptr_t>(bytes.data() + i);
        const unsigned char expected = at >= firstWhole && at < endWhole ? 0 : 7;
        ASSERT_EQ(bytes[i], expected) << "byte " << i;
    }
    NxWorkMemory::ReleasePages(nullptr, 4 * 4096);
}
