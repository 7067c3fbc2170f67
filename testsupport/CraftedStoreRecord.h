#pragma once

#include <string>

namespace OrvaneTest {

// A store record as a store of this workstation that is gone leaves it (its process long ended), of that
// kind, holding the lines given after its heading: the host and boot are the workstation's own
// (Platform::Win32::HostName, BootId), for a sweep to take the record for one of its own.
std::string GoneStoresRecord(const std::string& kind, const std::string& host, const std::string& boot,
                             const std::string& lines);

// The line that tells which file a store made under the name, for the file the path leads to now (links
// followed: a crafted record names the file it is after as it is).
std::string MadeLine(const std::string& name, const std::string& path);

} // namespace OrvaneTest
