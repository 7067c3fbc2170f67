/*
 * Builds small TIFF files with libtiff, plants a binary record in the ImageDescription tag and
 * checks that it comes back whole. Data runs from RecordBytes through WriteImageWithRecord into a
 * file, then through NxDecoderTiff, whose text and image geometry go to TiffImageInfo for
 * decoding. Another test has tiffdump show the same tag independently, and the last one replays
 * stored inputs through the fuzz entry point.
 */
#include "DataTypes/DeviceModel.h"
#include "DicomFile/TiffImageInfo.h"
#include "ExternalTool.h"
#include "RecordBytes.h"
#include "ScopedTempDir.h"
#include "Tiff/NxDecoderTiff.h"
#include "TiffMetadataFuzzInput.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <vector>

using namespace Orvane::DataModule;
using OrvaneTest::RecordBytes;

namespace {

// Writes, with libtiff, an 8-bit image of zero samples whose ImageDescription holds `record` byte
// for byte. libtiff writes an ASCII tag up to its first NUL byte, so the record goes in as a
// placeholder of its length, whose bytes are then replaced.
void WriteImageWithRecord(const std::string& path, const char* mode, uint32_t width, uint32_t height,
                          uint16_t channels, const std::string& record) {
    // The closing NUL counts towards the length: a 354-byte record gets 353 X's and one NUL. The
    // record must not be empty, because size() - 1 would wrap around.
    const std::string placeholder = std::string(record.size() - 1, 'X') + '\0';
    TIFF* tif = TIFFOpen(path.c_str(), mode);
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, height);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, channels);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, uint16_t(8));
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC,
                 uint16_t(channels == 1 ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_RGB));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, uint16_t(PLANARCONFIG_CONTIG));
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, height);
    TIFFSetField(tif, TIFFTAG_IMAGEDESCRIPTION, placeholder.c_str());
    // One byte per sample with the channels interleaved, so a 32-pixel row of 3 channels takes 96
    // bytes.
    std::vector<uint8_t> row(size_t(width) * channels, 0);
    for (uint32_t y = 0; y < height; ++y)
        ASSERT_EQ(TIFFWriteScanline(tif, row.data(), y, 0), 1);
    // Closing writes out the directory with its tags, so the file can be read back and patched
    // only after this.
    TIFFClose(tif);

    std::string bytes = OrvaneTest::ReadFile(path);
    const size_t at = bytes.find(placeholder);
    ASSERT_NE(at, std::string::npos);
    // With a second match it would be unclear which bytes belong to the tag, so the placeholder
    // must occur exactly once.
    ASSERT_EQ(bytes.find(placeholder, at + 1), std::string::npos);
    // Equal lengths keep the tag's count and the file's offsets valid.
    bytes.replace(at, record.size(), record);
    OrvaneTest::WriteFile(path, bytes);
}

} // namespace

