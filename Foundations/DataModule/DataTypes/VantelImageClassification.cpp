#include "DataTypes/VantelImageClassification.h"

#include "Common/TextHelpers.h"

namespace Orvane::DataModule::VantelImageClassification {

std::string ToCode(const Enum& value, int kept) {
    const bool listed = value >= Unclassified && value <= ExtraOral;
    return IntToString(listed ? static_cast<int32_t>(value) : kept);
}

std::string ToDescription(const Enum& value) {
    switch (value) {
    case Unclassified:
        return "Unclassified image";
    case IntraOral:
        return "Intra Oral image type";
    case ExtraOral:
        return "Extra Oral image type";
    default:
        return "Unknown";
    }
}

std::string ToDisplayString(const Enum& value, int kept) {
    return "'" + ToCode(value, kept) + "' (" + ToDescription(value) + ")";
}

Enum FromCode(int number) {
    return number >= Unclassified && number <= ExtraOral ? static_cast<Enum>(number) : Unknown;
}

} // namespace Orvane::DataModule::VantelImageClassification
