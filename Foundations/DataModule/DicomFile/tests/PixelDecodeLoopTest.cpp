// The decode loop all decoders share, the YBR_FULL to RGB step, and the factories by transfer syntax.
#include "PixelTestSupport.h"

#include "DataSet/EncapsulatedPDFDataRow.h"
#include "DicomFile/DataTransformerDecoderFlat.h"
#include "DicomFile/DataTransformerDecoderRLE.h"
#include "Volume/VolumeParallel.h"

#include <gtest/gtest.h>

namespace {

using namespace PixelTest;

// Answers frames of one row of a known value, or fails for a chosen frame; counts the frames it
// decoded. A JPEG-family decoder: the loop converts nothing for it.
class ScriptedDecoder : public DataTransformerDecoder {
public:
    // The default ~0u is a frame number that no test here uses, so by default no frame fails.
    ScriptedDecoder(std::int32_t alignment, Interlacing::Enum interlacing, std::uint32_t failing = ~0u)
        : DataTransformerDecoder(true, alignment, interlacing), m_Failing(failing) {}
    // Output size is rows times the magnitude of the pitch, times the samples per pixel if planar,
    // since each plane then has its own rows. A 2 by 3 grey frame takes 6 bytes at pitch 3 and 8
    // at pitch 4. The pitch may be negative, hence llabs.
    bool DecodeFrame(const Frame& frame, PointerDataType& out, std::int32_t rowPitch) const override {
        const std::int64_t size = std::int64_t(frame.GetRows().GetValue()) * std::llabs(rowPitch) *
                                  (GetInterlacing() == Interlacing::Planar ? frame.GetSamplesPerPixel().GetValue() : 1);
        // Failing before NewBuffer leaves the output untouched, and the frame is not counted.
        if (frame.GetNumber() == m_Failing)
            return false;
        std::uint8_t* data = NewBuffer(size, out, false);
        // The value is the number plus one, so that frame 0 yields ones and cannot be mistaken for
        // zeroed memory.
        std::memset(data, int(frame.GetNumber() + 1), std::size_t(size));
        ++m_Decoded;
        return true;
    }
    // Mutable because DecodeFrame is const, and atomic because the loop may call it from several
    // threads at once.
    mutable std::atomic<int> m_Decoded{0};

private:
    std::uint32_t m_Failing;
};

// Describes the pixels but adds no frame; the tests add their own, or none for the empty case.
ImagePixelDataType Mono8(unsigned rows, unsigned columns) {
    ImagePixelDataType pixels;
    Geometry g;
    g.rows = rows;
    g.columns = columns;
    Describe(pixels, g, Interlacing::Planar);
    return pixels;
}

// Frame numbers may have gaps. The loop goes by the frames present, so two are decoded and number
// 1 is not created. The results 1 and 3 show that each frame was passed on with its own number.
TEST(PixelDecodeLoop, VisitsFramesZeroAndTwoPassingOverTheMissingOne) {
    ImagePixelDataType pixels = Mono8(2, 3);
    AddFrame(pixels.m_Frames, 0, "abcdef");
    AddFrame(pixels.m_Frames, 2, "ghijkl");
    ScriptedDecoder decoder(1, Interlacing::Planar);
    ASSERT_TRUE(decoder.Decode(pixels));
    EXPECT_EQ(decoder.m_Decoded.load(), 2);
    EXPECT_EQ(Rows(pixels.m_Frames, 0), std::string(6, '\x01'));
    EXPECT_FALSE(pixels.m_Frames.HasFrame(1));
    EXPECT_EQ(Rows(pixels.m_Frames, 2), std::string(6, '\x03'));
}

// The magnitude of the alignment rounds the row length up, and its sign gives the direction. For
// rows of 3 bytes, 4 gives a pitch of 4 and 8 a pitch of 8, while -4 keeps the padding of 4 but
// puts the last row first in memory.
TEST(PixelDecodeLoop, TheRowAlignmentPadsEveryRowAndANegativeOneTurnsTheRowsBottomUp) {
    struct Case {
        std::int32_t alignment;
        std::int32_t pitch;
        const char* output; // the decoded block, rows in memory order
    } const cases[] = {
        {1, 3, "abcdef"},
        {4, 4, "abc\0def\0"},
        {-4, -4, "def\0abc\0"},
        {-1, -3, "defabc"},
        {8, 8, "abc\0\0\0\0\0def\0\0\0\0\0"},
    };
    for (const Case& c : cases) {
        ImagePixelDataType pixels = Mono8(2, 3);
        AddFrame(pixels.m_Frames, 0, "abcdef");
        ASSERT_TRUE(DataTransformerDecoderFlat(c.alignment, Interlacing::Planar).Decode(pixels)) << c.alignment;
        EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), c.pitch) << c.alignment;
        // The expected blocks contain zero bytes, so both strings are built with an explicit
        // length. At a pitch of -4 that is 2 * 4 = 8 bytes, counted from the start of the memory
        // and not from the top row.
        const std::size_t size = std::size_t(2 * std::abs(c.pitch));
        EXPECT_EQ(std::string(static_cast<const char*>(pixels.m_Frames.GetFrame(0)->GetPlane(0)), size),
                  std::string(c.output, size))
            << c.alignment;
        // Read through the pitch, all five cases give the same picture again.
        EXPECT_EQ(Rows(pixels.m_Frames, 0), "abcdef") << c.alignment;
    }
}

