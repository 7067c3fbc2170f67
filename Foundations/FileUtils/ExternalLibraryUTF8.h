#pragma once

#include <string>

namespace FileUtilsUTF8 {

// The UTF-8 form of the run-time library loader: a name that is not UTF-8 loads nothing.
class ExternalLibraryUTF8 {
public:
    using Handle = void*;

    ExternalLibraryUTF8() = default;
    virtual ~ExternalLibraryUTF8();
    ExternalLibraryUTF8(const ExternalLibraryUTF8&) = delete;
    ExternalLibraryUTF8& operator=(const ExternalLibraryUTF8&) = delete;

    virtual bool BindFunctions();
    virtual bool Load(const std::string& name);
    virtual bool Free();
    virtual bool BeforeFree();
    virtual void AfterFree();

    bool IsLoaded() const { return m_Module != nullptr; }
    Handle GetHandle() const { return m_Module; }
    const std::string& GetName() const { return m_Name; }
    const std::string& GetPath() const { return m_Path; }
    void* GetFunction(const std::string& name) const;
    void* GetFunction(const char* name) const;

private:
    Handle m_Module = nullptr;
    std::string m_Name;
    std::string m_Path;
};

// The module's full UTF-8 path (the program's for null), or the fallback.
std::string GetModulePathUTF8(ExternalLibraryUTF8::Handle module, const std::string& fallback);
// That path cut before its last separator; "." without one; the fallback when it is empty.
std::string GetModuleFolder(ExternalLibraryUTF8::Handle module, const std::string& fallback);
bool CanLoadLibraryUTF8(const std::string& name);

} // namespace FileUtilsUTF8
