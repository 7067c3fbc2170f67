/*
 * Declares a series row with three attributes beyond those of SeriesDataRow; an attribute added
 * here also needs a line in both Clear and the assignment.
 */
#pragma once

#include "DataSet/SeriesDataRow.h"
#include "DataTypes/PresentationIntentType.h"

namespace Orvane::DataModule {

// The series of digital X-ray images: modality DX.
class DxSeriesDataRow : public SeriesDataRow {
public:
    DxSeriesDataRow();
    ~DxSeriesDataRow() override;
    DxSeriesDataRow& operator=(const DxSeriesDataRow& other);

    void Clear(bool releaseCustomData = true) override;

    CodedStringDataType<PresentationIntentType::Enum> m_PresentationIntentType;
    UIDDataType m_FrameOfReferenceUID;
    WStringDataType m_PositionReferenceIndicator;
};

} // namespace Orvane::DataModule
