#pragma once

#include "DicomFile/DataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

// The controllers of the DICOM stores.
class DicomDataController : public DataController {
public:
    DicomDataController();
    ~DicomDataController() override;
};

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
