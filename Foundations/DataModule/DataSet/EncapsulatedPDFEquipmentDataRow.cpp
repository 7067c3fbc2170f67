/*
 * Marks an equipment row as that of encapsulated PDFs, with conversion type WSD, and leaves a full
 * clear to the base class.
 */
#include "DataSet/EncapsulatedPDFEquipmentDataRow.h"

namespace Orvane::DataModule {

EncapsulatedPDFEquipmentDataRow::EncapsulatedPDFEquipmentDataRow() {
    SetRowType(DataRowType::EncapsulatedPDFEquipment);
    m_ConversionType.SetValue(ConversionType::WSD);
}

void EncapsulatedPDFEquipmentDataRow::Clear(bool releaseCustomData) {
    if (releaseCustomData) {
        ScEquipmentDataRow::Clear(true);
    }
}

} // namespace Orvane::DataModule
