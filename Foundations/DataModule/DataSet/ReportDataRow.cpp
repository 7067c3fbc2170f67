#include "DataSet/ReportDataRow.h"

namespace Orvane::DataModule {

ReportDataRow::ReportDataRow() {
    SetRowType(DataRowType::Report);
}

void ReportDataRow::Clear(bool releaseCustomData) {
    if (releaseCustomData) {
        InstanceDataRow::Clear(true);
    }
}

} // namespace Orvane::DataModule
