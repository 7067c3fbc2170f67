// Native pixel data: frames moved into the pitch, row order and layout asked for, and back into the
// packed rows a native frame of Pixel Data holds.
#include "PixelTestSupport.h"

#include "DicomFile/DataTransformerDecoderFlat.h"
#include "DicomFile/DataTransformerEncoderFlat.h"

#include <gtest/gtest.h>

namespace {

using namespace PixelTest;

// The sign of the alignment picks the row order and its size the padding. A row of 512 samples of
// 2 bytes is 1024 bytes, already a multiple of 4, so both alignments give a pitch of 1024 and only
// the sign differs.
TEST(NativeDecoder, A16BitSliceIsCopiedOrTurnedBottomUp) {
    const Geometry g = Grey(512, 512, 16, 12);
    const std::string slice = Pattern(std::size_t(g.rows) * g.columns, 2, 12);
    for (const std::int32_t alignment : {1, -4}) {
        ImagePixelDataType pixels;
        Describe(pixels, g, Interlacing::Planar);
        AddFrame(pixels.m_Frames, 0, slice);
        ASSERT_TRUE(DataTransformerDecoderFlat(alignment, Interlacing::Planar).Decode(pixels)) << alignment;
        EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), alignment > 0 ? 1024 : -1024);
        EXPECT_EQ(pixels.m_Frames.m_Interlacing.GetValue(), Interlacing::Planar);
        const auto* block = static_cast<const char*>(pixels.m_Frames.GetFrame(0)->GetPlane(0));
        // The first stored row is the first row in memory, or the last.
        EXPECT_EQ(std::string(block + (alignment > 0 ? 0 : 511 * 1024), 1024), slice.substr(0, 1024));
        // Rows has to follow the sign of the pitch: the same top-down slice is expected from it
        // for both memory orders.
        EXPECT_EQ(Rows(pixels.m_Frames, 0), slice);
    }
}

// A colour frame stored in one layout and decoded into another.
struct LayoutCase {
    // Printed with a failed check, to tell which case of the suite it was.
    const char* what;
    unsigned bitsAllocated;
    Interlacing::Enum stored;
    Interlacing::Enum asked;
    // Row alignment in bytes; a negative one asks for bottom-up rows.
    std::int32_t alignment;
};

class NativeLayouts : public ::testing::TestWithParam<LayoutCase> {};

// The frame's bytes in a layout, from its samples given planar (R plane, G plane, B plane).
std::string InLayout(const std::string& planar, Interlacing::Enum layout, unsigned bytes) {
    if (layout == Interlacing::Planar)
        return planar;
    // The three planes are equally long, so a third of the bytes is one plane.
    const std::size_t plane = planar.size() / 3;
    if (layout == Interlacing::Interlaced)
        return Interleave(planar, 3, bytes);
    // Reversed pixels are B, G, R: the planes are put in the order B, G, R first and then
    // interleaved. Planes "RRGGBB" become "BBGGRR" and then "BGRBGR".
    return Interleave(planar.substr(2 * plane) + planar.substr(plane, plane) + planar.substr(0, plane), 3, bytes);
}

// One planar pattern is the reference for the whole round trip. It is stored in the case's layout,
// decoded into the layout asked for and encoded twice, and the expected bytes are derived from it
// at each stage.
TEST_P(NativeLayouts, DecodesAndEncodesEveryLayoutOfThreeSamples) {
    const LayoutCase& c = GetParam();
    Geometry g = Rgb(5, 7);
    g.bitsAllocated = c.bitsAllocated;
    g.bitsStored = c.bitsAllocated;
    const unsigned bytes = g.SampleBytes();
    // Pattern is given a number of samples, not bytes: 5 x 7 pixels of three samples make 105 at
    // either depth.
    const std::string planar = Pattern(g.FrameBytes() / bytes, bytes, c.bitsAllocated, 3);
    ImagePixelDataType pixels;
    Describe(pixels, g, c.stored);
    AddFrame(pixels.m_Frames, 0, InLayout(planar, c.stored, bytes));

    ASSERT_TRUE(DataTransformerDecoderFlat(c.alignment, c.asked).Decode(pixels)) << c.what;
    EXPECT_EQ(pixels.m_Frames.m_Interlacing.GetValue(), c.asked) << c.what;
    EXPECT_EQ(Rows(pixels.m_Frames, 0), InLayout(planar, c.asked, bytes)) << c.what;

    // Whatever the decoded layout, the native encoders give packed R, G, B planes or pixels.
    PointerDataType encoded;
    // The encoder is told only the output layout. The input layout, pitch and row order have to
    // come from the frame, which the decoder has just rearranged.
    ASSERT_TRUE(DataTransformerEncoderFlat(PlanarConfiguration::ColorByPlane).EncodeFrame(*pixels.m_Frames.GetFrame(0), encoded));
    EXPECT_EQ(Bytes(encoded), planar) << c.what;
    ASSERT_TRUE(DataTransformerEncoderFlat(PlanarConfiguration::ColorByPixel).EncodeFrame(*pixels.m_Frames.GetFrame(0), encoded));
    EXPECT_EQ(Bytes(encoded), Interleave(planar, 3, bytes)) << c.what;
}

