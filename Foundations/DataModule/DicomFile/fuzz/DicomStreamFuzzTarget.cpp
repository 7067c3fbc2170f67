// The fuzz entry of the own DICOM reader: the bytes as a DICOM file. Built as a libFuzzer target
// where the compiler supports -fsanitize=fuzzer, else as a program that replays the files named on
// its command line (the replayer of the codec fuzz target).
#include "DicomStreamFuzzInput.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Orvane::DataModule::DataAdapterModule::DicomCodecModule::FuzzDicomStreamInput(data, size);
    return 0;
}
