/*
 * Checks how byte records of X-ray and camera images become image information. Byte strings of a
 * given version and size go through the record decoders, which bring older layouts up to one fixed
 * array, and through TiffImageInfo, whose getters are then compared with expected values. The
 * channel count picks the decoder: one channel reads an X-ray record, three a camera record.
 * Several tests reuse one TiffImageInfo on purpose, so that a value left from the read before
 * would show. The byte offsets in the tests are those of the stored layouts and have to move
 * together with the decoders.
 */
#include "DataTypes/DeviceModel.h"
#include "DicomFile/Pelagor6MetadataRecord.h"
#include "DicomFile/TiffImageInfo.h"
#include "RecordBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Orvane::DataModule;
using OrvaneTest::RecordBytes;

namespace {

// Copies exactly count bytes, zero bytes included, so a comparison also covers the padding behind
// a text. The caller keeps at + count within N; nothing here checks it.
template <size_t N> std::string TextAt(const std::array<uint8_t, N>& record, size_t at, size_t count) {
    return std::string(reinterpret_cast<const char*>(record.data() + at), count);
}

// Reads the low byte first on any host: the bytes 03 54 give 0x5403. It touches at + 1 too, so at
// may be N - 2 at most.
template <size_t N> uint16_t WordAt(const std::array<uint8_t, N>& record, size_t at) {
    return uint16_t(record[at] | record[at + 1] << 8);
}

void ExpectDate(const TiffImageInfo& info, int year, int month, int day) {
    date_time date;
    EXPECT_TRUE(info.GetAcquisitionDate(date));
    EXPECT_EQ(date.Year(), year);
    EXPECT_EQ(date.Month(), month);
    EXPECT_EQ(date.Day(), day);
    EXPECT_EQ(date.Hour() + date.Minute() + date.Second(), 0);
}

std::string Model(DeviceModel::Enum model) {
    return DeviceModel::ToText(model);
}

} // namespace

// The stored date is day, month, two-digit year, with '/', '.' or '-' between them, and is
// rewritten as year, month, day. The cases pin the turn of the century between 79 and 80:
// "31.12.80" becomes 19801231, while "01-02-79" becomes 20790201.
TEST(XrayRecord, OlderDatesTakeTheirCenturyFromTheYearDigits) {
    const struct {
        uint16_t version;
        const char* stored;
        const char* upgraded;
        int year, month, day;
    } cases[] = {
        {0x5403, "05/11/98", "19981105", 1998, 11, 5},
        {0x5404, "05/11/07", "20071105", 2007, 11, 5},
        {0x5405, "31.12.80", "19801231", 1980, 12, 31},
        {0x5403, "01-02-79", "20790201", 2079, 2, 1},
    };
    for (const auto& c : cases) {
        // The date follows the two version bytes, hence offset 2. These three versions share the
        // size 334.
        const RecordBytes stored = RecordBytes(c.version, 334).Text(2, c.stored);
        XrayRecord record;
        ASSERT_TRUE(DecodeXrayRecord(stored, 500, 500, record)) << c.stored;
        EXPECT_EQ(TextAt(record, 2, 8), c.upgraded);
        EXPECT_EQ(WordAt(record, 0), 0) << "an upgraded record carries no version";
        TiffImageInfo info;
        ASSERT_TRUE(info.ReadMetadataRecord(stored, 500, 500, 8, 1));
        ExpectDate(info, c.year, c.month, c.day);
    }
}