// Seven columns leave many rows short of their alignment, so padding is exercised too: an
// interleaved 8-bit row has 21 bytes and takes 24 at alignment 4, while a 16-bit plane row has 14
// and takes 16. Negative alignments add the bottom-up order.
INSTANTIATE_TEST_SUITE_P(
    Frames, NativeLayouts,
    ::testing::Values(LayoutCase{"interleaved to planes", 8, Interlacing::Interlaced, Interlacing::Planar, 1},
                      LayoutCase{"interleaved to reversed", 8, Interlacing::Interlaced, Interlacing::InterlacedReversed, 4},
                      LayoutCase{"reversed to interleaved", 8, Interlacing::InterlacedReversed, Interlacing::Interlaced, 1},
                      LayoutCase{"reversed to planes", 8, Interlacing::InterlacedReversed, Interlacing::Planar, -4},
                      LayoutCase{"planes to interleaved", 8, Interlacing::Planar, Interlacing::Interlaced, -1},
                      LayoutCase{"planes to reversed", 16, Interlacing::Planar, Interlacing::InterlacedReversed, 8},
                      LayoutCase{"planes kept", 16, Interlacing::Planar, Interlacing::Planar, -2},
                      LayoutCase{"16-bit interleaved to planes", 16, Interlacing::Interlaced, Interlacing::Planar, 4}));

// A refusal must come before the frames are touched, since the caller still holds pixels described
// by the old layout. Both the layout field and the bytes are compared after the failed Decode.
TEST(NativeDecoder, RefusesWhatItCannotLayOutAndLeavesThePixelsAlone) {
    struct Case {
        const char* what;
        Geometry geometry;
        Interlacing::Enum asked;
    };
    Geometry ybr = Rgb(2, 2);
    // Three samples alone are not enough to be accepted: this geometry differs from a plain RGB
    // one only in its photometric interpretation.
    ybr.photometric = PhotometricInterpretation::YBRFull;
    const Geometry mono = Grey(2, 2);
    Geometry two = mono;
    two.samples = 2;
    two.photometric = PhotometricInterpretation::Unknown;
    const Case cases[] = {
        {"grey pixels asked interleaved", mono, Interlacing::Interlaced},
        {"YBR_FULL", ybr, Interlacing::Planar},
        {"two samples", two, Interlacing::Planar},
    };
    for (const Case& c : cases) {
        ImagePixelDataType pixels;
        Describe(pixels, c.geometry, Interlacing::Interlaced);
        AddFrame(pixels.m_Frames, 0, std::string(c.geometry.FrameBytes(), '\x05'));
        EXPECT_FALSE(DataTransformerDecoderFlat(1, c.asked).Decode(pixels)) << c.what;
        EXPECT_EQ(pixels.m_Frames.m_Interlacing.GetValue(), Interlacing::Interlaced) << c.what;
        EXPECT_EQ(Rows(pixels.m_Frames, 0), std::string(c.geometry.FrameBytes(), '\x05')) << c.what;
    }
    // Nothing read: nothing to do.
    ImagePixelDataType header;
    // The same YBR description was refused above with a frame. Without frames Decode succeeds, so
    // a header read without its pixels is no error.
    Describe(header, ybr, Interlacing::Interlaced);
    EXPECT_TRUE(DataTransformerDecoderFlat(1, Interlacing::Planar).Decode(header));
}

// The container holds frame 7 and no frame 0, so Decode has to go through the frames present
// instead of counting up from zero.
TEST(NativeDecoder, ALoneFrameFromTheMiddleOfAFileIsDecodedToo) {
    const Geometry g = Grey(2, 3);
    ImagePixelDataType pixels;
    Describe(pixels, g, Interlacing::Planar);
    AddFrame(pixels.m_Frames, 7, "abcdef");
    ASSERT_TRUE(DataTransformerDecoderFlat(-4, Interlacing::Planar).Decode(pixels));
    // A row of 3 bytes is padded to 4, and the minus sign marks bottom-up rows.
    EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), -4);
    // The second row comes first in memory, and the padding byte after both rows is zero.
    EXPECT_EQ(std::string(static_cast<const char*>(pixels.m_Frames.GetFrame(7)->GetPlane(0)), 8),
              std::string("def\0abc\0", 8));
}

TEST(NativeDecoder, DecodesFramesItDecodedBeforeFromTheirBottomUpRows) {
    Geometry g = Rgb(3, 2);
    ImagePixelDataType pixels;
    Describe(pixels, g, Interlacing::Interlaced);
    const std::string interleaved = Pattern(g.FrameBytes(), 1, 8);
    AddFrame(pixels.m_Frames, 0, interleaved);
    // The first pass leaves planar, bottom-up rows of 2 bytes padded to 8. The second must read
    // them by the pitch and layout now recorded in the container; taken as packed top-down rows
    // they would come out scrambled.
    ASSERT_TRUE(DataTransformerDecoderFlat(-8, Interlacing::Planar).Decode(pixels));
    ASSERT_TRUE(DataTransformerDecoderFlat(1, Interlacing::Interlaced).Decode(pixels));
    // Two pixels of three bytes, with no padding at alignment 1.
    EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), 6);
    EXPECT_EQ(Rows(pixels.m_Frames, 0), interleaved);
}

