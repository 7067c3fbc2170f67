#include "DataTypes/PanoramicAcquisitionMode.h"

#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule::PanoramicAcquisitionMode {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& GetTable() {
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

std::string ToCode(const Enum& value, const std::string& kept) {
    return GetTable().ToCode(value, kept);
}

std::string ToDescription(const Enum& value) {
    return GetTable().ToDescription(value);
}

std::string ToDisplayString(const Enum& value, const std::string& kept) {
    return GetTable().ToDisplayString(value, kept);
}

Enum FromCode(const std::string& text) {
    return static_cast<Enum>(GetTable().FromCode(text));
}

} // namespace Orvane::DataModule::PanoramicAcquisitionMode
