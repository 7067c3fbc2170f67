/*
 * Checks the volume containers: how samples are laid out and aligned, who owns them, and what
 * remains after an operation that cannot be done. Most volumes are filled with a pattern computed
 * from the position, so that a sample can be checked after a copy, a swap or a change of layout
 * without a second volume. Ownership is followed through raw pointers kept from before an
 * operation and through shared holders that must outlast it. Failed allocations are provoked with
 * a volume that claims far more samples than it has. The layout tests address samples by slice and
 * row, so they do so only while the volume is linear.
 */
#include "Image/NxBuffer2D.h"
#include "Volume/CVolumeBuffer.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace {

// For linear volumes of two-byte samples. The row offset is in bytes, so it has to be added before
// the cast.
uint16_t& At(CVolumeBuffer& v, int x, int y, int z) {
    return reinterpret_cast<uint16_t*>(v.GetSlicePointer(z) + static_cast<size_t>(y) * v.rowPitch)[x];
}

// The mask keeps each value within 12 bits, so the pattern also suits volumes described as 12-bit.
// Sample (5, 4, 3) gets 35 + 52 + 87 = 174.
void FillPattern(CVolumeBuffer& v) {
    for (int z = 0; z < v.depth; ++z)
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.width; ++x)
                At(v, x, y, z) = static_cast<uint16_t>((x * 7 + y * 13 + z * 29) & 0x0FFF);
}

// A volume that claims 2^57 bytes of samples over a small block that is never read: a copy of it, a
// filtering or a reduction by up to eight per axis (2^48 bytes) is more than any address space holds,
// so whatever must allocate one fails to, whatever the machine's overcommit policy.
class HugeVolume {
public:
    HugeVolume() {
        // Done in the constructor's body because m_Block is declared after the volume and does not
        // exist while the volume is being initialised. On destruction the block goes first, which
        // does no harm as the volume only borrows it.
        volume.WrapData(reinterpret_cast<unsigned char*>(m_Block.data()), {1 << 21, 1 << 20, 1 << 15}, 2, 16, false);
    }
    CVolumeBuffer volume;

private:
    // Only 128 bytes stand behind the claimed size, so an operation must fail on its allocation
    // before it reads far into the source.
    std::vector<uint16_t> m_Block = std::vector<uint16_t>(64, 5);
};

// Works on a bare pointer, so samples can be checked after their volume has gone. It walks them
// without a pitch and therefore needs unpadded rows and slices in one block.
bool HasPattern(const unsigned char* samples, int width, int height, int depth) {
    const auto* p = reinterpret_cast<const uint16_t*>(samples);
    for (int z = 0; z < depth; ++z)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x, ++p)
                if (*p != ((x * 7 + y * 13 + z * 29) & 0x0FFF))
                    return false;
    return true;
}

TEST(VolumeGeometry, TwelveBitRowsAreUnpaddedAndSlicesFollowEachOther) {
    NxVolume volume;
    ASSERT_TRUE(volume.Create(5, 4, 3, 12, true, 0, true));
    // A 12-bit sample takes two bytes: 5 samples make a pitch of 10, and 4 rows a slice of 40
    // bytes.
    EXPECT_EQ(volume.rowPitch, 10);
    EXPECT_EQ(volume.GetSlicePointer(1) - volume.GetSlicePointer(0), 40);
    EXPECT_EQ(volume.GetSlicePointer(2) - volume.GetSlicePointer(1), 40);
    // An alignment of 0 leaves the choice to the volume, which starts its block on 32 bytes. Only
    // the start is aligned: slice 1 follows 40 bytes later.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(volume.GetData()) % 32, 0u);

    NxVolume eightBit;
    ASSERT_TRUE(eightBit.Create(5, 4, 3, 8, true, 0, true));
    EXPECT_EQ(eightBit.rowPitch, 5);
}

