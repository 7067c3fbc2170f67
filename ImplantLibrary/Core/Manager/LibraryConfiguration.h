#pragma once

#include <map>
#include <string>

namespace ImplantLibrary {

// The pairs of the library folder's configuration file ".config": one key, "=" and value a line (the
// key ends at the first "=", one carriage return ending a value is dropped, a later line replaces the
// value of an earlier one), the line "[CONFIG]" and lines without "=" adding nothing; the last line is
// read whether or not it ends with a line break. The values are the update server's address and log-in:
// nothing logs them.
std::map<std::string, std::string> ParseLibraryConfiguration(const std::string& text);

} // namespace ImplantLibrary
