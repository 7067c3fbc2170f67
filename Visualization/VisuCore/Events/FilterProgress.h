#pragma once

// The sink a long filter reports its progress to, on the thread that runs the filter. The fraction runs
// from 0 to 1; a sink that wants the filter to stop sets *cancel when the filter passes a flag (cancel
// may be null: the filter cannot be stopped).
class FilterProgress {
public:
    FilterProgress() = default;
    FilterProgress(const FilterProgress&) = delete;
    FilterProgress& operator=(const FilterProgress&) = delete;
    virtual ~FilterProgress();

    virtual void OnProgress(double fraction, bool* cancel) = 0;
};
