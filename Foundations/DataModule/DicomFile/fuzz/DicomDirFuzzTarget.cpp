// The fuzz entry of the own DICOMDIR adapter: the bytes as a DICOMDIR, in a folder of the process's
// own, made on the first input and removed when the process ends.
#include "DicomDirFuzzInput.h"
#include "FuzzWorkFolder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const OrvaneTest::FuzzWorkFolder folder;
    if (!folder.Path().empty())
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::FuzzDicomDirInput(data, size, folder.Path());
    return 0;
}
