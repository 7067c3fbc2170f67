#include "FileUtils/ExternalLibraryUTF8.h"

#include "TraceLog/TextRoutines.h"
#include "Win32/DynamicLibrary.h"

namespace Win32 = Platform::Win32;

namespace FileUtilsUTF8 {

bool ExternalLibraryUTF8::Load(const std::string& name) {
    if (!TraceLog::IsUtf8(name)) {
        Free();
        return false;
    }
    return ::ExternalLibrary::Load(name);
}

void* ExternalLibraryUTF8::GetFunction(const char* name) const {
    return name ? GetFunction(std::string(name)) : nullptr;
}

std::string GetModulePathUTF8(ExternalLibraryUTF8::Handle module, const std::string& fallback) {
    std::string path;
    if (!Win32::GetModuleFileName(module, path) || !TraceLog::IsUtf8(path))
        return fallback;
    return path;
}

std::string GetModuleFolder(ExternalLibraryUTF8::Handle module, const std::string& fallback) {
    const std::string path = GetModulePathUTF8(module, fallback);
    if (path.empty())
        return fallback;
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? "." : path.substr(0, cut);
}

bool CanLoadLibraryUTF8(const std::string& name) {
    ExternalLibraryUTF8 library;
    return library.Load(name);
}

} // namespace FileUtilsUTF8
