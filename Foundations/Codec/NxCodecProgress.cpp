/*
 * Drives the row loop that decoders and encoders share, with progress reports that can stop it
 * between rows.
 */
#include "Codec/NxCodecProgress.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <vector>

bool NxCodecProgress::OnProgress(int) {
    return true;
}

bool NxReportProgress(NxCodecProgress* progress, int percent) {
    if (progress == nullptr)
        return true;
    return progress->OnProgress(std::clamp(percent, 0, 100));
}

bool NxMoveRowsWithProgress(int size, int height, const std::function<bool(int percent)>& report,
                            const std::function<bool(int row, unsigned char* buffer)>& moveRow) {
    if (size <= 0 || height <= 0)
        return false;
    std::vector<unsigned char> buffer;
    try {
        buffer.resize(size_t(size));
    } catch (const std::bad_alloc&) {
        return false;
    }
    // No percent equals -1, so the first row always reports, even at 0.
    int lastPercent = -1;
    for (int row = 0; row < height; ++row) {
        // Counts the row about to be moved: three rows report 33, 66 and 100, while 1000 rows
        // report once per ten or so. The 64-bit product cannot overflow.
        const int percent = static_cast<int>(int64_t(row + 1) * 100 / height);
        if (percent != lastPercent) {
            lastPercent = percent;
            if (!report(percent))
                return false;
        }
        if (!moveRow(row, buffer.data()))
            return false;
    }
    return true;
}
