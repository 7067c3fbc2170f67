// RLE Lossless frames crafted byte by byte: segments, PackBits runs, the header's limits, 8- and 16-bit
// samples, colour layouts.
#include "PixelTestSupport.h"

#include "DicomFile/DataTransformerDecoderRLE.h"

#include <gtest/gtest.h>

namespace {

using namespace PixelTest;

// Literal runs of at most 128 bytes.
std::string Literal(const std::string& bytes) {
    std::string out;
    // A control byte n from 0 to 127 announces n + 1 literal bytes, hence the step of 128: 130
    // bytes become 0x7F with 128 bytes, then 0x01 with the last two. Empty input gives an empty
    // segment.
    for (std::size_t at = 0; at < bytes.size(); at += 128) {
        const std::string run = bytes.substr(at, 128);
        out.push_back(char(run.size() - 1));
        out += run;
    }
    return out;
}

// A frame of the segments, each at the offset the header gives it.
std::string RleFrame(const std::vector<std::string>& segments) {
    // The header is sixteen little endian 32-bit words, the segment count and then up to 15
    // offsets, so callers pass at most 15 segments.
    std::string header(64, '\0');
    std::uint32_t offset = 64;
    const auto put = [&header](std::size_t at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            header[at + std::size_t(i)] = char((value >> (8 * i)) & 0xFF);
    };
    put(0, std::uint32_t(segments.size()));
    std::string body;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        // Offsets count from the start of the header: segments of 5 and 3 bytes get 64 and 69. The
        // segments follow one another without padding.
        put(4 + 4 * i, offset);
        body += segments[i];
        offset += std::uint32_t(segments[i].size());
    }
    return header + body;
}

// Describes the frames as interleaved even for colour, so that AddFrame keeps the compressed
// stream in one plane instead of cutting it into one plane per sample.
ImagePixelDataType RleModule(const Geometry& g) {
    ImagePixelDataType pixels;
    Describe(pixels, g, Interlacing::Interlaced);
    pixels.m_Frames.m_Encapsulated.SetValue(true);
    return pixels;
}

TEST(RleDecoder, AGreyFrameOfOneSegmentFillsPaddedRows) {
    ImagePixelDataType pixels = RleModule(Grey(2, 3));
    // A literal run, a replicate run of three.
    AddFrame(pixels.m_Frames, 0, RleFrame({std::string("\x02" "abc") + "\xFE" "d"}));
    ASSERT_TRUE(DataTransformerDecoderRLE(4, Interlacing::Planar).Decode(pixels));
    // Three bytes a row are rounded up to the alignment of 4.
    EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), 4);
    // Compares eight bytes of the raw plane, because Rows would drop the padding byte that ends
    // each row. The control byte 0xFE is -2, which repeats the next byte 3 times.
    EXPECT_EQ(std::string(static_cast<const char*>(pixels.m_Frames.GetFrame(0)->GetPlane(0)), 8),
              std::string("abc\0ddd\0", 8));
}

// A run that does not fit is dropped whole, not clipped: 0xFD asks for four bytes where the frame
// has one left, and that byte stays zero. Decoding still reports success.
TEST(RleDecoder, SkipsControlByte80AndStopsBeforeARunThatCrossesTheSegmentEnd) {
    struct Case {
        const char* what;
        std::string segment;
        std::string rows;
    } const cases[] = {
        {"0x80 is passed over", std::string("\x80\x01" "ab\x80\x03" "cdef", 10), "abcdef"},
        // The literal run of four has only three bytes left in the segment.
        {"a literal run cut by the segment end", std::string("\x01" "ab\x03" "cde", 7), std::string("ab\0\0\0\0", 6)},
        // A replicate run that would write past the frame stops the segment.
        {"a run past the frame", std::string("\x04" "abcde\xFD" "x", 8), std::string("abcde\0", 6)},
    };
    for (const Case& c : cases) {
        ImagePixelDataType pixels = RleModule(Grey(2, 3));
        AddFrame(pixels.m_Frames, 0, RleFrame({c.segment}));
        ASSERT_TRUE(DataTransformerDecoderRLE(1, Interlacing::Planar).Decode(pixels)) << c.what;
        EXPECT_EQ(Rows(pixels.m_Frames, 0), c.rows) << c.what;
    }
}