// Camera dates do not use the X-ray rule for the century: "05/11/07" gives 1907 here and 2007 in
// an X-ray record.
TEST(CameraRecord, OlderRecordsAreBroughtUpAndTheirDatesAreOfThe1900s) {
    CameraRecord record;
    const RecordBytes v5402 = RecordBytes(0x5402, 288).Text(16, "05/11/07").Text(24, "36").Text(32, "Camera");
    ASSERT_TRUE(DecodeCameraRecord(v5402, record));
    EXPECT_EQ(WordAt(record, 0), 0x5403);
    EXPECT_EQ(TextAt(record, 16, 8), "19071105");
    EXPECT_EQ(TextAt(record, 24, 2), "36");
    // The explicit length 7 keeps the zero byte in the expected string; built from the literal
    // alone, it would end at "Camera".
    EXPECT_EQ(TextAt(record, 32, 7), std::string("Camera\0", 7));
    // The 0x5402 record ends at byte 287. Byte 288 exists only from 0x5403 on, and the upgrade has
    // to give it a defined value.
    EXPECT_EQ(record[288], 0);

    // The legacy layout has no version word, so its first 24 bytes move up by two when the word is
    // put in front: 0 to 2, 14 to 16, 22 to 24. The text at 24 moves to 32, because the two-byte
    // field before it grows to eight.
    const RecordBytes legacy = RecordBytes(56)
                                   .Text(0, "ABCDEFGHIJKL")
                                   .Text(12, "MN")
                                   .Text(14, "24-12-99")
                                   .Text(22, "A ")
                                   .Text(24, "Old camera");
    ASSERT_TRUE(DecodeCameraRecord(legacy, record));
    EXPECT_EQ(WordAt(record, 0), 0x5403);
    EXPECT_EQ(TextAt(record, 2, 14), "ABCDEFGHIJKLMN");
    EXPECT_EQ(TextAt(record, 16, 8), "19991224");
    // The same array still held the previous record, so the six zeros show that the widened field
    // is padded and keeps nothing from before.
    EXPECT_EQ(TextAt(record, 24, 8), std::string("A \0\0\0\0\0\0", 8));
    EXPECT_EQ(TextAt(record, 32, 11), std::string("Old camera\0", 11));

    // The 'Z' sits in the byte that an upgrade sets to zero, so a needless upgrade of a current
    // record would be noticed.
    const RecordBytes current = RecordBytes(0x5403, 289).Text(16, "20190708").Text(288, "Z");
    ASSERT_TRUE(DecodeCameraRecord(current, record));
    EXPECT_EQ(TextAt(record, 0, 289), current.Bytes()) << "the current version is taken as it is";
}

TEST(MetadataRecord, OnlyTheSizeOfTheRecordsVersionIsRead) {
    struct Case {
        std::string name;
        std::string bytes;
        bool read;
    };
    // A legacy X-ray record has no version to go by. It is known by its length of 45 or 46
    // together with a digit in one of its first two bytes, where the day of the date stands.
    // Either condition alone is refused.
    std::vector<Case> xray = {
        {"44 bytes of digits", RecordBytes(44).Text(0, "0123456789").Bytes(), false},
        {"legacy 45, digit first", RecordBytes(45).Text(0, "0").Bytes(), true},
        {"legacy 45, digit second", RecordBytes(45).Text(1, "9").Bytes(), true},
        {"legacy 46", RecordBytes(46).Text(0, "12").Bytes(), true},
        {"45 without a digit", RecordBytes(45).Text(0, "ab").Bytes(), false},
        {"47 with digits", RecordBytes(47).Text(0, "12").Bytes(), false},
        {"empty", "", false},
    };
    const std::pair<uint16_t, size_t> versions[] = {{0x5401, 48},  {0x5402, 278}, {0x5403, 334},
                                                    {0x5404, 334}, {0x5405, 334}, {0x5406, 335},
                                                    {0x5407, 343}, {0x5408, 348}, {0x5409, 354}};
    // Each version is tried at its exact size and one byte to either side, so neither a shorter
    // nor a longer record passes. Failure names show the version in decimal: 0x5401 appears as
    // 21505.
    for (const auto& [version, size] : versions) {
        const std::string name = "version " + std::to_string(version) + " of ";
        xray.push_back({name + std::to_string(size), RecordBytes(version, size).Bytes(), true});
        xray.push_back({name + std::to_string(size - 1), RecordBytes(version, size - 1).Bytes(), false});
        xray.push_back({name + std::to_string(size + 1), RecordBytes(version, size + 1).Bytes(), false});
    }
    // 354 is the right size for 0x5409, so only the version can cause this refusal.
    xray.push_back({"unknown version 0x540A", RecordBytes(0x540A, 354).Bytes(), false});
    for (const Case& c : xray) {
        XrayRecord record;
        // Filled with 0xFF first, because an array that began as zeros would pass the check for a
        // cleared record even if the decoder never touched it.
        record.fill(0xFF);
        EXPECT_EQ(DecodeXrayRecord(c.bytes, 480, 380, record), c.read) << c.name;
        if (!c.read) {
            EXPECT_EQ(record, XrayRecord{}) << c.name << ": a refused record is left cleared";
        }
        TiffImageInfo info;
        EXPECT_EQ(info.ReadMetadataRecord(c.bytes, 480, 380, 8, 1), c.read) << c.name;
    }

    // Legacy camera records are taken by their length of 56 without a digit being asked for. A
    // version word still comes first: 56 bytes that begin with 0x5402 are refused, since that
    // version needs 288.
    const Case camera[] = {
        {"55 bytes", RecordBytes(55).Bytes(), false},
        {"legacy 56", RecordBytes(56).Bytes(), true},
        {"legacy 57", RecordBytes(57).Bytes(), false},
        {"0x5402 of 288", RecordBytes(0x5402, 288).Bytes(), true},
        {"0x5402 of 289", RecordBytes(0x5402, 289).Bytes(), false},
        {"0x5402 of 56", RecordBytes(0x5402, 56).Bytes(), false},
        {"0x5403 of 289", RecordBytes(0x5403, 289).Bytes(), true},
        {"0x5403 of 288", RecordBytes(0x5403, 288).Bytes(), false},
    };
    for (const Case& c : camera) {
        CameraRecord record;
        record.fill(0xFF);
        EXPECT_EQ(DecodeCameraRecord(c.bytes, record), c.read) << c.name;
        if (!c.read) {
            EXPECT_EQ(record, CameraRecord{}) << c.name;
        }
        TiffImageInfo info;
        EXPECT_EQ(info.ReadMetadataRecord(c.bytes, 640, 480, 8, 3), c.read) << c.name;
    }
}

