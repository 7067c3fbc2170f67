#pragma once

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

// The six positioning values of the private sensor positioning attribute of intra-oral images.
namespace SensaAimlokInformation {
enum Enum : int32_t { Value1 = 0, Value2 = 1, Value3 = 2, Value4 = 3, Value5 = 4, Value6 = 5 };
} // namespace SensaAimlokInformation

} // namespace Orvane::DataModule
