#include "DataTypes/DentalArchShape.h"

namespace Orvane::DataModule {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& DentalArchShape::GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown"},
        {{"ELLIPTICAL", "E"}, "Elliptical Dental Arch"},
        {{"PARABOLIC", "P"}, "Parabolic Dental Arch"},
        {{"UPSILOID", "U"}, "Upsiloid Dental Arch"},
    });
    return table;
}

} // namespace Orvane::DataModule
