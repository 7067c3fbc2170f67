// The fuzz entry of the own DICOM file adapter: the bytes as a DICOM file, in a folder of the
// process's own, made on the first input and removed when the process ends.
#include "DicomFileAdapterFuzzInput.h"
#include "FuzzWorkFolder.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const FuzzWorkFolder folder;
    if (!folder.path.empty())
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::FuzzDicomFileAdapterInput(data, size,
                                                                                           folder.path);
    return 0;
}
