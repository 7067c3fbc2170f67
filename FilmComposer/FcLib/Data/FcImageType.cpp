/*
 * Turns an image-type code into its message name by indexing a fixed table.
 */
#include "FcLib/Data/FcImageType.h"

#include <array>

namespace FcLib {

const char* GetImageTypeName(FcImageType type) {
    static constexpr std::array<const char*, 19> names = {
        "None",    "Intra-oral", "Pano",     "Ceph",           "Carpus",         "VL",
        "3D",      "Axial",      "Coronal",  "Sagittal",       "Curved",         "Oblique Coronal",
        "SC",      "TmjEar Lateral", "TmjEar AP", "TmjEar AP Left", "TmjEar AP Right", "TmjEar Lateral Left",
        "TmjEar Lateral Right"};
    // The table follows the codes, so 14 gives "TmjEar AP"; -1 and 19 both give "undefined".
    if (type < 0 || type >= static_cast<int>(names.size()))
        return "undefined";
    return names[static_cast<std::size_t>(type)];
}

} // namespace FcLib
