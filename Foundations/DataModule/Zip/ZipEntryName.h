#pragma once

#include <cstddef>
#include <string>

namespace Orvane::DataModule::DataAdapterModule::ZipModule {

// The longest entry name a package holds: names are read into a buffer of 256 bytes.
constexpr std::size_t MaxZipEntryNameLength = 255;

// Entry names come from outside: whether a name may be read from or written to an archive. Refused are
// the empty name, names longer than MaxZipEntryNameLength, absolute names (a leading "/" or "\", a
// drive letter) and names that climb above the archive's top folder through "..". Both "/" and "\"
// separate components.
bool IsSafeZipEntryName(const std::string& name);

// The part of the name behind its last "/" or "\" (the whole name when it has none).
std::string ZipEntryFileName(const std::string& name);

} // namespace Orvane::DataModule::DataAdapterModule::ZipModule
