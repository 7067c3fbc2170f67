#include "VolumeLoading/VolumeReadCancel.h"

#include "VolumeLoading/VolumeMessageChannel.h"

#include <mutex>

namespace {
// Cancels given and their "Ready" messages follow each other in one order.
std::mutex& CancelSection() {
    static std::mutex section;
    return section;
}
// The number of cancels given so far: a read is cancelled once it differs from what it took at its
// start. Polled by reading threads without the section while the GUI thread counts it up.
std::atomic<uint64_t> g_Cancels{0};
} // namespace

namespace VolumeReadCancel {

ReadToken::ReadToken(const std::atomic<bool>* readerCancel)
    : m_Start(g_Cancels.load(std::memory_order_acquire)), m_ReaderCancel(readerCancel) {}

void CancelVolumeReads() {
    std::lock_guard<std::mutex> lock(CancelSection());
    g_Cancels.fetch_add(1, std::memory_order_acq_rel);
    VolumeMessageChannel::PostStatus("Ready", -1.0);
}

bool IsVolumeReadCancelled(const ReadToken& read) {
    if (g_Cancels.load(std::memory_order_acquire) != read.m_Start)
        return true;
    return read.m_ReaderCancel != nullptr && read.m_ReaderCancel->load(std::memory_order_acquire);
}

} // namespace VolumeReadCancel
