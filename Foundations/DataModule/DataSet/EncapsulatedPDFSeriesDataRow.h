#pragma once

#include "DataSet/PresetSeriesDataRow.h"

namespace Orvane::DataModule {

// The series of encapsulated PDF documents: modality DOC.
class EncapsulatedPDFSeriesDataRow
    : public PresetSeriesDataRow<SeriesDataRow, DataRowType::EncapsulatedPDFSeries, Modality::DOC> {};

} // namespace Orvane::DataModule
