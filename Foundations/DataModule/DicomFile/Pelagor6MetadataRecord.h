#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Orvane::DataModule {

// The private metadata record that the maker's 2D imaging software (generation Pelagor6) stores in
// the ImageDescription of its TIFF images: one family for X-ray images (one channel), one for camera
// images (three channels). Every historical version is brought up to the current layout of its
// family before anything is read from it. Multi-byte numbers in the record are little endian.
namespace Pelagor6Record {

// Current X-ray layout (byte offsets).
constexpr size_t XrayVersion = 0;
constexpr size_t XrayDate = 2;        // eight ASCII digits: year, month, day
constexpr size_t XrayDeviceText = 10; // NUL-padded
constexpr size_t DeviceTextSize = 256;
constexpr size_t XrayToothCodes = 266;   // four codes of two characters
constexpr size_t XraySegmentTable = 274; // see IsPanoramicSegmentTable
constexpr size_t SegmentTableSize = 56;
constexpr size_t XraySettingA = 330;    // signed byte
constexpr size_t XraySettingB = 331;    // signed byte
constexpr size_t XrayFlags = 332;       // bits 0, 1, 2 and a 2-bit value in bits 3-4
constexpr size_t XraySettingC = 333;    // signed byte
constexpr size_t XraySettingD = 334;    // unsigned 16 bits
constexpr size_t XraySettingE = 336;    // unsigned 16 bits
constexpr size_t XraySettingF = 339;    // signed byte
constexpr size_t XrayPixelWidth = 340;  // 32-bit float, mm
constexpr size_t XrayPixelHeight = 344; // 32-bit float, mm
constexpr size_t XraySettingG = 348;    // signed 16 bits
constexpr size_t XrayRecordSize = 354;

// Current camera layout.
constexpr size_t CameraVersion = 0;
constexpr size_t CameraDate = 16;
constexpr size_t CameraToothCodes = 24;
constexpr size_t CameraDeviceText = 32;
constexpr size_t CameraRecordSize = 289;

constexpr size_t DateSize = 8;
constexpr size_t ToothCodesSize = 8;

} // namespace Pelagor6Record

using XrayRecord = std::array<uint8_t, Pelagor6Record::XrayRecordSize>;
using CameraRecord = std::array<uint8_t, Pelagor6Record::CameraRecordSize>;

// The ten acquisition values of an X-ray record, in the order the TIFF adapter maps them onto the
// image: the 2-bit flag value, settings F and G, the exposure kind (1, 2 or 0), settings A, B and
// C, the flag bit 1 (0 or 1), settings D and E.
using AcquisitionSettings = std::array<int32_t, 10>;

struct PixelSize {
    float width = 0.0f;
    float height = 0.0f;
};

// Brings an X-ray record of any version up to the current layout. The tag data's size must be the
// one of the version its first word names (a legacy record: 45 or 46 bytes, one of its first two an
// ASCII digit); anything else is refused with a cleared record. The image size gives the pixel
// size of records older than the ones that carry it.
bool DecodeXrayRecord(const std::string& tagData, int width, int height, XrayRecord& record);

// Brings a camera record of any version up to the current layout; false, with a cleared record,
// for a size that does not match its version.
bool DecodeCameraRecord(const std::string& tagData, CameraRecord& record);

// Whether the 56 bytes at `table` are a panoramic segment table: the letter P, a count of 0 to 9
// segments, each with a start from 0 and a width from 1, within `limit` columns when one is given.
bool IsPanoramicSegmentTable(const uint8_t* table, std::optional<int> limit);

// The device model text a current X-ray record's pixel size points to; "Generic panoramic" when it
// holds a panoramic segment table, whatever the image's width.
std::string DeviceModelFromPixelSize(const XrayRecord& record);

PixelSize PixelSizeOf(const XrayRecord& record);
AcquisitionSettings AcquisitionSettingsOf(const XrayRecord& record);

} // namespace Orvane::DataModule
