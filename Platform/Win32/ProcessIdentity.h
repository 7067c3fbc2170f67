#pragma once

#include <string>

namespace Platform::Win32 {

// Who a process is, as a small file it leaves in a folder tells another process that reads it later
// (a viewer's mark, a store's record): the user, the workstation, the workstation's boot and the process
// with its start, which together tell a process of this workstation that still runs from one that is
// gone (a process number is reused, a boot starts the numbers again).

// A text as such a file holds it: one line of printable characters, at most 256.
std::string OneLine(const std::string& text);
// The workstation's name; empty when the system does not tell it.
std::string HostName();
// The name of the process's user (its number when it has no name).
std::string UserName();
// The identity of this boot of the workstation: a process number means the same process only within it.
std::string BootId();
// When the process started, in clock ticks since the boot; false when there is no such process.
bool ProcessStart(long process, unsigned long long& start);

} // namespace Platform::Win32
