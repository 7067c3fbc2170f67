#pragma once

#include <cstdint>

#include "DataTypes/CodeTable.h"
#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule {

// Private (0009,1195) "Image Layer Position".
struct ImageLayerPosition : MappedCodes<ImageLayerPosition> {
    enum Enum : int32_t {
        Unknown = 0,
        Lingual,
        Axial,
        Vestibular,
    };

    // The table's rows and lookups.
    static const MappedCodeTable& GetTable();
};

template <> struct CodeTable<ImageLayerPosition::Enum> : ImageLayerPosition {};

} // namespace Orvane::DataModule
