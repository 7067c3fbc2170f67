// Frames compressed by the codec library: the codec a stream goes to, the precision and layout of what
// comes out, and what the JPEG, JPEG 2000 and TIFF encoders write.
#include "PixelTestSupport.h"

#include "LargestAllocation.h"
#include "ScopedTempDir.h"

#include "DicomFile/DataTransformerDecoderJpeg.h"
#include "DicomFile/DataTransformerDecoderTiff.h"
#include "DicomFile/DataTransformerEncoderJpeg.h"
#include "DicomFile/DataTransformerEncoderTemplate.h"
#include "DicomFile/DataTransformerEncoderTiff.h"
#include "Jpeg/NxJpegSettings.h"
#include "Jpeg2000/NxEncoderJpeg2000.h"
#include "JpegLs/NxEncoderJpegLS.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <optional>
#include <thread>

namespace {

using namespace PixelTest;

// A pixel module of one frame of plain samples, interleaved when in colour.
struct Plain {
    // Interlaced is passed for grey frames too. Describe comes first and sets up the module whose
    // frame list AddFrame then fills at index 0, the index frame() reads back.
    explicit Plain(const Geometry& geometry, const std::string& bytes) {
        Describe(pixels, geometry, Interlacing::Interlaced);
        AddFrame(pixels.m_Frames, 0, bytes);
    }
    // The reference points into pixels, so the Plain object has to outlive the use of the frame.
    // EncodeWith keeps it as a local until the encode is done.
    const Frame& frame() const { return *pixels.m_Frames.GetFrame(0); }
    ImagePixelDataType pixels;
};

// An empty stream fails the test here but does not stop it, because EXPECT does not return. The
// caller still gets the empty string and goes on with it.
std::string Encode(const DataTransformerEncoder& encoder, const Geometry& g, const std::string& bytes) {
    const std::string stream = Encoded(encoder, g, Interlacing::Interlaced, bytes);
    EXPECT_FALSE(stream.empty());
    return stream;
}

std::string EncodeJpeg(TransferSyntax::Enum syntax, const Geometry& g, const std::string& bytes) {
    return Encode(DataTransformerEncoderJpeg(syntax), g, bytes);
}

// Names the codec class directly instead of going through a transfer syntax. This is how the tests
// obtain JPEG-LS and JPEG 2000 streams to hand to the JPEG decoder. The empty lambda leaves the
// codec with the settings it starts with.
template <typename E> std::string EncodeWith(const Geometry& g, const std::string& bytes) {
    Plain plain(g, bytes);
    PointerDataType stream;
    EXPECT_TRUE(EncodeWithCodec<DataTransformerEncoderTemplate<E>>(plain.frame(), stream, [](auto&) {}));
    return Bytes(stream);
}

// The marker and precision of the stream's frame header.
struct FrameHeader {
    // Stays 0 when no frame header is found, which matches none of the markers the tests expect.
    unsigned marker = 0;
    unsigned precision = 0;
};
// Walks the marker segments from the first one after the two-byte start-of-image marker up to the
// first frame header. It relies on each segment before that header carrying a length field, which
// holds for tables and application data.
FrameHeader HeaderOf(const std::string& stream) {
    FrameHeader header;
    for (std::size_t at = 2; at + 4 < stream.size();) {
        const auto marker = unsigned(std::uint8_t(stream[at + 1]));
        // Frame headers use the codes C0 to CF, except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic conditioning). Without these exceptions a Huffman table placed before the
        // frame header would be taken for it, and a table byte for the precision.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            header.marker = marker;
            // The precision follows the two marker bytes and the two length bytes, hence offset 4.
            header.precision = std::uint8_t(stream[at + 4]);
            return header;
        }
        // The big-endian length counts its own two bytes but not the marker, so 2 is added. A
        // segment at 2 with length 16 puts the next marker at 2 + 2 + 16 = 20.
        at += 2 + ((std::size_t(std::uint8_t(stream[at + 2])) << 8) | std::uint8_t(stream[at + 3]));
    }
    return header;
}

