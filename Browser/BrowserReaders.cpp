/*
 * Runs the three registrations behind one flag, so that repeated or simultaneous calls do not
 * register twice, and a caller returns only once they are complete.
 */
#include "Browser/BrowserReaders.h"

#include "DataSources/ImageClassifier.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "ImageAdapter/ImageDataAdapterRegistration.h"

#include <mutex>

namespace Glimmer {

void RegisterVolumeReaders() {
    static std::once_flag once;
    std::call_once(once, [] {
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
        Orvane::DataModule::DataAdapterModule::RegisterImageDataAdapters();
        VeloCore::InstallImageClassifier();
    });
}

} // namespace Glimmer
