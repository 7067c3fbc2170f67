#pragma once

#include "DataSet/PresetSeriesDataRow.h"

namespace Orvane::DataModule {

// The series of softcopy presentation states: modality PR.
class PresentationStateSeriesDataRow
    : public PresetSeriesDataRow<SeriesDataRow, DataRowType::PresentationStateSeries, Modality::PR> {};

} // namespace Orvane::DataModule
