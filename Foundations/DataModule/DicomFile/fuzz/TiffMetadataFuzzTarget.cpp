// The fuzz entry of the metadata record of 2D TIFF images. Built as a libFuzzer target where the
// compiler supports -fsanitize=fuzzer, else as a program that replays the files named on its command
// line.
#include "TiffMetadataFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OrvaneFuzz::ReadTiffMetadataInput(data, size);
    return 0;
}
