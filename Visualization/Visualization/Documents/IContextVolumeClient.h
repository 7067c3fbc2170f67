#pragma once

class ContextVolume;

// A component that keeps its state in the volume context (the cut planes and their managers): told
// when the context of a newly set-up volume is handed over and when the current one goes away.
class IContextVolumeClient {
public:
    virtual ~IContextVolumeClient();

    // Remember the context (not owned) and take the stored state from it.
    virtual void OnContextVolume(ContextVolume* context) = 0;
    virtual void OnContextVolumeReleased() = 0;
};
