#include "NoFileModes.h"

#include <cstdlib>
#include <filesystem>

namespace OrvaneTest {
namespace {

void Keep(const char* name, bool& set, std::string& value) {
    const char* now = std::getenv(name);
    set = now != nullptr;
    value = now != nullptr ? now : "";
}

void GiveBack(const char* name, bool set, const std::string& value) {
    if (set)
        ::setenv(name, value.c_str(), 1);
    else
        ::unsetenv(name);
}

} // namespace

NoFileModes::NoFileModes(const std::string& folder) {
    Keep("LD_PRELOAD", m_Preload.set, m_Preload.value);
    Keep("ORVANE_NO_MODES_BELOW", m_Folder.set, m_Folder.value);
    Keep("ASAN_OPTIONS", m_Sanitizer.set, m_Sanitizer.value);
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(folder, error);
    ::setenv("ORVANE_NO_MODES_BELOW", (error ? folder : full.string()).c_str(), 1);
    const std::string library = ORVANE_NO_FILE_MODES_LIBRARY;
    ::setenv("LD_PRELOAD", (m_Preload.value.empty() ? library : library + ":" + m_Preload.value).c_str(), 1);
    // The address sanitizer wants its own library first among those loaded; this one asks for nothing of
    // it and is not instrumented.
    const std::string order = "verify_asan_link_order=0";
    ::setenv("ASAN_OPTIONS", (m_Sanitizer.value.empty() ? order : m_Sanitizer.value + ":" + order).c_str(), 1);
}

NoFileModes::~NoFileModes() {
    GiveBack("LD_PRELOAD", m_Preload.set, m_Preload.value);
    GiveBack("ORVANE_NO_MODES_BELOW", m_Folder.set, m_Folder.value);
    GiveBack("ASAN_OPTIONS", m_Sanitizer.set, m_Sanitizer.value);
}

} // namespace OrvaneTest
