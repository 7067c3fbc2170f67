#include "DataTypes/DentalArchType.h"

#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule::DentalArchType {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& GetTable() {
    static const MappedCodeTable table({
        {{"??"}, "Unknown"},
        {{"EXTRA_SMALL", "XS"}, "Extra-small Dental Arch"},
        {{"SMALL", "S"}, "Small Dental Arch"},
        {{"MEDIUM", "M"}, "Medium Dental Arch"},
        {{"LARGE", "L"}, "Large Dental Arch"},
        {{"USER_DEFINED", "UD"}, "User defined Dental Arch Size"},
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

} // namespace Orvane::DataModule::DentalArchType
