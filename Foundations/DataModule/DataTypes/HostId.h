#pragma once

#include <cstdint>
#include <string>

namespace Orvane::DataModule {

// A number that tells this machine apart from others in generated UIDs, derived from the
// machine's identity in /etc/machine-id. The identity itself never leaves the machine: only a
// keyed 32-bit digest of it is used. 0 when it cannot be read; once it is not 0 it is kept for
// the life of the process, while it is 0 it is asked for again on every call.
uint32_t GetHostId();

// The host id for the text of a machine-id file: 0 unless the first line is 32 hexadecimal digits.
uint32_t HostIdFromMachineId(const std::string& text);

} // namespace Orvane::DataModule
