#pragma once

#include <cstdint>

#include "DataTypes/CodeTable.h"
#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule {

// Private (0009,1192) "Dental Arch Type": the size of the dental arch.
struct DentalArchType : MappedCodes<DentalArchType> {
    enum Enum : int32_t {
        Unknown = 0,
        ExtraSmall,
        Small,
        Medium,
        Large,
        UserDefined,
    };

    // The table's rows and lookups.
    static const MappedCodeTable& GetTable();
};

template <> struct CodeTable<DentalArchType::Enum> : DentalArchType {};

} // namespace Orvane::DataModule