TEST(VolumeGeometry, SliceOutsideTheVolumeOrOfSeveralChannelsIsRefusedAndLeavesTheView) {
    NxVolume volume;
    ASSERT_TRUE(volume.Create(5, 4, 3, 12, true, 0, true));
    NxBuffer2D view;
    ASSERT_TRUE(volume.GetSlice(view, 2));
    EXPECT_EQ(view.GetPlane(0), volume.GetSlicePointer(2));
    EXPECT_EQ(view.GetPitch(), 10);
    EXPECT_EQ(view.bits, 12u);
    // One past the last slice and one before the first. A refused call must leave the view on
    // slice 2 and not clear it.
    for (int z : {3, -1}) {
        EXPECT_FALSE(volume.GetSlice(view, z)) << z;
        EXPECT_EQ(view.GetPlane(0), volume.GetSlicePointer(2));
    }
    EXPECT_EQ(volume.GetSlicePointer(3), nullptr);
    volume.channels = 2;
    EXPECT_FALSE(volume.GetSlice(view, 0));
}

TEST(VolumeGeometry, AllocationRefusesAnAlignmentThatIsNoPowerOfTwo) {
    // The constructor only describes the volume; its samples come with Allocate, so a refused
    // alignment can be followed by another attempt.
    NxVolume volume(8, 8, 2, 16, true);
    EXPECT_FALSE(volume.Allocate(3, true));
    // Without a contiguous block each slice has a block of its own, aligned by itself, and there
    // is no single start for GetData to give.
    EXPECT_TRUE(volume.Allocate(64, false));
    EXPECT_FALSE(volume.IsContiguous());
    EXPECT_EQ(volume.GetData(), nullptr);
    for (int z = 0; z < 2; ++z)
        EXPECT_EQ(reinterpret_cast<uintptr_t>(volume.GetSlicePointer(z)) % 64, 0u);
}

TEST(VolumeGeometry, CreateKeepsSamplesForTheSameDescriptionOnly) {
    NxVolume volume;
    ASSERT_TRUE(volume.Create(4, 4, 2, 16, true, 0, true));
    // Marks a sample, so that the second Create can be seen to keep both the block and what is in
    // it.
    reinterpret_cast<uint16_t*>(volume.GetData())[5] = 1234;
    unsigned char* before = volume.GetData();
    ASSERT_TRUE(volume.Create(4, 4, 2, 16, true, 0, true));
    EXPECT_EQ(volume.GetData(), before);
    EXPECT_EQ(reinterpret_cast<uint16_t*>(volume.GetData())[5], 1234);
    // One slice more is a different description: the volume is set up again and its slice table
    // must follow the new depth.
    ASSERT_TRUE(volume.Create(4, 4, 3, 16, true, 0, true));
    EXPECT_EQ(volume.depth, 3);
    EXPECT_EQ(volume.GetSliceTableSize(), 3);
}

TEST(VolumeGeometry, ASeparatelySetSliceEndsTheSingleBlock) {
    NxVolume a(4, 4, 2, 16, true), b(4, 4, 2, 16, true);
    ASSERT_TRUE(a.Allocate(0, true));
    ASSERT_TRUE(b.Allocate(0, true));
    // One slice of 4 x 4 two-byte samples. It lies outside the volume's block, so the slices no
    // longer form one run, and a copy that takes the volume as a single block has to refuse.
    std::vector<unsigned char> other(32);
    ASSERT_TRUE(a.SetSlice(other.data(), 1));
    EXPECT_FALSE(a.IsContiguous());
    EXPECT_EQ(a.GetData(), nullptr);
    EXPECT_FALSE(a.CopyTo(b));

    NxBuffer3D view(4, 4, 3, 8, true, true);
    // The slice table grows with the depth; with 5 slices the last valid index is 4.
    view.SetDepth(5);
    EXPECT_EQ(view.GetSliceTableSize(), 5);
    EXPECT_FALSE(view.SetSlice(other.data(), 5));
}

