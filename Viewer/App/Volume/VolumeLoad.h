#pragma once

#include "VolumeLoading/DCMReader.h"

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

class VeloMedicalObject3DCallback;

namespace Velo {

// The read of a volume's files into a 3D object on a thread of its own, as the patient dialog runs it:
// the owner starts it, hears (or polls) that it ended, then joins it before touching the object again. Going, it
// stops a read still running and waits for its thread. Owner's thread; the read on its own.
class VolumeLoad {
public:
    VolumeLoad() = default;
    ~VolumeLoad();
    VolumeLoad(const VolumeLoad&) = delete;
    VolumeLoad& operator=(const VolumeLoad&) = delete;

    // Starts the read; false (nothing started) while a read runs or has not been joined. `ended`, when
    // given, is called on the read's thread as its last step (it must only post to the owner's thread).
    bool Start(VeloMedicalObject3DCallback* volume, std::vector<std::string> files,
               std::function<void()> ended = nullptr);
    // The read's thread has ended (Finish then returns at once).
    bool IsDone() const { return m_Done.load(); }
    // Waits for the read's thread; whether the volume was read. False when none was started.
    bool Finish();
    // Stops a read still running and waits for its thread.
    void Cancel();

private:
    VeloCore::DCMReader m_Reader;
    std::thread m_Thread;
    std::atomic<bool> m_Done{false};
    // Written by the read's thread, read after the join.
    bool m_Loaded = false;
};

} // namespace Velo
