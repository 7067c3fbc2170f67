#include "DicomFile/DicomDataController.h"

namespace Orvane {
namespace DataModule {
namespace DataAdapterModule {
namespace DicomCodecModule {

DicomDataController::DicomDataController() = default;

DicomDataController::~DicomDataController() = default;

} // namespace DicomCodecModule
} // namespace DataAdapterModule
} // namespace DataModule
} // namespace Orvane
