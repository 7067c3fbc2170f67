#pragma once

#include "DataSet/EquipmentDataRow.h"
#include "DataSet/SOPClassDataTable.h"

namespace Orvane::DataModule {

// The "Equipments" table of a patient data set.
class EquipmentDataTable : public SOPClassDataTable<EquipmentDataRow> {
public:
    explicit EquipmentDataTable(const std::string& name);
};

} // namespace Orvane::DataModule
