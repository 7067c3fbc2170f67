#include "Win32/FileVersionInfo.h"

#include "FileVersionTable.h"

namespace Platform::Win32 {
namespace {

std::string LastElement(const std::string& path) {
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

std::u16string Widen(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

} // namespace

std::vector<std::string> VersionedBinaryNames() {
    return std::vector<std::string>(std::begin(Generated::BinaryNames), std::end(Generated::BinaryNames));
}

std::string BuildFileVersion() {
    return Generated::FileVersion;
}

bool GetFileVersionInfo(const std::string& path, VersionResource& resource) {
    const std::string name = LastElement(path);
    for (const char* known : Generated::BinaryNames) {
        if (name == known) {
            resource = VersionResource();
            resource.translations.emplace_back(0x0409, 0x04b0);
            resource.strings["\\StringFileInfo\\040904b0\\FileVersion"] = Widen(Generated::FileVersion);
            resource.strings["\\StringFileInfo\\040904b0\\ProductVersion"] = Widen(Generated::FileVersion);
            return true;
        }
    }
    return false;
}

} // namespace Platform::Win32
