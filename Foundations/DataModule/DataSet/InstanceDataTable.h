#pragma once

#include "DataSet/InstanceDataRow.h"
#include "DataSet/SOPClassDataTable.h"

namespace Orvane::DataModule {

// The "Instances" table of a patient data set. A SOP class without a row class of its own gets
// a plain image row when the SOP class table counts it as an image class, a plain instance row
// otherwise.
class InstanceDataTable : public SOPClassDataTable<InstanceDataRow> {
public:
    explicit InstanceDataTable(const std::string& name);
};

} // namespace Orvane::DataModule
