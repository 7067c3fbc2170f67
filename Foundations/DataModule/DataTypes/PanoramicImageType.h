#pragma once

#include <cstdint>

#include "DataTypes/CodeTable.h"
#include "DataTypes/MappedCodeTable.h"

namespace Orvane::DataModule {

// Private (0009,1190) "Panoramic Image Type": the region a panoramic exposure covers.
struct PanoramicImageType : MappedCodes<PanoramicImageType> {
    enum Enum : int32_t {
        Unknown = 0,
        Full,
        Reduced,
        MolarLeft,
        MolarRight,
        Molar,
        Incisor,
        IncisorMolarLeft,
        IncisorMolarRight,
        Sinus,
        TmjLateral,
        TmjPosteriorAnterior,
        TmjLateralPosteriorAnterior,
        DoseMeasurementIncisor,
    };

    // The table's rows and lookups.
    static const MappedCodeTable& GetTable();
};

template <> struct CodeTable<PanoramicImageType::Enum> : PanoramicImageType {};

} // namespace Orvane::DataModule
