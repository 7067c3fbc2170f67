#include "DataTypes/DentalArchType.h"

namespace Orvane::DataModule {

// Rows in value order: the codes (the first is written) and the description.
const MappedCodeTable& DentalArchType::GetTable() {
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

} // namespace Orvane::DataModule
