// Hostile image, volume and mesh files described, summarised, compared and walked.
#include "DataSources/ImageFileInformation.h"
#include "DataSources/InstanceSummary.h"
#include "DataSources/MeshNodeEntry.h"
#include "DicomFile/VantelFileDataAdapter.h"
#include "FuzzWorkFolder.h"
#include "ImageAdapter/ImageDataAdapterRegistration.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static OrvaneTest::FuzzWorkFolder folder;
    // A static initialiser runs once per process, so the adapters are registered at the first
    // input alone. The image adapters follow only when the first registration succeeds.
    static const bool registered =
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter() &&
        Orvane::DataModule::DataAdapterModule::RegisterImageDataAdapters();
    (void)registered;
    const std::string path = folder.Path() + "/input.dcm";
    // The unnamed stream is closed at the end of this statement, so the whole input is on disk
    // before the calls below open the path.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);

    VeloCore::WriteImageFileInformation(path, 0);
    VeloCore::CollectMeshNodes(path);
    VeloCore::AreEquivalentFiles(path, path);
    return 0;
}
