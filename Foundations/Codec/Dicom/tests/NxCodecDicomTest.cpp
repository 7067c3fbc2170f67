#include "Dicom/NxImageCodecDicom.h"
#include "DicomTestFiles.h"
#include "Image/NxBuffer2DInfo.h"
#include "Image/NxImage.h"
#include "Jpeg/NxImageEncoderJpeg.h"
#include "Jpeg/NxJpegSettings.h"
#include "Jpeg2000/NxImageEncoderJpeg2000.h"
#include "LargestAllocation.h"
#include "OpenJpegWriter.h"
#include "ScopedTempDir.h"
#include "UnmarkedJpegStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace {

std::string Le16(std::initializer_list<uint16_t> values) {
    std::string out;
    for (uint16_t v : values)
        DicomTestFile::AppendWord(out, v, false);
    return out;
}

uint16_t At16(const NxImage& image, int channel, int x, int y) {
    uint16_t v;
    std::memcpy(&v, image.GetPlane(channel) + y * image.GetPitch() + 2 * x, 2);
    return v;
}

uint8_t At8(const NxImage& image, int channel, int x, int y) {
    return image.GetPlane(channel)[y * image.GetPitch() + x];
}

bool LoadBytes(const std::string& bytes, NxImage& image) {
    return NxImageCodecDicomLoadMemory(image, bytes.data(), bytes.size(), nullptr, nullptr);
}

TEST(DicomCodec, ExplicitBigEndianLoadsEightBitSamplesAndRefusesTwelve) {
    for (uint16_t bits : {8, 12}) {
        DicomTestFile file;
        file.Meta("1.2.840.10008.1.2.2");
        file.Explicit(0x0008, 0x0060, "CS", "OT", true);
        file.Pixels(2, 1, 1, bits == 8 ? 8 : 16, bits, "MONOCHROME2 ", 0, true);
        file.Explicit(0x7FE0, 0x0010, "OB", bits == 8 ? std::string("\x11\x22", 2) : std::string("\x00\x11\x00\x22", 4),
                      true);
        NxImage image;
        if (bits == 8) {
            ASSERT_TRUE(LoadBytes(file.bytes, image));
            EXPECT_EQ(image.width, 2);
            EXPECT_EQ(At8(image, 0, 1, 0), 0x22);
        } else {
            EXPECT_FALSE(LoadBytes(file.bytes, image));
            NxBuffer2DInfo info;
            ASSERT_TRUE(NxImageCodecDicomReadInfoMemory(info, file.bytes.data(), file.bytes.size()));
            EXPECT_EQ(info.bits, 12u);
        }
    }
}

TEST(DicomCodec, BareDataSetMustStartWithGroup0002Or0008) {
    const auto bare = [](uint16_t firstGroup) {
        DicomTestFile file(false);
        file.Implicit(firstGroup, 0x0020, std::string("X\0", 2));
        file.Implicit(0x0028, 0x0002, Le16({1})).Implicit(0x0028, 0x0004, "MONOCHROME2 ");
        file.Implicit(0x0028, 0x0010, Le16({1})).Implicit(0x0028, 0x0011, Le16({2}));
        file.Implicit(0x0028, 0x0100, Le16({8})).Implicit(0x0028, 0x0101, Le16({8}));
        file.Implicit(0x0028, 0x0102, Le16({7})).Implicit(0x7FE0, 0x0010, "\x05\x06");
        return file.bytes;
    };
    NxImage image;
    ASSERT_TRUE(LoadBytes(bare(0x0008), image));
    EXPECT_EQ(At8(image, 0, 1, 0), 6);
    EXPECT_FALSE(LoadBytes(bare(0x0010), image));
}

