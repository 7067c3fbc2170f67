/*
 * Checks that exchanging two axes of a volume moves samples to the right place, that unsuitable
 * outputs are refused untouched, and that clearing reaches every byte. Small literal volumes fix
 * the expected order, while larger random ones are exchanged twice and compared with the start.
 * The refusal tests vary the shape, sample type or row spacing of otherwise fitting buffers.
 */
#include "KernelTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace KernelTestSupport;

TEST(VolumeLayout, ExchangingXAndYTurnsRowsIntoColumns) {
    const std::vector<uint16_t> source = {1, 2, 3, 4, 5, 6};
    std::vector<uint16_t> destination(6, 0);
    TransposeXY(source.data(), destination.data(), {3, 2, 1, 3});
    // With rows of three turned into rows of two, the sample at y * 3 + x moves to x * 2 + y: the
    // value 4 goes from index 3 to index 1.
    EXPECT_EQ(destination, (std::vector<uint16_t>{1, 4, 2, 5, 3, 6}));

    CVolumeBuffer input = FromValues<uint8_t>({3, 2, 1}, {1, 2, 3, 4, 5, 6}),
                  output = MakeVolume<uint8_t>({2, 3, 1});
    ASSERT_TRUE(TransposeXYVolume(input, output));
    EXPECT_EQ(Values<uint8_t>(output), (std::vector<int>{1, 4, 2, 5, 3, 6}));
}

// Runs each exchange there and back for one sample type. The three extents differ, so swapped
// dimensions can't go unnoticed. A failed ASSERT leaves just this function, so the calling test
// still goes on to its other sample types.
template <class T> void CheckExchangesTwiceGiveTheVolumeBack() {
    const VolumeDimensions size{37, 29, 11};
    CVolumeBuffer input = Random<T>(size, 0, 120, 7);
    struct Exchange {
        const char* name;
        bool (*run)(const NxBuffer3D&, NxBuffer3D&);
        // The shape after one exchange, which the output must already have when the exchange is
        // called.
        VolumeDimensions between;
    };
    const Exchange exchanges[] = {
        {"x and y", TransposeXYVolume, {29, 37, 11}},
        {"y and z", TransposeYZVolume, {37, 11, 29}},
        {"x and z", TransposeXZVolume, {11, 29, 37}},
    };
    for (const Exchange& e : exchanges) {
        CVolumeBuffer between = MakeVolume<T>(e.between), back = MakeVolume<T>(size);
        ASSERT_TRUE(e.run(input, between)) << e.name;
        ASSERT_TRUE(e.run(between, back)) << e.name;
        EXPECT_EQ(Values<T>(back), Values<T>(input)) << e.name << ", " << sizeof(T) << " bytes";
        // And each sample lands where the exchange puts it.
        const int x = 5, y = 17, z = 8;
        const int moved = e.run == TransposeXYVolume   ? At<T>(between, y, x, z)
                          : e.run == TransposeYZVolume ? At<T>(between, x, z, y)
                                                       : At<T>(between, z, y, x);
        EXPECT_EQ(moved, At<T>(input, x, y, z)) << e.name;
    }
}

TEST(VolumeLayout, EveryExchangeTwiceGivesBackARandomVolume) {
    CheckExchangesTwiceGiveTheVolumeBack<uint8_t>();
    CheckExchangesTwiceGiveTheVolumeBack<uint16_t>();
    CheckExchangesTwiceGiveTheVolumeBack<int16_t>();
    CheckExchangesTwiceGiveTheVolumeBack<int32_t>();
}

TEST(VolumeLayout, ExchangesRefuseOtherShapesSamplesAndBlocks) {
    CVolumeBuffer input = Random<uint16_t>({4, 3, 2}, 0, 9, 1);
    struct Case {
        const char* name;
        VolumeDimensions size;
        int bytes;
        bool isSigned;
    };
    // A fitting output would be 3 x 4 x 2 with unsigned 2-byte samples; each case departs from
    // that in one respect.
    const Case cases[] = {
        {"the input's own shape", {4, 3, 2}, 2, false},
        {"another depth", {3, 4, 3}, 2, false},
        {"signed samples", {3, 4, 2}, 2, true},
        {"wider samples", {3, 4, 2}, 4, false},
    };
    for (const Case& c : cases) {
        CVolumeBuffer output(c.size, c.bytes, 8 * c.bytes, c.isSigned);
        EXPECT_FALSE(TransposeXYVolume(input, output)) << c.name;
        // Covers the first 24 bytes, which lie inside even the smallest output of 48 bytes, and
        // relies on a new buffer starting zeroed.
        for (int i = 0; i < 24; ++i)
            EXPECT_EQ(output.GetData()[i], 0) << c.name;
    }
    // A volume whose rows lie further apart than its width does not hold one block of its samples.
    std::vector<uint16_t> padded(6 * 3 * 2, 1);
    CVolumeBuffer wide({4, 3, 2}, 2, 16, false);
    wide.WrapData(reinterpret_cast<unsigned char*>(padded.data()), {4, 3, 2}, 2, 16, false);
    // Twelve bytes per row are six samples, of which four belong to the volume. The backing vector
    // is declared before the volume and so outlives it.
    wide.rowPitch = 12;
    wide.SetData(reinterpret_cast<unsigned char*>(padded.data()));
    CVolumeBuffer output = MakeVolume<uint16_t>({3, 4, 2});
    EXPECT_FALSE(HoldsSampleBlock(wide));
    EXPECT_FALSE(TransposeXYVolume(wide, output));
    EXPECT_FALSE(TransposeXYVolume(input, input)) << "the same block";
}

TEST(VolumeLayout, ClearingZeroesEverySampleOfEveryKind) {
    CVolumeBuffer u16 = Random<uint16_t>({9, 7, 5}, 1, 9, 2), s8 = Random<int8_t>({9, 7, 5}, 1, 9, 2),
                  s32 = Random<int32_t>({9, 7, 5}, 1, 9, 2);
    for (CVolumeBuffer* v : {&u16, &s8, &s32}) {
        ASSERT_TRUE(ClearVolume(*v));
        // Counts bytes rather than samples, so a wide sample that is only partly cleared is caught
        // too.
        for (int64_t i = 0; i < v->GetVolumeBytes(); ++i)
            ASSERT_EQ(v->GetData()[i], 0) << v->GetStorageBytes() << " bytes";
    }
    std::vector<uint64_t> block(8, 5);
    NxBuffer3D wide(2, 2, 2, 64, true, true);
    // Two 8-byte samples fill the 16 bytes, so the rows are packed and the sample size is the
    // reason for the refusal.
    wide.rowPitch = 16;
    wide.SetData(reinterpret_cast<unsigned char*>(block.data()));
    EXPECT_FALSE(ClearVolume(wide)) << "8-byte samples";
    EXPECT_EQ(block[7], 5u);
    CVolumeBuffer none;
    EXPECT_FALSE(ClearVolume(none));
}

} // namespace
