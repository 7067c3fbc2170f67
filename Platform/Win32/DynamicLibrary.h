#pragma once

#include <string>

namespace Platform::Win32 {

// Module handles over the dynamic loader. A null handle names the program itself where a call
// accepts it.
using ModuleHandle = void*;

// Loads a shared library by name or path (the loader's own search for a bare name, never the
// current folder unless the name says so); null when it cannot be loaded. No dialog, no message.
// A file name ending in ".dll" names the module "lib<name>.so" in the same folder, so that callers
// keep the names the system gives its libraries.
ModuleHandle LoadLibrary(const std::string& path);
// The module file a name stands for: "lib<name>.so" for "<folder>/<name>.dll", the name unchanged
// otherwise.
std::string ModuleFileName(const std::string& path);
// True when the loader released the module.
bool FreeLibrary(ModuleHandle module);
void* GetProcAddress(ModuleHandle module, const std::string& name);
// The full UTF-8 path of a loaded module; of the program (/proc/self/exe) for null. False when it
// cannot be told.
bool GetModuleFileName(ModuleHandle module, std::string& path);

} // namespace Platform::Win32
