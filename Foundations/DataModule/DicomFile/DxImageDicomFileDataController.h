#pragma once

#include "DicomFile/GeneralImageDicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of digital X-ray images (panoramic, cephalometric and projection radiographs): the DX
// series, detector and image modules with the pixel depths and rescale those images may carry.
class DxImageDicomFileDataController : public GeneralImageDicomFileDataController {
public:
    DxImageDicomFileDataController();
    ~DxImageDicomFileDataController() override;

    // False unless the row is a DX or intra-oral image; completes the DX image module, then the general
    // image checks.
    bool CheckInstance(InstanceDataRow& row) override;
    // False unless a DX or intra-oral series; Modality DX, MG, IO or PX.
    bool CheckSeries(SeriesDataRow& row) override;
    // False unless a DX equipment: the detector module.
    bool CheckEquipment(EquipmentDataRow& row) override;

protected:
    // Photometric interpretation, bit depths and, for the image itself, rescale and window.
    bool CheckDxPixels(ImagePixelDataType& pixels, bool icon);
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