// For the second pixel R = 90 + 1.402 x 72 = 191 (0xBF), G = 90 + 0.344 x 74 - 0.714 x 72 = 64
// (0x40), and B = 90 - 1.772 x 74 is negative and clamps to 0. The first pixel has neutral chroma
// and stays 0x80 in the three planes.
TEST(RleDecoder, YbrFullPlanesBecomeRgbOnlyWhenDecodedPlanar) {
    Geometry g = Grey(1, 2);
    g.samples = 3;
    g.photometric = PhotometricInterpretation::YBRFull;
    // Y, Cb, Cr segments of two pixels: grey, and Y 90 Cb 54 Cr 200.
    const std::string frame = RleFrame({Literal("\x80\x5A"), Literal("\x80\x36"), Literal("\x80\xC8")});
    ImagePixelDataType planar = RleModule(g);
    AddFrame(planar.m_Frames, 0, frame);
    ASSERT_TRUE(DataTransformerDecoderRLE(1, Interlacing::Planar).Decode(planar));
    EXPECT_EQ(Rows(planar.m_Frames, 0), std::string("\x80\xBF\x80\x40\x80\x00", 6));

    ImagePixelDataType interleaved = RleModule(g);
    AddFrame(interleaved.m_Frames, 0, frame);
    ASSERT_TRUE(DataTransformerDecoderRLE(1, Interlacing::Interlaced).Decode(interleaved));
    // The same stream keeps its Y, Cb, Cr values here and is only regrouped by pixel.
    EXPECT_EQ(Rows(interleaved.m_Frames, 0), std::string("\x80\x80\x80\x5A\x36\xC8", 6));
}

TEST(RleDecoder, Decodes16BitSamplesFromTheirHighAndLowByteSegments) {
    ImagePixelDataType pixels = RleModule(Grey(2, 2, 16, 16));
    // Samples 0x0102, 0xFC18 (-1000), 0x8000, 0x00FF: the high bytes, then the low bytes.
    AddFrame(pixels.m_Frames, 0, RleFrame({Literal(std::string("\x01\xFC\x80\x00", 4)), Literal(std::string("\x02\x18\x00\xFF", 4))}));
    ASSERT_TRUE(DataTransformerDecoderRLE(-1, Interlacing::Planar).Decode(pixels));
    // An alignment of -1 asks for rows stored bottom-up, so the pitch is minus two columns of two
    // bytes.
    EXPECT_EQ(pixels.m_Frames.m_RowPitch.GetValue(), -4);
    // Rows follows the negative pitch from the top row, so the samples compare in reading order.
    EXPECT_EQ(Rows(pixels.m_Frames, 0), Samples({0x0102, 0xFC18, 0x8000, 0x00FF}, 2));

    Geometry rgb = Grey(1, 2, 16, 16);
    rgb.samples = 3;
    rgb.photometric = PhotometricInterpretation::RGB;
    ImagePixelDataType colour = RleModule(rgb);
    AddFrame(colour.m_Frames, 0,
             RleFrame({Literal("\x11\x12"), Literal("\x01\x02"), Literal("\x21\x22"), Literal("\x03\x04"),
                       Literal("\x31\x32"), Literal("\x05\x06")}));
    ASSERT_TRUE(DataTransformerDecoderRLE(1, Interlacing::InterlacedReversed).Decode(colour));
    // The reversed layout puts blue first: the third pair of segments gives 0x31 and 0x05, so the
    // first pixel starts with 0x3105.
    EXPECT_EQ(Rows(colour.m_Frames, 0), Samples({0x3105, 0x2103, 0x1101, 0x3206, 0x2204, 0x1202}, 2));
}

