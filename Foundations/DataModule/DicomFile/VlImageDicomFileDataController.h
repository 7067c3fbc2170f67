#pragma once

#include "DataTypes/SOPClass.h"
#include "DicomFile/GeneralImageDicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of visible-light images (intra-oral cameras and photographs), made for the
// endoscopic or the photographic SOP class, whose rules it applies.
class VlImageDicomFileDataController : public GeneralImageDicomFileDataController {
public:
    explicit VlImageDicomFileDataController(SOPClass::Enum sopClass);
    ~VlImageDicomFileDataController() override;

    bool CheckInstance(InstanceDataRow& row) override;
    // Modality ES (endoscopic) or XC (photographic) when it has none.
    bool CheckSeries(SeriesDataRow& row) override;

    SOPClass::Enum GetSOPClass() const { return m_SOPClass; }

private:
    // 8-bit grey or colour pixels.
    bool CheckVlPixels(ImagePixelDataType& pixels);

    SOPClass::Enum m_SOPClass;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
