#pragma once

#include <string>

// An optional shared library loaded at run time: first through the loader's own search, then from
// the program's folder. Subclasses bind their functions after a successful Load.
class ExternalLibrary {
public:
    using Handle = void*;

    ExternalLibrary() = default;
    virtual ~ExternalLibrary();
    ExternalLibrary(const ExternalLibrary&) = delete;
    ExternalLibrary& operator=(const ExternalLibrary&) = delete;

    virtual bool BindFunctions();
    virtual bool Load(const std::string& name);
    virtual bool Free();
    virtual bool BeforeFree();
    virtual void AfterFree();

    Handle GetHandle() const { return m_Module; }
    const std::string& GetName() const { return m_Name; }
    const std::string& GetPath() const { return m_Path; }
    void* GetFunction(const std::string& name) const;

private:
    Handle m_Module = nullptr;
    std::string m_Name;
    std::string m_Path;
};

bool CanLoadLibrary(const std::string& name);
bool CanLoadDcmAcc32();
// The module's full file name (the program's for null), or the fallback.
std::string GetModulePath(ExternalLibrary::Handle module, const std::string& fallback);