TEST(PixelDecodeLoop, AnEmptyContainerTakesTheNewPitchAndInterlacingWithoutDecoding) {
    ImagePixelDataType pixels = Mono8(2, 3);
    // Starts with a layout other than the one the decoder asks for, so that the change can be
    // seen.
    pixels.m_Frames.m_Interlacing.SetValue(Interlacing::InterlacedReversed);
    ScriptedDecoder decoder(-4, Interlacing::Interlaced);
    ASSERT_TRUE(decoder.Decode(pixels));
    EXPECT_EQ(decoder.m_Decoded.load(), 0);
    EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), -4);
    EXPECT_EQ(pixels.m_Frames.m_Interlacing.GetValue(), Interlacing::Interlaced);
}

// The new pitch and layout may be set only after every frame has succeeded. Here frame 5 of 12
// fails, so the pitch stays at 3 instead of becoming 4. Running with two worker limits checks that
// a failure is reported by the single worker as well as by the parallel loop.
TEST(PixelDecodeLoop, AFailedFrameFailsTheDecodeAndLeavesPitchAndLayoutAsTheyWere) {
    for (const int limit : {1, 0}) {
        VolumeParallel::SetWorkerLimit(limit);
        ImagePixelDataType pixels = Mono8(2, 3);
        for (std::uint32_t number = 0; number < 12; ++number)
            AddFrame(pixels.m_Frames, number, "abcdef");
        ScriptedDecoder decoder(4, Interlacing::Planar, 5);
        EXPECT_FALSE(decoder.Decode(pixels)) << limit;
        EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), 3) << limit;
        // The failed frame keeps what it held.
        EXPECT_EQ(Rows(pixels.m_Frames, 5), "abcdef") << limit;
    }
    // The limit outlives the test, so it is put back for those that follow.
    VolumeParallel::SetWorkerLimit(0);
}

// Turns 64 interlaced colour frames of 7 * 5 * 3 = 105 bytes into planes with padded, bottom-up
// rows, once with a worker limit of 1 and once with 0. AllRows removes padding and direction
// before the comparison.
TEST(PixelDecodeLoop, ManyFramesDecodeInParallelToWhatOneThreadGives) {
    Geometry g;
    g.rows = 7;
    g.columns = 5;
    g.samples = 3;
    g.photometric = PhotometricInterpretation::RGB;
    std::string expected[2];
    for (const int limit : {1, 0}) {
        VolumeParallel::SetWorkerLimit(limit);
        ImagePixelDataType pixels;
        Describe(pixels, g, Interlacing::Interlaced);
        for (std::uint32_t number = 0; number < 64; ++number)
            AddFrame(pixels.m_Frames, number, Pattern(g.FrameBytes(), 1, 8, number));
        ASSERT_TRUE(DataTransformerDecoderFlat(-8, Interlacing::Planar).Decode(pixels));
        // Slot 0 holds the result of the single worker, slot 1 that of the parallel run.
        expected[limit == 1 ? 0 : 1] = AllRows(pixels.m_Frames);
    }
    VolumeParallel::SetWorkerLimit(0);
    EXPECT_EQ(expected[0], expected[1]);
    std::string planar;
    for (unsigned number = 0; number < 64; ++number)
        planar += Planarize(Pattern(g.FrameBytes(), 1, 8, number), 3, 1);
    // Two runs could agree and both be wrong, so the result is also held against planes built
    // without the decoder.
    EXPECT_EQ(expected[1], planar);
}

