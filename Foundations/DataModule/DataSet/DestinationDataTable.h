#pragma once

#include <map>
#include <string>

#include "DataSet/DataTableInterface.h"
#include "DataSet/DestinationDataRow.h"
#include "DataSet/Factory.h"

namespace Orvane::DataModule {

// The destinations of a transfer data set: DICOM peers and folders in one table, each row of the
// class its destination kind selects, a plain destination row for any other kind.
class DestinationDataTable : public DataTableInterface<DestinationDataRow> {
public:
    explicit DestinationDataTable(const std::string& name);

    // A new row of the kind's class, New, carrying the kind; null when memory ran out.
    DestinationDataRow* NewRow(DestinationType::Enum type);
    // A new row of the source's kind holding the source's values, copied by the assignment of the
    // class that kind selects.
    DestinationDataRow* NewRow(const DestinationDataRow& source);

private:
    using Creator = DestinationDataRow* (*)();
    using Assigner = bool (*)(DestinationDataRow& target, const DestinationDataRow& source);

    template <typename ClassT> void Register(DestinationType::Enum type);

    Orvane::Factory<DestinationDataRow, DestinationType::Enum, Creator> m_Factory;
    std::map<DestinationType::Enum, Assigner> m_Assigners;
};

} // namespace Orvane::DataModule
