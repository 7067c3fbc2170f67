// One fuzz entry for the library folder's ".config": the bytes read as its pairs; every key is a piece
// of a line before its first "=", every value the rest of that line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Manager/LibraryConfiguration.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const auto& [key, value] : ImplantLibrary::ParseLibraryConfiguration(text)) {
        if (key.find('=') != std::string::npos || key.find('\n') != std::string::npos ||
            value.find('\n') != std::string::npos || text.find(key + "=" + value) == std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