// The second pixel (255, 128, 255) gives red 255 + 1.402 * 127 = 433, clamped to 255, and green
// 255 - 0.714 * 127 = 164. The fourth (90, 54, 200) gives red 190.9, rounded to 191, and blue 90 -
// 1.772 * 74, which is below zero and becomes 0.
TEST(YbrFullToRgb, ConvertsWithTheFourConstantsAndClampsToEightBits) {
    ImagePixelDataType pixels;
    Geometry g;
    g.rows = 1;
    g.columns = 4;
    g.samples = 3;
    g.photometric = PhotometricInterpretation::YBRFull;
    Describe(pixels, g, Interlacing::Planar);
    // Pixels (Y, Cb, Cr): grey, a red beyond the range, a blue with green below zero, a colour with
    // blue below zero; planes of one row with one pad byte each.
    std::uint8_t frame[] = {128, 255, 0, 90, 0, 128, 128, 255, 54, 0, 128, 255, 128, 200, 0};
    // Converts in place. The 5 is the row pitch: 4 pixels and a pad byte, so the planes start at
    // 0, 5 and 10. The pad bytes at 4, 9 and 14 must stay as they are.
    DataTransformerDecoder::ConvertYbrFullToRgb(pixels, frame, 5);
    const std::uint8_t expected[] = {128, 255, 0, 191, 0, 128, 164, 0, 64, 0, 128, 255, 225, 0, 0};
    for (std::size_t i = 0; i < sizeof frame; ++i)
        EXPECT_EQ(int(frame[i]), int(expected[i])) << i;

    // Neither RGB nor 16-bit samples are touched.
    std::uint8_t untouched[] = {128, 255, 0, 90, 0, 128, 128, 255, 54, 0, 128, 255, 128, 200, 0};
    pixels.m_PhotometricInterpretation.SetValue(PhotometricInterpretation::RGB);
    DataTransformerDecoder::ConvertYbrFullToRgb(pixels, untouched, 5);
    EXPECT_EQ(untouched[1], 255);
    // This is the telling byte: a conversion would have turned 90 into 191, while byte 1 is 255
    // either way.
    EXPECT_EQ(untouched[3], 90);
}

// For each syntax, Create must return an object exactly when CanDecode or CanEncode says so;
// callers may ask first and then rely on it. Several syntaxes can be read but not written, among
// them JPEG-LS and RLE.
TEST(PixelTransformerFactories, MakeTheTransformerOfEachTransferSyntax) {
    struct Case {
        TransferSyntax::Enum syntax;
        bool decoder;
        bool encoder;
        bool jpegFamily;
    };
    std::vector<Case> cases = {
        {TransferSyntax::Unknown, false, false, false},
        {TransferSyntax::ImplicitVRLittleEndian, true, true, false},
        {TransferSyntax::ExplicitVRLittleEndian, true, true, false},
        // Read inflated: native pixels; written plain.
        {TransferSyntax::DeflatedExplicitVRLittleEndian, true, false, false},
        {TransferSyntax::ExplicitVRBigEndian, true, true, false},
        {TransferSyntax::JPEGBaseline_Process1, true, true, true},
        {TransferSyntax::JPEGExtended_Process2_4, true, true, true},
        {TransferSyntax::JPEGLosslessNonHierarchical_Process14, true, true, true},
        {TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14, true, true, true},
        {TransferSyntax::JPEGLSLosslessImageCompression, true, false, true},
        {TransferSyntax::JPEGLSLossyNearLosslessImageCompression, true, false, true},
        {TransferSyntax::JPEG2000ImageCompressionLosslessOnly, true, true, true},
        {TransferSyntax::JPEG2000ImageCompression, true, true, true},
        {TransferSyntax::MPEG2MainProfileMainLevel, false, false, false},
        {TransferSyntax::RLELossless, true, false, false},
        {TransferSyntax::Tiff, true, true, false},
    };
    // Walks the enum values between the two retired ends, so it depends on their order in the
    // enum. Process 14 lies within that range but is supported and already has its row in the
    // table.
    for (int retired = TransferSyntax::JPEGExtended_Process3_5; retired <= TransferSyntax::JPEGLosslessHierarchical_Process29;
         ++retired)
        if (retired != TransferSyntax::JPEGLosslessNonHierarchical_Process14)
            cases.push_back({TransferSyntax::Enum(retired), false, false, false});
    ImagePixelDataType pixels;
    for (const Case& c : cases) {
        // The alignment 4 and the layout are valid, so a null decoder can only be due to the
        // syntax.
        const std::unique_ptr<DataTransformerDecoder> decoder = DataTransformerDecoder::Create(c.syntax, 4, Interlacing::Interlaced);
        const std::unique_ptr<DataTransformerEncoder> encoder = DataTransformerEncoder::Create(pixels, c.syntax);
        EXPECT_EQ(decoder != nullptr, c.decoder) << c.syntax;
        EXPECT_EQ(DataTransformerDecoder::CanDecode(c.syntax), c.decoder) << c.syntax;
        EXPECT_EQ(encoder != nullptr, c.encoder) << c.syntax;
        EXPECT_EQ(DataTransformerEncoder::CanEncode(c.syntax), c.encoder) << c.syntax;
        if (decoder) {
            EXPECT_EQ(decoder->IsJpegFamily(), c.jpegFamily) << c.syntax;
            EXPECT_EQ(decoder->GetRowAlignment(), 4);
            EXPECT_EQ(decoder->GetInterlacing(), Interlacing::Interlaced);
        }
        if (encoder) {
            EXPECT_EQ(encoder->IsJpegFamily(), c.jpegFamily) << c.syntax;
            EXPECT_EQ(encoder->GetTransferSyntax(), c.syntax);
        }
    }
}

