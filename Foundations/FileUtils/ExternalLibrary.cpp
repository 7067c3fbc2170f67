#include "FileUtils/ExternalLibrary.h"

#include "Win32/DynamicLibrary.h"

namespace Win32 = Platform::Win32;

ExternalLibrary::~ExternalLibrary() {
    // Not the virtual Free: a subclass is already gone here.
    if (m_Module)
        Win32::FreeLibrary(m_Module);
}

bool ExternalLibrary::BindFunctions() {
    return false;
}

bool ExternalLibrary::Load(const std::string& name) {
    Free();
    Win32::ModuleHandle module = Win32::LoadLibrary(name);
    if (!module) {
        const std::string program = GetModulePath(nullptr, std::string());
        const size_t cut = program.find_last_of('/');
        if (!program.empty() && cut != std::string::npos)
            module = Win32::LoadLibrary(program.substr(0, cut + 1) + name);
    }
    if (module) {
        m_Module = module;
        m_Name = name;
        m_Path = GetModulePath(module, name);
    }
    return m_Module != nullptr;
}

bool ExternalLibrary::Free() {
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

bool ExternalLibrary::BeforeFree() {
    return true;
}

void ExternalLibrary::AfterFree() {}

void* ExternalLibrary::GetFunction(const std::string& name) const {
    return Win32::GetProcAddress(m_Module, name);
}

bool CanLoadLibrary(const std::string& name) {
    ExternalLibrary library;
    return library.Load(name);
}

bool CanLoadDcmAcc32() {
    return CanLoadLibrary("dcmacc32.dll");
}

std::string GetModulePath(ExternalLibrary::Handle module, const std::string& fallback) {
    std::string path;
    return Win32::GetModuleFileName(module, path) ? path : fallback;
}
