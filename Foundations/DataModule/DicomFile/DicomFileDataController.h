#pragma once

#include "DicomFile/DicomDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller a DICOM file adapter selects for the instance it is about to write, by the
// instance's SOP class; the adapter owns it until it selects the next one or goes.
class DicomFileDataController : public DicomDataController {
public:
    DicomFileDataController();
    ~DicomFileDataController() override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