// The stream as the one encapsulated frame of a module described by `g`, decoded.
struct Decoded {
    bool ok = false;
    std::string rows;
    // Signed, because a bottom-up layout has a negative pitch.
    std::int32_t pitch = 0;
    ImagePixelDataType pixels;
};
// Decoding works in place: the stream goes in as frame 0 and the decoded rows are read from the
// same frame list. Rows and pitch are collected after a failed decode as well, so they mean
// something only when ok is true.
Decoded DecodeStream(const DataTransformerDecoder& decoder, const Geometry& g, const std::string& stream) {
    Decoded decoded;
    Describe(decoded.pixels, g, Interlacing::Interlaced);
    decoded.pixels.m_Frames.m_Encapsulated.SetValue(true);
    AddFrame(decoded.pixels.m_Frames, 0, stream);
    decoded.ok = decoder.Decode(decoded.pixels);
    decoded.rows = Rows(decoded.pixels.m_Frames, 0);
    decoded.pitch = decoded.pixels.m_Frames.m_RowPitch.GetValue();
    return decoded;
}

// The default alignment of 1 adds no padding to the rows, so the result can be compared byte for
// byte with the packed samples. A negative alignment asks for rows stored bottom up.
Decoded DecodeJpeg(const Geometry& g, const std::string& stream, std::int32_t alignment = 1,
                   Interlacing::Enum interlacing = Interlacing::Interlaced) {
    return DecodeStream(DataTransformerDecoderJpeg(alignment, interlacing), g, stream);
}

TEST(JpegDecoder, SendsJpegLsAndJpeg2000StreamsToTheirOwnCodecs) {
    const Geometry g = Grey(6, 5, 16, 12);
    const std::string samples = Pattern(30, 2, 12);
    for (const std::string& stream : {EncodeWith<NxEncoderJpegLS>(g, samples), EncodeWith<NxEncoderJpeg2000>(g, samples)}) {
        // The decoder refuses very short frames, so a stream of a few bytes would fail for a
        // reason that has nothing to do with the choice of codec.
        ASSERT_GT(stream.size(), 8u);
        const Decoded decoded = DecodeJpeg(g, stream);
        EXPECT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.rows, samples);
    }
}

TEST(JpegDecoder, DecodesWithTheStreamsPrecisionAndFitsTheSamplesToTheFrame) {
    const std::string twelve = Pattern(20, 2, 12);
    const std::string sixteen = Pattern(20, 2, 16);
    const std::string eight = Pattern(20, 1, 8);
    // The 8-bit samples with the same values in two-byte words: a sample of 200 stays 200 and is
    // not scaled up to the 16-bit range. It is the expected result of one case and the input of
    // another.
    std::string widened;
    for (const char sample : eight)
        widened += Samples({std::uint8_t(sample)}, 2);
    // Samples and expected are references to the strings above, which therefore have to stay alive
    // and unchanged while the table is in use.
    struct Case {
        const char* what;
        Geometry written; // what the stream was made from
        const std::string& samples;
        Geometry read; // what the file says
        unsigned precision;
        const std::string& expected;
    } const cases[] = {
        {"12 bits stored in 16 allocated take the 12-bit codec", Grey(4, 5, 16, 12), twelve, Grey(4, 5, 16, 12), 12,
         twelve},
        {"12 bits stored in a 16-bit stream", Grey(4, 5, 16, 16), sixteen, Grey(4, 5, 16, 12), 16, sixteen},
        {"16 bits stored in a 12-bit stream", Grey(4, 5, 16, 12), twelve, Grey(4, 5, 16, 16), 12, twelve},
        {"an 8-bit stream in 16-bit words", Grey(4, 5, 8, 8), eight, Grey(4, 5, 16, 8), 8, widened},
        {"a 16-bit stream in bytes", Grey(4, 5, 16, 16), widened, Grey(4, 5, 8, 8), 16, eight},
    };
    // Each stream is written under one geometry and read under another. The codec has to follow
    // the precision in the stream, while the size of the output words follows the geometry read.
    // The 16-bit stream read into bytes comes back exact because its values are at most 255.
    for (const Case& c : cases) {
        const std::string stream =
            EncodeJpeg(TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14, c.written, c.samples);
        // Checked before decoding, so that a case cannot pass with a stream of another precision
        // than the one it is about.
        EXPECT_EQ(HeaderOf(stream).precision, c.precision) << c.what;
        const Decoded decoded = DecodeJpeg(c.read, stream);
        EXPECT_TRUE(decoded.ok) << c.what;
        EXPECT_EQ(decoded.rows, c.expected) << c.what;
    }
}