TEST(VolumeGeometry, CopiesComparesAndCutsRegions) {
    CVolumeBuffer source({6, 5, 4}, 2, 12, false);
    FillPattern(source);
    CVolumeBuffer copy(source);
    EXPECT_TRUE(copy.IsEqual(source, 0));
    // Flips the lowest bit, a difference of exactly 1: too much for a tolerance of 0 and accepted
    // by a tolerance of 1.
    At(copy, 1, 1, 3) ^= 1;
    EXPECT_FALSE(copy.IsEqual(source, 0));
    EXPECT_TRUE(copy.IsEqual(source, 1));

    NxVolume region(3, 2, 2, 12, true);
    ASSERT_TRUE(region.Allocate(0, true));
    // The region starts at (2, 3, 1) of the source, so its sample (2, 1, 1) is the source's (4, 4,
    // 2).
    ASSERT_TRUE(source.CopyRegionTo(region, 2, 3, 1));
    const auto* r = reinterpret_cast<const uint16_t*>(region.GetSlicePointer(1) + region.rowPitch);
    EXPECT_EQ(r[2], At(source, 4, 4, 2));
}

TEST(VolumeGeometry, RegionReachingPastAnEdgeOfTheSourceIsRefusedAndCopiesNothing) {
    // The source lies in memory of exactly its own size, so a read past its last sample is caught.
    std::vector<uint16_t> samples(6 * 5 * 4);
    // Each sample holds its own index, so a copied value tells where it was taken from.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<uint16_t>(i);
    NxBuffer3D source(6, 5, 4, 12, true, true);
    // The buffer only points at the samples, and its pitch must match how they lie: 6 samples of
    // two bytes.
    source.rowPitch = 12;
    source.SetData(reinterpret_cast<unsigned char*>(samples.data()));

    struct Corner {
        int x, y, z;
    };
    // The last corner that fits is (3, 3, 2). The first three each pass it by one on a single
    // axis, the others start before the volume. With z = 3 the first slice would still fit and
    // only the second would not, so the range must be checked before any slice is copied.
    const Corner outside[] = {{4, 3, 2}, {3, 4, 2}, {3, 3, 3}, {-1, 0, 0}, {0, -1, 0}, {0, 0, -1}};
    for (const Corner& c : outside) {
        NxVolume region(3, 2, 2, 12, true);
        ASSERT_TRUE(region.Allocate(0, true));
        std::memset(region.GetData(), 0xAB, static_cast<size_t>(region.GetVolumeBytes()));
        EXPECT_FALSE(source.CopyRegionTo(region, c.x, c.y, c.z)) << c.x << "," << c.y << "," << c.z;
        EXPECT_EQ(region.GetData()[0], 0xAB) << "a refused region wrote its first slice";
    }

    NxVolume last(3, 2, 2, 12, true);
    ASSERT_TRUE(last.Allocate(0, true));
    ASSERT_TRUE(source.CopyRegionTo(last, 3, 3, 2));
    const auto* r = reinterpret_cast<const uint16_t*>(last.GetSlicePointer(1) + last.rowPitch);
    // The last of the 120 samples, index 119: a region that touches the edge is still inside.
    EXPECT_EQ(r[2], samples[(3 * 5 + 4) * 6 + 5]);
}

TEST(MemoryVector, ShrinkingWithTheSameBlockSizeKeepsTheFirstBlocks) {
    NxMemoryVector memory;
    ASSERT_TRUE(memory.Resize(16, 3));
    std::memset(memory.GetBlock(0), 0xAB, 16);
    unsigned char* first = memory.GetBlock(0);
    // With an unchanged block size the first block stays where it is with its content; asking for
    // a block beyond the count then gives null.
    ASSERT_TRUE(memory.Resize(16, 1));
    EXPECT_EQ(memory.GetBlock(0), first);
    EXPECT_EQ(memory.GetBlock(0)[15], 0xAB);
    EXPECT_EQ(memory.GetBlock(1), nullptr);
    EXPECT_EQ(memory.GetTotalSize(), 16);
    // A block size of 0 is refused, and the refusal also empties the vector: the block kept before
    // is gone.
    EXPECT_FALSE(memory.Resize(0, 2));
    EXPECT_EQ(memory.GetCount(), 0);
}

TEST(MemoryVector, ZeroedBlocksReadAsZerosNewOrKept) {
    NxMemoryVector memory;
    ASSERT_TRUE(memory.Resize(64, 1));
    std::memset(memory.GetBlock(0), 0xAB, 64);
    // Block 0 is kept from the first Resize and still holds 0xAB, so it has to be cleared, not
    // only the two new ones.
    ASSERT_TRUE(memory.Resize(64, 3, true));
    for (int block = 0; block < 3; ++block)
        for (int i = 0; i < 64; ++i)
            ASSERT_EQ(memory.GetBlock(block)[i], 0) << block << " " << i;
}

