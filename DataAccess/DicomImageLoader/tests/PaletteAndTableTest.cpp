/*
 * Checks how lookup tables are built from DICOM table data and applied to palette images. Small
 * helpers pack numbers into tables with a chosen descriptor and read a finished channel back as a
 * list. Some tests go through the whole image load, from indices to three colour channels; others
 * call the table functions directly, to see padding, cut-off and refusal. Expected channels are
 * written out entry by entry or built from ramps and constants.
 */
#include <gtest/gtest.h>

#include "DicomImageLoader/DicomImageLoader.h"
#include "Image/NxLut.h"
#include "LoaderTestSupport.h"

using namespace LoaderTest;
using namespace DicomImageLoader;
using V = std::vector<std::int32_t>;

namespace {

// A table of `entries` values of the word size, descriptor (entries, first, bits).
LUTDataType Table(int entries, int first, int bits, const V& values) {
    // The descriptor and the data are set independently, so a test can announce more entries than
    // it supplies.
    LUTDataType lut;
    NumberDataType<int> count, firstMapped, descriptorBits;
    count.SetValue(entries);
    firstMapped.SetValue(first);
    descriptorBits.SetValue(bits);
    lut.SetDescriptor(count, firstMapped, descriptorBits);
    std::string bytes;
    for (const std::int32_t v : values) {
        // Above 8 bits a value takes two bytes in the machine's own byte order, otherwise one.
        if (bits > 8) {
            const std::uint16_t word = std::uint16_t(v);
            bytes.append(reinterpret_cast<const char*>(&word), 2);
        } else {
            bytes += char(std::uint8_t(v));
        }
    }
    lut.m_Data.AssignBytes(bytes);
    return lut;
}

// With step 257, 256 entries span the full 16 bits, as 255 * 257 = 65535; a negative step with a
// high start gives a falling ramp.
V Ramp(int count, int step, int start = 0) {
    V values;
    for (int i = 0; i < count; ++i)
        values.push_back(start + i * step);
    return values;
}

V Constant(int count, int value) {
    return V(std::size_t(count), value);
}

V ChannelOf(const NxLut& lut, int channel) {
    V values;
    for (std::uint32_t i = 0; i < lut.GetEntryCount(); ++i) {
        // Starts at 0 for each entry, so nothing carries over from the one before.
        std::uint32_t v = 0;
        lut.GetValue(i, v, channel, false);
        values.push_back(std::int32_t(v));
    }
    return values;
}

} // namespace

// The 16-bit entries are reduced to their upper byte. Index 128 reads 128 * 257 = 0x8080 in red,
// giving 128, and 65535 - 32896 = 0x7F7F in green, giving 127; the constant 0x1234 gives 0x12.
TEST(DicomImageLoaderPalette, EightBitIndicesWithSixteenBitEntriesGiveThreeEightBitChannels) {
    ImagePixelDataType pixels;
    OneRowModule(pixels, {0, 1, 128, 255}, 8, 8, false, PhotometricInterpretation::PaletteColor);
    pixels.m_PaletteColorLUTs[PaletteColor::Red] = Table(256, 0, 16, Ramp(256, 257));
    pixels.m_PaletteColorLUTs[PaletteColor::Green] = Table(256, 0, 16, Ramp(256, -257, 65535));
    pixels.m_PaletteColorLUTs[PaletteColor::Blue] = Table(256, 0, 16, Constant(256, 0x1234));
    NxImage image;
    ASSERT_TRUE(LoadImage(pixels, image, 0, 0, true));
    ASSERT_EQ(image.channels, 3u);
    EXPECT_EQ(image.bits, 8u);
    EXPECT_EQ(RowOf(image, 0), (V{0, 1, 128, 255}));
    EXPECT_EQ(RowOf(image, 1), (V{255, 254, 127, 0}));
    EXPECT_EQ(RowOf(image, 2), (V{0x12, 0x12, 0x12, 0x12}));
}

