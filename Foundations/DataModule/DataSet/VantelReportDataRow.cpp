#include "DataSet/VantelReportDataRow.h"

namespace Orvane::DataModule {

VantelReportDataRow::VantelReportDataRow() {
    SetRowType(DataRowType::VantelReport);
}

VantelReportDataRow::~VantelReportDataRow() {
    VantelReportDataRow::Clear(false);
}

void VantelReportDataRow::Clear(bool releaseCustomData) {
    m_Pages.Clear();
    if (releaseCustomData) {
        ReportDataRow::Clear(true);
    }
}

VantelReportDataRow& VantelReportDataRow::operator=(const VantelReportDataRow& other) {
    if (this == &other) {
        return *this;
    }
    VantelReportDataRow::Clear(false);
    m_Pages = other.m_Pages;
    ReportDataRow::operator=(other);
    return *this;
}

} // namespace Orvane::DataModule
