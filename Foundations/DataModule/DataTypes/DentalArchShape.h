#pragma once

#include <cstdint>

#include "DataTypes/CodeTable.h"
#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule {

// Private (0009,1194) "DentalArchShape": the shape of the dental arch.
struct DentalArchShape : MappedCodes<DentalArchShape> {
    enum Enum : int32_t {
        Unknown = 0,
        Elliptical,
        Parabolic,
        Upsiloid,
    };

    // The table's rows and lookups.
    static const MappedCodeTable& GetTable();
};

template <> struct CodeTable<DentalArchShape::Enum> : DentalArchShape {};

} // namespace Orvane::DataModule
