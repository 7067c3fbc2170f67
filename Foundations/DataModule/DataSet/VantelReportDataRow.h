#pragma once

#include "DataSet/ReportDataRow.h"
#include "DataTypes/ReportPageDataType.h"

namespace Orvane::DataModule {

// A report of the suite's own kind: its pages, each a layout of image and text boxes. No store
// maps the pages; they travel with the row inside a data set.
class VantelReportDataRow : public ReportDataRow {
public:
    VantelReportDataRow();
    ~VantelReportDataRow() override;
    // The target's pages are all replaced, also under keys the source does not use.
    VantelReportDataRow& operator=(const VantelReportDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    // By page index from 0; asking for a missing index through the writable access adds an empty
    // page there.
    ReportPageList m_Pages;
};

} // namespace Orvane::DataModule