TEST(JpegDecoder, RefusesShortFramesDeepSamplesAndStreamsOfAnotherSize) {
    // Quality and mode belong to the whole process. They are saved here and put back at the end so
    // that tests run later see the old values. The checks in between are EXPECTs, which do not
    // return early and so cannot skip the restoring.
    const int quality = GetJpegQuality();
    const int mode = GetJpegCompressionMode();
    SetJpegQuality(42);
    SetJpegCompressionMode(1);
    const std::string stream = EncodeJpeg(TransferSyntax::JPEGLosslessNonHierarchical_Process14, Grey(4, 5, 8, 8), Pattern(20, 1, 8));
    // Seven bytes hold the start of a valid stream but are too few for the decoder to accept.
    EXPECT_FALSE(DecodeJpeg(Grey(4, 5, 8, 8), stream.substr(0, 7)).ok);
    // One bit more than the 16 the codecs take is enough for a refusal.
    EXPECT_FALSE(DecodeJpeg(Grey(4, 5, 32, 17), stream).ok);
    // One column too many here and one row too many in the next check: the size has to match in
    // both directions.
    EXPECT_FALSE(DecodeJpeg(Grey(4, 6, 8, 8), stream).ok);
    EXPECT_FALSE(DecodeJpeg(Grey(5, 5, 8, 8), stream).ok);
    Geometry colour = Grey(4, 5, 8, 8);
    colour.samples = 3;
    colour.photometric = PhotometricInterpretation::RGB;
    // The size agrees, but the stream has one component where the module asks for three samples
    // per pixel.
    EXPECT_FALSE(DecodeJpeg(colour, stream).ok);
    // Nor does the encoder take more than 16 bits; the process-wide settings stay.
    Plain deep(Grey(2, 2, 32, 20), std::string(16, '\x01'));
    // Has to be still null after the refusal: a failed encode leaves no partial stream behind.
    PointerDataType out;
    EXPECT_FALSE(DataTransformerEncoderJpeg(TransferSyntax::JPEGBaseline_Process1).EncodeFrame(deep.frame(), out));
    EXPECT_TRUE(out.IsNull());
    // 42 and 1 were set before the encodes and decodes above, so reading them back shows that none
    // of those calls changed the shared settings.
    EXPECT_EQ(GetJpegQuality(), 42);
    EXPECT_EQ(GetJpegCompressionMode(), 1);
    SetJpegQuality(quality);
    SetJpegCompressionMode(mode);
}

// At 8 bits the extended syntax also yields a baseline frame header, C0. Both lossless syntaxes
// yield C3.
TEST(JpegEncoder, CodesEightBitGreyLossyUnderBaselineAndExactlyUnderTheLosslessSyntaxes) {
    const Geometry g = Grey(16, 24, 8, 8);
    const std::string samples = Pattern(16 * 24, 1, 8);
    struct Case {
        TransferSyntax::Enum syntax;
        unsigned marker;
        bool exact;
    } const cases[] = {
        {TransferSyntax::JPEGBaseline_Process1, 0xC0, false},
        {TransferSyntax::JPEGExtended_Process2_4, 0xC0, false},
        {TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14, 0xC3, true},
        {TransferSyntax::JPEGLosslessNonHierarchical_Process14, 0xC3, true},
    };
    for (const Case& c : cases) {
        const std::string stream = EncodeJpeg(c.syntax, g, samples);
        EXPECT_EQ(HeaderOf(stream).marker, c.marker) << c.syntax;
        const Decoded decoded = DecodeJpeg(g, stream);
        ASSERT_TRUE(decoded.ok) << c.syntax;
        // The sizes are compared first, because a result of the wrong length would also count as
        // different and let the lossy cases pass.
        ASSERT_EQ(decoded.rows.size(), samples.size());
        // Works both ways: lossless cases must return the samples unchanged, and lossy ones must
        // differ. A lossy syntax that was quietly coded without loss would fail here.
        EXPECT_EQ(decoded.rows == samples, c.exact) << c.syntax;
    }
}

