#pragma once

#include "DicomFile/DicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of raw data instances (the projections and private data a volume is made from).
class RawDataDicomFileDataController : public DicomFileDataController {
public:
    RawDataDicomFileDataController();
    ~RawDataDicomFileDataController() override;

    // False unless a raw-data row: content date now and a creator version UID when missing.
    bool CheckInstance(InstanceDataRow& row) override;
    // Modality OT when it has none.
    bool CheckSeries(SeriesDataRow& row) override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
