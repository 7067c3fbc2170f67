// A DICOM file of unknown origin through the loader: every frame-0 form, with and without the tables,
// and its description.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DicomFile/VantelFileDataAdapter.h"
#include "DicomImageLoader/DicomImageLoader.h"
#include "FuzzWorkFolder.h"
#include "Image/NxImage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool registered =
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::RegisterVantelFileDataAdapter();
    static OrvaneTest::FuzzWorkFolder folder;
    if (!registered || folder.Path().empty())
        return 0;
    const std::string path = folder.File("input.dcm");
    folder.Write("input.dcm", data, size);
    NxImage image;
    DicomImageLoader::DicomImageInfo info;
    DicomImageLoader::LoadFile(path, image, 0, 0, true, &info);
    DicomImageLoader::LoadFile(path, image, 0, 1, false, nullptr);
    DicomImageLoader::LoadFirstImage(path, image);
    DicomImageLoader::FillInfo(path, 0, info);
    return 0;
}
