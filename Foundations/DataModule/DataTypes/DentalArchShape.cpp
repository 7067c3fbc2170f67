#include "DataTypes/DentalArchShape.h"

#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule::DentalArchShape {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown"},
        {{"ELLIPTICAL", "E"}, "Elliptical Dental Arch"},
        {{"PARABOLIC", "P"}, "Parabolic Dental Arch"},
        {{"UPSILOID", "U"}, "Upsiloid Dental Arch"},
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

} // namespace Orvane::DataModule::DentalArchShape