// The flags the system keeps for the mapping that holds `address` ("hg": huge pages asked for).
std::string MappingFlags(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    const auto at = reinterpret_cast<uintptr_t>(address);
    // Carried from line to line: an address range sets it, and it holds for the field lines below
    // until the next range.
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        // Both numbers must be read. A field name may begin with a hexadecimal digit, as
        // AnonHugePages does, and sscanf then returns 1 and not 2.
        uintptr_t first = 0, end = 0;
        // A mapping's first line starts with its address range; its other lines with a field name.
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &first, &end) == 2)
            inside = first <= at && at < end;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            return line;
    }
    // No mapping holds the address, or the file could not be read. No flag is found in an empty
    // string, so a test that expects one fails.
    return std::string();
}

TEST(MemoryVector, ALargeZeroedBlockAsksForHugePagesReadsAsZerosAndOutlivesTheVectorWhileShared) {
    // Three bytes over 5 MiB, so the block ends inside a page and the reserved size has to be
    // rounded up; the last byte is checked by itself.
    const int64_t bytes = (int64_t(5) << 20) + 3;
    std::shared_ptr<unsigned char> share;
    {
        NxMemoryVector memory;
        ASSERT_TRUE(memory.Resize(bytes, 2, true));
        for (int block = 0; block < 2; ++block) {
            const unsigned char* b = memory.GetBlock(block);
            // A huge page of 2 MiB can only back memory that starts on such a boundary.
            EXPECT_EQ(reinterpret_cast<uintptr_t>(b) % (uintptr_t(2) << 20), 0u) << block;
            EXPECT_NE(MappingFlags(b).find(" hg"), std::string::npos) << block << ": " << MappingFlags(b);
            // A step just under 4096 touches every page of 4 KiB at least once without reading
            // every byte.
            for (int64_t i = 0; i < bytes; i += 4093)
                ASSERT_EQ(b[i], 0) << block << " " << i;
            EXPECT_EQ(b[bytes - 1], 0);
        }
        std::memset(memory.GetBlock(1), 0x5A, static_cast<size_t>(bytes));
        // Taken before the vector shrinks to one block: from then on this share alone keeps block
        // 1 mapped.
        share = memory.ShareBlock(1);
        // Kept blocks are cleared, a new one comes zeroed.
        ASSERT_TRUE(memory.Resize(bytes, 1, true));
        EXPECT_EQ(memory.GetBlock(0)[bytes / 2], 0);
    }
    // The vector is gone; the shared block is still mapped and holds what was written.
    EXPECT_EQ(share.get()[0], 0x5A);
    EXPECT_EQ(share.get()[bytes - 1], 0x5A);
    // Small zeroed blocks and blocks that need not be zeroed come from the allocator.
    NxMemoryVector small;
    ASSERT_TRUE(small.Resize(int64_t(1) << 20, 1, true));
    EXPECT_EQ(MappingFlags(small.GetBlock(0)).find(" hg"), std::string::npos);
}

TEST(VolumeBuffer, AnAllocatedVolumeReadsAsZerosEvenOverSamplesWrittenBefore) {
    CVolumeBuffer volume;
    // The first round gets new memory; the later ones ask for the same size over samples set to
    // 0xCD, where a kept block would show its old content.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(volume.Initialize({33, 17, 5}, 2, 16, false, true));
        const unsigned char* data = volume.GetData();
        for (int64_t i = 0; i < volume.GetVolumeBytes(); ++i)
            ASSERT_EQ(data[i], 0) << round << " " << i;
        std::memset(volume.GetData(), 0xCD, static_cast<size_t>(volume.GetVolumeBytes()));
    }
}

