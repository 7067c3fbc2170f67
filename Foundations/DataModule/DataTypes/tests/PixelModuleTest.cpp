/*
 * Exercises the records around pixel data: look-up tables, filter descriptions, window and rescale
 * values, and images held as one buffer or as numbered frames. A table takes its descriptor first,
 * then its bytes, and FinishDataRead brings both together; the frame container likewise judges its
 * planes by the rows and pitch set on it. Many checks concern sizes, since data shorter than
 * announced must not be read past its end. Others fix which members make a record null, what
 * copies share and how unknown codes are kept.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "DataTypes/DetectorType.h"
#include "DataTypes/FrameVOILUTDataType.h"
#include "DataTypes/ImagePixelDataType.h"
#include "DataTypes/LUTDataType.h"
#include "DataTypes/PelagorFiltersDataType.h"
#include "DataTypes/PixelRepresentation.h"
#include "DataTypes/RescaleDataType.h"
#include "DataTypes/VOILUTDataType.h"
#include "DataTypes/WindowDataType.h"

using namespace Orvane::DataModule;

namespace {
NumberDataType<int> Number(int value) {
    return NumberDataType<int>(value);
}

// The block comes from new[] and is handed back as a bare pointer, so whoever receives it has to
// see to its release.
void* Block(int size, uint8_t fill) {
    auto* block = new uint8_t[size];
    std::memset(block, fill, size);
    return block;
}

// Frames 0..count-1 of rows x columns bytes, one plane each.
void AddFrames(FrameContainerDataType& frames, uint32_t count, int rows, int columns) {
    // One byte per pixel and no padding make the pitch equal to the columns: 2 rows of 3 columns
    // give planes of 6 bytes.
    frames.m_Rows.SetValue(rows);
    frames.m_Columns.SetValue(columns);
    frames.m_RowPitch.SetValue(columns);
    frames.m_BitsAllocated.SetValue(8);
    frames.m_SamplesPerPixel.SetValue(1);
    frames.m_Interlacing.SetValue(Interlacing::Planar);
    for (uint32_t number = 0; number < count; ++number) {
        // Frame 0 is filled with 1, frame 1 with 2 and so on, so that planes differ in content.
        frames.AddFrame(number)->SetPlane(Block(rows * columns, uint8_t(number + 1)), rows * columns, 0,
                                          true);
    }
}
} // namespace

TEST(LookUpTable, ANewTableIsNullAndClearingKeepsTheDescriptorMark) {
    LUTDataType lut;
    EXPECT_TRUE(lut.IsNull());
    EXPECT_FALSE(lut.IsModified());
    EXPECT_EQ(lut.ToString(), "WIP....");
    EXPECT_EQ(lut.m_PixelRepresentation.GetValue(), PixelRepresentation::Unknown);
    EXPECT_EQ(lut.m_PixelRepresentation.GetCode(), -1);

    lut.SetModified(true);
    EXPECT_TRUE(lut.IsModified());
    lut.Clear();
    // The two questions are answered separately: after Clear the mark on the descriptor is still
    // up, while the table as a whole no longer counts as modified.
    EXPECT_TRUE(lut.IsDescriptorModified());
    EXPECT_FALSE(lut.IsModified()) << "the new data buffer is not present";
}

TEST(LookUpTable, DescriptorReadsTheLargestTableAndTwelveBitEntriesAndWritesThemBack) {
    LUTDataType lut;
    // The arguments are the number of entries, the first mapped value and the bits per entry. A
    // count of 0 stands for 65536, which doesn't fit a 16-bit field. Twelve bits are stored in 16
    // allocated ones, with 11 as the high bit.
    ASSERT_TRUE(lut.SetDescriptor(Number(0), Number(-100), Number(12)));
    EXPECT_EQ(lut.m_NumberOfEntries.GetValue(), 65536);
    EXPECT_EQ(lut.m_FirstMappedValue.GetValue(), -100);
    EXPECT_EQ(lut.m_BitsAllocated.GetValue(), 16);
    EXPECT_EQ(lut.m_BitsStored.GetValue(), 12);
    EXPECT_EQ(lut.m_HighBit.GetValue(), 11);
    EXPECT_TRUE(lut.IsDescriptorModified());

    // The starting values differ from the expected ones, so an output that was left untouched
    // would be noticed.
    int entries = -1, first = 0, bits = 0;
    lut.GetDescriptor(entries, first, bits);
    EXPECT_EQ(entries, 0);
    EXPECT_EQ(first, -100);
    // Written back are the 16 allocated bits, not the 12 stored ones, and the count returns to 0.
    EXPECT_EQ(bits, 16);

    ASSERT_TRUE(lut.SetDescriptor(Number(256), Number(0), Number(8)));
    EXPECT_EQ(lut.m_BitsAllocated.GetValue(), 8);
}

TEST(LookUpTable, AnIncompleteDescriptorIsNotTaken) {
    LUTDataType lut;
    EXPECT_FALSE(lut.SetDescriptor(Number(256), NumberDataType<int>(), Number(8)));
    // The descriptor is taken whole or not at all: the valid count of 256 is not stored when the
    // first mapped value is missing.
    EXPECT_TRUE(lut.m_NumberOfEntries.IsNull());
    EXPECT_FALSE(lut.IsDescriptorModified());
}

TEST(LookUpTable, EightBitTableDeliveredAsWordsKeepsTheFirstByteOfEachWord) {
    LUTDataType lut;
    ASSERT_TRUE(lut.SetDescriptor(Number(256), Number(0), Number(8)));
    // Each 8-bit entry takes a whole word: entry 5 sits at byte 10, and byte 11 holds the filler
    // 0xEE. Any filler left in the result would mean the wrong byte of a word was kept.
    std::string words(512, '\0');
    for (int i = 0; i < 256; ++i) {
        words[2 * i] = static_cast<char>(i);
        words[2 * i + 1] = static_cast<char>(0xEE);
    }
    lut.m_Data.AssignBytes(words);
    lut.m_Data.SetFromOW(true);
    lut.m_Data.SetPresent(true);
    // Taken before the data is compacted and sharing the same bytes. The 256 packed bytes must
    // therefore go into a new buffer; packing in place would change the data under this holder.
    const PointerDataType sharer = lut.m_Data;

    // The representation passed in tells FinishDataRead how to take the descriptor; 1 stands for
    // signed values, as IsDescriptorSigned confirms below.
    CodedNumberDataType<PixelRepresentation::Enum> representation(1);
    lut.FinishDataRead(representation);

    ASSERT_EQ(lut.m_Data.GetSize(), 256);
    const std::string bytes = lut.m_Data.GetBytes();
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), i) << "entry " << i;
    }
    // Once packed, the bytes are no longer words, and a flag left up would describe them wrongly.
    EXPECT_FALSE(lut.m_Data.IsFromOW());
    EXPECT_TRUE(lut.m_Data.IsPresent());
    EXPECT_TRUE(lut.IsDescriptorSigned());
    EXPECT_EQ(sharer.GetSize(), 512) << "another holder of the word data keeps it";
}

TEST(LookUpTable, DataShorterThanItsDescriptorIsFlaggedAndCutForReaders) {
    // An entry takes one byte at 8 bits and two at 12 or 16. So 4096 entries of 12 bits need 8192
    // bytes; with 8191 the last entry is incomplete and 4095 remain readable. In the last case
    // 1000 bytes give 500 of the 65536 entries.
    struct Case {
        int entries;
        int bitsStored;
        int bytes;
        bool shortData;
        int readable;
    };
    const Case cases[] = {
        {256, 8, 256, false, 256},    {256, 8, 100, true, 100}, {4096, 12, 8192, false, 4096},
        {4096, 12, 8191, true, 4095}, {0, 16, 1000, true, 500}, // 0 stands for 65536 entries
    };
    for (const Case& c : cases) {
        LUTDataType lut;
        ASSERT_TRUE(lut.SetDescriptor(Number(c.entries), Number(0), Number(c.bitsStored)));
        lut.m_Data.AssignBytes(std::string(static_cast<std::size_t>(c.bytes), '\x01'));
        EXPECT_EQ(lut.IsDataShort(), c.shortData) << c.entries << " entries, " << c.bytes << " bytes";
        EXPECT_EQ(lut.GetReadableEntryCount(), c.readable)
            << c.entries << " entries, " << c.bytes << " bytes";
    }
    // Short word data is not compacted, so no reader goes past the bytes there are.
    LUTDataType words;
    ASSERT_TRUE(words.SetDescriptor(Number(256), Number(0), Number(8)));
    // As words, 256 entries would need 512 bytes. With 300 the data stays unpacked, and being more
    // than 256 it is not short for 8-bit entries either.
    words.m_Data.AssignBytes(std::string(300, '\x02'));
    words.m_Data.SetFromOW(true);
    words.FinishDataRead(CodedNumberDataType<PixelRepresentation::Enum>(0));
    EXPECT_EQ(words.m_Data.GetSize(), 300);
    EXPECT_FALSE(words.IsDataShort());
}

TEST(LookUpTable, CopiesShareTheTableBytes) {
    LUTDataType source;
    source.m_Data.AssignBytes("abcd");
    source.m_LUTType.FromString("HU");
    LUTDataType copy;
    copy = source;
    // Addresses are compared, not contents: both tables refer to one buffer.
    EXPECT_EQ(copy.m_Data.GetData(), source.m_Data.GetData());
    EXPECT_EQ(copy.m_LUTType.GetCode(), "HU");
    EXPECT_FALSE(copy.IsNull());
}

TEST(FilterDescription, ShowsClassTypeAndStrengthAndKeepsUnknownClasses) {
    PelagorFilterDataType filter;
    filter.m_Class.SetValue(PelagorFilterClass::Sharpness);
    filter.m_Type.SetValue(3);
    // Class and type alone leave the filter null; the strength has to be there as well.
    EXPECT_TRUE(filter.IsNull()) << "no strength";
    filter.m_Strength.SetValue(-2);
    EXPECT_FALSE(filter.IsNull());
    EXPECT_EQ(filter.ToString(), "SHARPNESS(3,-2)");

    EXPECT_EQ(PelagorFilterClass::FromCode("DENOISING"), PelagorFilterClass::Denoising);
    CodedStringDataType<PelagorFilterClass::Enum> lower("denoising");
    // Codes are matched by case, so the lower-case text becomes Unknown but is still written as it
    // was read.
    EXPECT_EQ(lower.GetValue(), PelagorFilterClass::Unknown);
    EXPECT_EQ(lower.ToString(), "denoising");
    EXPECT_EQ(lower.ToDisplayString(), "'denoising' (Unknown filter class)");
    // The cast makes a value outside the known classes: ToName answers with its general text and
    // ToCode with the fallback given by the caller.
    EXPECT_EQ(PelagorFilterClass::ToName(static_cast<PelagorFilterClass::Enum>(7)), "Unknown filter class");
    EXPECT_EQ(PelagorFilterClass::ToCode(static_cast<PelagorFilterClass::Enum>(7), "X"), "X");

    PelagorFiltersDataType filters;
    filters[0] = filter;
    EXPECT_EQ(filters.GetValue(0).ToString(), "SHARPNESS(3,-2)");
}

TEST(WindowAndRescale, TextFormsAndNullRules) {
    WindowDataType window;
    EXPECT_EQ(window.ToString(), "WW: (null), WC: (null)");
    window.m_Width.SetValue(400.0);
    // A window needs both width and center; one of them alone doesn't count.
    EXPECT_TRUE(window.IsNull());
    window.m_Center.SetValue(40.0);
    EXPECT_FALSE(window.IsNull());
    EXPECT_EQ(window.ToString(), "WW: 4.00000000E+002, WC: 4.00000000E+001");
    window.m_Explanation.SetValue("Soft tissue");
    EXPECT_EQ(window.ToString(), "WW: 4.00000000E+002, WC: 4.00000000E+001 (Soft tissue)");

    RescaleDataType rescale;
    rescale.m_Slope.SetValue(1.0);
    EXPECT_TRUE(rescale.IsNull());
    // Being null and being an identity are different questions: a slope of 1 without an intercept
    // is null and still changes nothing. An intercept of -1024 ends the identity even with that
    // slope.
    EXPECT_TRUE(rescale.IsIdentity()) << "a missing rescale changes nothing";
    rescale.m_Intercept.SetValue(0.0);
    EXPECT_TRUE(rescale.IsIdentity());
    rescale.m_Intercept.SetValue(-1024.0);
    EXPECT_FALSE(rescale.IsIdentity());
    rescale.m_Type.FromString("HU");
    // The intercept comes first, then the slope, then the type.
    EXPECT_EQ(rescale.ToString("|"), "-1.02400000E+003|1.00000000E+000|HU");
    // Filling the members has not raised the modified mark; it takes SetModified to do so.
    EXPECT_FALSE(rescale.IsModified());
    rescale.SetModified(true);
    EXPECT_TRUE(rescale.IsModified());
}

TEST(WindowAndRescale, LookUpRecordsIgnoreWhatDoesNotCount) {
    VOILUTDataType voi;
    voi.m_Function.FromString("SIGMOID");
    EXPECT_TRUE(voi.IsNull()) << "a function alone";
    voi.m_Windows[0].m_Center.SetValue(1.0);
    voi.m_Windows[0].m_Width.SetValue(2.0);
    EXPECT_FALSE(voi.IsNull());

    ModalityLUTDataType modality;
    // The descriptor is accepted and complete, which shows that only the lack of data keeps the
    // record null.
    ASSERT_TRUE(modality.m_LUT.SetDescriptor(Number(256), Number(0), Number(8)));
    EXPECT_TRUE(modality.IsNull()) << "a descriptor without data";

    FrameVOILUTDataType frame;
    frame.SetPresent(true);
    FrameVOILUTDataType copy;
    copy = frame;
    EXPECT_TRUE(copy.IsPresent());
    copy.SetNull();
    EXPECT_FALSE(copy.IsPresent());
}

TEST(PixelModule, NullRulesAndTheIconFlag) {
    ImagePixelDataType pixels;
    EXPECT_TRUE(pixels.IsNull());
    EXPECT_EQ(pixels.m_PixelRepresentation.GetValue(), PixelRepresentation::Unknown);
    EXPECT_EQ(pixels.m_PlanarConfiguration.GetValue(), PlanarConfiguration::Unknown);

    ImagePixelDataType buffer;
    // Pixel data can come as one buffer or as frames, and either is enough to make the record not
    // null.
    buffer.m_PixelData.AssignBytes("pixels");
    EXPECT_FALSE(buffer.IsNull());

    ImagePixelDataType frames;
    AddFrames(frames.m_Frames, 1, 2, 2);
    EXPECT_FALSE(frames.IsNull());

    // The flag travels with a copy and falls back to false when the copy is emptied.
    frames.m_Icon = true;
    ImagePixelDataType copy(frames);
    EXPECT_TRUE(copy.m_Icon);
    copy.SetNull();
    EXPECT_FALSE(copy.m_Icon);
}

TEST(PixelModule, AssigningOneFrameRenumbersItAndAMissingFrameLeavesTheRecordNull) {
    ImagePixelDataType source;
    AddFrames(source.m_Frames, 5, 2, 3);
    source.m_Rows.SetValue(2);
    source.m_PixelRepresentation.FromNumber(0);

    ImagePixelDataType target;
    // Frame 2 of five becomes frame 0 of the target, next to the other members of the record such
    // as the rows.
    ASSERT_TRUE(target.Assign(source, 2));
    EXPECT_EQ(target.m_Frames.GetFrameCount(), 1u);
    ASSERT_TRUE(target.m_Frames.HasFrame(0));
    // Equal addresses show that the pixels are shared with the source frame, not duplicated.
    EXPECT_EQ(target.m_Frames.GetFrame(0)->GetPlane(0), source.m_Frames.GetFrame(2)->GetPlane(0));
    EXPECT_EQ(target.m_Rows.GetValue(), 2);
    EXPECT_EQ(target.m_PixelRepresentation.GetValue(), PixelRepresentation::UnsignedInteger);

    // The source ends at frame 4. A failed call also wipes what the earlier successful one had
    // left in the target, so the return value has to be checked before the record is used.
    EXPECT_FALSE(target.Assign(source, 7));
    EXPECT_TRUE(target.IsNull());
    EXPECT_TRUE(target.m_Rows.IsNull());
}

TEST(PixelModule, APlaneShorterThanRowsTimesPitchIsNeverHandedOut) {
    FrameContainerDataType frames;
    AddFrames(frames, 1, 4, 4);
    // Four rows with a pitch of 4 need 16 bytes; this plane is one short and makes the whole
    // container count as incomplete.
    frames.AddFrame(1)->SetPlane(Block(15, 9), 15, 0, true);
    EXPECT_NE(frames.GetFrame(0)->GetPlane(0), nullptr);
    EXPECT_EQ(frames.GetFrame(1)->GetPlane(0), nullptr) << "15 bytes for 4 rows of 4";
    EXPECT_TRUE(frames.GetFrame(1)->IsIncomplete());
    EXPECT_TRUE(frames.IsIncomplete());

    // Bottom-up rows: the pitch counts by its size.
    frames.m_RowPitch.SetValue(-4);
    // With a pitch of -4 the need is still 16 bytes, so the outcome is the same for both frames.
    // Multiplying by the signed pitch would give -16, and any plane would pass.
    EXPECT_NE(frames.GetFrame(0)->GetPlane(0), nullptr);
    EXPECT_EQ(frames.GetFrame(1)->GetPlane(0), nullptr);

    // A pitch that claims more than the plane holds.
    frames.m_RowPitch.SetValue(8);
    // Four rows of 8 ask for 32 bytes, so a plane handed out before is now withheld: the size is
    // judged by the current pitch, not by the one in force when the plane was set.
    EXPECT_EQ(frames.GetFrame(0)->GetPlane(0), nullptr);

    // Compressed frames carry a stream of their own length.
    frames.m_Encapsulated.SetValue(true);
    // The 15-byte plane is given out now although the pitch is still 8, because the product of
    // rows and pitch says nothing about the length of a compressed stream.
    EXPECT_NE(frames.GetFrame(1)->GetPlane(0), nullptr);

    ImagePixelDataType pixels;
    AddFrames(pixels.m_Frames, 1, 4, 4);
    pixels.m_Frames.m_RowPitch.SetValue(5);
    // A pitch of 5 needs 20 bytes where the plane has 16, so having a frame is not enough for the
    // record to count as filled.
    EXPECT_TRUE(pixels.IsNull()) << "frames too short for their pitch are no pixel data";
}

TEST(PixelCodes, RepresentationAndDetectorTypeKeepWhatTheyDoNotKnow) {
    CodedNumberDataType<PixelRepresentation::Enum> five(5);
    EXPECT_EQ(five.GetValue(), PixelRepresentation::Unknown);
    // An unknown number keeps its value and is written with leading zeros to four digits.
    EXPECT_EQ(five.ToString(), "0005");
    EXPECT_EQ(five.ToDisplayString(), "'0005' (Unknown)");
    EXPECT_EQ(CodedNumberDataType<PixelRepresentation::Enum>(1).ToDisplayString(), "'0001' (2's Complement)");

    CodedStringDataType<DetectorType::Enum> lower("direct");
    EXPECT_EQ(lower.GetValue(), DetectorType::Unknown);
    // As with numbers, an unmatched text yields Unknown without being lost.
    EXPECT_EQ(lower.ToString(), "direct");
    EXPECT_EQ(DetectorType::FromCode("SCINTILLATOR"), DetectorType::Scintillator);
    EXPECT_EQ(DetectorType::ToDisplay(DetectorType::Film, ""), "'FILM' (Scanned film/screen)");
}
