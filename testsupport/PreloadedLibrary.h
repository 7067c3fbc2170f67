#pragma once

#include "ScopedVariable.h"

#include <optional>
#include <string>

namespace OrvaneTest {

// For the object's life the programs this process starts meanwhile load the library before every other
// (LD_PRELOAD), the address sanitizer's own library told to take that first place no longer: a library
// of the tests', built plain, that stands in for calls of the system's. The environment is given back as
// it was when the object goes.
class PreloadedLibrary {
public:
    explicit PreloadedLibrary(const std::string& library);
    PreloadedLibrary(const PreloadedLibrary&) = delete;
    PreloadedLibrary& operator=(const PreloadedLibrary&) = delete;

private:
    std::optional<ScopedVariable> m_Preload;
    std::optional<ScopedVariable> m_Sanitizer;
};

// A folder as such a library compares the paths of the descriptors it is given: links and "." resolved.
std::string ResolvedFolder(const std::string& folder);

} // namespace OrvaneTest
