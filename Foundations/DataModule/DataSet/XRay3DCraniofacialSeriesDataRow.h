#pragma once

#include "DataSet/FrameOfReferenceSeriesDataRow.h"

namespace Orvane::DataModule {

// The series of X-ray 3D craniofacial volumes: modality DX, as those files carry it.
class XRay3DCraniofacialSeriesDataRow
    : public FrameOfReferenceSeriesDataRow<DataRowType::XRay3DCraniofacialSeries, Modality::DX> {};

} // namespace Orvane::DataModule
