#pragma once

#include <functional>

// Where a decoder or encoder reports how far it got, in percent; answering false cancels the work.
class NxCodecProgress {
public:
    virtual bool OnProgress(int percent);
    virtual ~NxCodecProgress() = default;
};

// Reports `percent`, held to 0..100, to `progress`; without one the work goes on.
bool NxReportProgress(NxCodecProgress* progress, int percent);

// Moves `height` rows of `size` bytes, in order, through one buffer: before a row whose whole percent
// differs from the last one, `report(percent)`; then `moveRow(row, buffer)`. False at the first
// refusal, on an empty size or height, or when the buffer cannot be had.
bool NxMoveRowsWithProgress(int size, int height, const std::function<bool(int percent)>& report,
                            const std::function<bool(int row, unsigned char* buffer)>& moveRow);
