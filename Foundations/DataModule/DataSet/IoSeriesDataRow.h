#pragma once

#include "DataSet/DxSeriesDataRow.h"
#include "DataSet/PresetSeriesDataRow.h"

namespace Orvane::DataModule {

// The series of intra-oral X-ray images: the DX series with modality IO.
class IoSeriesDataRow : public PresetSeriesDataRow<DxSeriesDataRow, DataRowType::IoSeries, Modality::IO> {};

} // namespace Orvane::DataModule
