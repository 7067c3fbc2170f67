/*
 * Keeps the quality and mode in two independent atomics. Relaxed order is enough for single
 * values, but a reader may see a new quality beside an old mode.
 */
#include "Jpeg/NxJpegSettings.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<int> g_Quality{75};
std::atomic<int> g_Mode{0};
} // namespace

int GetDefaultJpegQuality() {
    return 75;
}

int GetJpegQuality() {
    return g_Quality.load(std::memory_order_relaxed);
}

void SetJpegQuality(int quality) {
    g_Quality.store(std::clamp(quality, 0, 100), std::memory_order_relaxed);
}

int GetDefaultJpegCompressionMode() {
    return 0;
}

int GetJpegCompressionMode() {
    return g_Mode.load(std::memory_order_relaxed);
}

const int& SetJpegCompressionMode(const int& mode) {
    g_Mode.store(mode, std::memory_order_relaxed);
    return mode;
}
