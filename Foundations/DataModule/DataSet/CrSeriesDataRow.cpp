/*
 * Row for a CR series: it marks itself with its row type and modality on construction, and clears
 * and copies its own three fields separately from those of SeriesDataRow.
 */
#include "DataSet/CrSeriesDataRow.h"

namespace Orvane::DataModule {

CrSeriesDataRow::CrSeriesDataRow() {
    SetRowType(DataRowType::CrSeries);
    m_Modality.SetValue(Modality::CR);
}

CrSeriesDataRow::~CrSeriesDataRow() {
    CrSeriesDataRow::Clear(false);
}

// The base values go only with true; assignment passes false because the base operator= deals with
// them.
void CrSeriesDataRow::Clear(bool releaseCustomData) {
    m_ViewPosition.SetNull();
    m_FilterType.SetNull();
    m_PlateType.SetNull();
    if (releaseCustomData) {
        SeriesDataRow::Clear(true);
    }
}

CrSeriesDataRow& CrSeriesDataRow::operator=(const CrSeriesDataRow& other) {
    if (this == &other) {
        return *this;
    }
    CrSeriesDataRow::Clear(false);
    SeriesDataRow::operator=(other);
    m_ViewPosition = other.m_ViewPosition;
    m_FilterType = other.m_FilterType;
    m_PlateType = other.m_PlateType;
    return *this;
}

} // namespace Orvane::DataModule
