/*
 * Tests lookup tables and their application to images. The first group creates tables, fills them
 * by ramps, window fillers, composition or stretching, and reads single entries through Entry; it
 * also covers the text format. The ApplyLut group sends samples through ApplyLUTBuffer and
 * compares the output with the table's own entries, so a filler's arithmetic does not affect those
 * checks. A rule that recurs there is that a sample beyond the table's input reads the last entry.
 */
#include "ImageToolsTestBuffers.h"

#include "Image/NxLut.h"
#include "Image/NxLutFillers.h"
#include "ScopedTempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

using namespace ImageToolsTest;

namespace {

// Uses EXPECT_TRUE because the ASSERT macros return without a value and cannot be used in a
// function that returns one. After a failed read the caller gets the start value 0xDEAD, unless
// the call wrote something, and the test goes on.
uint32_t Entry(const NxLut& lut, uint32_t index, int channel = 0) {
    uint32_t v = 0xDEAD;
    EXPECT_TRUE(lut.GetValue(index, v, channel, false));
    return v;
}

TEST(Lut, RefusesFormatsOutsideItsLimits) {
    NxLut lut;
    // Each call breaks one limit: input bits below 8, output bits above 16, and channel counts on
    // either side of 1 to 4.
    EXPECT_FALSE(lut.Create(7, 8, 1, false));
    EXPECT_FALSE(lut.Create(8, 17, 1, false));
    EXPECT_FALSE(lut.Create(8, 8, 0, false));
    EXPECT_FALSE(lut.Create(8, 8, 5, false));
    EXPECT_FALSE(lut.IsValid());
}

TEST(Lut, SixteenBitIdentityInFourChannels) {
    NxLut lut;
    ASSERT_TRUE(lut.Create(16, 16, 4, true));
    EXPECT_EQ(lut.GetEntryCount(), 65536u);
    EXPECT_EQ(lut.GetInputBits(), 16);
    EXPECT_EQ(lut.GetCoefficients().GetStorageBits(), 16u);
    for (int c = 0; c < 4; ++c)
        for (uint32_t k : {0u, 1u, 4095u, 32768u, 65535u})
            EXPECT_EQ(Entry(lut, k, c), k);
}

TEST(Lut, IdentityBetweenDepthsRescales) {
    NxLut up, down, inverse;
    ASSERT_TRUE(up.Create(8, 16, 1, true));
    // Going up in depth multiplies by 256, so the last entry is 65280 and not 65535.
    for (uint32_t k = 0; k < 256; ++k)
        ASSERT_EQ(Entry(up, k), 256 * k) << k;
    ASSERT_TRUE(down.Create(16, 8, 1, true));
    // Going down rounds to nearest: 128 / 256 is 0.5 and becomes 1. 65535 / 256 would round to
    // 256, so it is limited to 255.
    EXPECT_EQ(Entry(down, 65535), 255u);
    EXPECT_EQ(Entry(down, 128), 1u);
    ASSERT_TRUE(inverse.Create(8, 8, 1, false));
    ASSERT_TRUE(inverse.SetInverseIdentity(0));
    EXPECT_EQ(Entry(inverse, 0), 255u);
    EXPECT_EQ(Entry(inverse, 200), 55u);
}

TEST(Lut, StoresClampedValues) {
    NxLut lut;
    ASSERT_TRUE(lut.Create(8, 8, 1, false));
    ASSERT_TRUE(lut.SetValue(3, 300, 0));
    ASSERT_TRUE(lut.SetValue(4, -5, 0));
    EXPECT_EQ(Entry(lut, 3), 255u);
    EXPECT_EQ(Entry(lut, 4), 0u);
    // Values are clamped but indices are not: 256 is one past the last entry and is refused.
    EXPECT_FALSE(lut.SetValue(256, 1, 0));
    EXPECT_FALSE(lut.GetValues(250, nullptr, 2, 0, true));
}

TEST(Lut, LinearRampExcludesItsEnd) {
    NxLut lut;
    ASSERT_TRUE(lut.Create(8, 8, 1, false));
    ASSERT_TRUE(lut.FillLinear(0, 4, 0, 4, 0));
    EXPECT_EQ(Entry(lut, 3), 3u);
    // Three entries go from 0 towards 2 in steps of 2/3, giving 0, 0.67 and 1.33, stored as 0, 1
    // and 1. The end value 2 would belong to entry 3, which is outside the ramp.
    ASSERT_TRUE(lut.FillLinear(0, 3, 0, 2, 0));
    EXPECT_EQ(Entry(lut, 0), 0u);
    EXPECT_EQ(Entry(lut, 1), 1u);
    EXPECT_EQ(Entry(lut, 2), 1u);
    // An exponent of 0 is refused, while 1 gives the identity.
    EXPECT_FALSE(lut.FillPower(0.0, 0));
    ASSERT_TRUE(lut.FillPower(1.0, 0));
    EXPECT_EQ(Entry(lut, 77), 77u);
}

TEST(Lut, WindowFillerClipsToTheOutputRange) {
    NxLut lut;
    ASSERT_TRUE(lut.Create(8, 8, 1, false));
    // Centre 40 and width 80 cover the entries 0 to 79. The ramp therefore divides by 79, and
    // entry 40 is 255 * 40 / 79, about 129.
    ASSERT_TRUE(lut.Fill(NxLutWindowCenterWindowWidthFiller(40, 80, 8), 0));
    EXPECT_EQ(Entry(lut, 0), 0u);
    EXPECT_EQ(Entry(lut, 79), 255u);
    for (uint32_t k = 80; k < 256; ++k)
        ASSERT_EQ(Entry(lut, k), 255u) << k;
    EXPECT_NEAR(double(Entry(lut, 40)), 255.0 * 40 / 79, 1.0);

    NxLut step;
    ASSERT_TRUE(step.Create(8, 8, 1, false));
    // A width of 1 leaves no ramp, only a jump at the centre. The checks look at either side of it
    // and leave entry 100 itself open.
    ASSERT_TRUE(step.Fill(NxLutWindowCenterWindowWidthFiller(100, 1, 8), 0));
    EXPECT_EQ(Entry(step, 99), 0u);
    EXPECT_EQ(Entry(step, 101), 255u);
}

TEST(Lut, RescaleAndWindowFillerInverts) {
    NxLut plain, rescaled, inverted;
    ASSERT_TRUE(plain.Create(8, 8, 1, false));
    ASSERT_TRUE(rescaled.Create(8, 8, 1, false));
    ASSERT_TRUE(inverted.Create(8, 8, 1, false));
    ASSERT_TRUE(plain.Fill(NxLutWindowCenterWindowWidthFiller(128, 100, 8), 0));
    // A rescale of 1 and 0 leaves the samples as they are, so this table must match the plain
    // window exactly. The last argument turns on inversion, where separate rounding may cost one
    // step against 255 minus the plain entry.
    ASSERT_TRUE(rescaled.Fill(NxLutModalityLutAndWindowCenterWindowWidthFiller(1, 0, 128, 100, 0, 8, false), 0));
    ASSERT_TRUE(inverted.Fill(NxLutModalityLutAndWindowCenterWindowWidthFiller(1, 0, 128, 100, 0, 8, true), 0));
    EXPECT_TRUE(plain.IsEqual(rescaled));
    EXPECT_EQ(Entry(inverted, 0), 255u);
    EXPECT_EQ(Entry(inverted, 255), 0u);
    for (uint32_t k = 0; k < 256; ++k)
        EXPECT_NEAR(double(Entry(inverted, k)), 255.0 - Entry(plain, k), 1.0) << k;
}

TEST(Lut, FillOverOneEntryIsDefined) {
    NxLut lut;
    ASSERT_TRUE(lut.Create(8, 8, 1, false));
    // Only entry 10 is written. A single entry has no span to divide by, so its position counts as
    // 0, and 0.5 of the output range 0 to 200 gives 100.
    ASSERT_TRUE(lut.Fill(10, 1, 0, 200, NxLutLinearFiller(1.0f, 0.5f), 0));
    EXPECT_EQ(Entry(lut, 10), 100u) << "y(0) = 0.5 of the range";
}

TEST(Lut, ComposeAndStretch) {
    NxLut a, b, result;
    ASSERT_TRUE(a.Create(8, 8, 1, true));
    ASSERT_TRUE(b.Create(8, 8, 1, true));
    ASSERT_TRUE(result.Create(8, 8, 1, false));
    // The target cannot also be an input, because its entries would be overwritten while they are
    // still being looked up.
    EXPECT_FALSE(result.Compose(a, result));
    ASSERT_TRUE(result.Compose(a, b));
    EXPECT_TRUE(result.IsEqual(a));

    NxLut s(a);
    ASSERT_TRUE(s.Stretch(0, 255, 0));
    EXPECT_TRUE(s.IsEqual(a));
    // With equal limits the stretch becomes a threshold: entries up to 10 go to 0 and those above
    // go to 255.
    ASSERT_TRUE(s.Stretch(10, 10, 0));
    EXPECT_EQ(Entry(s, 9), 0u);
    EXPECT_EQ(Entry(s, 10), 0u);
    EXPECT_EQ(Entry(s, 11), 255u);
}

TEST(Lut, TextFileRoundTripAndDamagedFiles) {
    OrvaneTest::ScopedTempDir dir;
    NxLut lut;
    ASSERT_TRUE(lut.Create(8, 12, 2, true));
    // The identity would hold 16 * 5 = 80 here. The changed entry sits in the second channel and
    // needs more than 8 bits, so the comparison after loading covers both.
    ASSERT_TRUE(lut.SetValue(5, 4000, 1));
    ASSERT_TRUE(lut.Save(dir.File("a.lut")));
    NxLut loaded;
    ASSERT_TRUE(loaded.Load(dir.File("a.lut")));
    EXPECT_TRUE(loaded.IsEqual(lut));

    // Only the first three integers of the header count; captions are comments.
    std::string bare = "8\n8\n1\n";
    // The values descend so that entry 0 becomes 255; the table loaded before had 0 there.
    for (int i = 0; i < 256; ++i)
        bare += std::to_string(255 - i) + "\n";
    OrvaneTest::WriteFile(dir.File("bare.lut"), bare);
    ASSERT_TRUE(loaded.Load(dir.File("bare.lut")));
    EXPECT_EQ(Entry(loaded, 0), 255u);

    // Input bits of 7 are refused while the header is read, before the current table is touched.
    // The cut file further down has an acceptable header and fails later, when the old table is
    // already gone.
    OrvaneTest::WriteFile(dir.File("bad.lut"), "7\n8\n1\n");
    EXPECT_FALSE(loaded.Load(dir.File("bad.lut")));
    EXPECT_TRUE(loaded.IsValid()) << "a refused header keeps the table";

    const std::string text = OrvaneTest::ReadFile(dir.File("a.lut"));
    OrvaneTest::WriteFile(dir.File("short.lut"), text.substr(0, text.size() / 2));
    EXPECT_FALSE(loaded.Load(dir.File("short.lut")));
    EXPECT_FALSE(loaded.IsValid()) << "a file cut short leaves an empty table";

    NxLut empty;
    // The string starts non-empty to show that a failed ToText clears it.
    std::string out = "x";
    EXPECT_FALSE(empty.ToText(out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(empty.Save(dir.File("none.lut")));
    EXPECT_FALSE(OrvaneTest::FileExists(dir.File("none.lut")));
}

TEST(ApplyLut, WindowsA12BitSliceTo8Bits) {
    NxImage slice, display;
    Make(slice, 5, 1, 1, 12);
    Make(display, 5, 1, 1, 8);
    const uint16_t samples[] = {0, 1000, 2000, 4095, 3000};
    for (int x = 0; x < 5; ++x)
        At<uint16_t>(slice, x, 0) = samples[x];
    NxLut lut;
    ASSERT_TRUE(lut.Create(12, 8, 1, false));
    // The window spans roughly 1000 to 3000, so the samples 0 and 4095 fall outside it and the
    // others lie on or near its ramp.
    ASSERT_TRUE(lut.Fill(NxLutWindowCenterWindowWidthFiller(2000, 2000, 12), 0));
    ASSERT_TRUE(ApplyLUTBuffer(Tools(), &slice, &display, &lut));
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(At<uint8_t>(display, x, 0), Entry(lut, samples[x])) << x;
}

TEST(ApplyLut, SamplesBeyondTheInputBitsNeverIndexOutsideTheTable) {
    // 16-bit samples in buffers that claim fewer bits, through tables of every word-size combination.
    struct Case {
        // Source and table input differ in both directions: {12, 8, 8, 8} has samples wider than
        // the table, {8, 12, 16, 8} a table wider than the samples.
        unsigned sourceBits, lutIn, lutOut, destinationBits;
    } cases[] = {{12, 12, 8, 8}, {12, 12, 16, 16}, {8, 8, 8, 8}, {12, 8, 8, 8}, {10, 12, 12, 12}, {8, 12, 16, 8}};
    for (const Case& c : cases) {
        NxImage source, destination;
        Make(source, 4, 1, 1, c.sourceBits);
        Make(destination, 4, 1, 1, c.destinationBits);
        const uint16_t wild[] = {0, 65535, 4096, 300};
        for (int x = 0; x < 4; ++x) {
            // Images with one byte per sample keep only the low byte, so 65535 is stored as 255,
            // 4096 as 0 and 300 as 44.
            if (source.GetStorageBytes() == 1)
                At<uint8_t>(source, x, 0) = static_cast<uint8_t>(wild[x]);
            else
                At<uint16_t>(source, x, 0) = wild[x];
        }
        NxLut lut;
        ASSERT_TRUE(lut.Create(int(c.lutIn), int(c.lutOut), 1, true));
        ASSERT_TRUE(lut.SetValue(lut.GetEntryCount() - 1, 77, 0));
        // Samples beyond the table do not make the call fail. What they read is checked after the
        // loop.
        EXPECT_TRUE(ApplyLUTBuffer(Tools(), &source, &destination, &lut)) << c.sourceBits << "/" << c.lutIn;
    }
    NxImage source, destination;
    Make(source, 1, 1, 1, 12, 0);
    Make(destination, 1, 1, 1, 8);
    At<uint16_t>(source, 0, 0) = 65535;
    NxLut lut;
    ASSERT_TRUE(lut.Create(12, 8, 1, false));
    ASSERT_TRUE(lut.SetValue(4095, 99, 0));
    ASSERT_TRUE(ApplyLUTBuffer(Tools(), &source, &destination, &lut));
    EXPECT_EQ(At<uint8_t>(destination, 0, 0), 99) << "the last entry";
}

// Word sizes of source and destination that differ without shifts (a 12-bit slice windowed to 8 bits)
// and that agree, over rows of widths around the vector blocks; one row of each slice holds a sample
// beyond the source's bits, which reads the last entry.
TEST(ApplyLut, WideSlicesTakeTheEntryOfEverySampleAcrossWordSizes) {
    const struct { unsigned bits, outBits; } cases[] = {{12, 8}, {8, 16}, {12, 12}, {8, 8}, {16, 8}};
    // The fixed seed gives the same tables and samples on each run, so a failure can be repeated.
    std::mt19937 random(3);
    for (const auto& c : cases)
        for (const int width : {1, 15, 16, 17, 47, 70}) {
            NxImage source, destination;
            Make(source, width, 3, 1, c.bits);
            Make(destination, width, 3, 1, c.outBits);
            NxLut lut;
            ASSERT_TRUE(lut.Create(int(c.bits), int(c.outBits), 1, false));
            // Random entries make neighbouring ones likely to differ, so reading the wrong index
            // shows up, which a smooth ramp could hide.
            for (uint32_t i = 0; i < lut.GetEntryCount(); ++i)
                ASSERT_TRUE(lut.SetValue(i, int32_t(random() % (1u << c.outBits)), 0));
            const uint32_t top = (1u << c.bits) - 1;
            std::vector<uint32_t> samples;
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) {
                    uint32_t v = random() % (top + 1);
                    // An oversized sample is possible only where the storage is wider than the
                    // stated bits. At 16 bits 65535 is an ordinary value, and one-byte storage
                    // cannot hold it.
                    if (y == 1 && x == width / 2 && source.GetStorageBytes() == 2 && c.bits < 16)
                        v = 65535;
                    samples.push_back(v);
                    if (source.GetStorageBytes() == 1)
                        At<uint8_t>(source, x, y) = static_cast<uint8_t>(v);
                    else
                        At<uint16_t>(source, x, y) = static_cast<uint16_t>(v);
                }
            ASSERT_TRUE(ApplyLUTBuffer(Tools(), &source, &destination, &lut));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < width; ++x) {
                    // Limiting the index states the expected rule: with 12 bits, 65535 reads entry
                    // 4095. The vector is filled row by row, hence y * width + x.
                    const uint32_t expected = Entry(lut, std::min(samples[size_t(y * width + x)], top));
                    const uint32_t actual = destination.GetStorageBytes() == 1
                                                ? At<uint8_t>(destination, x, y)
                                                : At<uint16_t>(destination, x, y);
                    ASSERT_EQ(actual, expected) << c.bits << " to " << c.outBits << " bits, width " << width
                                                << " at " << x << "," << y;
                }
        }
}

TEST(ApplyLut, OneChannelIntoThreeAndSizeChecks) {
    NxImage grey, colour, narrow;
    Make(grey, 3, 2, 1, 8, 10);
    Make(colour, 3, 2, 3, 8);
    Make(narrow, 2, 2, 1, 8);
    NxLut invert;
    ASSERT_TRUE(invert.Create(8, 8, 1, false));
    ASSERT_TRUE(invert.SetInverseIdentity(0));
    // The single source channel and the single table serve all three destination channels, each
    // getting 255 - 10 = 245. A destination of another width is refused.
    ASSERT_TRUE(ApplyLUTBuffer(Tools(), &grey, &colour, &invert));
    for (int c = 0; c < 3; ++c)
        EXPECT_EQ(At<uint8_t>(colour, 2, 1, c), 245) << c;
    EXPECT_FALSE(ApplyLUTBuffer(Tools(), &grey, &narrow, &invert));
}

TEST(ApplyLut, BitDepthConversionRoundsAndClamps) {
    NxImage source, target;
    Make(source, 3, 1, 1, 16);
    At<uint16_t>(source, 0, 0) = 65535;
    At<uint16_t>(source, 1, 0) = 128;
    At<uint16_t>(source, 2, 0) = 127;
    // The target comes first here, unlike in ApplyLUTBuffer, and may be empty, since the call
    // gives it its size and depth. Adding half a step before dividing makes 128 into 1 and leaves
    // 127 at 0.
    ASSERT_TRUE(ConvertBitDepthBuffer(&target, &source, 8, Tools()));
    EXPECT_EQ(target.bits, 8u);
    EXPECT_EQ(At<uint8_t>(target, 0, 0), 255);
    EXPECT_EQ(At<uint8_t>(target, 1, 0), 1);
    EXPECT_EQ(At<uint8_t>(target, 2, 0), 0);
}

} // namespace
