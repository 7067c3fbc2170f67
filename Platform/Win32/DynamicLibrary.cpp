/*
 * Wraps the dynamic loader: modules are opened, searched for symbols, closed and traced back to
 * their files. LoadLibrary passes each name through ModuleFileName first, so the ".dll" rule is
 * applied in one place.
 */
#include "Win32/DynamicLibrary.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <vector>

namespace Platform::Win32 {

std::string ModuleFileName(const std::string& path) {
    static const char Suffix[] = ".dll";
    constexpr size_t SuffixLength = sizeof Suffix - 1;
    const size_t cut = path.find_last_of('/');
    const size_t start = cut == std::string::npos ? 0 : cut + 1;
    const size_t nameLength = path.size() - start;
    // A name that is nothing but ".dll" has no stem to build on and stays as it is.
    if (nameLength <= SuffixLength)
        return path;
    for (size_t i = 0; i < SuffixLength; ++i) {
        const char c = path[path.size() - SuffixLength + i];
        if (std::tolower(static_cast<unsigned char>(c)) != Suffix[i])
            return path;
    }
    // "plugins/Sound.DLL" has start 8 and nameLength 9, which gives "plugins/libSound.so".
    return path.substr(0, start) + "lib" + path.substr(start, nameLength - SuffixLength) + ".so";
}

ModuleHandle LoadLibrary(const std::string& path) {
    if (path.empty())
        return nullptr;
    // RTLD_NOW makes an unresolved function fail the load here, not at its first call.
    return dlopen(ModuleFileName(path).c_str(), RTLD_NOW | RTLD_LOCAL);
}

bool FreeLibrary(ModuleHandle module) {
    return module && dlclose(module) == 0;
}

void* GetProcAddress(ModuleHandle module, const std::string& name) {
    if (!module || name.empty())
        return nullptr;
    return dlsym(module, name.c_str());
}

bool GetModuleFileName(ModuleHandle module, std::string& path) {
    path.clear();
    if (!module) {
        std::vector<char> buffer(PATH_MAX + 1);
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), PATH_MAX);
        if (length <= 0)
            return false;
        // readlink writes no terminating NUL, so the length bounds the text.
        path.assign(buffer.data(), static_cast<size_t>(length));
        return true;
    }
    link_map* map = nullptr;
    if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name || !*map->l_name)
        return false;
    char resolved[PATH_MAX];
    // Falls back to the loader's own name when the path cannot be resolved.
    path = realpath(map->l_name, resolved) ? resolved : map->l_name;
    return true;
}

} // namespace Platform::Win32