TEST(VolumeBuffer, WrappedMemoryIsNeverFreedOrOverwritten) {
    std::vector<uint16_t> block(8 * 8 * 2, 777);
    {
        CVolumeBuffer view;
        ASSERT_TRUE(view.WrapData(reinterpret_cast<unsigned char*>(block.data()), {8, 8, 2}, 2, 16, false));
        EXPECT_FALSE(view.OwnsMemory());
        EXPECT_EQ(view.GetData(), reinterpret_cast<unsigned char*>(block.data()));
        // The new volume's 64 samples would fit into the wrapped 128, yet it must take memory of
        // its own, as the block belongs to the caller.
        ASSERT_TRUE(view.Initialize({4, 4, 4}, 2, 16, false, true));
        EXPECT_NE(view.GetData(), reinterpret_cast<unsigned char*>(block.data()));
    }
    // Checked after the view's destruction, so neither the new volume nor the end of the view may
    // have touched the block.
    for (uint16_t v : block)
        ASSERT_EQ(v, 777);
}

TEST(VolumeBuffer, SwapExchangesSamplesAndDescriptionsWithoutCopying) {
    CVolumeBuffer big({6, 5, 4}, 2, 12, false);
    FillPattern(big);
    const unsigned char* bigSamples = big.GetData();
    unsigned char outside[8] = {};
    CVolumeBuffer wrapped;
    ASSERT_TRUE(wrapped.WrapData(outside, {2, 2, 2}, 1, 8, true));
    // Everything goes across: samples, size, bits, sign, pitch and ownership. The slice pointers
    // must move with the samples too: a slice has 5 rows of 12 bytes, so slice 3 lies 180 bytes
    // after slice 0.
    big.Swap(wrapped);
    EXPECT_EQ(wrapped.GetData(), bigSamples);
    EXPECT_EQ(wrapped.GetSize().depth, 4);
    EXPECT_EQ(wrapped.bits, 12u);
    EXPECT_TRUE(wrapped.OwnsMemory());
    EXPECT_EQ(At(wrapped, 5, 4, 3), (5 * 7 + 4 * 13 + 3 * 29) & 0x0FFF);
    EXPECT_EQ(wrapped.GetSlicePointer(3) - wrapped.GetSlicePointer(0), 3 * 60);
    EXPECT_EQ(big.GetData(), outside);
    EXPECT_FALSE(big.OwnsMemory());
    EXPECT_TRUE(big.IsSigned());
    EXPECT_EQ(big.rowPitch, 2);
    // Each frees only what it owns now: the borrowed block stays the caller's.
}

TEST(VolumeBuffer, SharedSamplesStayReadableAfterTheBufferFreesSwapsOrLosesThem) {
    // Four ways for a buffer to let go of its samples: a new size, an empty size, a swap and its
    // destruction. They take the owning pointer by reference so that the last can reset it.
    const std::function<void(std::unique_ptr<CVolumeBuffer>&)> losses[] = {
        [](std::unique_ptr<CVolumeBuffer>& v) {
            ASSERT_TRUE(v->Initialize({9, 9, 9}, 2, 16, false, true));
        },
        [](std::unique_ptr<CVolumeBuffer>& v) {
            v->Initialize({0, 0, 0}, 2, 16, false, false);
        },
        [](std::unique_ptr<CVolumeBuffer>& v) {
            // After the swap this local buffer holds the old samples, and it dies at the end of
            // the lambda.
            CVolumeBuffer other({2, 2, 2}, 2, 16, false);
            v->Swap(other);
        },
        [](std::unique_ptr<CVolumeBuffer>& v) { v.reset(); },
    };
    for (size_t i = 0; i < std::size(losses); ++i) {
        auto volume = std::make_unique<CVolumeBuffer>(VolumeDimensions{6, 5, 4}, 2, 12, false);
        FillPattern(*volume);
        const auto* samples = volume->GetData();
        std::shared_ptr<const void> share = volume->ShareSamples();
        ASSERT_NE(share, nullptr);
        // Watches the samples without keeping them alive, so it can tell when the last real holder
        // has let go.
        const std::weak_ptr<const void> watch = share;
        losses[i](volume);
        // Read through the old pointer: AddressSanitizer catches freed memory.
        EXPECT_TRUE(HasPattern(samples, 6, 5, 4)) << "loss " << i;
        // Drops the only share left. Were the samples still alive after this, the buffer would be
        // holding on to a block it no longer uses.
        share.reset();
        EXPECT_TRUE(watch.expired()) << "loss " << i << ": the last share frees the samples";
    }
}

