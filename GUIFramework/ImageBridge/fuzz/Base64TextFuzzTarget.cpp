// One fuzz entry for the Base64 text of pictures kept in documents: the text is decoded, and what came
// out must come back the same through an encoding and a second decoding.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ImageBridge/Base64Text.h"

using namespace VantelGUIFramework::Utils;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<unsigned char> bytes;
    if (!Base64Decode(text, bytes)) {
        if (!bytes.empty())
            __builtin_trap();
        return 0;
    }
    if (bytes.empty())
        __builtin_trap();
    std::string again;
    std::vector<unsigned char> back;
    if (!Base64Encode(bytes, again) || !Base64Decode(again, back) || back != bytes)
        __builtin_trap();
    return 0;
}
