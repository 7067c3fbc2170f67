/*
 * Keeps the compression mode in one atomic integer that threads share, stored without range
 * checks.
 */
#include "Tiff/NxTiffSettings.h"

#include <atomic>

namespace {

std::atomic<int> g_TiffCompression{1};

} // namespace

int GetTiffCompression() {
    return g_TiffCompression;
}

void SetTiffCompression(int value) {
    g_TiffCompression = value;
}

int GetDefaultTiffCompression() {
    return 1;
}