TEST(DicomCodec, MonochromeOneAndSignedSamplesBecomeUnsignedMonochromeTwo) {
    DicomTestFile inverted;
    inverted.Pixels(2, 1, 1, 16, 12, "MONOCHROME1 ").Explicit(0x7FE0, 0x0010, "OW", Le16({0, 4095}));
    NxImage image;
    ASSERT_TRUE(LoadBytes(inverted.bytes, image));
    EXPECT_EQ(At16(image, 0, 0, 0), 4095);
    EXPECT_EQ(At16(image, 0, 1, 0), 0);

    // -1 is 0x0FFF with the word's upper bits clear and 0xFFFF with the sign spread over them.
    DicomTestFile signedFile;
    signedFile.Pixels(5, 1, 1, 16, 12, "MONOCHROME2 ", 1)
        .Explicit(0x7FE0, 0x0010, "OW", Le16({0x0000, 0x07FF, 0x0800, 0x0FFF, 0xFFFF}));
    ASSERT_TRUE(LoadBytes(signedFile.bytes, image));
    EXPECT_EQ(At16(image, 0, 0, 0), 2048);
    EXPECT_EQ(At16(image, 0, 1, 0), 4095);
    EXPECT_EQ(At16(image, 0, 2, 0), 0);
    EXPECT_EQ(At16(image, 0, 3, 0), 2047);
    EXPECT_EQ(At16(image, 0, 4, 0), 2047);
}

// Every native layout against the rules written out sample by sample: MONOCHROME1 turned over on the first
// plane's worth of samples, planes one after another copied unchanged, interleaved two-byte samples
// clamped to the stored bits, or, signed, taken from their stored bits and made offset binary,
// interleaved bytes copied. Five columns leave each image row shorter than its pitch.
TEST(DicomCodec, NativeLayoutsReachThePlanesSampleForSample) {
    const struct {
        const char* what;
        uint16_t samples, bytes, bitsStored, representation;
        bool planar;
        const char* photometric;
    } cases[] = {
        {"16 stored", 1, 2, 16, 0, false, "MONOCHROME2 "},
        {"12 stored with high bits set", 1, 2, 12, 0, false, "MONOCHROME2 "},
        {"signed 16", 1, 2, 16, 1, false, "MONOCHROME2 "},
        {"signed 12", 1, 2, 12, 1, false, "MONOCHROME2 "},
        {"MONOCHROME1 16", 1, 2, 16, 0, false, "MONOCHROME1 "},
        {"MONOCHROME1 signed 12", 1, 2, 12, 1, false, "MONOCHROME1 "},
        {"MONOCHROME1 8", 1, 1, 8, 0, false, "MONOCHROME1 "},
        {"grey planes of 16", 1, 2, 12, 1, true, "MONOCHROME2 "},
        {"RGB 8", 3, 1, 8, 0, false, "RGB "},
        {"RGB 8 planes", 3, 1, 8, 0, true, "RGB "},
        {"RGB 16 planes", 3, 2, 16, 0, true, "RGB "},
        {"RGB signed 12", 3, 2, 12, 1, false, "RGB "},
        {"RGB 8 read as MONOCHROME1", 3, 1, 8, 0, false, "MONOCHROME1 "},
    };
    const size_t columns = 5, rows = 3;
    for (const auto& c : cases) {
        const size_t count = columns * rows * c.samples;
        const uint32_t mask = c.bytes == 2 ? 0xFFFF : 0xFF;
        std::vector<uint32_t> stored(count);
        std::string pixels;
        for (size_t i = 0; i < count; ++i) {
            stored[i] = uint32_t(i * 40503 + 77) & mask;
            if (c.bytes == 2)
                DicomTestFile::AppendWord(pixels, uint16_t(stored[i]), false);
            else
                pixels += char(stored[i]);
        }
        DicomTestFile file;
        file.Pixels(uint16_t(columns), uint16_t(rows), c.samples, uint16_t(8 * c.bytes), c.bitsStored,
                    c.photometric, c.representation);
        file.Us(0x0006, c.planar ? 1 : 0).Explicit(0x7FE0, 0x0010, c.bytes == 2 ? "OW" : "OB", pixels);
        NxImage image;
        ASSERT_TRUE(LoadBytes(file.bytes, image)) << c.what;
        ASSERT_EQ(image.channels, c.samples) << c.what;

        const uint32_t maximum = (1u << c.bitsStored) - 1;
        if (std::string(c.photometric) == "MONOCHROME1 ")
            for (size_t i = 0; i < columns * rows; ++i)
                stored[i] = (maximum - stored[i]) & mask;
        const uint32_t offset = c.representation != 0 ? 1u << (c.bitsStored - 1) : 0;
        // A signed sample is its bits stored alone; an unsigned one is clamped to them.
        const auto convert = [&](uint32_t word) {
            return c.representation != 0 ? (word & maximum) ^ offset : std::min(word, maximum);
        };
        int mismatches = 0;
        for (size_t k = 0; k < c.samples; ++k)
            for (size_t y = 0; y < rows; ++y)
                for (size_t x = 0; x < columns; ++x) {
                    uint32_t expected;
                    if (c.planar)
                        expected = stored[(k * rows + y) * columns + x];
                    else if (c.bytes == 2)
                        expected = convert(stored[(y * columns + x) * c.samples + k]);
                    else
                        expected = stored[(y * columns + x) * c.samples + k];
                    const uint32_t got = c.bytes == 2 ? At16(image, int(k), int(x), int(y))
                                                      : At8(image, int(k), int(x), int(y));
                    mismatches += got != expected;
                }
        EXPECT_EQ(mismatches, 0) << c.what;
    }
}