// Up to 8 bits stored give precision 8, even in 16-bit words, 12 bits give 12, and 14 or 16 bits
// give 16. The last two come out lossless (C3) although a lossy syntax was asked for, which is why
// they are expected to be exact.
TEST(JpegEncoder, ChoosesTheCodecByBitsStoredAndKeepsNarrowSamplesAsTheyAre) {
    struct Case {
        const char* what;
        Geometry geometry;
        TransferSyntax::Enum syntax;
        unsigned marker;
        unsigned precision;
        bool exact;
    } const cases[] = {
        {"6 bits stored", Grey(3, 4, 8, 6), TransferSyntax::JPEGLosslessNonHierarchical_Process14, 0xC3, 8, true},
        {"8 bits stored in words", Grey(3, 4, 16, 8), TransferSyntax::JPEGLosslessNonHierarchical_Process14, 0xC3, 8, true},
        {"12 bits stored lossy", Grey(8, 8, 16, 12), TransferSyntax::JPEGBaseline_Process1, 0xC1, 12, false},
        {"14 bits stored", Grey(3, 4, 16, 14), TransferSyntax::JPEGBaseline_Process1, 0xC3, 16, true},
        {"16 bits stored", Grey(3, 4, 16, 16), TransferSyntax::JPEGExtended_Process2_4, 0xC3, 16, true},
    };
    for (const Case& c : cases) {
        const std::size_t count = std::size_t(c.geometry.rows) * c.geometry.columns;
        // The pattern is given the bits stored, not the bits allocated, so the 6-bit case has
        // samples meant for 6 bits in 8-bit cells.
        const std::string samples = Pattern(count, c.geometry.SampleBytes(), c.geometry.bitsStored);
        const std::string stream = EncodeJpeg(c.syntax, c.geometry, samples);
        const FrameHeader header = HeaderOf(stream);
        EXPECT_EQ(header.marker, c.marker) << c.what;
        EXPECT_EQ(header.precision, c.precision) << c.what;
        const Decoded decoded = DecodeJpeg(c.geometry, stream);
        ASSERT_TRUE(decoded.ok) << c.what;
        EXPECT_EQ(decoded.rows == samples, c.exact) << c.what;
    }
}

TEST(JpegDecoder, LaysColourOutAsAskedAndNeverConvertsItAgain) {
    // Three rows of four pixels with three samples each, 36 bytes in all. Rows of 12 bytes are the
    // basis of the pitch and offsets checked at the end.
    Geometry g = Rgb(3, 4);
    const std::string planar = Pattern(g.FrameBytes(), 1, 8, 9);
    const std::string interleaved = Interleave(planar, 3, 1);
    // Stored planar, flattened to pixels before the codec sees it.
    const std::string stream =
        Encoded(DataTransformerEncoderJpeg(TransferSyntax::JPEGLosslessNonHierarchical_Process14), g, Interlacing::Planar, planar);
    ASSERT_FALSE(stream.empty());

    // Marked YBR_FULL: a JPEG-family decoder leaves what the codec gives.
    g.photometric = PhotometricInterpretation::YBRFull;
    // The samples were coded as RGB and are now labelled YBR_FULL. Getting the original planes
    // back shows that the label sets off no colour conversion.
    const Decoded planes = DecodeJpeg(g, stream, 1, Interlacing::Planar);
    ASSERT_TRUE(planes.ok);
    // One plane holds one byte per pixel, 12 here, where an interleaved frame would have all 36 in
    // a single plane.
    EXPECT_EQ(planes.pixels.m_Frames.GetFrame(0)->GetPlaneSize(0), 3 * 4);
    EXPECT_EQ(planes.rows, planar);
    const Decoded reversed = DecodeJpeg(g, stream, 1, Interlacing::InterlacedReversed);
    ASSERT_TRUE(reversed.ok);
    std::string expected = interleaved;
    // Builds the reversed order by exchanging the first and third sample of each pixel. The middle
    // one stays in place.
    for (std::size_t at = 0; at < expected.size(); at += 3)
        std::swap(expected[at], expected[at + 2]);
    EXPECT_EQ(reversed.rows, expected);
    const Decoded bottomUp = DecodeJpeg(g, stream, -4, Interlacing::Interlaced);
    ASSERT_TRUE(bottomUp.ok);
    // A row of 4 pixels takes 12 bytes, already a multiple of 4, so the alignment adds nothing and
    // only the sign changes. With three rows, the last one in memory starts at 2 * 12 = 24.
    EXPECT_EQ(bottomUp.pitch, -12);
    // Line 0 of the stream is the last row in memory.
    EXPECT_EQ(std::string(static_cast<const char*>(bottomUp.pixels.m_Frames.GetFrame(0)->GetPlane(0)) + 24, 12),
              interleaved.substr(0, 12));
}

