#include "DataSet/DataRowCategory.h"

#include "DataSet/DataRowType.h"

namespace Orvane::DataModule {

namespace {
using C = DataRowCategory::Enum;
// By type, 0 .. 37.
constexpr C kCategories[] = {
    C::None,
    C::Patient,
    C::Study,
    C::Series,
    C::Series,
    C::Series,
    C::Series,
    C::Series,
    C::Series,
    C::Series,
    C::Series,
    C::Series,
    C::Equipment,
    C::Equipment,
    C::Equipment,
    C::Equipment,
    C::Instance,
    C::Image,
    C::Image,
    C::Image,
    C::Image,
    C::Image,
    C::Image,
    C::Image,
    C::Image,
    C::PresentationState,
    C::PresentationState,
    C::RawData,
    C::EncapsulatedDocument,
    C::EncapsulatedDocument,
    C::Destination,
    C::Destination,
    C::Transfer,
    C::Report,
    C::Report,
    C::ImplantBrand,
    C::ImplantManufacturer,
    C::ImplantModel,
};
constexpr int32_t kCount = sizeof kCategories / sizeof kCategories[0];
static_assert(kCount == DataRowType::ImplantModel + 1, "one category per type");
} // namespace

DataRowCategory::Enum GetDataRowCategory(int32_t type) {
    return type >= 0 && type < kCount ? kCategories[type] : DataRowCategory::None;
}

} // namespace Orvane::DataModule
