#pragma once

#include "DataSet/InstanceDataRow.h"

namespace Orvane::DataModule {

// The common base of the report rows; no value of its own.
class ReportDataRow : public InstanceDataRow {
public:
    ReportDataRow();

    // Nothing of its own to clear.
    void Clear(bool releaseCustomData = true) override;
};

} // namespace Orvane::DataModule