TEST(VolumeBuffer, OnlySamplesInABlockOfTheBuffersOwnAreShared) {
    std::vector<uint16_t> outside(8 * 8 * 2);
    CVolumeBuffer empty, wrapped, bricked({64, 32, 32}, 2, 16, false), brick, slices;
    ASSERT_TRUE(wrapped.WrapData(reinterpret_cast<unsigned char*>(outside.data()), {8, 8, 2}, 2, 16, false));
    bricked.EnsureBricked();
    // The view points into the block of the bricked volume and owns nothing itself, so it has no
    // share to give.
    bricked.GetBrickView(brick, {40, 3, 5});
    // Described first without samples, then allocated with a block a slice: the buffer owns its
    // memory, but no single block holds it all.
    ASSERT_TRUE(slices.Initialize({4, 4, 3}, 2, 16, false, false));
    ASSERT_TRUE(slices.Allocate(0, false));
    const struct {
        const char* what;
        const CVolumeBuffer& volume;
    } cases[] = {
        {"empty", empty}, {"wrapped", wrapped}, {"brick view", brick}, {"one block per slice", slices}};
    for (const auto& c : cases)
        EXPECT_EQ(c.volume.ShareSamples(), nullptr) << c.what;
    // Bricking changes the order of the samples, not that they lie in one block of the buffer's
    // own.
    EXPECT_NE(bricked.ShareSamples(), nullptr);
}

TEST(VolumeBuffer, InPlaceOperationsExchangeTheirResultInAndKeepTheVolumeWhenTheyCannotMakeIt) {
    const struct {
        const char* what;
        std::function<bool(CVolumeBuffer&)> run;
        // Halving cuts the sizes down: 6 x 5 x 4 gives 3 x 2 x 2. The mean downsampling of the
        // same volume gives 32 on each axis, and the filters keep the size.
        VolumeDimensions result;
    } cases[] = {
        {"median resampling", [](CVolumeBuffer& v) { return v.Resample(0.5, nullptr); }, {3, 2, 2}},
        {"mean downsampling", [](CVolumeBuffer& v) { return v.DownsampleMean(2); }, {32, 32, 32}},
        {"median filter", [](CVolumeBuffer& v) { return v.MedianFilter(1); }, {6, 5, 4}},
        {"median filter of radius 2", [](CVolumeBuffer& v) { return v.MedianFilter(2); }, {6, 5, 4}},
    };
    for (const auto& c : cases) {
        CVolumeBuffer volume({6, 5, 4}, 2, 12, false);
        FillPattern(volume);
        const unsigned char* before = volume.GetData();
        // Keeps the old block alive, which makes both checks below valid: the old pointer stays
        // readable, and the new samples cannot be given the same address by chance.
        const std::shared_ptr<const void> held = volume.ShareSamples();
        ASSERT_TRUE(c.run(volume)) << c.what;
        EXPECT_EQ(volume.width, c.result.width) << c.what;
        EXPECT_EQ(volume.depth, c.result.depth) << c.what;
        EXPECT_TRUE(volume.OwnsMemory()) << c.what;
        EXPECT_NE(volume.GetData(), before) << c.what << ": exchanged, not copied back";
        EXPECT_TRUE(HasPattern(before, 6, 5, 4)) << c.what << ": the old samples stay with their holder";

        // The same operation with a result that cannot be allocated. It must return false with the
        // samples and the size as they were, so a caller still has its volume.
        HugeVolume huge;
        const unsigned char* block = huge.volume.GetData();
        EXPECT_FALSE(c.run(huge.volume)) << c.what;
        EXPECT_EQ(huge.volume.GetData(), block) << c.what;
        EXPECT_EQ(huge.volume.width, 1 << 21) << c.what;
    }
    // Refused for its type and not for lack of memory: these operations need 16-bit samples.
    CVolumeBuffer bytes({4, 4, 4}, 1, 8, false);
    EXPECT_FALSE(bytes.Resample(0.5, nullptr)) << "a refused source";
    EXPECT_FALSE(bytes.MedianFilter(1));
    EXPECT_FALSE(bytes.DownsampleMean(3));
}

