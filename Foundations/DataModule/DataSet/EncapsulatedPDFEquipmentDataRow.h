#pragma once

#include "DataSet/ScEquipmentDataRow.h"

namespace Orvane::DataModule {

// The equipment of encapsulated PDF documents: made on a workstation. It carries the secondary
// capture values in memory; its readers and writers handle only the general equipment values.
class EncapsulatedPDFEquipmentDataRow : public ScEquipmentDataRow {
public:
    EncapsulatedPDFEquipmentDataRow();

    // No value of its own: Clear(false) changes nothing.
    void Clear(bool releaseCustomData = true) override;
};

} // namespace Orvane::DataModule
