#pragma once

#include <string>

#include "DataSet/DataRow.h"
#include "DataSet/DestinationType.h"

namespace Orvane::DataModule {

class DestinationDataTable;

// A place patient data is sent to: a DICOM peer or a folder. The base of both destination rows;
// a plain row stands for a destination of a kind the system does not know and carries no settings.
class DestinationDataRow : public DataRow {
public:
    DestinationDataRow() = default;
    ~DestinationDataRow() override;
    // Copies nothing: a plain destination has no values, and the kind stays the target's.
    DestinationDataRow& operator=(const DestinationDataRow& other);

    void Clear(bool releaseCustomData = true) override;
    // The line that names the destination to the user; empty for a plain row.
    virtual std::string ToString() const;

    DestinationType::Enum GetDestinationType() const { return m_DestinationType; }

protected:
    void SetDestinationType(DestinationType::Enum type) { m_DestinationType = type; }

private:
    // The destination table gives a row the kind it was asked for.
    friend class DestinationDataTable;

    DestinationType::Enum m_DestinationType = DestinationType::Unknown;
};

} // namespace Orvane::DataModule