TEST(XrayRecord, LegacyRecordTravelsThroughEveryLayout) {
    // Legacy offsets are date 0, device text 8, tooth 40 and flags 44. The flag byte 0x0D also has
    // bit 3 set, which in newer records belongs to the first setting; here that setting must stay
    // 0.
    const RecordBytes legacy =
        RecordBytes(45).Text(0, "05/11/98").Text(8, "  Legacy sensor").Text(40, "36").Byte(44, 0x0D);
    TiffImageInfo info;
    ASSERT_TRUE(info.ReadMetadataRecord(legacy, 480, 380, 8, 1));
    ExpectDate(info, 1998, 11, 5);
    EXPECT_EQ(info.GetDeviceText(), "Legacy sensor");
    EXPECT_EQ(info.GetSecondText(), "");
    EXPECT_EQ(info.GetDeviceType(), Model(DeviceModel::SensaRect));
    // The legacy record holds no pixel size, so both values follow from the 480 x 380 image.
    EXPECT_FLOAT_EQ(info.GetPixelWidth(), 0.05828f);
    EXPECT_FLOAT_EQ(info.GetPixelHeight(), 0.04884f);
    ASSERT_EQ(info.GetToothNumbers().Count(), 1u);
    EXPECT_EQ(info.GetToothNumbers().GetValue(0).GetEnum(), ToothNumber::T_36);
    // Only the three low bits of the old flag byte survive: bit 0 and bit 2 set, bit 1 clear.
    EXPECT_EQ(info.GetAcquisitionSettings(), (AcquisitionSettings{0, 0, 0, 1, 0, 0, 0, 0, 0, 0}));
}

