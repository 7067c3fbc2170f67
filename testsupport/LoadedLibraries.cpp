/*
 * Reads the kernel's list of this process's mappings to tell which shared libraries are loaded at
 * the moment of the call, and searches such a list by file name.
 */
#include "LoadedLibraries.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace OrvaneTest {

std::vector<std::string> LoadedLibraries() {
    std::vector<std::string> libraries;
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        // address perms offset device inode path
        std::istringstream fields(line);
        std::string address, perms, offset, device, inode, path;
        // A mapping without a file leaves the path empty, and the test below drops it.
        fields >> address >> perms >> offset >> device >> inode >> path;
        // A library is usually mapped in several pieces, each with its own line.
        if (path.find(".so") != std::string::npos &&
            std::find(libraries.begin(), libraries.end(), path) == libraries.end()) {
            libraries.push_back(path);
        }
    }
    return libraries;
}

bool HasLibrary(const std::vector<std::string>& paths, const std::string& name) {
    return std::any_of(paths.begin(), paths.end(), [&name](const std::string& path) {
        const std::size_t slash = path.find_last_of('/');
        return path.find(name, slash == std::string::npos ? 0 : slash + 1) != std::string::npos;
    });
}

} // namespace OrvaneTest
