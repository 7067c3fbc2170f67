// The fuzz entry of the own DICOM file adapter: the bytes as a DICOM file, in a folder of the
// process's own, made on the first input and removed when the process ends.
#include "DicomFileAdapterFuzzInput.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

const std::string& Folder() {
    static const std::string folder = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/orvane-fuzz-XXXXXX";
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        const std::string made = mkdtemp(buffer.data()) ? buffer.data() : std::string();
        if (!made.empty())
            std::atexit([] {
                std::error_code ignored;
                std::filesystem::remove_all(Folder(), ignored);
            });
        return made;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!Folder().empty())
        Orvane::DataModule::DataAdapterModule::DicomCodecModule::FuzzDicomFileAdapterInput(data, size,
                                                                                           Folder());
    return 0;
}