// Red, green and blue must all be present with the same entry size. The failed build leaves the
// table invalid, and the image load fails too instead of showing the indices as grey.
TEST(DicomImageLoaderPalette, RefusesPalettesThatCannotFormATable) {
    const struct {
        const char* name;
        bool red, green, blue;
        int blueBits;
    } cases[] = {
        {"a gap in the keys", true, false, true, 16},
        {"no palette at all", false, false, false, 16},
        {"a table of other bits", true, true, true, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImagePixelDataType pixels;
        OneRowModule(pixels, {0, 1}, 8, 8, false, PhotometricInterpretation::PaletteColor);
        if (c.red)
            pixels.m_PaletteColorLUTs[PaletteColor::Red] = Table(256, 0, 16, Ramp(256, 1));
        if (c.green)
            pixels.m_PaletteColorLUTs[PaletteColor::Green] = Table(256, 0, 16, Ramp(256, 1));
        if (c.blue)
            pixels.m_PaletteColorLUTs[PaletteColor::Blue] = Table(256, 0, c.blueBits, Ramp(256, 1));
        NxLut lut;
        EXPECT_FALSE(BuildPaletteLut(8, pixels.m_PaletteColorLUTs, lut));
        EXPECT_FALSE(lut.IsValid());
        NxImage image;
        EXPECT_FALSE(LoadImage(pixels, image, 0, 0, true));
        EXPECT_FALSE(image.IsValid());
    }
}

TEST(DicomImageLoaderTables, LookUpDataFillsAChannelWithinWhatItHolds) {
    const struct {
        const char* name;
        LUTDataType table;
        V channel; // of an 8-bit table
        bool filled;
    } cases[] = {
        {"first mapped value 10: entries 0..9 take the first value", Table(4, 10, 8, {5, 6, 7, 8}),
         [] {
             // Entries 0 to 9 lie below the first mapped value and repeat 5, entries 10 to 13 take
             // the data, and the remaining 242 repeat the last value, 8.
             V v = Constant(10, 5);
             for (int x : {5, 6, 7, 8})
                 v.push_back(x);
             V rest = Constant(256 - 14, 8);
             v.insert(v.end(), rest.begin(), rest.end());
             return v;
         }(),
         true},
        {"data shorter than its descriptor: read as far as it goes", Table(256, 0, 8, Ramp(100, 2)),
         [] {
             // The data end after 100 values, the last being 99 * 2 = 198, which then fills
             // entries 100 to 255.
             V v = Ramp(100, 2);
             V rest = Constant(156, 198);
             v.insert(v.end(), rest.begin(), rest.end());
             return v;
         }(),
         true},
        {"mapped values past the table's end are dropped", Table(4, 254, 8, {1, 2, 3, 4}),
         [] {
             V v = Constant(254, 1);
             // Entries 254 and 255 take 1 and 2; the values 3 and 4 would belong to entries 256
             // and 257, which an 8-bit table does not have.
             v.push_back(1);
             v.push_back(2);
             return v;
         }(),
         true},
        {"one entry only", Table(1, 0, 8, {9}), {}, false},
        {"no data", LUTDataType(), {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NxLut lut;
        // A new table for each case, so no entries remain from the case before.
        ASSERT_TRUE(lut.Create(8, 8, 1, false));
        ASSERT_EQ(FillLutChannel(lut, c.table, 0), c.filled);
        // After a refusal the content of the channel is not looked at.
        if (c.filled) {
            EXPECT_EQ(ChannelOf(lut, 0), c.channel);
        }
    }
    NxLut lut;
    ASSERT_TRUE(lut.Create(8, 8, 1, false));
    // The data are usable here; the call fails because the table was created with one channel,
    // numbered 0.
    EXPECT_FALSE(FillLutChannel(lut, Table(4, 0, 8, {1, 2, 3, 4}), 1)) << "no such channel";
}

TEST(DicomImageLoaderTables, SamplesNeverIndexPastThePaletteOfTheirBits) {
    // 12-bit indices in words whose upper bits are set: each must read an entry of the 4096-entry table.
    ImagePixelDataType pixels;
    // Cut to 12 bits, the words are the indices 0, 4095 and 5.
    OneRowModule(pixels, {0xF000, 0xFFFF, 0x1005}, 16, 12, false, PhotometricInterpretation::PaletteColor);
    for (const PaletteColor::Enum colour : {PaletteColor::Red, PaletteColor::Green, PaletteColor::Blue})
        pixels.m_PaletteColorLUTs[colour] = Table(4096, 0, 16, Ramp(4096, 16));
    NxImage image;
    ASSERT_TRUE(LoadImage(pixels, image, 0, 0, true));
    // The channels keep 12 bits, so the 16-bit entries lose their lower four: 5 * 16 = 80 comes
    // out as 5.
    EXPECT_EQ(RowOf(image, 0), (V{0, (4095 * 16) >> 4, (5 * 16) >> 4}));
}