TEST(XrayRecord, PixelSizeOfAnOlderRecordComesFromTheImageSize) {
    const RecordBytes stored =
        RecordBytes(0x5406, 335).Text(2, "20230401").Text(10, "Sensor").Text(266, "36");
    // Width and height swap their pixel sizes when the image is turned. The 190 x 240 image is 380
    // x 480 halved, and its pixels are twice as large: 2 x 0.04884 = 0.09768. A size has to match
    // exactly; 381 rows instead of 380 already give 0 and the unknown model.
    const struct {
        int width, height;
        float pixelWidth, pixelHeight;
        DeviceModel::Enum model;
    } cases[] = {
        {480, 380, 0.05828f, 0.04884f, DeviceModel::SensaRect},
        {380, 480, 0.04884f, 0.05828f, DeviceModel::SensaRect},
        {512, 768, 0.039f, 0.039f, DeviceModel::SensaSquare},
        {768, 512, 0.039f, 0.039f, DeviceModel::SensaSquare},
        {680, 920, 0.039f, 0.039f, DeviceModel::SensaSquare},
        {920, 680, 0.039f, 0.039f, DeviceModel::SensaSquare},
        {190, 240, 0.09768f, 0.11656f, DeviceModel::SensaRect},
        {240, 190, 0.11656f, 0.09768f, DeviceModel::SensaRect},
        {500, 500, 0.0f, 0.0f, DeviceModel::Unknown},
        {480, 381, 0.0f, 0.0f, DeviceModel::Unknown},
    };
    for (const auto& c : cases) {
        TiffImageInfo info;
        ASSERT_TRUE(info.ReadMetadataRecord(stored, c.width, c.height, 8, 1));
        EXPECT_EQ(info.GetPixelWidth(), c.pixelWidth) << c.width << " x " << c.height;
        EXPECT_EQ(info.GetPixelHeight(), c.pixelHeight) << c.width << " x " << c.height;
        EXPECT_EQ(info.GetDeviceType(), Model(c.model)) << c.width << " x " << c.height;
        // The tooth is read for every size, including those that give no model.
        EXPECT_EQ(info.GetToothNumbers().Count(), 1u);
    }
    EXPECT_EQ(Model(DeviceModel::Unknown), "Unknown");
}

