#pragma once

namespace Platform::Win32 {

// The thread priority levels the programs pass, with the values Windows gives them.
constexpr int ThreadPriorityIdle = -15;
constexpr int ThreadPriorityLowest = -2;
constexpr int ThreadPriorityBelowNormal = -1;
constexpr int ThreadPriorityNormal = 0;
constexpr int ThreadPriorityAboveNormal = 1;
constexpr int ThreadPriorityHighest = 2;
constexpr int ThreadPriorityTimeCritical = 15;

// Sets the calling thread's priority to one of the levels above, as the thread's own nice value (idle
// 19, lowest 10, below normal 5, normal 0, above normal -5, highest -10, time critical -20). False for
// any other value, and when the system refuses: raising a priority needs privileges.
bool SetCurrentThreadPriority(int priority);

} // namespace Platform::Win32
