#pragma once

#include "DicomFile/DicomDataController.h"

namespace Orvane {
namespace DataModule {
class InstanceDataRow;
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controller a DICOM file adapter selects for the instance it is about to write, by the
// instance's SOP class; the adapter owns it until it selects the next one or goes.
class DicomFileDataController : public DicomDataController {
public:
    DicomFileDataController();
    ~DicomFileDataController() override;

    // Checks and completes the instance row about to be written (its file meta information among
    // its values); false stops the write. Accepts every row as it is here.
    virtual bool CheckInstance(InstanceDataRow& row);
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
