#pragma once

namespace Orvane::DataModule::DataAdapterModule {

// Makes the image file adapters known to the adapter factory: type 14 (TIFF) and type 13 (JPEG,
// JPEG-LS and JPEG 2000). Programs and tests call it once at start.
bool RegisterImageDataAdapters();

} // namespace Orvane::DataModule::DataAdapterModule
