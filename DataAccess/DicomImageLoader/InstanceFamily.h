#pragma once

#include <cstdint>
#include <string>

namespace DicomImageLoader {

// What an instance holds, as the gallery and the XML codec of data rows name it.
namespace InstanceFamily {

enum Enum : int32_t {
    Unknown = 0,
    Image = 1,
    Volume = 2,
    Model = 3,
    ThinSlices = 4,
    CrossSections = 5,
    Report = 6,
};

// "Unknown", "Image", "Volume", "Model", "Thin Slices", "Cross-sections", "Report"; "Unknown" for
// any other value.
std::string ToText(Enum family);

} // namespace InstanceFamily

} // namespace DicomImageLoader