TEST(VolumeBuffer, ACopyOrResampleThatCannotHaveItsMemoryIsReportedNotAnEmptyVolume) {
    HugeVolume huge;
    // A constructor has no result to return, so the copy throws where CopyInto and the resampling
    // calls return false.
    EXPECT_THROW(CVolumeBuffer copy(huge.volume), std::bad_alloc);
    CVolumeBuffer destination({2, 2, 2}, 2, 16, false);
    EXPECT_FALSE(huge.volume.CopyInto(destination));
    EXPECT_FALSE(destination.Resample(huge.volume, 0.5, nullptr));
    EXPECT_FALSE(destination.Resample(huge.volume, 0.3, nullptr));
    EXPECT_FALSE(destination.MedianResample(huge.volume, VolumeFactors{0.5, 0.25, 0.5}, nullptr));
    // An empty volume is copied as an empty volume, without complaint.
    const CVolumeBuffer empty;
    EXPECT_NO_THROW(CVolumeBuffer copy(empty));

    CVolumeBuffer source({6, 6, 6}, 2, 12, false);
    FillPattern(source);
    CVolumeBuffer out;
    // The factors that failed above succeed on a small source, so those refusals came from the
    // size of the result. A factor of 0 is refused even here.
    EXPECT_TRUE(out.Resample(source, 0.5, nullptr));
    EXPECT_TRUE(out.Resample(source, 0.3, nullptr));
    EXPECT_FALSE(out.MedianResample(source, VolumeFactors{0.5, 0.0, 0.5}, nullptr));
}

TEST(VolumeBuffer, BrickedLayoutPlacesSamplesByBrickAndComesBack) {
    CVolumeBuffer volume({64, 32, 64}, 2, 16, false);
    FillPattern(volume);
    CVolumeBuffer original(volume);
    volume.EnsureBricked();
    ASSERT_TRUE(volume.IsBricked());
    const auto* samples = reinterpret_cast<const uint16_t*>(volume.GetData());
    for (auto p : {VolumePosition{0, 0, 0}, VolumePosition{33, 5, 40}, VolumePosition{63, 31, 63}}) {
        // Bricks count along x first, then y, then z, and so do the samples in a brick. The volume
        // has 2 x 1 x 2 bricks: (33, 5, 40) lies in brick 3 at (1, 5, 8), which gives ((3 * 32 +
        // 8) * 32 + 5) * 32 + 1 = 106657.
        const int brick = ((p.z / 32) * 1 + p.y / 32) * 2 + p.x / 32;
        const int index = ((brick * 32 + p.z % 32) * 32 + p.y % 32) * 32 + p.x % 32;
        EXPECT_EQ(samples[index], At(original, p.x, p.y, p.z));
    }
    CVolumeBuffer brick;
    // Any position inside a brick selects it. (40, 3, 35) lies in the brick that starts at (32, 0,
    // 32), so the same sample is at (8, 3, 3) of the view.
    volume.GetBrickView(brick, {40, 3, 35});
    ASSERT_EQ(brick.width, 32);
    EXPECT_FALSE(brick.OwnsMemory());
    EXPECT_EQ(At(brick, 8, 3, 3), At(original, 40, 3, 35));

    volume.EnsureLinear();
    EXPECT_TRUE(volume.IsEqual(original, 0));

    CVolumeBuffer untouched;
    // A linear volume has no brick in one piece, so the view is left as it was. The same goes for
    // a position outside a bricked volume, such as x = 64.
    original.GetBrickView(untouched, {0, 0, 0});
    EXPECT_EQ(untouched.width, 0);
    volume.EnsureBricked();
    volume.GetBrickView(untouched, {64, 0, 0});
    EXPECT_EQ(untouched.width, 0);
}

