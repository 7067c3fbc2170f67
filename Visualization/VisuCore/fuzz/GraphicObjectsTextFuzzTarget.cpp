// The fuzz entry of the test the application runs on a patient's graphic-objects document before it
// loads it: the text comes from a file beside the patient's data.
#include "VisuCore/Clipping/ClipGeometry.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Visualization::HasMultiObjectCollection(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
