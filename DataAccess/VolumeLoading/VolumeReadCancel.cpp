#include "VolumeLoading/VolumeReadCancel.h"

#include "VolumeLoading/VolumeMessageChannel.h"

#include <atomic>
#include <mutex>

namespace {
std::mutex& CancelSection() {
    static std::mutex section;
    return section;
}
// Atomic: the reading thread polls it without the section while the GUI thread sets it.
std::atomic<bool> g_Cancelled{false};
} // namespace

namespace VolumeReadCancel {

void CancelVolumeReads() {
    std::lock_guard<std::mutex> lock(CancelSection());
    g_Cancelled.store(true);
    VolumeMessageChannel::PostStatus("Ready", -1.0);
}

bool IsVolumeReadCancelled() {
    std::lock_guard<std::mutex> lock(CancelSection());
    return g_Cancelled.load();
}

void Clear() {
    g_Cancelled.store(false);
}

} // namespace VolumeReadCancel
