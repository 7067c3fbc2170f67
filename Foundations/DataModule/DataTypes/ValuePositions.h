#pragma once

#include <cstddef>
#include <cstdint>

namespace Orvane::DataModule {

// The positions of the values of multi-valued attributes whose values each have a meaning of
// their own, in the order DICOM writes them.

// Pixel Spacing, Imager Pixel Spacing, Pixel Aspect Ratio.
namespace PixelAxes {
enum Enum : int32_t { Row = 0, Column = 1 };
} // namespace PixelAxes

// Image Position (Patient).
namespace PositionCoordinates {
enum Enum : int32_t { X = 0, Y = 1, Z = 2 };
} // namespace PositionCoordinates

// Image Orientation (Patient): the row direction, then the column direction.
namespace DirectionCosines {
enum Enum : int32_t { RowX = 0, RowY = 1, RowZ = 2, ColumnX = 3, ColumnY = 4, ColumnZ = 5 };
} // namespace DirectionCosines

// The private sensor positioning values of intra-oral images: six decimals whose meaning belongs
// to the sensor software that writes them.
namespace SensaAimlokInformation {
enum Enum : int32_t { Value1 = 0, Value2 = 1, Value3 = 2, Value4 = 3, Value5 = 4, Value6 = 5 };
// A complete set; a writer leaves out any other count.
constexpr std::size_t ValueCount = 6;
} // namespace SensaAimlokInformation

// The palette colour look-up tables of a palette image.
namespace PaletteColor {
enum Enum : int32_t { Red = 0, Green = 1, Blue = 2 };
} // namespace PaletteColor

// Image Type and Frame Type.
namespace ImageTypeCharacteristics {
enum Enum : int32_t {
    PixelData = 0,
    PatientExamination = 1,
    ModalitySpecific = 2,
    ImplementationSpecific1 = 3,
    ImplementationSpecific2 = 4,
};
} // namespace ImageTypeCharacteristics

} // namespace Orvane::DataModule
