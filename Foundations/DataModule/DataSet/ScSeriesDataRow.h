#pragma once

#include "DataSet/FrameOfReferenceSeriesDataRow.h"

namespace Orvane::DataModule {

// The series of secondary capture images: modality OT.
class ScSeriesDataRow : public FrameOfReferenceSeriesDataRow<DataRowType::ScSeries, Modality::OT> {};

} // namespace Orvane::DataModule
