#include "DicomFile/DicomFileDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomFileDataController::DicomFileDataController() = default;

DicomFileDataController::~DicomFileDataController() = default;

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
