/*
 * Keeps each setting in an atomic of its own, so threads can read and change them without a lock;
 * the setters store what they are given, with no range check.
 */
#include "Image/NxImageSettings.h"

#include <atomic>

namespace {
std::atomic<bool> AlignedAllocation{true};
std::atomic<int> JpegQuality{90};
std::atomic<int> TiffCompression{2};
} // namespace

void NxSetAlignedAllocation(bool on) {
    AlignedAllocation = on;
}

bool NxIsAlignedAllocation() {
    return AlignedAllocation;
}

int NxGetDefaultAlignment() {
    return 32;
}

void NxSetJpegQuality(int quality) {
    JpegQuality = quality;
}

int NxGetJpegQuality() {
    return JpegQuality;
}

void NxSetTiffCompression(int mode) {
    TiffCompression = mode;
}

int NxGetTiffCompression() {
    return TiffCompression;
}
