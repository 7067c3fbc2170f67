#include "PreloadedLibrary.h"

#include <cstdlib>
#include <filesystem>

namespace OrvaneTest {
namespace {

// The variable's value with the text put before (or after) what it held, parted by the separator.
std::string Joined(const char* name, const std::string& text, char separator, bool first) {
    const char* now = std::getenv(name);
    if (now == nullptr || *now == '\0')
        return text;
    return first ? text + separator + now : std::string(now) + separator + text;
}

} // namespace

PreloadedLibrary::PreloadedLibrary(const std::string& library) {
    const std::string preload = Joined("LD_PRELOAD", library, ':', true);
    // The library asks nothing of the sanitizer and is not instrumented: the sanitizer need not come first.
    const std::string sanitizer = Joined("ASAN_OPTIONS", "verify_asan_link_order=0", ':', false);
    m_Preload.emplace("LD_PRELOAD", preload.c_str());
    m_Sanitizer.emplace("ASAN_OPTIONS", sanitizer.c_str());
}

std::string ResolvedFolder(const std::string& folder) {
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(folder, error);
    return error ? folder : full.string();
}

} // namespace OrvaneTest
