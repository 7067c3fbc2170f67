#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// The acquisition device models by number, as the maker's 2D imaging software names them. Only the
// intra-oral sensor models that the TIFF metadata record tells apart by pixel size have a row here;
// every other number reads as Unknown.
namespace DeviceModel {

enum Enum : int32_t {
    Unknown = 0,
    // Rectangular pixels (0.05828 x 0.04884 mm).
    SensaRect = 12,
    // Square pixels of 0.039 mm, without dark and saturation values.
    SensaSquare = 13,
    // Square pixels of 0.039 mm with dark and saturation values.
    SensaSquareCalibrated = 14,
    // Square pixels of about 0.02 mm.
    SensaHighResolution = 15,
};

// The model's display text; "Unknown" for 0 and for a number without a row. Every sensor model's
// text contains "Sensa": the TIFF adapter takes such images as intra-oral.
std::string ToText(const Enum& value);

} // namespace DeviceModel

} // namespace Orvane::DataModule
