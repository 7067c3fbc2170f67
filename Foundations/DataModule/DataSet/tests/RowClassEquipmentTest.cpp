/*
 * Runs the shared row class checks over the equipment classes, giving for each its type, category
 * and levels of values.
 */
#include "RowClassSuite.h"

#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/EncapsulatedPDFEquipmentDataRow.h"
#include "DataSet/EquipmentDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"

namespace Orvane::DataModule::Testing {

ORVANE_ROW_TRAITS(EquipmentDataRow, 12, DataRowCategory::Equipment, 1, kEquipment);
ORVANE_ROW_TRAITS(DxEquipmentDataRow, 13, DataRowCategory::Equipment, 1, kEquipment, kDxEquipment);
ORVANE_ROW_TRAITS(ScEquipmentDataRow, 14, DataRowCategory::Equipment, 1, kEquipment, kScEquipment);
// Declares no values itself, so Clear(false) must leave both levels filled.
ORVANE_ROW_TRAITS(EncapsulatedPDFEquipmentDataRow, 15, DataRowCategory::Equipment, 0, kEquipment,
                  kScEquipment);

using EquipmentRows = ::testing::Types<EquipmentDataRow, DxEquipmentDataRow, ScEquipmentDataRow,
                                       EncapsulatedPDFEquipmentDataRow>;

// Indexes start at 0, giving case names 11 to 14.
INSTANTIATE_TYPED_TEST_SUITE_P(Equipment, RowClass, EquipmentRows, NumberedFrom<11>);

} // namespace Orvane::DataModule::Testing
