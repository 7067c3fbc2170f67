#pragma once

#include "DicomFile/GeneralImageDicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller of secondary captures (screenshots and converted images).
class ScImageDicomFileDataController : public GeneralImageDicomFileDataController {
public:
    ScImageDicomFileDataController();
    ~ScImageDicomFileDataController() override;

    bool CheckInstance(InstanceDataRow& row) override;
    // False unless an SC equipment: the conversion type, WSD when missing.
    bool CheckEquipment(EquipmentDataRow& row) override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