TEST(JpegEncoder, TwoEncodesAtOnceKeepTheirOwnModes) {
    const Geometry deep = Grey(32, 32, 16, 16);
    const Geometry grey = Grey(32, 32, 8, 8);
    const std::string deepSamples = Pattern(32 * 32, 2, 16);
    const std::string greySamples = Pattern(32 * 32, 1, 8);
    // Each flag is written by one thread only and read after both joins, so no lock is needed.
    bool lossless = true;
    bool lossy = true;
    // Sixteen-bit lossless coding runs against 8-bit lossy coding, so a mode shared between the
    // two encoders would show as changed samples here or as a marker other than C0 in the other
    // thread.
    std::thread first([&] {
        const DataTransformerEncoderJpeg encoder(TransferSyntax::JPEGLosslessNonHierarchicalFirstOrderPrediction_Process14);
        for (int i = 0; i < 20; ++i)
            lossless = lossless && DecodeJpeg(deep, Encode(encoder, deep, deepSamples)).rows == deepSamples;
    });
    std::thread second([&] {
        const DataTransformerEncoderJpeg encoder(TransferSyntax::JPEGBaseline_Process1);
        for (int i = 0; i < 20; ++i)
            lossy = lossy && HeaderOf(Encode(encoder, grey, greySamples)).marker == 0xC0;
    });
    first.join();
    second.join();
    EXPECT_TRUE(lossless);
    EXPECT_TRUE(lossy);
}

TEST(Jpeg2000Encoder, WritesACodestreamTheDecoderGivesBackExactly) {
    const Geometry g = Rgb(5, 7);
    const std::string samples = Pattern(g.FrameBytes(), 1, 8, 4);
    for (const TransferSyntax::Enum syntax : {TransferSyntax::JPEG2000ImageCompressionLosslessOnly, TransferSyntax::JPEG2000ImageCompression}) {
        // The Plain object passed to Create is gone at the end of this statement. The samples to
        // be coded are handed over again in the Encode call.
        const std::unique_ptr<DataTransformerEncoder> encoder = DataTransformerEncoder::Create(Plain(g, samples).pixels, syntax);
        ASSERT_NE(encoder, nullptr);
        const std::string stream = Encode(*encoder, g, samples);
        // The start-of-codestream marker followed directly by the SIZ marker: a bare codestream,
        // without the boxes of a JP2 file around it.
        EXPECT_EQ(stream.substr(0, 4), "\xFF\x4F\xFF\x51");
        const Decoded decoded = DecodeStream(*DataTransformerDecoder::Create(syntax, 1, Interlacing::Interlaced), g, stream);
        EXPECT_TRUE(decoded.ok);
        // Holds for the second syntax too: it permits loss, but the encoder does not use that
        // here.
        EXPECT_EQ(decoded.rows, samples);
    }
}

