#pragma once

#include <cstdint>

#include "DataSet/SeriesDataRow.h"

namespace Orvane::DataModule {

// A series class that adds no attribute to its base, only its own type and modality. Having no
// value of its own, its Clear(false) changes nothing.
template <typename BaseT, int32_t TypeV, Modality::Enum ModalityV> class PresetSeriesDataRow : public BaseT {
public:
    PresetSeriesDataRow() {
        this->SetRowType(TypeV);
        this->m_Modality.SetValue(ModalityV);
    }

    void Clear(bool releaseCustomData = true) override {
        if (releaseCustomData) {
            BaseT::Clear(true);
        }
    }
};

} // namespace Orvane::DataModule
