#include "DataTypes/PanoramicAcquisitionMode.h"

namespace Orvane::DataModule {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& PanoramicAcquisitionMode::GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown"},
        {{"OPTIMIZED", "OA"}, "Optimized Contiguous Surface Angulation"},
        {{"CONSTANT", "CM"}, "Constant Magnification"},
        {{"WIDE", "WIL"}, "Wide Image Layer"},
        {{"REGULAR", "X2"}, "Regular TMJ Mode (x2)"},
        {{"EXTENDED", "X4"}, "Extended TMJ Mode (x4)"},
    });
    return table;
}

} // namespace Orvane::DataModule