TEST(XrayRecord, RecordThatCarriesItsPixelSizeKeepsIt) {
    // 0x5407 is 0x5406 plus two floats: 335 + 8 = 343. In the current layout the floats stand at
    // 340 and 344, and byte 334 moves to 338 to make room for the words at 334 and 336, which are
    // zero after an upgrade. The 480 x 380 image would give 0.05828, so reading 0.02 shows that
    // the stored size wins.
    const RecordBytes v5407 = RecordBytes(0x5407, 343)
                                  .Text(2, "20210304")
                                  .Byte(332, 0x1A)
                                  .Byte(334, 0x7F)
                                  .Float(335, 0.02f)
                                  .Float(339, 0.02f);
    XrayRecord record;
    ASSERT_TRUE(DecodeXrayRecord(v5407, 480, 380, record));
    EXPECT_EQ(record[338], 0x7F) << "the byte after the flags is carried along";
    EXPECT_EQ(WordAt(record, 334), 0);
    TiffImageInfo info;
    ASSERT_TRUE(info.ReadMetadataRecord(v5407, 480, 380, 8, 1));
    EXPECT_EQ(info.GetPixelWidth(), 0.02f);
    EXPECT_EQ(info.GetDeviceType(), Model(DeviceModel::SensaHighResolution));
    // 0x1A is binary 11010: bits 3 and 4 give the 3 in front, bit 1 gives the 1 at index 7, and
    // bits 0 and 2 are clear, so index 3 is 0.
    EXPECT_EQ(info.GetAcquisitionSettings(), (AcquisitionSettings{3, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
}

TEST(XrayRecord, CurrentRecordGivesItsAcquisitionSettings) {
    // The values tell signed fields from unsigned ones. Bytes 0xFD, 0xFB and 0xF9 must come out as
    // -3, -5 and -7 and the word at 348 as -300, while the word at 336 stays 65535 and does not
    // become -1.
    RecordBytes current = RecordBytes(0x5409, 354)
                              .Byte(330, 0xFD)
                              .Byte(331, 4)
                              .Byte(332, 0x1C)
                              .Byte(333, 0xFB)
                              .Word(334, 700)
                              .Word(336, 65535)
                              .Byte(339, 0xF9)
                              .Float(340, 0.039f)
                              .Float(344, 0.039f)
                              .Word(348, uint16_t(-300));
    TiffImageInfo info;
    ASSERT_TRUE(info.ReadMetadataRecord(current, 800, 600, 8, 1));
    EXPECT_EQ(info.GetAcquisitionSettings(), (AcquisitionSettings{3, -7, -300, 2, -3, 4, -5, 0, 700, 65535}));
    EXPECT_EQ(info.GetDeviceType(), Model(DeviceModel::SensaSquareCalibrated));

    // 0x5408 is the same layout without setting G.
    const std::string v5408 = RecordBytes(current).Word(0, 0x5408).Bytes().substr(0, 348);
    // Cutting the record to 348 bytes removes the word at 348, so the third setting falls from
    // -300 to 0 and the rest stays.
    ASSERT_TRUE(info.ReadMetadataRecord(v5408, 800, 600, 8, 1));
    EXPECT_EQ(info.GetAcquisitionSettings(), (AcquisitionSettings{3, -7, 0, 2, -3, 4, -5, 0, 700, 65535}));

    // Bit 0 wins over bit 2.
    ASSERT_TRUE(info.ReadMetadataRecord(current.Byte(332, 0x07), 800, 600, 8, 1));
    // With 0x07, bits 0 and 2 are both set and index 3 is 1; bit 2 without bit 0 gave 2 above.
    // Index 7 follows bit 1.
    EXPECT_EQ(info.GetAcquisitionSettings()[3], 1);
    EXPECT_EQ(info.GetAcquisitionSettings()[7], 1);
}

TEST(XrayRecord, DeviceModelFollowsThePixelSizeThresholds) {
    // A nonzero word at 334 or 336 is enough to turn the square model into the calibrated one. The
    // pairs 0.05 x 0.04 and 0.04 x 0.05 give different models, so width and height must not be
    // exchanged.
    const struct {
        float width, height;
        uint16_t d, e;
        DeviceModel::Enum model;
    } cases[] = {
        {0.039f, 0.039f, 0, 0, DeviceModel::SensaSquare},
        {0.039f, 0.039f, 1, 0, DeviceModel::SensaSquareCalibrated},
        {0.039f, 0.039f, 0, 1, DeviceModel::SensaSquareCalibrated},
        {0.02f, 0.02f, 0, 0, DeviceModel::SensaHighResolution},
        {0.05f, 0.04f, 0, 0, DeviceModel::SensaRect},
        // The float nearest 0.04 lies below the decimal 0.04, and likewise for 0.03 and 0.019.
        {0.04f, 0.05f, 0, 0, DeviceModel::Unknown},
        {0.03f, 0.03f, 0, 0, DeviceModel::SensaHighResolution},
        {0.019f, 0.019f, 0, 0, DeviceModel::Unknown},
        {0.0f, 0.0f, 0, 0, DeviceModel::Unknown},
    };
    for (const auto& c : cases) {
        const RecordBytes current =
            RecordBytes(0x5409, 354).Float(340, c.width).Float(344, c.height).Word(334, c.d).Word(336, c.e);
        XrayRecord record;
        ASSERT_TRUE(DecodeXrayRecord(current, 800, 600, record));
        EXPECT_EQ(DeviceModelFromPixelSize(record), Model(c.model)) << c.width << " x " << c.height;
        if (c.model != DeviceModel::Unknown) {
            EXPECT_NE(Model(c.model).find("Sensa"), std::string::npos)
                << "the TIFF adapter's intra-oral rule";
        }
    }
}

TEST(XrayRecord, SegmentTableIsPanoramicOnlyWhenWellFormed) {
    const struct {
        const char* name;
        RecordBytes table;
        // The limit bounds start plus length, inclusively: 10 + 90 = 100 passes and 10 + 91 = 101
        // does not. Without a value the upper end is not checked, but negative starts and empty
        // segments are still refused.
        std::optional<int> limit;
        bool panoramic;
    } cases[] = {
        {"no segment", RecordBytes(56).Segments(0, 0, {}), std::nullopt, true},
        {"within the limit", RecordBytes(56).Segments(0, 0, {{0, 10}, {10, 90}}), 100, true},
        {"past the limit", RecordBytes(56).Segments(0, 0, {{0, 10}, {10, 91}}), 100, false},
        {"starting at the limit", RecordBytes(56).Segments(0, 0, {{100, 1}}), 100, false},
        {"far out without a limit", RecordBytes(56).Segments(0, 0, {{30000, 2000}}), std::nullopt, true},
        {"negative start", RecordBytes(56).Segments(0, 0, {{-1, 10}}), std::nullopt, false},
        {"empty segment", RecordBytes(56).Segments(0, 0, {{5, 0}}), std::nullopt, false},
        {"nine segments",
         RecordBytes(56).Segments(0, 0,
                                  {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}),
         9, true},
        {"ten segments", RecordBytes(56).Segments(0, 0, {}).Word(14, 10), std::nullopt, false},
        {"negative count", RecordBytes(56).Segments(0, 0, {}).Word(14, 0xFFFF), std::nullopt, false},
        {"no letter P", RecordBytes(56).Segments(0, 0, {}).Byte(0, 'p'), std::nullopt, false},
    };
    // The count is a signed word at offset 14 and may be 0 to 9: 0xFFFF reads as -1 and is
    // refused, as is 10.
    for (const auto& c : cases)
        EXPECT_EQ(IsPanoramicSegmentTable(c.table.Data(), c.limit), c.panoramic) << c.name;
}

TEST(XrayRecord, PanoramicImageHasNoTeethAndItsOwnPixelSize) {
    // The segments end at 1000 + 2000 = 3000, exactly the image width used first, so one column
    // less makes the table invalid. The argument decides whether the pixel size is 0.08 or 0.
    const auto stored = [](uint8_t smallPixels) {
        return RecordBytes(0x5406, 335)
            .Text(2, "20200102")
            .Text(10, "Pano unit")
            .Text(266, "3647")
            .Segments(274, smallPixels, {{0, 1000}, {1000, 2000}});
    };
    TiffImageInfo info;
    ASSERT_TRUE(info.ReadMetadataRecord(stored(1), 3000, 1400, 8, 1));
    EXPECT_EQ(info.GetDeviceType(), "Generic panoramic");
    EXPECT_EQ(info.GetDeviceText(), "Pano unit");
    EXPECT_EQ(info.GetPixelWidth(), 0.08f);
    EXPECT_EQ(info.GetPixelHeight(), 0.08f);
    // The record does hold "3647", but teeth are not reported for a panoramic image.
    EXPECT_FALSE(info.HasTeeth());
    EXPECT_EQ(info.GetToothNumbers().Count(), 0u);
    ExpectDate(info, 2020, 1, 2);

    ASSERT_TRUE(info.ReadMetadataRecord(stored(0), 3000, 1400, 8, 1));
    EXPECT_EQ(info.GetPixelWidth(), 0.0f);

    // A table that does not fit the image is dropped: the record is read as an intra-oral one.
    ASSERT_TRUE(info.ReadMetadataRecord(stored(1), 2999, 1400, 8, 1));
    EXPECT_EQ(info.GetDeviceType(), "Unknown");
    // Teeth 36 and 47 reappear once the table is dropped, although the same object reported none a
    // moment ago.
    EXPECT_EQ(info.GetToothNumbers().Count(), 2u);
}

// A current record is never upgraded, so its segment table is not checked against the image; the
// pixel-size rule still calls it panoramic, and the date stays.
TEST(XrayRecord, CurrentRecordWithAnOverrunningSegmentTableKeepsItsDate) {
    // The segment ends at 5100, far beyond the width of 480, and 0.08 must come from the record,
    // as 480 x 380 would give other values.
    const RecordBytes current = RecordBytes(0x5409, 354)
                                    .Text(2, "20240615")
                                    .Segments(274, 1, {{5000, 100}})
                                    .Float(340, 0.08f)
                                    .Float(344, 0.08f);
    TiffImageInfo info;
    ASSERT_TRUE(info.ReadMetadataRecord(current, 480, 380, 8, 1));
    EXPECT_EQ(info.GetDeviceType(), "Generic panoramic");
    ExpectDate(info, 2024, 6, 15);
}

TEST(MetadataRecord, CameraImageIsAFrameGrabberOnlyWithTeeth) {
    TiffImageInfo info;
    const RecordBytes withoutTeeth =
        RecordBytes(0x5403, 289).Text(16, "20190708").Text(32, " Intra-oral camera\t");
    ASSERT_TRUE(info.ReadMetadataRecord(withoutTeeth, 640, 480, 8, 3));
    EXPECT_EQ(info.GetDeviceType(), "");
    EXPECT_EQ(info.GetDeviceText(), "Intra-oral camera");
    EXPECT_FALSE(info.HasTeeth());
    ExpectDate(info, 2019, 7, 8);
    EXPECT_EQ(info.GetPixelWidth(), 0.0f);
    // A camera image has no acquisition settings; the result mixes -1 and 0, unlike an upgraded
    // X-ray record, where absent settings read as 0.
    EXPECT_EQ(info.GetAcquisitionSettings(), (AcquisitionSettings{-1, -1, -1, -1, 0, 0, 0, 0, -1, -1}));

    // The tooth goes into the second pair of the field that starts at 24, so an empty first pair
    // must not end the search.
    const RecordBytes withTooth = RecordBytes(withoutTeeth).Text(26, "36");
    ASSERT_TRUE(info.ReadMetadataRecord(withTooth, 640, 480, 8, 3));
    EXPECT_EQ(info.GetDeviceType(), "Frame Grabber");
    ASSERT_EQ(info.GetToothNumbers().Count(), 1u);
    EXPECT_EQ(info.GetToothNumbers().GetValue(1).GetEnum(), ToothNumber::T_36);
}

TEST(MetadataRecord, RefusedRecordLeavesTheValuesAsTheyWere) {
    TiffImageInfo info;
    const RecordBytes current =
        RecordBytes(0x5409, 354).Text(2, "20240101").Text(10, "First").Float(340, 0.02f).Float(344, 0.02f);
    ASSERT_TRUE(info.ReadMetadataRecord(current, 800, 600, 8, 1));
    // Each refused record carries "Second", so even a partial takeover would change the device
    // text. The last case has a version that X-ray records know too, but 289 bytes instead of
    // their 334.
    const struct {
        const char* name;
        std::string bytes;
        int bits, channels;
    } refused[] = {
        {"16 bits", RecordBytes(current).Text(10, "Second"), 16, 1},
        {"two channels", RecordBytes(current).Text(10, "Second"), 8, 2},
        {"four channels", RecordBytes(current).Text(10, "Second"), 8, 4},
        {"short record", RecordBytes(current).Text(10, "Second").Bytes().substr(0, 353), 8, 1},
        {"camera record of an X-ray image", RecordBytes(0x5403, 289).Text(32, "Second"), 8, 1},
    };
    // The calls share one object, so it has to survive five refusals in a row. This differs from
    // the decoders, which clear their output array when they refuse.
    for (const auto& r : refused) {
        EXPECT_FALSE(info.ReadMetadataRecord(r.bytes, 800, 600, r.bits, r.channels)) << r.name;
        EXPECT_EQ(info.GetDeviceText(), "First") << r.name;
        EXPECT_EQ(info.GetPixelWidth(), 0.02f) << r.name;
        ExpectDate(info, 2024, 1, 1);
    }
}

TEST(MetadataRecord, DateAndTextsAreReadAsTheImagingSoftwareReadsThem) {
    TiffImageInfo info;
    // The eight bytes have no terminator, so each field must be bounded by its width of 4, 2 and 2
    // characters.
    const uint8_t date[8] = {'2', '0', '2', '4', '1', '2', '3', '1'};
    // Blanks, tabs, line ends and trailing zero bytes are trimmed at the ends only; the two blanks
    // inside "Sensor  X" stay. The length 14 carries the three zeros into the string.
    info.SetImageInfo(date, std::string("\tSensor  X \0\0\0", 14), " Generic panoramic \n", nullptr, nullptr,
                      nullptr);
    ExpectDate(info, 2024, 12, 31);
    EXPECT_EQ(info.GetDeviceText(), "Sensor  X");
    EXPECT_EQ(info.GetDeviceType(), "Generic panoramic");

    // Each field is read as a C decimal conversion reads it: up to the first byte that is no digit.
    const uint8_t loose[8] = {' ', '9', '9', 'x', '0', '7', '3', 0};
    // The year field " 99x" skips the blank and stops at 'x', giving 99; "07" gives 7, and '3'
    // followed by a zero byte gives 3.
    info.SetImageInfo(loose, "", "", nullptr, nullptr, nullptr);
    date_time read;
    EXPECT_TRUE(info.GetAcquisitionDate(read));
    EXPECT_EQ(read.Year(), 99);
    EXPECT_EQ(read.Month(), 7);
    EXPECT_EQ(read.Day(), 3);

    // The object still holds the date just read, so a null date has to replace it and not leave it
    // in place.
    info.SetImageInfo(nullptr, "", "", nullptr, nullptr, nullptr);
    EXPECT_FALSE(info.GetAcquisitionDate(read)) << "no date reads as year, month and day 0";
}
