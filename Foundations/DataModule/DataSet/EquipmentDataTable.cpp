/*
 * Decides which row class stands for the equipment of a SOP class. The function given to the base
 * is the fallback and answers the plain EquipmentDataRow; the registrations name the exceptions.
 * Secondary capture, for example, gets ScEquipmentDataRow, while a SOP class not listed here gets
 * the general row.
 */
#include "DataSet/EquipmentDataTable.h"

#include "DataSet/DxEquipmentDataRow.h"
#include "DataSet/EncapsulatedPDFEquipmentDataRow.h"
#include "DataSet/ScEquipmentDataRow.h"

namespace Orvane::DataModule {

EquipmentDataTable::EquipmentDataTable(const std::string& name)
    : SOPClassDataTable(name, [](SOPClass::Enum) { return Class<EquipmentDataRow>(); }) {
    Register<DxEquipmentDataRow>(SOPClass::DigitalXRayImageStorage_ForPresentation);
    Register<DxEquipmentDataRow>(SOPClass::DigitalXRayImageStorage_ForProcessing);
    Register<DxEquipmentDataRow>(SOPClass::DigitalIntraoralXRayImageStorage_ForPresentation);
    Register<DxEquipmentDataRow>(SOPClass::DigitalIntraoralXRayImageStorage_ForProcessing);
    Register<ScEquipmentDataRow>(SOPClass::SecondaryCaptureImageStorage);
    Register<EncapsulatedPDFEquipmentDataRow>(SOPClass::EncapsulatedPDFStorage);
}

} // namespace Orvane::DataModule
