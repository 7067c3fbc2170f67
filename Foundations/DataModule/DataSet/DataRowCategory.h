#pragma once

#include <cstdint>

namespace Orvane::DataModule {

// The family of a row type. Consumers tell rows apart by family; an image is not a general
// instance, so code that wants every row of an instance table tests each family it accepts.
namespace DataRowCategory {

enum Enum : int32_t {
    None = 0,
    Patient,
    Study,
    Series,
    Equipment,
    Instance,
    Image,
    RawData,
    EncapsulatedDocument,
    PresentationState,
    Destination,
    Transfer,
    Report,
    ImplantBrand,
    ImplantManufacturer,
    ImplantModel,
};

} // namespace DataRowCategory

// None for a number that is no row type.
DataRowCategory::Enum GetDataRowCategory(int32_t type);

} // namespace Orvane::DataModule
