#pragma once

#include "DicomFile/GeneralImageDicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of CT slices: geometry, image type, 16-bit pixels and a Hounsfield rescale.
class CtImageDicomFileDataController : public GeneralImageDicomFileDataController {
public:
    CtImageDicomFileDataController();
    ~CtImageDicomFileDataController() override;

    bool CheckInstance(InstanceDataRow& row) override;
    // False unless a CT series: frame of reference and Modality CT.
    bool CheckSeries(SeriesDataRow& row) override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
