#pragma once

// Where a decoder or encoder reports how far it got, in percent; answering false cancels the work.
class NxCodecProgress {
public:
    virtual bool OnProgress(int percent);
    virtual ~NxCodecProgress() = default;
};
