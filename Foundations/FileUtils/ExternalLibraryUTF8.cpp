#include "FileUtils/ExternalLibraryUTF8.h"

#include "TraceLog/TextRoutines.h"
#include "Win32/DynamicLibrary.h"

namespace Win32 = Platform::Win32;

namespace FileUtilsUTF8 {
namespace {

Win32::ModuleHandle LoadOne(const std::string& name) {
    if (!TraceLog::IsUtf8(name))
        return nullptr;
    return Win32::LoadLibrary(name);
}

} // namespace

ExternalLibraryUTF8::~ExternalLibraryUTF8() {
    if (m_Module)
        Win32::FreeLibrary(m_Module);
}

bool ExternalLibraryUTF8::BindFunctions() {
    return false;
}

bool ExternalLibraryUTF8::Load(const std::string& name) {
    Free();
    Win32::ModuleHandle module = LoadOne(name);
    if (!module) {
        const std::string program = GetModulePathUTF8(nullptr, std::string());
        const size_t cut = program.find_last_of('/');
        if (!program.empty() && cut != std::string::npos)
            module = LoadOne(program.substr(0, cut) + "/" + name);
    }
    if (module) {
        m_Module = module;
        m_Name = name;
        m_Path = GetModulePathUTF8(module, name);
    }
    return m_Module != nullptr;
}

bool ExternalLibraryUTF8::Free() {
    if (!m_Module)
        return false;
    BeforeFree();
    const bool freed = Win32::FreeLibrary(m_Module);
    if (freed)
        AfterFree();
    m_Module = nullptr;
    m_Name.clear();
    m_Path.clear();
    return freed;
}

bool ExternalLibraryUTF8::BeforeFree() {
    return true;
}

void ExternalLibraryUTF8::AfterFree() {}

void* ExternalLibraryUTF8::GetFunction(const std::string& name) const {
    return Win32::GetProcAddress(m_Module, name);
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
