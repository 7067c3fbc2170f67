#pragma once

#include <thread>

// The thread checks of objects and signals: on in builds with ORVANE_THREAD_CHECKS (Debug, and the
// sanitizer builds), where a use on a thread other than the owner's ends the program with a message;
// nothing in other builds.
namespace VisuThreadCheck {

#if defined(ORVANE_THREAD_CHECKS)
inline constexpr bool On = true;
#else
inline constexpr bool On = false;
#endif

// Writes what was used on which thread to stderr and aborts.
[[noreturn]] void Fail(const char* what, std::thread::id owner);

// Makes the calling thread the owner.
inline void Bind(std::thread::id& owner) {
    if constexpr (On)
        owner = std::this_thread::get_id();
}

// Fails unless the calling thread owns `owner`; an owner not yet bound becomes the calling thread.
inline void Check(std::thread::id& owner, const char* what) {
    if constexpr (On) {
        const std::thread::id current = std::this_thread::get_id();
        if (owner == std::thread::id())
            owner = current;
        else if (owner != current)
            Fail(what, owner);
    }
}

} // namespace VisuThreadCheck