// A codestream whose SIZ claims 32768 x 32768 samples for a frame of 256 x 256: refused before the
// library's pass over the header allocates for the 16384 tiles of that size.
TEST(Jpeg2000Decoder, RefusesAStreamClaimingALargerImageBeforeTheLibraryReadsItsHeader) {
    const Geometry g = Grey(256, 256, 8, 8);
    const std::string samples = Pattern(g.FrameBytes(), 1, 8);
    std::string stream = EncodeWith<NxEncoderJpeg2000>(g, samples);
    ASSERT_EQ(stream.substr(0, 4), "\xFF\x4F\xFF\x51");
    const std::unique_ptr<DataTransformerDecoder> decoder = DataTransformerDecoder::Create(
        TransferSyntax::JPEG2000ImageCompressionLosslessOnly, 1, Interlacing::Interlaced);
    ASSERT_NE(decoder, nullptr);
    // The untouched stream has to decode first. The later refusal can then only come from the
    // changed size fields.
    EXPECT_TRUE(DecodeStream(*decoder, g, stream).ok);
    // Xsiz and Ysiz.
    for (const std::size_t at : {std::size_t(8), std::size_t(12)})
        stream.replace(at, 4, std::string("\x00\x00\x80\x00", 4));
    // Declared outside the lambda so that the result is still there after the measured call.
    Decoded decoded;
    const std::optional<std::size_t> largest =
        OrvaneTest::LargestAllocation([&] { decoded = DecodeStream(*decoder, g, stream); });
    EXPECT_FALSE(decoded.ok);
    // The measurement is optional. Where there is none, the refusal alone is checked.
    if (largest) {
        // A limit of 1 MiB, well above the 64 KiB of the frame itself and far below the 1 GiB that
        // 32768 x 32768 one-byte samples would need.
        EXPECT_LT(*largest, std::size_t(1) << 20);
    }
}

// A multi-page TIFF file of grey 8-bit pages, page k filled with k + 1.
std::string TiffPages(const std::string& path, int pages, unsigned rows, unsigned columns) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    // If the file could not be opened, the loop body is skipped.
    for (int page = 0; tif != nullptr && page < pages; ++page) {
        TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, columns);
        TIFFSetField(tif, TIFFTAG_IMAGELENGTH, rows);
        TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
        TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 8);
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISBLACK);
        TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
        // Puts the whole page into a single strip.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, rows);
        TIFFSetField(tif, TIFFTAG_SUBFILETYPE, FILETYPE_PAGE);
        // This tag takes two values, the page's index counted from 0 and the number of pages.
        TIFFSetField(tif, TIFFTAG_PAGENUMBER, page, pages);
        std::string row(columns, char(page + 1));
        for (unsigned r = 0; r < rows; ++r)
            TIFFWriteScanline(tif, row.data(), r, 0);
        // Finishes the page and starts an empty directory, which is why the tags are set again for
        // each page.
        TIFFWriteDirectory(tif);
    }
    if (tif != nullptr)
        TIFFClose(tif);
    // Read only after TIFFClose, which writes out what the library still holds.
    return OrvaneTest::ReadFile(path);
}

TEST(TiffPixelData, FrameNumberTwoDecodesTheThirdPageAndFramesEncodeToATiffFile) {
    OrvaneTest::ScopedTempDir folder;
    const std::string pages = TiffPages(folder.File("pages.tif"), 3, 2, 3);
    ASSERT_FALSE(pages.empty());
    const Geometry g = Grey(2, 3, 8, 8);
    ImagePixelDataType pixels;
    Describe(pixels, g, Interlacing::Interlaced);
    pixels.m_Frames.m_Encapsulated.SetValue(true);
    // The entire three-page file is stored as the stream of frame 2, and no other frame is added.
    // The decoder has to pick the page by frame number: index 2 is the third page, whose 2 x 3
    // bytes are all 3.
    AddFrame(pixels.m_Frames, 2, pages);
    ASSERT_TRUE(DataTransformerDecoderTiff(1, Interlacing::Planar).Decode(pixels));
    EXPECT_EQ(Rows(pixels.m_Frames, 2), std::string(6, '\x03'));

    const Geometry colour = Rgb(4, 3);
    const std::string samples = Pattern(colour.FrameBytes(), 1, 8);
    const std::string file = Encode(DataTransformerEncoderTiff(), colour, samples);
    // The signature of a little-endian TIFF. The length is given because the fourth byte is zero
    // and would otherwise end the string early.
    EXPECT_EQ(file.substr(0, 4), std::string("II*\0", 4));
    const Decoded decoded = DecodeStream(DataTransformerDecoderTiff(1, Interlacing::Interlaced), colour, file);
    EXPECT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.rows, samples);
}

} // namespace
