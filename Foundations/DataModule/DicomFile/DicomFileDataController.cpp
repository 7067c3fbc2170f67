#include "DicomFile/DicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomFileDataController::DicomFileDataController() = default;

DicomFileDataController::~DicomFileDataController() = default;

bool DicomFileDataController::CheckInstance(InstanceDataRow&) {
    return true;
}

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
