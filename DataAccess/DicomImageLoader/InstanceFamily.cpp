/*
 * Maps a family value to fixed text through a switch, whose default covers Unknown as well as
 * numbers outside the enum, such as 7.
 */
#include "DicomImageLoader/InstanceFamily.h"

namespace DicomImageLoader::InstanceFamily {

std::string ToText(Enum family) {
    switch (family) {
    case Image:
        return "Image";
    case Volume:
        return "Volume";
    case Model:
        return "Model";
    case ThinSlices:
        return "Thin Slices";
    case CrossSections:
        return "Cross-sections";
    case Report:
        return "Report";
    default:
        return "Unknown";
    }
}

} // namespace DicomImageLoader::InstanceFamily
