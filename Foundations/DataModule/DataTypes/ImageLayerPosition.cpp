#include "DataTypes/ImageLayerPosition.h"

#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule::ImageLayerPosition {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown"},
        {{"LINGUAL", "L"}, "Lingual Image Layer"},
        {{"AXIAL", "A"}, "Axial Image Layer"},
        {{"VESTIBULAR", "V"}, "Vestibular Image Layer"},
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

} // namespace Orvane::DataModule::ImageLayerPosition
