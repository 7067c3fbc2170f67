#pragma once

#include <ctime>
#include <functional>

namespace Platform::Win32 {

// The current time in seconds. Tests replace the clock to cross midnight without waiting;
// an empty function restores the system clock.
std::time_t CurrentTime();
void SetTimeSource(std::function<std::time_t()> source);

// Thread-safe broken-down local time and UTC; false when the time cannot be broken down.
bool ToLocalTime(std::time_t t, std::tm& out);
bool ToUtcTime(std::time_t t, std::tm& out);

} // namespace Platform::Win32
