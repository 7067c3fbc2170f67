#pragma once

namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule {

// Registers the makers of the worklist (type 6) and storage (type 7) adapters over the DICOM
// network library with the adapter factory. Programs and tests call it once at start.
void RegisterEtiamNetworkDataAdapters();

} // namespace Orvane::DataModule::DataAdapterModule::DicomServicesModule