// The syntax has a decoder, so each refusal comes from the alignment or the layout. Only the
// magnitude has to be a power of two: -16 is accepted, -6 is not.
TEST(PixelTransformerFactories, RefuseAlignmentsThatAreNoPowerOfTwoAndUnknownLayouts) {
    for (const std::int32_t alignment : {0, 3, -6, 12})
        EXPECT_EQ(DataTransformerDecoder::Create(TransferSyntax::ExplicitVRLittleEndian, alignment, Interlacing::Planar),
                  nullptr)
            << alignment;
    EXPECT_EQ(DataTransformerDecoder::Create(TransferSyntax::ExplicitVRLittleEndian, 1, Interlacing::Enum(3)), nullptr);
    EXPECT_NE(DataTransformerDecoder::Create(TransferSyntax::ExplicitVRLittleEndian, -16, Interlacing::Planar), nullptr);
}

TEST(PixelTransformerFactories, RowsChooseTheirPixelModuleOrNone) {
    PatientDataSet dataSet;
    InstanceDataRow* document = dataSet.NewInstanceRow(SOPClass::EncapsulatedPDFStorage);
    ASSERT_NE(document, nullptr);
    // The decoder is chosen by the syntax the row itself carries, so it is set before
    // CreateForRow. The encoder gets its syntax as an argument, the one to be written.
    document->m_FileMetaInformation.TransferSyntaxUID.SetValue(TransferSyntax::ExplicitVRLittleEndian);
    EXPECT_EQ(DataTransformerEncoder::CreateForRow(*document, TransferSyntax::ExplicitVRLittleEndian), nullptr);
    const std::unique_ptr<DataTransformerDecoder> decoder =
        DataTransformerDecoder::CreateForRow(*document, 1, Interlacing::Planar);
    ASSERT_NE(decoder, nullptr);
    // A row without pixels gets no encoder, yet it does get a decoder, whose DecodeRow succeeds
    // with nothing to do. Callers can therefore decode any such row without asking for its kind.
    EXPECT_TRUE(decoder->DecodeRow(*document));

    InstanceDataRow* image = dataSet.NewInstanceRow(SOPClass::CTImageStorage);
    ASSERT_NE(image, nullptr);
    image->m_FileMetaInformation.TransferSyntaxUID.SetNull();
    // Without a transfer syntax there is nothing to choose a decoder by, even for an image row.
    EXPECT_EQ(DataTransformerDecoder::CreateForRow(*image, 1, Interlacing::Planar), nullptr);
    // A colour image asking for pixels side by side gets the interleaved native encoder.
    auto& ct = dynamic_cast<ImageDataRow&>(*image);
    ct.m_ImagePixel.m_SamplesPerPixel.SetValue(3);
    ct.m_ImagePixel.m_PlanarConfiguration.SetValue(PlanarConfiguration::ColorByPixel);
    const std::unique_ptr<DataTransformerEncoder> encoder =
        DataTransformerEncoder::CreateForRow(*image, TransferSyntax::ExplicitVRBigEndian);
    ASSERT_NE(encoder, nullptr);
    EXPECT_EQ(encoder->GetTransferSyntax(), TransferSyntax::ExplicitVRBigEndian);
}

} // namespace
