/*
 * Counts live references in one atomic; the destructor that brings it to zero runs the clean-ups,
 * before its base destructors run.
 */
#include "Visualization/VolumeRendering/CVtkExtensionsRef.h"

#include <atomic>

namespace {

std::atomic<int>& LiveCount() {
    static std::atomic<int> count{0};
    return count;
}

} // namespace

CVtkExtensionsRef::CVtkExtensionsRef() {
    ++LiveCount();
}

CVtkExtensionsRef::~CVtkExtensionsRef() {
    if (--LiveCount() == 0)
        VtkExtensionsAPI::RunCleanupFunctions();
}

int CVtkExtensionsRef::GetLiveCount() {
    return LiveCount();
}
