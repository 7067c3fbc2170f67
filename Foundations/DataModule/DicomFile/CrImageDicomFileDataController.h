#pragma once

#include "DicomFile/GeneralImageDicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of computed radiography images (storage phosphor plates).
class CrImageDicomFileDataController : public GeneralImageDicomFileDataController {
public:
    CrImageDicomFileDataController();
    ~CrImageDicomFileDataController() override;

    bool CheckInstance(InstanceDataRow& row) override;
    // False unless a CR series: Modality CR, body part and view position.
    bool CheckSeries(SeriesDataRow& row) override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