TEST(VolumeBuffer, BrickMeansHaveOneSamplePerBrickInEitherLayout) {
    CVolumeBuffer volume({64, 64, 32}, 2, 16, false);
    for (int z = 0; z < 32; ++z)
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                At(volume, x, y, z) = static_cast<uint16_t>(100 * (x / 32) + 1000 * (y / 32) + (x % 2));
    // The linear round must come first, as the volume stays bricked from the second on. Each round
    // also checks that computing the means leaves the layout alone.
    for (bool bricked : {false, true}) {
        if (bricked)
            volume.EnsureBricked();
        CVolumeBuffer means;
        volume.ComputeBrickMeans(means);
        ASSERT_EQ(means.width, 2);
        ASSERT_EQ(means.height, 2);
        ASSERT_EQ(means.depth, 1);
        // The x % 2 term adds 0.5 to each brick's mean, and the means are cut down: 0, 100 and
        // 1100 where rounding would give 1, 101 and 1101.
        EXPECT_EQ(At(means, 0, 0, 0), 0);
        EXPECT_EQ(At(means, 1, 0, 0), 100);
        EXPECT_EQ(At(means, 1, 1, 0), 1100);
        EXPECT_EQ(volume.IsBricked(), bricked);
    }
}

TEST(VolumeBuffer, StatisticsReadSignedSamples) {
    CVolumeBuffer volume({4, 1, 1}, 2, 16, true);
    // Read as unsigned, -5 would be 65531 and become the maximum, and 3 would be the minimum.
    const int16_t values[] = {-5, 3, 10, -1};
    std::memcpy(volume.GetData(), values, sizeof values);
    int lo = 0, hi = 0;
    ASSERT_TRUE(volume.GetMinMax(lo, hi));
    EXPECT_EQ(lo, -5);
    EXPECT_EQ(hi, 10);
    EXPECT_EQ(volume.GetMean(), 1); // 7 / 4 truncated
}

TEST(VolumeBuffer, RescaleMapsTheRangeOntoTheRequestedBits) {
    CVolumeBuffer volume({8192, 1, 1}, 2, 16, false);
    for (int x = 0; x < 8192; ++x)
        At(volume, x, 0, 0) = static_cast<uint16_t>(x);
    int minimum = -1;
    double scale = 0;
    // Records the progress calls in order: two steps announced as 0 and 1 of 2, then a closing
    // call with 1 of 1.
    std::vector<std::pair<int, int>> calls;
    volume.Rescale(true, {8192, 1, 1}, 12, minimum, scale,
                   [&](int i, int last, bool*) { calls.emplace_back(i, last); });
    EXPECT_EQ(minimum, 0);
    // 8192 values go onto the 4096 of 12 bits, hence 0.5. The samples checked lie one below the
    // halved value: 8191 halves to 4095 and is stored as 4094, 2 halves to 1 and is stored as 0.
    EXPECT_DOUBLE_EQ(scale, 0.5);
    EXPECT_EQ(At(volume, 8191, 0, 0), 4094);
    EXPECT_EQ(At(volume, 2, 0, 0), 0);
    EXPECT_EQ(volume.bits, 12u);
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}, {1, 1}}));
}

TEST(VolumeBuffer, RescaleOfAnExactRangeOnlyChangesTheDescription) {
    CVolumeBuffer volume({4096, 1, 1}, 2, 16, true);
    // The values run from -1024 to 3071, exactly the 4096 that 12 bits can tell apart, so no
    // scaling is needed. Stored in 16 bits, -1024 is 64512.
    for (int x = 0; x < 4096; ++x)
        At(volume, x, 0, 0) = static_cast<uint16_t>(x - 1024);
    int minimum = 0;
    double scale = 0;
    volume.Rescale(true, {4096, 1, 1}, 12, minimum, scale, nullptr);
    EXPECT_EQ(minimum, -1024);
    EXPECT_EQ(scale, 1.0);
    // The stored bits are as before and only their description is now unsigned; the returned
    // minimum of -1024 carries the offset. The null callback shows that progress need not be
    // followed.
    EXPECT_EQ(static_cast<int16_t>(At(volume, 0, 0, 0)), -1024);
    EXPECT_TRUE(volume.IsUnsigned());
}

} // namespace