TEST(TiffMetadataFile, RecordInTheImageDescriptionIsReadInEitherByteOrder) {
    OrvaneTest::ScopedTempDir dir;
    const RecordBytes xray = RecordBytes(0x5406, 335).Text(2, "20230401").Text(10, "Sensor").Text(266, "36");
    const RecordBytes camera = RecordBytes(56).Text(14, "09/10/95").Text(22, "A ").Text(24, "Camera");
    // The record members are references, so xray and camera must outlive the table. Modes "wl" and
    // "wb" make libtiff write little and big endian.
    const struct {
        const char* name;
        const char* mode;
        uint32_t width, height;
        uint16_t channels;
        const RecordBytes& record;
    } cases[] = {
        {"xray-little.tif", "wl", 480, 380, 1, xray},
        {"xray-big.tif", "wb", 480, 380, 1, xray},
        {"camera-little.tif", "wl", 32, 16, 3, camera},
        {"camera-big.tif", "wb", 32, 16, 3, camera},
    };
    for (const auto& c : cases) {
        const std::string path = dir.File(c.name);
        WriteImageWithRecord(path, c.mode, c.width, c.height, c.channels, c.record);
        NxDecoderTiff decoder(nullptr);
        ASSERT_TRUE(decoder.OpenFile(path, true)) << c.name;
        // Compared over the full record, so a text cut at its first NUL would fail here.
        EXPECT_EQ(decoder.GetText(1), c.record.Bytes()) << c.name;

        TiffImageInfo info;
        ASSERT_TRUE(info.ReadMetadataRecord(decoder.GetText(1), decoder.width, decoder.height, decoder.bits,
                                            decoder.channels))
            << c.name;
        date_time date;
        EXPECT_TRUE(info.GetAcquisitionDate(date));
        // Fatal on failure, because the GetValue(0) calls below need an entry at position 0.
        ASSERT_EQ(info.GetToothNumbers().Count(), 1u) << c.name;
        // The channel count tells the two records apart: one channel means xray, three mean
        // camera.
        if (c.channels == 1) {
            EXPECT_EQ(info.GetDeviceText(), "Sensor");
            EXPECT_EQ(info.GetDeviceType(), DeviceModel::ToText(DeviceModel::SensaRect));
            EXPECT_EQ(info.GetPixelWidth(), 0.05828f);
            EXPECT_EQ(info.GetPixelHeight(), 0.04884f);
            EXPECT_EQ(date.Year(), 2023);
            EXPECT_EQ(info.GetToothNumbers().GetValue(0).GetEnum(), ToothNumber::T_36);
        } else {
            EXPECT_EQ(info.GetDeviceText(), "Camera");
            EXPECT_EQ(info.GetDeviceType(), "Frame Grabber");
            // The camera record holds a two-digit year, so "09/10/95" has to come out as 1995.
            EXPECT_EQ(date.Year(), 1995);
            EXPECT_EQ(info.GetToothNumbers().GetValue(0).GetEnum(), ToothNumber::T_55);
        }
    }
}

TEST(TiffMetadataFile, TiffdumpShowsTheRecordWeWrote) {
    if (!OrvaneTest::HaveTool("tiffdump"))
        GTEST_SKIP() << "tiffdump (libtiff-tools) is not installed";
    OrvaneTest::ScopedTempDir dir;
    const RecordBytes record = RecordBytes(0x5409, 354).Text(2, "20240615").Text(10, "Sensor HD");
    // Both rounds reuse one path; the second file may replace the first because its dump has been
    // checked by then.
    for (const char* mode : {"wl", "wb"}) {
        const std::string path = dir.File("dump.tif");
        WriteImageWithRecord(path, mode, 64, 48, 1, record);
        const std::string dump = OrvaneTest::RunTool({"tiffdump", path}).output;
        // The second mode letter picks the expected byte-order mark: 0x4949 is "II" for little
        // endian, 0x4d4d is "MM" for big endian.
        EXPECT_NE(dump.find(mode[1] == 'l' ? "Magic: 0x4949" : "Magic: 0x4d4d"), std::string::npos) << dump;
        // The tag's count is the record's, and its text runs from the version word up to the first NUL.
        EXPECT_NE(dump.find("ImageDescription (270) ASCII (2) 354<\\tT20240615Sensor HD\\0"),
                  std::string::npos)
            << dump;
    }
}

// The crafted records of testdata/tiff-metadata-corpus, each behind the byte that picks its image
// (see the fuzz target); "ok-*" are read, the rest refused, none reads outside a buffer (the test
// runs under AddressSanitizer).
TEST(TiffMetadataFile, CraftedRecordsAreReadOrRefusedWithoutReadingPastABuffer) {
    const std::string folder = OrvaneTest::TestDataDir() + "/tiff-metadata-corpus";
    const std::vector<std::string> names = OrvaneTest::FileNames(folder);
    // With no names the loop below would pass without replaying anything.
    EXPECT_FALSE(names.empty()) << folder;
    for (const std::string& name : names) {
        const std::string bytes = OrvaneTest::ReadFile(folder + "/" + name);
        // Searching from position 0 lets rfind match only at the start of the name, which makes
        // this a prefix test.
        EXPECT_EQ(
            OrvaneFuzz::ReadTiffMetadataInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()),
            name.rfind("ok-", 0) == 0)
            << name;
    }
}