// A packed row here is 4 samples of 2 bytes, so pitch 8 is already packed, 16 carries 8 bytes of
// padding, and the negative ones store the last row first. Pitch 0 stands for packed rows as well.
TEST(NativeEncoder, CopiesPackedRowsAndRepacksPaddedOrBottomUpOnes) {
    const Geometry g = Grey(3, 4, 16, 16);
    const std::string packed = Pattern(12, 2, 16);
    const DataTransformerEncoderFlat encoder(TransferSyntax::ExplicitVRLittleEndian, PlanarConfiguration::ColorByPlane);
    for (const std::int32_t pitch : {8, 0, 16, -8, -16}) {
        ImagePixelDataType pixels;
        Describe(pixels, g, Interlacing::Planar);
        // EncodeFrame is handed only the frame, so the pitch set on the container has to be
        // reachable through it.
        pixels.m_Frames.m_RowPitch.SetValue(pitch);
        const std::size_t step = pitch == 0 ? 8 : std::size_t(std::abs(pitch));
        // The filler marks the padding: copied along, it would make the output longer than the 24
        // packed bytes.
        std::string stored(3 * step, '\x7F');
        // With a negative pitch row 0 goes last: at -16 it starts at byte 32 and row 2 at byte 0.
        for (int row = 0; row < 3; ++row)
            stored.replace((pitch < 0 ? 2 - row : row) * step, 8, packed.substr(std::size_t(row) * 8, 8));
        AddFrame(pixels.m_Frames, 0, stored);
        PointerDataType encoded;
        ASSERT_TRUE(encoder.EncodeFrame(*pixels.m_Frames.GetFrame(0), encoded)) << pitch;
        EXPECT_EQ(Bytes(encoded), packed) << pitch;
    }
}

TEST(NativeEncoder, RefusesAnIncompleteFrameAndFindsFramesOfARow) {
    Geometry g = Rgb(2, 2);
    ImageDataRow row;
    Describe(row.m_ImagePixel, g, Interlacing::Planar);
    FrameContainerDataType& frames = row.m_ImagePixel.m_Frames;
    // Two planes of three.
    Frame& frame = *frames.AddFrame(0);
    // Both planes of 4 bytes lie in this one block, and only the plane that starts it is passed
    // with true.
    std::uint8_t* block = Copy(std::string(8, 'x'));
    frame.SetPlane(block, 4, 0, true);
    frame.SetPlane(block + 4, 4, 1, false);
    const DataTransformerEncoderFlat encoder(TransferSyntax::ImplicitVRLittleEndian, PlanarConfiguration::ColorByPlane);
    PointerDataType encoded;
    EXPECT_FALSE(encoder.EncodeFrame(frame, encoded));
    // A refused frame leaves the output null, so the caller cannot take a partial frame for a
    // whole one.
    EXPECT_TRUE(encoded.IsNull());
    AddFrame(frames, 1, "abcdefghijkl");
    // This overload looks the frame up in the row by its index; index 2 was not added and is
    // answered with false.
    EXPECT_TRUE(encoder.EncodeFrame(row, encoded, 1));
    EXPECT_EQ(Bytes(encoded), "abcdefghijkl");
    EXPECT_FALSE(encoder.EncodeFrame(row, encoded, 2));
    // The row still holds the incomplete frame 0 beside the whole frame 1.
    EXPECT_FALSE(encoder.EncodeRow(row));
}

// Interleaved output needs both three samples and a planar configuration of 0. An unset
// configuration counts as planes, and for one sample the value 0 has no effect.
TEST(NativeEncoder, ThePlanarConfigurationChoosesInterleavedOutputForColourOnly) {
    struct Case {
        int samples;
        int planarConfiguration; // -1: never set
        bool interleaved;
    } const cases[] = {{3, 0, true}, {3, 1, false}, {3, -1, false}, {1, 0, false}};
    for (const Case& c : cases) {
        ImagePixelDataType pixels;
        pixels.m_SamplesPerPixel.SetValue(c.samples);
        if (c.planarConfiguration >= 0)
            pixels.m_PlanarConfiguration.SetValue(PlanarConfiguration::Enum(c.planarConfiguration));
        const std::unique_ptr<DataTransformerEncoder> encoder =
            DataTransformerEncoder::Create(pixels, TransferSyntax::ExplicitVRLittleEndian);
        // Create returns the base type, and the output layout can be asked only of the flat
        // encoder. The cast also proves that an uncompressed syntax gets that encoder.
        const auto* flat = dynamic_cast<const DataTransformerEncoderFlat*>(encoder.get());
        ASSERT_NE(flat, nullptr);
        EXPECT_EQ(flat->IsInterleaved(), c.interleaved) << c.samples << " " << c.planarConfiguration;
    }
}

} // namespace
