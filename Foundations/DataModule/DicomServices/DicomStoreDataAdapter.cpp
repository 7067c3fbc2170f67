#include "DicomServices/DicomStoreDataAdapter.h"

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

DicomStoreDataAdapter::~DicomStoreDataAdapter() = default;

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
