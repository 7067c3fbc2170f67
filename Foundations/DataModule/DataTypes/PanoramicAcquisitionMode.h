#pragma once

#include <cstdint>

#include "DataTypes/CodeTable.h"
#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule {

// Private (0009,1191) "Panoramic Acquisition Mode".
struct PanoramicAcquisitionMode : MappedCodes<PanoramicAcquisitionMode> {
    enum Enum : int32_t {
        Unknown = 0,
        Optimized,
        Constant,
        Wide,
        Regular,
        Extended,
    };

    // The table's rows and lookups.
    static const MappedCodeTable& GetTable();
};

template <> struct CodeTable<PanoramicAcquisitionMode::Enum> : PanoramicAcquisitionMode {};

} // namespace Orvane::DataModule