TEST(RleDecoder, ThreePlanesBottomUpEachInTheirOwnThird) {
    Geometry g = Grey(2, 2);
    g.samples = 3;
    g.photometric = PhotometricInterpretation::RGB;
    ImagePixelDataType pixels = RleModule(g);
    AddFrame(pixels.m_Frames, 0, RleFrame({Literal("abcd"), Literal("efgh"), Literal("ijkl")}));
    ASSERT_TRUE(DataTransformerDecoderRLE(-1, Interlacing::Planar).Decode(pixels));
    // The planes lie back to back in one block, so twelve bytes from plane 0 cover the three. The
    // rows are flipped inside each plane; flipping the whole block would give klijghefcdab
    // instead.
    EXPECT_EQ(std::string(static_cast<const char*>(pixels.m_Frames.GetFrame(0)->GetPlane(0)), 12), "cdabghefklij");
}

TEST(RleDecoder, RefusesFramesItCannotDecodeAndSamplesItDoesNotKnow) {
    struct Case {
        const char* what;
        Geometry geometry;
        std::string frame;
    };
    Geometry twoSamples = Grey(1, 4);
    twoSamples.samples = 2;
    std::string sixteen = RleFrame({Literal("ab")});
    // Patches the low byte of the segment count; the header has room for only 15 offsets.
    sixteen[0] = 16;
    std::string outside = RleFrame({Literal("ab")});
    // Patches the low byte of the first offset from 64 to 240, while the frame is only 67 bytes
    // long.
    outside[4] = char(0xF0);
    const Case cases[] = {
        {"only a header", Grey(1, 4), std::string(64, '\0')},
        {"a segment past the data", Grey(1, 4), outside},
        {"more segments than the header holds", Grey(1, 4), sixteen},
        {"32-bit samples", Grey(1, 1, 32, 32), RleFrame({Literal("a"), Literal("b"), Literal("c"), Literal("d")})},
        {"two samples a pixel", twoSamples, RleFrame({Literal("abcd"), Literal("efgh")})},
    };
    for (const Case& c : cases) {
        ImagePixelDataType pixels = RleModule(c.geometry);
        AddFrame(pixels.m_Frames, 0, c.frame);
        EXPECT_FALSE(DataTransformerDecoderRLE(1, Interlacing::Planar).Decode(pixels)) << c.what;
    }
    // No segment at all decodes to zeros.
    ImagePixelDataType empty = RleModule(Grey(1, 4));
    // One byte longer than the refused frame that is only a header, with a segment count of zero.
    AddFrame(empty.m_Frames, 0, std::string(65, '\0'));
    ASSERT_TRUE(DataTransformerDecoderRLE(1, Interlacing::Planar).Decode(empty));
    EXPECT_EQ(Rows(empty.m_Frames, 0), std::string(4, '\0'));
}

// The header alone is longer than one plane of 25 bytes, so the decoder has to read on across the
// plane borders to reach the segments.
TEST(RleDecoder, ReadsAFrameSplitIntoPlanesOnReadingAsOneStream) {
    Geometry g = Grey(1, 2);
    g.samples = 3;
    g.photometric = PhotometricInterpretation::RGB;
    ImagePixelDataType pixels;
    Describe(pixels, g, Interlacing::Planar);
    pixels.m_Frames.m_Encapsulated.SetValue(true);
    // 64 + 3 x 3 bytes and two of padding, split into three planes of 25 bytes as a planar native frame would be; the
    // container counts it interleaved so that the frame is complete.
    std::string frame = RleFrame({Literal("ab"), Literal("cd"), Literal("ef")});
    // Makes the 73 bytes divisible by three; without it AddFrame would give planes of 24 bytes and
    // leave the last byte outside them.
    frame += std::string(2, '\0');
    AddFrame(pixels.m_Frames, 0, frame);
    // Has to follow AddFrame, which splits the bytes only while the container is still planar.
    pixels.m_Frames.m_Interlacing.SetValue(Interlacing::Interlaced);
    ASSERT_TRUE(DataTransformerDecoderRLE(1, Interlacing::Interlaced).Decode(pixels));
    EXPECT_EQ(Rows(pixels.m_Frames, 0), "acebdf");
}

} // namespace
