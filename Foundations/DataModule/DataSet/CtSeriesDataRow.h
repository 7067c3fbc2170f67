#pragma once

#include "DataSet/FrameOfReferenceSeriesDataRow.h"

namespace Orvane::DataModule {

// The series of computed tomography images: modality CT.
class CtSeriesDataRow : public FrameOfReferenceSeriesDataRow<DataRowType::CtSeries, Modality::CT> {};

} // namespace Orvane::DataModule