// The copy asks the caller's callback before each row and stops when it answers false, leaving no pixels.
TEST(DicomCodec, ProgressCallbackSeesEveryRowAndMayCancel) {
    DicomTestFile file;
    file.Pixels(2, 3, 1, 16, 16, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OW", Le16({1, 2, 3, 4, 5, 6}));
    struct Calls {
        std::vector<int> rows;
        int cancelAt = -1;
    } calls;
    const auto callback = [](const NxBuffer2D*, int row, void* data) {
        Calls& c = *static_cast<Calls*>(data);
        c.rows.push_back(row);
        return row != c.cancelAt;
    };
    NxImage image;
    ASSERT_TRUE(NxImageCodecDicomLoadMemory(image, file.bytes.data(), file.bytes.size(), callback, &calls));
    EXPECT_EQ(calls.rows, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(At16(image, 0, 1, 2), 6);
    calls = Calls{{}, 1};
    EXPECT_FALSE(NxImageCodecDicomLoadMemory(image, file.bytes.data(), file.bytes.size(), callback, &calls));
    EXPECT_EQ(calls.rows, (std::vector<int>{0, 1}));
    EXPECT_EQ(image.GetPlane(0), nullptr);
}

TEST(DicomCodec, UnsupportedTransferSyntaxesFailToLoadButStillDescribeTheImage) {
    for (const char* syntax : {"1.2.840.10008.1.2.4.50", "1.2.840.10008.1.2.4.80", "1.2.840.10008.1.2.5"}) {
        DicomTestFile file;
        file.Meta(syntax).Pixels(3, 2, 1, 8, 8, "MONOCHROME2 ");
        file.ExplicitUndefined(0x7FE0, 0x0010, "OB",
                               DicomTestFile::Item("") + DicomTestFile::Item(std::string(8, '\x01')) +
                                   DicomTestFile::SequenceEnd());
        NxImage image;
        EXPECT_FALSE(LoadBytes(file.bytes, image)) << syntax;
        NxBuffer2DInfo info;
        ASSERT_TRUE(NxImageCodecDicomReadInfoMemory(info, file.bytes.data(), file.bytes.size())) << syntax;
        EXPECT_EQ(info.width, 3);
        EXPECT_EQ(info.height, 2);
    }
}

TEST(DicomCodec, RefusedDescriptions) {
    const struct {
        const char* name;
        std::string photometric;
        uint16_t samples;
        std::string pixels;
    } cases[] = {{"palette", "PALETTE COLOR ", 1, "\x01\x02"},
                 {"unpadded RGB is read as RG", "RGB", 3, "\x01\x02\x03\x04\x05\x06"},
                 {"short pixel data", "MONOCHROME2 ", 1, "\x01"},
                 {"two samples", "MONOCHROME2 ", 2, "\x01\x02\x03\x04"}};
    for (const auto& c : cases) {
        DicomTestFile file;
        file.Pixels(2, 1, c.samples, 8, 8, c.photometric).Explicit(0x7FE0, 0x0010, "OB", c.pixels);
        NxImage image;
        EXPECT_FALSE(LoadBytes(file.bytes, image)) << c.name;
        NxBuffer2DInfo info;
        EXPECT_TRUE(NxImageCodecDicomReadInfoMemory(info, file.bytes.data(), file.bytes.size())) << c.name;
    }
}

TEST(DicomCodec, LengthsThatRunPastTheFileAreRefused) {
    DicomTestFile good;
    good.Pixels(2, 1, 1, 8, 8, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OB", "\x01\x02");
    NxImage image;
    ASSERT_TRUE(LoadBytes(good.bytes, image));
    // The pixel data element claims 0x100 bytes of the two it has.
    std::string lying = good.bytes;
    lying[lying.size() - 6] = 0x00;
    lying[lying.size() - 5] = 0x01;
    EXPECT_FALSE(LoadBytes(lying, image));
    // Cut anywhere, the file never loads and never reads past its end.
    for (size_t cut = 0; cut < good.bytes.size(); ++cut)
        EXPECT_FALSE(LoadBytes(good.bytes.substr(0, cut), image)) << cut;
}

// A header that claims a 65535 x 65535 image over two bytes of pixels: refused before an image of 4 GB is
// allocated for it, so the image loaded before is left as it was. The same holds for the icon.
TEST(DicomCodec, HeaderClaimingMorePixelsThanTheFileHoldsAllocatesNothing) {
    DicomTestFile good;
    good.Pixels(2, 1, 1, 8, 8, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OB", "\x01\x02");
    DicomTestFile huge;
    huge.Pixels(65535, 65535, 1, 8, 8, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OB", "\x01\x02");
    NxImage image;
    ASSERT_TRUE(LoadBytes(good.bytes, image));
    EXPECT_FALSE(LoadBytes(huge.bytes, image));
    ASSERT_EQ(image.width, 2);
    EXPECT_EQ(At8(image, 0, 1, 0), 0x02);

    DicomTestFile iconItem(false);
    iconItem.Pixels(65535, 65535, 1, 8, 8, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OB", "\x0A\x0B");
    DicomTestFile withIcon;
    withIcon.Explicit(0x0088, 0x0200, "SQ", DicomTestFile::Item(iconItem.bytes));
    EXPECT_FALSE(NxImageCodecDicomLoadThumbnailMemory(image, withIcon.bytes.data(), withIcon.bytes.size()));
    EXPECT_EQ(image.width, 2);
}

TEST(DicomCodec, LongExplicitTextBeforeThePixelsIsSkippedWhole) {
    DicomTestFile file;
    file.Explicit(0x0008, 0x0060, "CS", "OT");
    file.Explicit(0x0020, 0x4000, "UT", std::string(70000, 'a'));
    file.Pixels(2, 1, 1, 8, 8, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OB", "\x01\x02");
    NxImage image;
    EXPECT_TRUE(LoadBytes(file.bytes, image));
}

TEST(DicomCodec, IconImageIsTheThumbnail) {
    OrvaneTest::ScopedTempDir dir;
    DicomTestFile plain;
    plain.Pixels(2, 1, 1, 8, 8, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OB", "\x01\x02");
    OrvaneTest::WriteFile(dir.File("plain.dcm"), plain.bytes);
    NxImage image;
    EXPECT_FALSE(NxImageCodecDicomHasThumbnail(dir.File("plain.dcm")));
    EXPECT_FALSE(NxImageCodecDicomLoadThumbnail(image, dir.File("plain.dcm")));
    EXPECT_FALSE(NxImageCodecDicomLoad(image, dir.File("plain.dcm"), nullptr, nullptr, NxImageFlagThumbnailOnly));

    DicomTestFile iconItem(false);
    iconItem.Pixels(2, 2, 1, 8, 8, "MONOCHROME2 ").Explicit(0x7FE0, 0x0010, "OB", "\x0A\x0B\x0C\x0D");
    DicomTestFile withIcon;
    // The image itself is incomplete: no pixel description at all.
    withIcon.Explicit(0x0088, 0x0200, "SQ", DicomTestFile::Item(iconItem.bytes));
    OrvaneTest::WriteFile(dir.File("icon.dcm"), withIcon.bytes);
    EXPECT_TRUE(NxImageCodecDicomHasThumbnail(dir.File("icon.dcm")));
    ASSERT_TRUE(NxImageCodecDicomLoad(image, dir.File("icon.dcm"), nullptr, nullptr, NxImageFlagThumbnailOnly));
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(At8(image, 0, 1, 1), 0x0D);
    NxBuffer2DInfo info;
    ASSERT_TRUE(NxImageCodecDicomReadInfo(info, dir.File("icon.dcm"), 0));
    EXPECT_EQ(info.width, 0);
    EXPECT_FALSE(NxImageCodecDicomLoad(image, dir.File("icon.dcm"), nullptr, nullptr, 0));

    // An icon item whose pixel element claims more than the item holds is not read.
    std::string lying = withIcon.bytes;
    const size_t at = lying.size() - 4 - 4;
    lying[at] = char(0xFF);
    OrvaneTest::WriteFile(dir.File("lying.dcm"), lying);
    EXPECT_FALSE(NxImageCodecDicomHasThumbnail(dir.File("lying.dcm")));
}

// An 8-bit grey image with a gradient, encoded by our own encoders.
void Gradient(NxImage& image) {
    ASSERT_TRUE(image.Create(16, 8, 1, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            image.GetPlane(0)[y * image.GetPitch() + x] = uint8_t(x * 16 + y);
}

// `file` with one fragment of encapsulated pixel data after its image description.
std::string Encapsulate(DicomTestFile file, const std::string& stream, bool offsetTable) {
    std::string padded = stream;
    if (padded.size() % 2)
        padded += '\0';
    const std::string table = offsetTable ? std::string("\0\0\0\0", 4) : std::string();
    file.ExplicitUndefined(0x7FE0, 0x0010, "OB",
                           DicomTestFile::Item(table) + DicomTestFile::Item(padded) + DicomTestFile::SequenceEnd());
    return file.bytes;
}

std::string Encapsulated(const std::string& syntax, const std::string& stream, bool offsetTable) {
    DicomTestFile file;
    file.Meta(syntax).Pixels(16, 8, 1, 8, 8, "MONOCHROME2 ");
    return Encapsulate(file, stream, offsetTable);
}

TEST(DicomCodec, EncapsulatedJpeg2000AndJpegDecodeAndAnOffsetTableOnlyHurtsJpeg2000) {
    NxImage source;
    Gradient(source);
    unsigned char* data = nullptr;
    int size = 0;
    NxImageEncoderJpeg2000 j2k(&source, nullptr);
    ASSERT_TRUE(j2k.EncodeToMemory(data, size));
    const std::string j2kStream(reinterpret_cast<char*>(data), size_t(size));
    delete[] data;

    NxImage image;
    ASSERT_TRUE(LoadBytes(Encapsulated("1.2.840.10008.1.2.4.90", j2kStream, false), image));
    EXPECT_TRUE(image.IsEqual(source));
    EXPECT_FALSE(LoadBytes(Encapsulated("1.2.840.10008.1.2.4.91", j2kStream, true), image));

    SetJpegCompressionMode(1);
    NxImageEncoderJpeg8 jpeg(&source, nullptr);
    ASSERT_TRUE(jpeg.EncodeToMemory(data, size));
    SetJpegCompressionMode(GetDefaultJpegCompressionMode());
    const std::string jpegStream(reinterpret_cast<char*>(data), size_t(size));
    delete[] data;
    for (bool table : {false, true}) {
        NxImage decoded;
        ASSERT_TRUE(LoadBytes(Encapsulated("1.2.840.10008.1.2.4.70", jpegStream, table), decoded)) << table;
        EXPECT_TRUE(decoded.IsEqual(source, 0)) << table;
    }
    // Pixel data too short to hold even the item headers.
    DicomTestFile tiny;
    tiny.Meta("1.2.840.10008.1.2.4.70").Pixels(16, 8, 1, 8, 8, "MONOCHROME2 ");
    tiny.ExplicitUndefined(0x7FE0, 0x0010, "OB", DicomTestFile::Item("") + DicomTestFile::SequenceEnd());
    EXPECT_FALSE(LoadBytes(tiny.bytes, image));
}

// The encoded stream of a 1024 x 256 grey gradient of 8-bit samples, with the frame its header states
// changed to `columns` x `rows` samples of `precision` bits. The place of the frame is the format's own:
// the SIZ marker right after the start of a JPEG 2000 codestream; the frame marker of a JPEG stream,
// whose coding becomes arithmetic so that its few bytes may claim any size. The JPEG-LS and RLE streams
// are headers only: this codec decodes neither.
std::string StreamClaiming(const std::string& syntax, uint32_t columns, uint32_t rows, unsigned precision) {
    const auto big16 = [](uint32_t value) { return std::string{char(value >> 8), char(value)}; };
    if (syntax == "1.2.840.10008.1.2.4.80")
        return "\xFF\xD8\xFF\xF7" + big16(11) + char(precision) + big16(rows) + big16(columns) +
               std::string("\x01\x01\x11\x00\xFF\xDA\x00\x08\x01\x01\x00\x00\x00\x00\x12\x34\xFF\xD9", 18);
    if (syntax == "1.2.840.10008.1.2.5") {
        // Fifteen segments, each said to start far past the stream's end.
        std::string header(64, '\0');
        header[0] = 15;
        for (int segment = 1; segment <= 15; ++segment)
            header[4 * segment + 3] = char(0x7F);
        return header;
    }
    NxImage source;
    EXPECT_TRUE(source.Create(1024, 256, 1, 8));
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 1024; ++x)
            source.GetPlane(0)[y * source.GetPitch() + x] = uint8_t(x / 4 + y);
    unsigned char* data = nullptr;
    int size = 0;
    std::string stream;
    if (syntax == "1.2.840.10008.1.2.4.90") {
        NxImageEncoderJpeg2000 encoder(&source, nullptr);
        EXPECT_TRUE(encoder.EncodeToMemory(data, size));
        stream.assign(reinterpret_cast<char*>(data), size_t(size));
        // SOC, SIZ, Lsiz, Rsiz, Xsiz, Ysiz, ..., Csiz, then the first component's precision less one.
        EXPECT_EQ(stream.compare(0, 4, "\xFF\x4F\xFF\x51"), 0);
        for (int i = 0; i < 4; ++i) {
            stream[8 + i] = char(columns >> (24 - 8 * i));
            stream[12 + i] = char(rows >> (24 - 8 * i));
        }
        stream[42] = char(precision - 1);
    } else {
        NxImageEncoderJpeg8 encoder(&source, nullptr);
        EXPECT_TRUE(encoder.EncodeToMemory(data, size));
        stream.assign(reinterpret_cast<char*>(data), size_t(size));
        const size_t frame = stream.find("\xFF\xC0");
        EXPECT_NE(frame, std::string::npos);
        stream.replace(frame, 9, "\xFF\xC9" + big16(11) + char(precision) + big16(rows) + big16(columns));
    }
    delete[] data;
    return stream;
}

// A frame is decoded only when its stream's header states the data set's own size, number of samples
// and sample width: a data set of 1024 x 256 whose stream claims a far larger image is refused before
// anything of that size is allocated (a decoder would otherwise reserve the claimed image whole, and
// the JPEG 2000 library's pass over a header its tiles).
TEST(DicomCodec, AFrameClaimingAnotherSizeThanItsDataSetIsRefusedBeforeItIsDecoded) {
    const struct {
        const char* what;
        const char* syntax;
        uint32_t columns;
        uint32_t rows;
        unsigned precision;
    } cases[] = {
        {"JPEG 2000", "1.2.840.10008.1.2.4.90", 3997952, 1024, 8},
        {"JPEG 2000 of one more row", "1.2.840.10008.1.2.4.90", 1024, 257, 8},
        {"JPEG 2000 of 12-bit samples", "1.2.840.10008.1.2.4.90", 1024, 256, 12},
        {"JPEG", "1.2.840.10008.1.2.4.70", 30000, 30000, 8},
        {"JPEG of one column less", "1.2.840.10008.1.2.4.70", 1023, 256, 8},
        {"JPEG-LS", "1.2.840.10008.1.2.4.80", 60000, 60000, 16},
        {"RLE", "1.2.840.10008.1.2.5", 1024, 256, 8},
    };
    for (const auto& c : cases) {
        DicomTestFile file;
        file.Meta(c.syntax).Pixels(1024, 256, 1, 8, 8, "MONOCHROME2 ");
        const std::string bytes =
            Encapsulate(file, StreamClaiming(c.syntax, c.columns, c.rows, c.precision), false);
        NxImage image;
        bool loaded = true;
        const std::optional<size_t> largest =
            OrvaneTest::LargestAllocation([&] { loaded = LoadBytes(bytes, image); });
        EXPECT_FALSE(loaded) << c.what;
        if (largest) {
            EXPECT_LT(*largest, size_t(4) << 20) << c.what;
        }
    }
    // The streams as encoded load.
    for (const char* syntax : {"1.2.840.10008.1.2.4.90", "1.2.840.10008.1.2.4.70"}) {
        DicomTestFile file;
        file.Meta(syntax).Pixels(1024, 256, 1, 8, 8, "MONOCHROME2 ");
        NxImage image;
        EXPECT_TRUE(LoadBytes(Encapsulate(file, StreamClaiming(syntax, 1024, 256, 8), false), image))
            << syntax;
        EXPECT_EQ(image.width, 1024) << syntax;
    }
}

// A colour stream without a JFIF or Adobe marker, its component ids 0, 1, 2, holds the colours the
// image's label names: RGB here, not the YCbCr the JPEG library would take it for.
TEST(DicomCodec, AnUnmarkedColourStreamHasTheColoursOfItsLabel) {
    std::string rgb;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            rgb += {char(20 + 12 * x), char(30 + 10 * y), char(230 - 6 * x - 5 * y)};
    DicomTestFile file;
    file.Meta("1.2.840.10008.1.2.4.51").Pixels(16, 16, 3, 8, 8, "RGB ");
    NxImage image;
    ASSERT_TRUE(
        LoadBytes(Encapsulate(file, OrvaneTest::UnmarkedBaselineJpeg(rgb, 16, 16, false), false), image));
    ASSERT_EQ(image.channels, 3u);
    double difference = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            for (int c = 0; c < 3; ++c)
                difference += std::abs(int(At8(image, c, x, y)) - int(uint8_t(rgb[(y * 16 + x) * 3 + c])));
    EXPECT_LE(difference / (16 * 16 * 3), 3.0);
}

// Frames written by OpenJPEG reach the image with the values that were encoded; then the codec's own
// display rule applies: signed samples become offset binary (-1024 in 16 bits is 0x7C00; the decoder
// spreads the sign of 12 and 14 bits over the word, which the stored bits alone leave out).
TEST(DicomCodec, Jpeg2000FramesOfSignedAndTwelveBitSamplesKeepTheirValues) {
    OrvaneTest::ScopedTempDir dir;
    const struct {
        const char* what;
        RawComponent component;
        uint16_t representation;
        int lowest;
    } cases[] = {
        {"signed 16-bit CT range", RawComponent{1, 1, 16, true}, 1, -1024},
        {"signed 12-bit", RawComponent{1, 1, 12, true}, 1, -2048},
        {"signed 14-bit about air", RawComponent{1, 1, 14, true}, 1, -4000},
        {"unsigned 12-bit", RawComponent{1, 1, 12, false}, 0, 0},
    };
    for (const auto& c : cases) {
        const auto value = [&c](int, int x, int y) { return c.lowest + (y * 64 + x * 7) % 4096; };
        const std::string path = dir.File("frame.j2k");
        ASSERT_TRUE(WriteRaw(path, OPJ_CODEC_J2K, 64, 64, {c.component}, value)) << c.what;
        const uint16_t bits = uint16_t(c.component.precision);
        DicomTestFile file;
        file.Meta("1.2.840.10008.1.2.4.90").Pixels(64, 64, 1, 16, bits, "MONOCHROME2 ", c.representation);
        NxImage image;
        ASSERT_TRUE(LoadBytes(Encapsulate(file, OrvaneTest::ReadFile(path), false), image)) << c.what;
        ASSERT_EQ(image.bits, bits);
        const uint16_t offset = c.representation != 0 ? uint16_t(1u << (bits - 1)) : 0;
        const uint16_t mask = uint16_t((1u << bits) - 1);
        int mismatches = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                mismatches += At16(image, 0, x, y) != ((uint16_t(value(0, x, y)) & mask) ^ offset);
        EXPECT_EQ(mismatches, 0) << c.what;
        EXPECT_EQ(At16(image, 0, 0, 0), int(c.lowest) + offset) << c.what;
    }
}

TEST(DicomCodec, SavedFilesLoadBackUnchanged) {
    OrvaneTest::ScopedTempDir dir;
    for (unsigned channels : {1u, 3u})
        for (unsigned bits : {8u, 12u, 16u}) {
            NxImage source;
            ASSERT_TRUE(source.Create(5, 4, channels, bits));
            for (unsigned c = 0; c < channels; ++c)
                for (int y = 0; y < 4; ++y)
                    for (int x = 0; x < 5; ++x) {
                        const uint32_t v = (x * 977 + y * 313 + c * 71) & ((1u << bits) - 1);
                        unsigned char* row = source.GetPlane(int(c)) + y * source.GetPitch();
                        if (bits == 8)
                            row[x] = uint8_t(v);
                        else
                            std::memcpy(row + 2 * x, &v, 2);
                    }
            const std::string path = dir.File("saved.dcm");
            ASSERT_TRUE(NxImageCodecDicomSave(source, path, nullptr, nullptr, 0));
            NxImage back;
            ASSERT_TRUE(NxImageCodecDicomLoad(back, path, nullptr, nullptr, 0)) << channels << " " << bits;
            EXPECT_EQ(back.bits, bits);
            EXPECT_TRUE(back.IsEqual(source)) << channels << " " << bits;
        }
}

// The crafted files of testdata/dicom-corpus: lying lengths, short pixel data, odd encapsulation. None
// may load, and none may make the parser read outside its buffers (this test runs under ASan).
TEST(DicomCodec, CraftedCorpusIsRefusedWithoutReadingPastABuffer) {
    const std::string folder = OrvaneTest::TestDataDir() + "/dicom-corpus";
    int files = 0;
    for (const std::string& name : OrvaneTest::FileNames(folder)) {
        if (name.size() < 5 || name.substr(name.size() - 4) != ".dcm")
            continue;
        ++files;
        const std::string bytes = OrvaneTest::ReadFile(folder + "/" + name);
        NxImage image;
        const bool loads = LoadBytes(bytes, image);
        EXPECT_EQ(loads, name.rfind("ok-", 0) == 0) << name;
        NxBuffer2DInfo info;
        NxImageCodecDicomReadInfoMemory(info, bytes.data(), bytes.size());
        NxImageCodecDicomLoadThumbnailMemory(image, bytes.data(), bytes.size());
    }
    EXPECT_GT(files, 0) << folder;
}

} // namespace
