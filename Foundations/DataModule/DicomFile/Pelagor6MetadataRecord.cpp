/*
 * Turns the binary X-ray and camera records of image tags into the newest layout, whatever older
 * layout they came in, and reads values from the result. Decoding recognises the layout by version
 * word and exact size, then moves the bytes step by step from layout to layout. The readers at the
 * end use fixed offsets of the newest layout, so they need a record that has been decoded first.
 * Multi-byte values are little-endian throughout.
 */
#include "DicomFile/Pelagor6MetadataRecord.h"

#include "DataTypes/DeviceModel.h"

#include <cstring>

namespace Orvane::DataModule {

using namespace Pelagor6Record;

namespace {

// The X-ray layouts in the order they followed one another; 0x5404 and 0x5405 share the layout of
// 0x5403.
enum class XrayLayout { Legacy, V5401, V5402, V5403, V5406, V5407, V5408, V5409 };

// A version is accepted only together with its exact size. The record buffer must hold the largest
// size listed.
struct XrayVersionSize {
    uint16_t version;
    size_t size;
    XrayLayout layout;
};

constexpr XrayVersionSize XrayVersions[] = {
    {0x5401, 48, XrayLayout::V5401},  {0x5402, 278, XrayLayout::V5402}, {0x5403, 334, XrayLayout::V5403},
    {0x5404, 334, XrayLayout::V5403}, {0x5405, 334, XrayLayout::V5403}, {0x5406, 335, XrayLayout::V5406},
    {0x5407, 343, XrayLayout::V5407}, {0x5408, 348, XrayLayout::V5408}, {0x5409, 354, XrayLayout::V5409},
};

// The legacy record has no version word and starts directly with the date, so its two possible
// sizes help to recognise it.
constexpr size_t LegacyShortSize = 45;
constexpr size_t LegacyLongSize = 46;
constexpr size_t CameraLegacySize = 56;
constexpr size_t Camera5402Size = 288;
constexpr uint16_t Camera5402 = 0x5402;
constexpr uint16_t Camera5403 = 0x5403;

// Where the 0x5406 layout keeps the two floats that 0x5408 moved to 340 and 344.
constexpr size_t V5407PixelWidth = 335;
constexpr size_t V5407PixelHeight = 339;

// Puts the value together byte by byte, so neither the byte order of the machine nor the alignment
// of the pointer matters: 03 54 gives 0x5403.
uint16_t Word(const uint8_t* p) {
    return uint16_t(p[0] | p[1] << 8);
}

// Builds the bit pattern first and copies it into the float, since reading the bytes through a
// float pointer would break the aliasing and alignment rules. PutFloat is the reverse.
float Float(const uint8_t* p) {
    const uint32_t bits = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void PutFloat(uint8_t* p, float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(bits >> (8 * i));
}

bool IsDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}

// Bytes that one layout step copies: `count` bytes from `from` in the older layout to `to` in the newer.
struct Span {
    size_t to;
    size_t from;
    size_t count;
};

// Every offset moves up by two to make room for the version word. The highest byte read is 44,
// which even the short record of 45 bytes has.
constexpr Span LegacyTo5401[] = {{2, 0, 4}, {6, 4, 4}, {10, 8, 32}, {42, 40, 2}, {44, 42, 2}, {46, 44, 1}};
constexpr Span V5401To5402[] = {{2, 2, 4}, {6, 6, 4}, {10, 10, 32}, {266, 42, 2}, {274, 44, 4}};
constexpr Span V5402To5403[] = {{2, 2, 4},     {6, 6, 4},     {10, 10, 255},
                                {266, 266, 4}, {270, 270, 4}, {330, 274, 4}};
// The date "dd?mm?yy" becomes "yymmdd" after the century.
constexpr Span V5403To5406[] = {{4, 8, 2},     {6, 5, 2},     {8, 2, 2},     {10, 10, 256},
                                {266, 266, 4}, {270, 270, 4}, {274, 274, 56}};
// The whole 0x5406 layout; the two floats follow it.
constexpr Span V5406To5407[] = {{2, 2, 333}};
// Four bytes are inserted at 334, so the single byte behind them moves to 338 and the two floats
// follow at 340 and 344.
constexpr Span V5407To5408[] = {{2, 2, 332}, {338, 334, 1}, {340, 335, 4}, {344, 339, 4}};
constexpr Span CameraLegacyTo5402[] = {{2, 0, 12}, {14, 12, 2}, {16, 14, 8}, {24, 22, 2}, {32, 24, 32}};

// A zeroed record of the newer layout with the spans of the older one copied in.
template <size_t Size, size_t N> std::array<uint8_t, Size> Moved(const uint8_t* old, const Span (&spans)[N]) {
    // Bytes that no span covers stay zero, which is how fields new to a layout get their value.
    // The copy goes into a separate array, so spans that shift bytes cannot overwrite a source
    // still to be read. Nothing checks the spans against the sizes; the tables must fit.
    std::array<uint8_t, Size> next{};
    for (const Span& span : spans)
        std::memcpy(next.data() + span.to, old + span.from, span.count);
    return next;
}

template <size_t N> XrayRecord Moved(const XrayRecord& old, const Span (&spans)[N]) {
    return Moved<XrayRecordSize>(old.data(), spans);
}

std::optional<XrayLayout> XrayLayoutOf(const std::string& data) {
    // Makes sure that the two bytes of the version can be read; no accepted record is this short.
    if (data.size() <= 44)
        return std::nullopt;
    const auto* bytes = reinterpret_cast<const uint8_t*>(data.data());
    const uint16_t version = Word(bytes);
    for (const XrayVersionSize& known : XrayVersions) {
        if (known.version == version)
            return data.size() == known.size ? std::optional<XrayLayout>(known.layout) : std::nullopt;
    }
    // A legacy record begins with the day, and one digit in its two places is enough. No known
    // version word contains a digit character, so the two kinds cannot be confused.
    if ((data.size() == LegacyShortSize || data.size() == LegacyLongSize) &&
        (IsDigit(bytes[0]) || IsDigit(bytes[1])))
        return XrayLayout::Legacy;
    return std::nullopt;
}

// Years from 80 on are taken as the 1900s.
XrayRecord From5403(const XrayRecord& old) {
    // The spans reorder the date and the century is put in front: "25?12?97" becomes "19971225",
    // and a year "05" becomes "2005".
    XrayRecord next = Moved(old, V5403To5406);
    const bool nineteenth = old[8] >= '8';
    next[2] = nineteenth ? '1' : '2';
    next[3] = nineteenth ? '9' : '0';
    // Only the three low flag bits are taken over. Bits 3 and 4, which AcquisitionSettingsOf reads
    // as a number, start at zero.
    next[XrayFlags] = uint8_t(old[XrayFlags] & 7);
    return next;
}

// The pixel size of the sensors whose images had no pixel size in their record.
PixelSize PixelSizeOfImage(int width, int height) {
    struct Row {
        int width;
        int height;
        float pixelWidth;
        float pixelHeight;
    };
    // Each size is listed upright and turned, with the pixel sides swapped to match. Only exact
    // sizes count: 480 x 380 gives 0.05828 by 0.04884.
    static constexpr Row Rows[] = {
        {380, 480, 0.04884f, 0.05828f}, {480, 380, 0.05828f, 0.04884f}, {512, 768, 0.039f, 0.039f},
        {768, 512, 0.039f, 0.039f},     {680, 920, 0.039f, 0.039f},     {920, 680, 0.039f, 0.039f},
        {190, 240, 0.09768f, 0.11656f}, {240, 190, 0.11656f, 0.09768f},
    };
    for (const Row& row : Rows) {
        if (row.width == width && row.height == height)
            return {row.pixelWidth, row.pixelHeight};
    }
    return {};
}

XrayRecord From5406(const XrayRecord& old, int width, int height) {
    XrayRecord next = Moved(old, V5406To5407);
    PixelSize pixel;
    // The image width is known here, so the segments can also be tested against it.
    if (IsPanoramicSegmentTable(next.data() + XraySegmentTable, width)) {
        // A panoramic image shows no single tooth.
        std::memset(next.data() + XrayToothCodes, 0, ToothCodesSize);
        if (next[XraySegmentTable + 1] == 1)
            pixel = {0.08f, 0.08f};
    } else {
        // Clearing the table removes its leading 'P', so later calls without a width limit also
        // see a non-panoramic image.
        std::memset(next.data() + XraySegmentTable, 0, SegmentTableSize);
        pixel = PixelSizeOfImage(width, height);
    }
    PutFloat(next.data() + V5407PixelWidth, pixel.width);
    PutFloat(next.data() + V5407PixelHeight, pixel.height);
    return next;
}

} // namespace

bool DecodeXrayRecord(const std::string& tagData, int width, int height, XrayRecord& record) {
    // Done first, so a refused record leaves zeros and not the caller's old content.
    record.fill(0);
    const std::optional<XrayLayout> layout = XrayLayoutOf(tagData);
    if (!layout)
        return false;
    XrayRecord current{};
    std::memcpy(current.data(), tagData.data(), tagData.size());
    XrayLayout at = *layout;
    // The steps are separate tests in rising order, not alternatives: each one leaves the record
    // in the layout the next expects. A legacy record runs through all of them, a 0x5403 one joins
    // halfway and 0x5408 or 0x5409 skips them all. Width and height matter only for records that
    // pass the 0x5406 step.
    if (at == XrayLayout::Legacy) {
        current = Moved(current, LegacyTo5401);
        at = XrayLayout::V5401;
    }
    if (at == XrayLayout::V5401) {
        current = Moved(current, V5401To5402);
        at = XrayLayout::V5402;
    }
    if (at == XrayLayout::V5402) {
        current = Moved(current, V5402To5403);
        at = XrayLayout::V5403;
    }
    if (at == XrayLayout::V5403) {
        current = From5403(current);
        at = XrayLayout::V5406;
    }
    if (at == XrayLayout::V5406) {
        current = From5406(current, width, height);
        at = XrayLayout::V5407;
    }
    if (at == XrayLayout::V5407)
        current = Moved(current, V5407To5408);
    // 0x5408 is the current layout without its last six bytes, which stay zero.
    record = current;
    return true;
}

bool DecodeCameraRecord(const std::string& tagData, CameraRecord& record) {
    record.fill(0);
    if (tagData.size() < CameraLegacySize)
        return false;
    const auto* bytes = reinterpret_cast<const uint8_t*>(tagData.data());
    const uint16_t version = Word(bytes);
    CameraRecord current{};
    // The newest version is copied as it is, since its date already has the final form.
    if (version == Camera5403) {
        if (tagData.size() != CameraRecordSize)
            return false;
        std::memcpy(record.data(), bytes, CameraRecordSize);
        return true;
    }
    if (version == Camera5402) {
        if (tagData.size() != Camera5402Size)
            return false;
        std::memcpy(current.data(), bytes, Camera5402Size);
    } else {
        // Any other version word is taken as a legacy record, so the exact size is the only test
        // left.
        if (tagData.size() != CameraLegacySize)
            return false;
        current = Moved<CameraRecordSize>(bytes, CameraLegacyTo5402);
    }
    // 0x5402 kept the date as "dd?mm?yy", always of the 1900s.
    current[0] = uint8_t(Camera5403 & 0xff);
    current[1] = uint8_t(Camera5403 >> 8);
    current[Camera5402Size] = 0;
    // The old date is copied out before the new one is written, so the two places may overlap.
    // "24?12?98" becomes "19981224".
    const std::array<uint8_t, DateSize> old = {current[16], current[17], current[18], current[19],
                                               current[20], current[21], current[22], current[23]};
    const uint8_t date[DateSize] = {'1', '9', old[6], old[7], old[3], old[4], old[0], old[1]};
    std::memcpy(current.data() + CameraDate, date, DateSize);
    record = current;
    return true;
}

// The table holds a signed count at byte 14 and from byte 16 on four bytes per segment, start then
// width. With nine segments the last byte read is 51, so the caller must provide at least 52. A
// count of zero is accepted.
bool IsPanoramicSegmentTable(const uint8_t* table, std::optional<int> limit) {
    if (table == nullptr || table[0] != 'P')
        return false;
    const int count = int16_t(Word(table + 14));
    if (count < 0 || count > 9)
        return false;
    for (int i = 0; i < count; ++i) {
        const int start = int16_t(Word(table + 16 + 4 * i));
        const int width = int16_t(Word(table + 18 + 4 * i));
        if (start < 0 || width < 1)
            return false;
        // A segment may end exactly at the limit: with 1000, start 900 and width 100 passes, width
        // 101 does not.
        if (limit && (start >= *limit || start + width > *limit))
            return false;
    }
    return true;
}

std::string DeviceModelFromPixelSize(const XrayRecord& record) {
    // Has to come first: a panoramic pixel of 0.08 by 0.08 would otherwise pass for a square
    // sensor below.
    if (IsPanoramicSegmentTable(record.data() + XraySegmentTable, std::nullopt))
        return "Generic panoramic";
    const PixelSize pixel = PixelSizeOf(record);
    // The record's floats against decimal (double) constants, as the imaging software compares them.
    if (pixel.width != pixel.height)
        return DeviceModel::ToText(pixel.width > 0.04 ? DeviceModel::SensaRect : DeviceModel::Unknown);
    // Falling thresholds: 0.039 is a square sensor, calibrated if either setting is not zero; a
    // value above 0.019 up to 0.03 is high resolution. A record without a pixel size has 0 by 0
    // and ends as Unknown.
    if (pixel.width > 0.03) {
        const bool calibrated =
            Word(record.data() + XraySettingD) != 0 || Word(record.data() + XraySettingE) != 0;
        return DeviceModel::ToText(calibrated ? DeviceModel::SensaSquareCalibrated
                                              : DeviceModel::SensaSquare);
    }
    return DeviceModel::ToText(pixel.width > 0.019 ? DeviceModel::SensaHighResolution : DeviceModel::Unknown);
}

PixelSize PixelSizeOf(const XrayRecord& record) {
    return {Float(record.data() + XrayPixelWidth), Float(record.data() + XrayPixelHeight)};
}

AcquisitionSettings AcquisitionSettingsOf(const XrayRecord& record) {
    const uint8_t flags = record[XrayFlags];
    AcquisitionSettings settings{};
    // The flag byte holds several settings. For 0x1D, bits 3 and 4 give 3 here, bit 0 gives 1 in
    // settings[3] and takes precedence over bit 2, and bit 1 gives 0 in settings[7].
    settings[0] = (flags >> 3) & 3;
    // The cast keeps the sign, so 0xFF is read as -1. The two words at the end are unsigned and
    // reach 65535.
    settings[1] = int8_t(record[XraySettingF]);
    settings[2] = int16_t(Word(record.data() + XraySettingG));
    settings[3] = (flags & 1) != 0 ? 1 : (flags & 4) != 0 ? 2 : 0;
    settings[4] = int8_t(record[XraySettingA]);
    settings[5] = int8_t(record[XraySettingB]);
    settings[6] = int8_t(record[XraySettingC]);
    settings[7] = (flags >> 1) & 1;
    settings[8] = Word(record.data() + XraySettingD);
    settings[9] = Word(record.data() + XraySettingE);
    return settings;
}

} // namespace Orvane::DataModule
