#pragma once

#include <cstdint>

#include "DataSet/SeriesDataRow.h"

namespace Orvane::DataModule {

// A series whose family adds the frame of reference to the series attributes (CT, secondary
// capture, X-ray 3D craniofacial), with the type and modality of that family.
template <int32_t TypeV, Modality::Enum ModalityV>
class FrameOfReferenceSeriesDataRow : public SeriesDataRow {
public:
    FrameOfReferenceSeriesDataRow() {
        SetRowType(TypeV);
        m_Modality.SetValue(ModalityV);
    }
    ~FrameOfReferenceSeriesDataRow() override { FrameOfReferenceSeriesDataRow::Clear(false); }
    FrameOfReferenceSeriesDataRow& operator=(const FrameOfReferenceSeriesDataRow& other) {
        if (this != &other) {
            FrameOfReferenceSeriesDataRow::Clear(false);
            SeriesDataRow::operator=(other);
            m_FrameOfReferenceUID = other.m_FrameOfReferenceUID;
            m_PositionReferenceIndicator = other.m_PositionReferenceIndicator;
        }
        return *this;
    }

    void Clear(bool releaseCustomData = true) override {
        m_FrameOfReferenceUID.SetNull();
        m_PositionReferenceIndicator.SetNull();
        if (releaseCustomData) {
            SeriesDataRow::Clear(true);
        }
    }

    UIDDataType m_FrameOfReferenceUID;
    WStringDataType m_PositionReferenceIndicator;
};

} // namespace Orvane::DataModule
