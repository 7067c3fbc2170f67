/*
 * Declares the CR series row, which extends the general series row with the view position, filter
 * and plate type, and redefines clearing and assignment so that they cover these fields too.
 */
#pragma once

#include "DataSet/SeriesDataRow.h"
#include "DataTypes/ViewPosition.h"

namespace Orvane::DataModule {

// The series of computed radiography images: modality CR.
class CrSeriesDataRow : public SeriesDataRow {
public:
    CrSeriesDataRow();
    ~CrSeriesDataRow() override;
    CrSeriesDataRow& operator=(const CrSeriesDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    CodedStringDataType<ViewPosition::Enum> m_ViewPosition;
    WStringDataType m_FilterType;
    WStringDataType m_PlateType;
};

} // namespace Orvane::DataModule
