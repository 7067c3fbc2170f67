#pragma once

#include <string>
#include <vector>

namespace OrvaneTest {

// The paths of the shared libraries mapped into this process (from /proc/self/maps), each once, in
// the order they are mapped.
std::vector<std::string> LoadedLibraries();

// Whether one of the paths holds the text in its file name ("libsqlite3" finds
// /usr/lib/x86_64-linux-gnu/libsqlite3.so.0).
bool HasLibrary(const std::vector<std::string>& paths, const std::string& name);

} // namespace OrvaneTest
