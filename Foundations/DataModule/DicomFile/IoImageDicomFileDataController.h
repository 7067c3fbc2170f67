#pragma once

#include "DicomFile/DxImageDicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of intra-oral X-ray images: a DX image whose laterality follows the teeth it shows.
class IoImageDicomFileDataController : public DxImageDicomFileDataController {
public:
    IoImageDicomFileDataController();
    ~IoImageDicomFileDataController() override;

    // False unless an intra-oral image row; then the intra-oral module and the DX checks.
    bool CheckInstance(InstanceDataRow& row) override;
    // Modality IO when it has none, then the DX series checks.
    bool CheckSeries(SeriesDataRow& row) override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
