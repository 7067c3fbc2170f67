/*
 * Reads the clock through a replaceable source guarded by one mutex, and breaks times down with
 * the reentrant libc calls.
 */
#include "Win32/LocalTime.h"

#include <mutex>

namespace Platform::Win32 {
namespace {

std::mutex& SourceLock() {
    static std::mutex lock;
    return lock;
}

std::function<std::time_t()>& Source() {
    static std::function<std::time_t()> source;
    return source;
}

} // namespace

// The source runs with the lock held, so it must not call CurrentTime or SetTimeSource itself: the
// mutex is not recursive.
std::time_t CurrentTime() {
    std::lock_guard<std::mutex> guard(SourceLock());
    return Source() ? Source()() : std::time(nullptr);
}

void SetTimeSource(std::function<std::time_t()> source) {
    std::lock_guard<std::mutex> guard(SourceLock());
    Source() = std::move(source);
}

bool ToLocalTime(std::time_t t, std::tm& out) { return localtime_r(&t, &out) != nullptr; }

bool ToUtcTime(std::time_t t, std::tm& out) { return gmtime_r(&t, &out) != nullptr; }

} // namespace Platform::Win32
