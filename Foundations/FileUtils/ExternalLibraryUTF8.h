#pragma once

#include "FileUtils/ExternalLibrary.h"

#include <string>

namespace FileUtilsUTF8 {

// The UTF-8 form of the run-time library loader: a name that is not UTF-8 loads nothing. Paths are
// UTF-8 on this system already, so everything else is the plain loader's.
class ExternalLibraryUTF8 : public ::ExternalLibrary {
public:
    bool Load(const std::string& name) override;

    bool IsLoaded() const { return GetHandle() != nullptr; }
    using ::ExternalLibrary::GetFunction;
    void* GetFunction(const char* name) const;
};

// The module's full UTF-8 path (the program's for null), or the fallback.
std::string GetModulePathUTF8(ExternalLibraryUTF8::Handle module, const std::string& fallback);
// That path cut before its last separator; "." without one; the fallback when it is empty.
std::string GetModuleFolder(ExternalLibraryUTF8::Handle module, const std::string& fallback);
bool CanLoadLibraryUTF8(const std::string& name);

} // namespace FileUtilsUTF8
