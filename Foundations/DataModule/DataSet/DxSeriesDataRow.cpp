/*
 * Starts a series row as modality DX and manages the three values it adds to SeriesDataRow, in its
 * own Clear and assignment.
 */
#include "DataSet/DxSeriesDataRow.h"

namespace Orvane::DataModule {

DxSeriesDataRow::DxSeriesDataRow() {
    SetRowType(DataRowType::DxSeries);
    m_Modality.SetValue(Modality::DX);
}

DxSeriesDataRow::~DxSeriesDataRow() {
    DxSeriesDataRow::Clear(false);
}

void DxSeriesDataRow::Clear(bool releaseCustomData) {
    m_PresentationIntentType.SetNull();
    m_FrameOfReferenceUID.SetNull();
    m_PositionReferenceIndicator.SetNull();
    if (releaseCustomData) {
        SeriesDataRow::Clear(true);
    }
}

DxSeriesDataRow& DxSeriesDataRow::operator=(const DxSeriesDataRow& other) {
    // Guards the source, which the Clear below would otherwise empty on self-assignment.
    if (this == &other) {
        return *this;
    }
    DxSeriesDataRow::Clear(false);
    // Modality is an inherited member, so its copying is left to the base here.
    SeriesDataRow::operator=(other);
    m_PresentationIntentType = other.m_PresentationIntentType;
    m_FrameOfReferenceUID = other.m_FrameOfReferenceUID;
    m_PositionReferenceIndicator = other.m_PositionReferenceIndicator;
    return *this;
}

} // namespace Orvane::DataModule
