#pragma once

#include "DataSet/DataRow.h"

namespace Orvane::DataModule {

// The common base of the rows of patient data sets: patients, studies, series, equipments and
// instances with their subclasses.
class PatientDataSetDataRow : public DataRow {
public:
    PatientDataSetDataRow() = default;
    ~PatientDataSetDataRow() override;

    void Clear(bool releaseCustomData = true) override;

protected:
    PatientDataSetDataRow& operator=(const PatientDataSetDataRow&) { return *this; }
};

} // namespace Orvane::DataModule
