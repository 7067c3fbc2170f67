#pragma once

#include "DataSet/SOPClassDataTable.h"
#include "DataSet/SeriesDataRow.h"

namespace Orvane::DataModule {

// The "Series" table of a patient data set.
class SeriesDataTable : public SOPClassDataTable<SeriesDataRow> {
public:
    explicit SeriesDataTable(const std::string& name);
};

} // namespace Orvane::DataModule
