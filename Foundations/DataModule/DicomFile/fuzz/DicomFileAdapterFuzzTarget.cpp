// The fuzz entry of the own DICOM file adapter: the bytes as a DICOM file, in a folder of the
// process's own, made on the first input and removed when the process ends.
#include "DicomFileAdapterFuzzInput.h"

#include <cstddef>
#include <cstdint>

#include "FuzzWorkFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const OrvaneTest::FuzzWorkFolder folder;
    if (!folder.Path().empty())
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::FuzzDicomFileAdapterInput(data, size,
                                                                                           folder.Path());
    return 0;
}
