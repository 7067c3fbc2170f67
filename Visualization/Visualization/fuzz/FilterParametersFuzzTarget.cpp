// The fuzz entry of the 2D filter presets' parameter texts, which come from the configuration files:
// reads them, writes what was read and reads that back, which must succeed.
#include "Visualization/Processing/GaussianFilterParameters.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Visualization::Processing::GaussianFilterParameters parameters;
    if (!parameters.Read(text))
        return 0;
    std::string written;
    if (!parameters.Write(written))
        std::abort();
    Visualization::Processing::GaussianFilterParameters again;
    if (!again.Read(written))
        std::abort();
    return 0;
}
